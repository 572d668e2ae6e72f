// Grades, the title bar and registering a name.
#include "engine/name_registration.h"

#include <gtest/gtest.h>

#include <ostream>

#include "records/title_bar.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using NameRegistration = TrainerTest;

// Each grade covers five points from 15 upward, with D below 15 and 神 from 50 without limit. For
// example, 37 falls in 35..39, so it is SS.
TEST(TitleBar, GradesStepEveryFivePoints) {
  struct Case {
    const char* name;
    int score;
    std::u16string_view grade;
  };
  const Case cases[] = {
      {"LowestScore", 1, u"D"},       {"JustBelowC", 14, u"D"},
      {"FirstC", 15, u"C"},           {"LastC", 19, u"C"},
      {"FirstB", 20, u"B"},           {"FirstA", 25, u"A"},
      {"FirstS", 30, u"S"},           {"FirstSS", 35, u"SS"},
      {"FirstX", 40, u"X"},           {"FirstXX", 45, u"XX"},
      {"LastXX", 49, u"XX"},          {"FirstTop", 50, u"神"},
      {"FarAboveTheTop", 120, u"神"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Grade(c.score), c.grade) << c.name;
  }
}

struct TitleCase {
  const char* name;
  std::u16string registeredName;
  int best;
  bool kana;
  std::u16string_view title;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
  *os << c.name;
}

// The title is built as name, then grade and score, then method. With a best of 0 the grade and
// score are left out, and with an empty name no name or extra space appears.
const TitleCase kTitleCases[] = {
    {"RomajiOnly", u"", 0, false, u"Pelmo"},
    {"KanaOnly", u"", 0, true, u"Pelna"},
    {"Name", u"山田", 0, false, u"山田 Pelmo"},
    {"GradeAndScore", u"", 37, false, u"SS 37 Pelmo"},
    {"Everything", u"山田", 37, true, u"山田 SS 37 Pelna"},
};

class TheTitleShowsNameGradeScoreAndMethod : public NameRegistration,
                                             public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TheTitleShowsNameGradeScoreAndMethod, Row) {
  const TitleCase& c = GetParam();
  StartProgram();
  s.choices.registeredName = c.registeredName;
  s.sessionBestScore = c.best;
  s.choices.kanaInput = c.kana;
  UpdateTitleBar(trainer);
  EXPECT_EQ(w.window.caption, c.title);
}

INSTANTIATE_TEST_SUITE_P(NameRegistration, TheTitleShowsNameGradeScoreAndMethod,
                         ::testing::ValuesIn(kTitleCases), RowName<TitleCase>);

TEST_F(NameRegistration, EnterRegistersTheTrimmedName) {
  StartProgram();
  trainer.MenuClick(MenuId::nameItem);
  EXPECT_TRUE(w.nameBox.visible);
  EXPECT_EQ(w.nameBox.caption, u"ここに氏名を入力し、Enter。");
  EXPECT_EQ(w.focusRequest, FocusTarget::NameBox);
  EXPECT_EQ(w.displayLine.caption, u"氏名を入れたら Enterで確定↓");

  // Enter trims ASCII and full-width spaces from both ends but keeps the full-width space inside
  // the name.
  trainer.NameBoxEnter(u"  山田　花子　");
  EXPECT_EQ(s.choices.registeredName, u"山田　花子");
  EXPECT_EQ(w.window.caption, u"山田　花子 Pelmo");
  EXPECT_FALSE(w.nameBox.visible);
  EXPECT_EQ(w.displayLine.caption, u"ローマ字Pelvo");

  // The box keeps what was typed for the next opening.
  trainer.MenuClick(MenuId::nameItem);
  // The box reopens with the untrimmed text. An all-space entry trims to nothing, which clears the
  // name and returns the title to Pelmo.
  EXPECT_EQ(w.nameBox.caption, u"  山田　花子　");
  trainer.NameBoxEnter(u"   ");
  EXPECT_EQ(s.choices.registeredName, u"");
  EXPECT_EQ(w.window.caption, u"Pelmo");
}

