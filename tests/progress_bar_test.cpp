// The progress bar's segments and colours.
#include <gtest/gtest.h>

#include <ostream>

#include "data/key_table.h"
#include "engine/guide.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

// Colours a painted position can take; in the colour rows below, kCyan marks a position finished
// without an error.
constexpr Color kCyan = Color::Rgb(0xC0FFFF);
constexpr Color kYellow = Color::Rgb(0xFFFF00);

class ProgressBar : public TrainerTest {
 protected:
  void SetUp() override { StartProgram(); }

  // Chooses the input-method item and mode item 0, confirms with Enter on mode button 0, then
  // presses F, which starts a kana run as Build does in the question-list tests.
  void StartKanaMode0() {
    trainer.MenuClick(MenuId::inputMethodItem);
    trainer.MenuClick(MenuId::modeItem0);
    trainer.ModeButtonKeyDown(0, VK_RETURN);
    trainer.KeyDown(VK_F);
  }
};

TEST_F(ProgressBar, SegmentsDivideTheBarAndShpBarShrinksFromTheLeft) {
  // Ten questions need eleven error counters, because slot 0 is held in the list but position 0 is
  // never painted.
  s.run.questionCount = 10;
  s.run.questionErrors.assign(11, 0);
  w.progressBar.width = 6975;
  // The segment width is the bar width less 16, split over the question count: (6975 − 16) / 10 =
  // 695.9; segments begin 2 below the bar's top.
  SetSegmentGeometry(trainer);
  EXPECT_FLOAT_EQ(s.guide.segmentWidth, 695.9f);
  EXPECT_EQ(s.guide.segmentTop, w.progressBar.top + 2);
  // Segment p spans 4 + (p − 1) × 695.9 to 4 + p × 695.9, so the third runs from 1395.8 to 2091.7
  // and is 120 high.
  for (std::int16_t p = 1; p <= 3; ++p) {
    PaintProgressSegment(trainer, p);
  }
  const FilledRect& third = w.background.back();
  EXPECT_NEAR(third.left, 1395.8, 0.01);
  EXPECT_NEAR(third.right, 2091.7, 0.01);
  EXPECT_EQ(third.top, s.guide.segmentTop);
  EXPECT_EQ(third.bottom, s.guide.segmentTop + 120);
  EXPECT_EQ(third.color, kCyan);
  // The bar's left edge moves to the last painted segment's right edge, and its width loses 3 ×
  // 695.9 = 2087.7, going from 6975 to 4887.3.
  EXPECT_NEAR(w.progressBar.left, 2091.7, 0.01);
  EXPECT_NEAR(w.progressBar.width, 4887.3, 0.01);
}

struct ColourCase {
  const char* name;
  bool kana;
  int mode;
  int errors;
  Color color;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
  *os << c.name;
}

const ColourCase kColourCases[] = {
    {"NoError", false, 1, 0, kCyan},
    {"RomajiDrillOneError", false, 1, 1, colors::kRed},
    {"RomajiWordsOneError", false, 3, 1, kYellow},
    {"KanaOneError", true, 0, 1, kYellow},
    {"TwoErrors", true, 3, 2, colors::kRed},
};

class ColourTellsTheErrorsOfThePosition : public ProgressBar,
                                          public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourTellsTheErrorsOfThePosition, Row) {
  const ColourCase& c = GetParam();
  s.choices.kanaInput = c.kana;
  s.choices.modeIndex = static_cast<std::uint8_t>(c.mode);
  // Only position 1 is painted, so the error list needs just slot 0 and slot 1.
  s.run.questionErrors = {0, static_cast<std::int16_t>(c.errors)};
  PaintProgressSegment(trainer, 1);
  EXPECT_EQ(w.background.back().color, c.color);
}

INSTANTIATE_TEST_SUITE_P(ProgressBar, ColourTellsTheErrorsOfThePosition,
                         ::testing::ValuesIn(kColourCases), RowName<ColourCase>);

TEST_F(ProgressBar, KanaMode2HasFiftySegmentsWhateverItsListLength) {
  s.choices.kanaInput = true;
  s.choices.modeIndex = 2;
  s.run.questionCount = 100;
  w.progressBar.width = 7035;
  SetSegmentGeometry(trainer);
  // (7035 − 16) / 50: the 100 questions of the run play no part in the width of kana mode 2.
  EXPECT_FLOAT_EQ(s.guide.segmentWidth, 7019.0f / 50);
}

TEST_F(ProgressBar, RunPaintsFinishedPositionsAndTheNextRunWhitesThemOut) {
  StartKanaMode0();
  // When a run starts, the bar fills the window less 90.
  const double barWidth = w.window.width - 90;
  ASSERT_EQ(w.background.size(), 1u);  // the white of PrepareRun; position 0 paints nothing
  EXPECT_EQ(w.progressBar.left, 0);
  EXPECT_EQ(w.progressBar.width, barWidth);

  // After F1 and two expected keys, the first finished position is yellow and the second cyan;
  // each finished position adds one rectangle.
  trainer.KeyDown(VK_F1);
  TypeExpected();
  TypeExpected();
  ASSERT_EQ(w.background.size(), 3u);
  EXPECT_EQ(w.background[1].color, kYellow);
  EXPECT_EQ(w.background[2].color, kCyan);
  // Kana mode 0 has 63 questions, so two finished positions move the left edge to 4 + 2 ×
  // (barWidth − 16) / 63.
  EXPECT_NEAR(w.progressBar.left, 4 + 2 * (barWidth - 16) / 63, 0.01);

  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(VK_6);
  EXPECT_EQ(w.background.size(), 3u);  // kept while the score is shown

  // Starting again paints one white rectangle over the segment area, 120 high, and puts the bar
  // back at its full width from 0.
  trainer.MenuClick(MenuId::startItem);
  const FilledRect& white = w.background.back();
  EXPECT_EQ(white.color, colors::kWhite);
  EXPECT_EQ(white.left, 4);
  EXPECT_EQ(white.right, barWidth - 148);
  EXPECT_EQ(white.top, w.progressBar.top + 2);
  EXPECT_EQ(white.bottom, w.progressBar.top + 122);
  EXPECT_EQ(w.progressBar.left, 0);
  EXPECT_EQ(w.progressBar.width, barWidth);
}

}  // namespace
}  // namespace pelko::testing
