// The preference that accepts any standard romaji spelling: its menu item, its file, and a
// run typed in spellings other than the proposed one.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

#include "data/key_table.h"
#include "support/row_name.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

// Helpers that fill the question material, start a word run and type letters through the trainer's
// key handler.
class AnySpelling : public TrainerTest {
 protected:
  // A romaji word run (mode 2) in which every question is `reading`, stored as `romaji`.
  void StartWords(std::u16string_view reading, std::u16string_view romaji) {
    FillWords(reading, romaji);
    BeginWords();
  }

  void FillWords(std::u16string_view reading, std::u16string_view romaji) {
    // Rows 1 to 200 all hold the same question, so whichever row is asked, the word to type is the
    // same.
    for (int row = 1; row <= 200; ++row) {
      s.material[row] = {u"語", std::u16string(reading), std::u16string(romaji)};
    }
  }

  void BeginWords() {
    platform.AskRowsInOrder(1, 200, 40);
    Arm(false, 2);
    trainer.KeyDown(VK_S);
  }

  void Type(std::string_view letters) {
    for (char c : letters) {
      // Lowercase letters become the virtual key codes of A to Z, which equal the uppercase ASCII
      // codes: 'k' becomes 0x4B.
      trainer.KeyDown(c - 'a' + 'A');
    }
  }

  void TurnOn() {
    trainer.MenuClick(MenuId::smAnySpelling);
    ASSERT_TRUE(s.choices.anySpelling);
  }

  int RowOf(char16_t c) { return LookupRomajiRow(c); }
};

TEST_F(AnySpelling, TheMenuItemIsOffAndFollowsTheSpellingSubmenu) {
  StartProgram();
  const MenuItem& item = w.smAnySpelling;
  // The item must be the last child of the spelling submenu.
  EXPECT_EQ(w.spellingMenu.children.back(), &item);
  EXPECT_EQ(item.caption, u"どの書き方でも受け付ける(&G)");
  EXPECT_TRUE(item.checkable && item.enabled);
  EXPECT_FALSE(item.checked || s.choices.anySpelling);

  trainer.MenuClick(MenuId::smAnySpelling);
  EXPECT_TRUE(item.checked && s.choices.anySpelling);
  // Switching the input method turns off both the item and the spelling submenu but keeps the
  // check; switching back turns the item on again.
  trainer.MenuClick(MenuId::inputMethodItem);
  EXPECT_FALSE(item.enabled || w.spellingMenu.enabled);
  EXPECT_TRUE(item.checked);
  trainer.MenuClick(MenuId::inputMethodItem);
  EXPECT_TRUE(item.enabled);
  trainer.MenuClick(MenuId::smAnySpelling);
  EXPECT_FALSE(item.checked || s.choices.anySpelling);
}

TEST_F(AnySpelling, ThePreferenceIsReadAtStartAndWrittenAtUnload) {
  struct Case {
    const char* name;
    std::optional<std::string> file;
    bool on;
  };
  // The preferences file is raw text: spaces around '=' and CR LF are accepted, unknown lines and
  // a line without '=' are skipped, and an unreadable value or garbage falls back to off.
  const Case cases[] = {
      {"NoFile", std::nullopt, false},
      {"On", "any_spelling=true\n", true},
      {"OnWithCrLf", "any_spelling = true\r\n", true},
      {"Off", "any_spelling=false\n", false},
      {"UnknownLinesSkipped", "colour=blue\nany_spelling=true\nsize", true},
      {"UnreadableValue", "any_spelling=yes\n", false},
      {"Garbage", std::string("\0\xff=\n=", 5), false},
  };
  for (const Case& c : cases) {
    FakePlatform fake;
    fake.preferences = c.file;
    Trainer t(fake);
    t.Load();
    EXPECT_EQ(t.state.choices.anySpelling, c.on) << c.name;
    EXPECT_EQ(t.window.smAnySpelling.checked, c.on) << c.name;
    t.Unload();
    // Unload writes a single canonical line whatever was read, so "any_spelling = true\r\n" comes
    // back as "any_spelling=true\n".
    EXPECT_EQ(fake.preferences, c.on ? "any_spelling=true\n" : "any_spelling=false\n") << c.name;
  }
}