TEST_F(NameRegistration, ADoubleQuoteIsRefusedAndTheBoxStaysOpen) {
  StartProgram();
  trainer.MenuClick(MenuId::nameItem);
  // Focus is cleared first, so the check below shows that the refusal itself asks for the name box
  // again.
  w.focusRequest = FocusTarget::None;
  trainer.NameBoxEnter(u"ab\"c");
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].title, u"\"の禁止");
  EXPECT_EQ(platform.messageBoxes[0].text, u"ダブルクォーテーションマークは使用しないでください。");
  EXPECT_EQ(platform.messageBoxes[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(w.nameBox.visible);
  EXPECT_EQ(w.focusRequest, FocusTarget::NameBox);  // selected again
  EXPECT_EQ(s.choices.registeredName, u"");
  EXPECT_EQ(w.displayLine.caption, u"氏名を入れたら Enterで確定↓");

  trainer.NameBoxEnter(u"abc");
  EXPECT_EQ(s.choices.registeredName, u"abc");
}

// What is registered must be what the settings file gives back at the next start.
TEST(NameRegistrationRoundTrip, NamesAreShownAsTheFileWillGiveThemBack) {
  struct Case {
    const char* name;
    std::u16string typed;
    std::u16string shown;  // empty: refused
  };
  // Accepted characters are shown in the form the settings file gives back, e.g. 〜 becomes ～ and ¥
  // becomes ￥. Characters outside the Basic Multilingual Plane, emoji, Hangul and a lone surrogate
  // are refused.
  const Case cases[] = {
      {"KanjiAndKana", u"山田　はなこ", u"山田　はなこ"},
      {"WaveDash", u"〜", u"～"},
      {"MinusSign", u"−1", u"－1"},
      {"YenSign", u"¥100", u"￥100"},
      {"Overline", u"a‾", u"a￣"},
      {"OutsideTheBmp", u"𠮷野", u""},
      {"Emoji", u"😀", u""},
      {"Hangul", u"김", u""},
      {"LoneSurrogate", std::u16string(1, u'\xD842'), u""},
  };
  for (const Case& c : cases) {
    FakePlatform platform;
    Trainer trainer{platform};
    trainer.Load();
    trainer.MenuClick(MenuId::nameItem);
    trainer.NameBoxEnter(c.typed);
    if (c.shown.empty()) {
      ASSERT_EQ(platform.messageBoxes.size(), 1u) << c.name;
      EXPECT_EQ(platform.messageBoxes[0].title, u"使えない文字") << c.name;
      EXPECT_EQ(platform.messageBoxes[0].icon, MessageIcon::Critical) << c.name;
      EXPECT_TRUE(trainer.window.nameBox.visible) << c.name;
      EXPECT_EQ(trainer.window.focusRequest, FocusTarget::NameBox) << c.name;
      EXPECT_EQ(trainer.state.choices.registeredName, u"") << c.name;
      continue;
    }
    EXPECT_TRUE(platform.messageBoxes.empty()) << c.name;
    EXPECT_EQ(trainer.state.choices.registeredName, c.shown) << c.name;
    EXPECT_EQ(trainer.window.window.caption, c.shown + u" Pelmo") << c.name;
    // Written and read again, the name is what the title bar showed.
    trainer.Unload();
    FakePlatform next;
    next.file = platform.file;
    Trainer restarted{next};
    restarted.Load();
    EXPECT_EQ(restarted.state.choices.registeredName, c.shown) << c.name;
  }
}

TEST_F(NameRegistration, TheRefusalNamesEachCharacterOnce) {
  StartProgram();
  trainer.MenuClick(MenuId::nameItem);
  // 𠮷 appears twice but is listed once, in the order first seen, followed by 😀; 田 is accepted and
  // not listed.
  trainer.NameBoxEnter(u"𠮷田😀𠮷");
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].text,
            u"「𠮷😀」は氏名に使えない文字です。\r\n別の文字に置き換えてください。");
  trainer.NameBoxEnter(u"吉田");
  EXPECT_EQ(s.choices.registeredName, u"吉田");
}

// Choosing the command twice still lets Enter restore the display line that was there before the
// first opening, not the prompt.
TEST_F(NameRegistration, ChoosingTheCommandAgainKeepsWhatTheBoxCovered) {
  StartProgram();
  trainer.MenuClick(MenuId::nameItem);
  trainer.MenuClick(MenuId::nameItem);
  trainer.NameBoxEnter(u"x");
  EXPECT_EQ(w.displayLine.caption, u"ローマ字Pelvo");
}

// A run started while the box is open replaces the display line. Enter keeps that run's line and
// still updates the title.
TEST_F(NameRegistration, ARunPreparedMeanwhileKeepsItsDisplayLine) {
  StartProgram();
  trainer.MenuClick(MenuId::nameItem);
  trainer.MenuClick(MenuId::startItem);
  trainer.NameBoxEnter(u"x");
  EXPECT_EQ(w.displayLine.caption, u"sキーを押すと始まります。");
  EXPECT_EQ(w.window.caption, u"x Pelmo");
}

}  // namespace
}  // namespace pelko::testing
