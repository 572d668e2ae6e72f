// The help menu's boxes and their texts.
#include "help/help_texts.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using HelpTexts = TrainerTest;

// Each row names a help menu item, its box title, and how the box text must begin and end. The
// middle of the text is not checked.
struct HelpCase {
  const char* name;
  MenuId item;
  std::u16string_view title, start, end;
};

// Makes gtest print a failing row by its name rather than by its bytes.
void PrintTo(const HelpCase& c, std::ostream* os) {
  *os << c.name;
}

// The product row joins PELKO_VERSION to a u"" literal by adjacent-literal concatenation, so the
// macro must expand to a string literal. The expected end then follows whatever version is built
// in.
const HelpCase kHelpCases[] = {
    {"Usage", MenuId::howToUseItem, u"Pelkoの使い方",
     u"Pelkoは、ローマ字入力とかな入力の両方に対応した、タッチタイプ練習／試験用ソフトです。\r\n"
     u"\r\n"
     u"メニューの「制御→入力方法の変更」で",
     u"次の起動時に継続されます。\r\n"},
    {"Scoring", MenuId::scoringHelpItem, u"スコアの出しかた",
     u"得点は、正確さとスピードを反映します。", u"「ヘルプ・情報→Pelkoの使い方」に。"},
    {"Product", MenuId::productItem, u"Pelkoの製品情報", u"Pelkoは、",
     u"記録も消すときは、そのフォルダを削除してください。\r\n\r\n"
     u"著作権 (C) 2026 Pelko開発チーム\r\n\r\n"
     u"Pelko　タッチタイプ練習ソフト\r\n"
     u"作者：Pelko開発チーム　バージョン " PELKO_VERSION},
    {"Figures", MenuId::secretItem, u"ポリムとうさぎの秘密",
     u"テスト用モードの最高記録を、ポリムとうさぎがお知らせします。\r\n\r\n"
     u"ポリム1人が10点、うさぎが5点を意味します。\r\n"
     u"だから、35点以上40点未満の場合、ポリム3人とうさぎ1羽が現れます。\r\n\r\n",
     u"テスト用のモードじゃないとポリムとうさぎは現れません。"},
    {"Questions", MenuId::faqItem, u"それほどない質問と答え", u"Q: キーの横位置が分からないと",
     u"「こんな関係、もううんざり」と思ったりするものです。"},
};

class EachItemShowsItsBox : public HelpTexts, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(EachItemShowsItsBox, Row) {
  const HelpCase& c = GetParam();
  StartProgram();
  trainer.MenuClick(c.item);
  // Exactly one box per click; the ASSERT stops the test before messageBoxes[0] is read from an
  // empty list.
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  const MessageBoxRequest& box = platform.messageBoxes[0];
  EXPECT_EQ(box.title, c.title);
  EXPECT_EQ(box.icon, MessageIcon::Information);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_TRUE(box.text.starts_with(c.start));
  EXPECT_TRUE(box.text.ends_with(c.end));
  // Only the usage box ends with a line break, and no box has a stray one.
  EXPECT_EQ(box.text.find(u"\r\n\r\n\r\n"), std::u16string::npos);
  EXPECT_EQ(w.window.caption, u"Pelmo");
}

// RowName<HelpCase> is given as the name generator, so each instance is named from its row rather
// than by its index.
INSTANTIATE_TEST_SUITE_P(HelpTexts, EachItemShowsItsBox, ::testing::ValuesIn(kHelpCases),
                         RowName<HelpCase>);

// HelpBoxFor is called directly, with no trainer or platform.
TEST(HelpText, LinesAndEmptyLinesAreCrLf) {
  const std::optional<HelpBox> usage = HelpBoxFor(MenuId::howToUseItem);
  ASSERT_TRUE(usage);
  // Every line ends with CR LF, the last included; no CR or LF stands alone.
  EXPECT_TRUE(usage->text.ends_with(u"\r\n"));
  // Every CR must be followed by LF, and every LF must be preceded by CR. The i > 0 test keeps an
  // LF at the very start from reading before the text.
  for (std::size_t i = 0; i < usage->text.size(); ++i) {
    if (usage->text[i] == u'\r') {
      EXPECT_EQ(usage->text[i + 1], u'\n') << "a CR alone at " << i;
    } else if (usage->text[i] == u'\n') {
      EXPECT_TRUE(i > 0 && usage->text[i - 1] == u'\r') << "an LF alone at " << i;
    }
  }
  // An item with no help text gets an empty optional, as the records item does here.
  EXPECT_FALSE(HelpBoxFor(MenuId::recordsItem));
}

}  // namespace
}  // namespace pelko::testing