TEST_F(AnySpelling, AFailedPreferencesWriteLeavesTheSettingsFileSaveAlone) {
  // A run on a working platform gives the settings file expected when the preferences write has no
  // effect on it.
  FakePlatform working;
  Trainer reference(working);
  reference.Load();
  reference.Unload();

  // With the preferences write failing, the settings file must still match the reference byte for
  // byte, with no message box, no end call and no preferences stored.
  platform.preferencesWriteFails = true;
  StartProgram();
  TurnOn();
  trainer.Unload();
  EXPECT_EQ(platform.file, working.file);
  EXPECT_TRUE(platform.messageBoxes.empty());
  EXPECT_EQ(platform.endCount, 0);
  EXPECT_FALSE(platform.preferences);
}

// `touches` counts the keys actually typed, not the length of the proposal: "kyoushitsu" is 10
// against the stored 8.
struct TypingCase {
  const char* name;
  std::u16string_view reading;
  std::u16string_view romaji;  // as stored: the proposal
  const char* typed;
  int touches;
};

void PrintTo(const TypingCase& c, std::ostream* os) {
  *os << c.name;
}

// The cases cover Hepburn shi and tsu, a mix within one word, small kana typed apart with x, a
// single n for ん, a doubled t with kunrei tya for っちゃ, and ふぁ typed as hu and xa.
const TypingCase kTyping[] = {
    {"AsProposed", u"きょうしつ", u"kyousitu", "kyousitu", 8},
    {"Hepburn", u"きょうしつ", u"kyousitu", "kyoushitsu", 10},
    {"MixedInOneWord", u"きょうしつ", u"kyousitu", "kyoushitu", 9},
    {"SmallKanaApart", u"きょうしつ", u"kyousitu", "kixyousitsu", 11},
    {"SingleN", u"しんかんせん", u"sinnkannsenn", "shinkansenn", 11},
    {"DoubledConsonantAndKunrei", u"まっちゃ", u"maccha", "mattya", 6},
    {"FaAsParts", u"ふぁいる", u"fairu", "huxairu", 7},
};

class AnySpellingTyping : public AnySpelling, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(AnySpellingTyping, EveryStandardSpellingRunsWithoutErrorAndCountsTheKeysTyped) {
  const TypingCase& c = GetParam();
  StartProgram();
  TurnOn();
  StartWords(c.reading, c.romaji);
  Type(c.typed);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_EQ(s.run.touchCount, c.touches);
  EXPECT_EQ(s.run.expectedRow, 0);  // the question's Enter is due
  trainer.KeyDown(VK_RETURN);
  EXPECT_EQ(s.run.questionNo, 2);
  // The status line shows the next question's stored romaji, not the spelling just typed.
  EXPECT_EQ(w.statusLine.caption, c.romaji);
}

INSTANTIATE_TEST_SUITE_P(Spellings, AnySpellingTyping, ::testing::ValuesIn(kTyping),
                         RowName<TypingCase>);

// The status line and the key guide continue in the spelling begun; what is not begun yet is
// proposed as the switches spell it.
TEST_F(AnySpelling, TheStatusLineAndGuideFollowTheSpellingTyped) {
  StartProgram();
  TurnOn();
  FillWords(u"しゃしんしつ", u"shasinnsitu");
  trainer.MenuClick(MenuId::spellingItem0);  // sha becomes sya
  BeginWords();
  EXPECT_EQ(w.statusLine.caption, u"syasinnsitu");
  struct Step {
    const char* typed;
    std::u16string_view status;
  };
  // After a syllable's first letter the rest follows the switches' proposal (s leaves yasinnsitu);
  // an h that turns si into shi leaves the status unchanged, since the i is still due (as gives
  // innsitu, then h keeps it).
  const Step steps[] = {
      {"s", u"yasinnsitu"}, {"h", u"asinnsitu"}, {"as", u"innsitu"}, {"h", u"innsitu"},
      {"in", u"nsitu"},     {"ns", u"itu"},      {"it", u"u"},       {"s", u"u"},
  };
  for (const Step& step : steps) {
    Type(step.typed);
    EXPECT_EQ(w.statusLine.caption, step.status) << step.typed;
    // The expected key row must always be that of the first character still to be typed.
    EXPECT_EQ(s.run.expectedRow, RowOf(step.status.front())) << step.typed;
  }
  EXPECT_EQ(s.run.errorCount, 0);
}

