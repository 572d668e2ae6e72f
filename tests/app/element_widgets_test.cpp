// The element label keeps its line of text laid out between repaints and draws it itself; it
// must put every pixel where a plain QLabel would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <string>

#include "app/element_widgets.h"

namespace pelko {
namespace {

// One row per label: its caption, alignment, point size, font family, pixel size of the box and
// whether it is enabled.
struct Case {
  const char* name;
  const char16_t* text;
  Alignment alignment;
  double points;
  std::u16string_view font;
  QSize size;
  bool enabled;
};

// The rows cover all three alignments, a fractional point size (14.25), a 24-point caption
// squeezed into a 60 by 20 box so that it must be clipped, and a disabled label.
constexpr Case kCases[] = {
    {"KeyBoxCentred", u"む", Alignment::Center, 12, u"MS UI Gothic", {33, 25}, true},
    {"FingerName", u"人", Alignment::Center, 14.25, u"MS UI Gothic", {33, 25}, true},
    {"DisplayLine",
     u"「お」を押すと終わります。",
     Alignment::Center,
     24,
     u"MS UI Gothic",
     {475, 39},
     true},
    {"StatusRightAligned",
     u"今の記録: 0タッチ／秒　エラー10回",
     Alignment::Right,
     9,
     u"MS UI Gothic",
     {451, 17},
     true},
    {"LatinLeftAligned", u"Enter Esc Ctrl+W", Alignment::Left, 12, u"Arial", {200, 20}, true},
    {"NarrowFont", u"sonohanasi,mousukosi", Alignment::Right, 9, u"Arial Narrow", {150, 15}, true},
    {"TooWideIsClipped",
     u"日本語文と英文（テスト用）",
     Alignment::Center,
     24,
     u"MS UI Gothic",
     {60, 20},
     true},
    {"DisabledGreysOut", u"練習材料の種類", Alignment::Left, 9, u"MS UI Gothic", {120, 17}, false},
};

class ElementLabelTest : public ::testing::TestWithParam<Case> {};

TEST_P(ElementLabelTest, DrawsItsTextAsQLabelDoes) {
  const Case& c = GetParam();
  Element e;
  e.caption = c.text;
  e.alignment = c.alignment;
  e.fontSize = c.points;
  e.fontName = c.font;
  e.foreColor = colors::kBlue;
  e.backColor = colors::kWhite;
  // Element sizes are in fifteenths of a pixel, so the 33 by 25 box becomes 495 by 375.
  e.width = c.size.width() * 15.0;
  e.height = c.size.height() * 15.0;
  e.enabled = c.enabled;

  QWidget parent;
  QWidget* element = CreateElementWidget(e, &parent);
  ApplyElement(element, Element{}, e, true);
  // The plain QLabel copies text, font, palette, alignment and geometry from the element's widget,
  // so any difference between the two grabs comes from the drawing alone. The parent owns it.
  auto* plain = new QLabel(&parent);
  plain->setTextFormat(Qt::PlainText);
  plain->setText(static_cast<QLabel*>(element)->text());
  plain->setFont(element->font());
  plain->setPalette(element->palette());
  // Fills from the copied palette, so both grabs show the background colour rather than whatever
  // lies behind.
  plain->setAutoFillBackground(true);
  plain->setAlignment(static_cast<QLabel*>(element)->alignment());
  plain->setGeometry(element->geometry());
  plain->setEnabled(c.enabled);

  // Twice: the second paint draws from the kept layout.
  for (int paint = 0; paint < 2; ++paint) {
    const QImage expected = plain->grab().toImage();
    const QImage drawn = element->grab().toImage();
    // A size mismatch would make the pixel comparison meaningless, so it stops the test first.
    ASSERT_EQ(drawn.size(), expected.size());
    EXPECT_TRUE(drawn == expected) << "paint " << paint;
  }
}

// Each instance is named after its row, so a failure reads as, for example,
// Labels/ElementLabelTest.DisabledGreysOut/DisabledGreysOut.
INSTANTIATE_TEST_SUITE_P(Labels, ElementLabelTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace pelko