// Strikes the key of each character, with Shift where the key table puts it.
void StrikeKeys(Trainer& trainer, std::u16string_view text) {
  for (const char16_t c : text) {
    const int row = LookupRomajiRow(c);
    ASSERT_GE(row, 0) << static_cast<int>(c);
    const bool shift = PlaceOf(KeyTable()[row]).shift;
    if (shift) {
      trainer.KeyDown(VK_SHIFT);
    }
    trainer.KeyDown(KeyTable()[row].keyCode);
    if (shift) {
      trainer.KeyUp(VK_SHIFT);
    }
  }
}

struct SingleNCase {
  const char* name;
  std::u16string_view reading;
  std::u16string_view romaji;
  std::u16string_view typed;  // Enter follows
};

// Each case types a single n where the stored romaji has nn, directly before Enter or before a
// mark.
const SingleNCase kSingleN[] = {
    {"BeforeEnter", u"きつねうと゛ん", u"kituneudonn", u"kituneudon"},
    {"BeforeComma", u"は゜そこん、", u"pasokonn,", u"pasokon,"},
    {"BeforeFullStop", u"ほん。", u"honn.", u"hon."},
    {"BeforeMiddleDot", u"ほん・かん", u"honn/kann", u"hon/kan"},
    {"BeforeClosingBracket", u"「ほん」", u"[honn]", u"[hon]"},
    {"BeforeExclamationMark", u"ほんひ゛っくり", u"honn!", u"hon!"},
    {"BeforeQuestionMark", u"ほんはてな", u"honn?", u"hon?"},
};

void PrintTo(const SingleNCase& c, std::ostream* os) {
  *os << c.name;
}

class SingleN : public AnySpelling,
                public ::testing::WithParamInterface<std::tuple<SingleNCase, bool>> {};

// ん as a single n at the end of a word and before a mark is right with the setting on and off.
TEST_P(SingleN, IsTakenBeforeEnterAndMarksWithTheSettingOnAndOff) {
  const auto& [c, on] = GetParam();
  StartProgram();
  if (on) {
    TurnOn();
  }
  StartWords(c.reading, c.romaji);
  // A spelling state exists only while the preference is on.
  EXPECT_EQ(s.run.spelled.has_value(), on);
  StrikeKeys(trainer, c.typed);
  trainer.KeyDown(VK_RETURN);
  EXPECT_EQ(s.run.errorCount, 0);
  // The count equals the characters typed, so the Shift presses around a mark do not count as
  // touches.
  EXPECT_EQ(s.run.touchCount, static_cast<int>(c.typed.size()));
  EXPECT_EQ(s.run.questionNo, 2);
  EXPECT_EQ(w.statusLine.caption, c.romaji);
}

INSTANTIATE_TEST_SUITE_P(Cases, SingleN,
                         ::testing::Combine(::testing::ValuesIn(kSingleN), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SingleNCase, bool>>& row) {
                           return std::string(std::get<0>(row.param).name) +
                                  (std::get<1>(row.param) ? "On" : "Off");
                         });

TEST_F(AnySpelling, AWrongKeyIsOneErrorPerPosition) {
  StartProgram();
  TurnOn();
  StartWords(u"しお", u"sio");
  // x cannot follow s in any spelling of し, so it is one error and the message line turns red.
  Type("sx");
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(w.messageLine.caption, u"エラー: 1 回");
  EXPECT_EQ(w.messageLine.foreColor, colors::kRed);
  // A second wrong key at the same position adds no error and only changes the message to one of
  // two scolding texts.
  Type("y");
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_TRUE(w.messageLine.caption == u"冷静に！" || w.messageLine.caption == u"違う！");
  // Finishing with hio gives four touches (s, h, i, o): the wrong keys are not counted.
  Type("hio");
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(s.run.touchCount, 4);
  EXPECT_EQ(s.run.expectedRow, 0);
}

TEST_F(AnySpelling, OffTheStoredSpellingIsTheOnlyOne) {
  StartProgram();
  StartWords(u"しお", u"sio");
  // With the preference off, h after s is an error, and the status keeps the stored remainder
  // "io".
  Type("sh");
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(w.statusLine.caption, u"io");
}

TEST_F(AnySpelling, AQuestionWithoutAReadingIsTypedAsWritten) {
  StartProgram();
  TurnOn();
  // An empty reading leaves only the stored romaji, so "si" against "shi" is an error at the i.
  StartWords(u"", u"shi");
  Type("si");
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(w.statusLine.caption, u"hi");
}

}  // namespace
}  // namespace pelko::testing
