// Reading, applying and writing the settings-and-records file.
#include "records/settings_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

#include "records/cp932.h"
#include "support/test_data.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using Settings = TrainerTest;

// The file as a session saved it: mode 3, the window enlarged, kana input, two spelling
// switches on, a name in code page 932 and twelve best scores.
const std::string kSaved = TestData("settings/saved.par");

// Nothing assigns platform.file here, so StartProgram runs with no settings file. Every choice and
// all twelve best-score cells must come up at their defaults, with mode 5 as the starting mode.
TEST_F(Settings, NoFileMeansDefaults) {
  StartProgram();
  EXPECT_EQ(s.choices.modeIndex, 5);
  EXPECT_FALSE(s.choices.windowEnlarged || s.choices.keyDisplayEnlarged || s.choices.kanaInput);
  EXPECT_EQ(s.choices.spellingSwitches, (std::array<bool, 5>{}));
  EXPECT_TRUE(s.choices.registeredName.empty());
  for (const auto& mode : trainer.shared.BestScores)
    EXPECT_EQ(mode, (std::array<int, 2>{}));
}

// Loads the saved file, then checks that each item took effect both in the choices and in the
// layout. Width 14250 and display height 1160 follow the enlarged window, and key width 495
// follows the normal key display.
TEST_F(Settings, WhatIsSavedComesBack) {
  platform.file = kSaved;
  StartProgram();
  EXPECT_EQ(s.choices.modeIndex, 3);
  EXPECT_TRUE(w.modeButtons[3].selected && w.modeItems[3].checked && !w.modeItems[5].checked);
  EXPECT_TRUE(s.choices.windowEnlarged);
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.displayLine.height, 1160);
  EXPECT_FALSE(s.choices.keyDisplayEnlarged);
  EXPECT_EQ(w.rightKeys[0].width, 495);
  EXPECT_TRUE(s.choices.kanaInput);
  EXPECT_EQ(s.choices.spellingSwitches, (std::array<bool, 5>{true, false, false, true, false}));
  EXPECT_EQ(s.choices.registeredName, u"山田 花子, 3年");
  EXPECT_EQ(w.window.caption, u"山田 花子, 3年 Pelna");
  EXPECT_EQ(trainer.shared.BestScores[5][0], 37);
  // A negative best score is read and kept as written, not clamped to zero.
  EXPECT_EQ(trainer.shared.BestScores[5][1], -12);
  EXPECT_EQ(w.spellingItems[0].caption,
            u"「しゃ、しゅ、しぇ、しょ」を sya, syu, sye, syo から sha, shu, she, sho に変更(&A)");

  // Unload writes the file back. Byte-for-byte equality with kSaved means reading and writing keep
  // every item, its order, its encoding and its line ends.
  trainer.Unload();
  EXPECT_EQ(platform.file, kSaved);
}

// Each file is cut short or malformed in one way. The expected values show which items before the
// fault were still applied and which kept their defaults.
TEST_F(Settings, APartialFileGivesWhatWasRead) {
  struct Case {
    const char* name;
    const char* file;  // under tests/data/settings
    int mode;
    bool window, kana, switch0, switch1;
    // Compared with BestScores[mode][0], the romaji column of modes 0 to 2.
    std::array<int, 3> romajiScores;  // modes 0..2
  };
  const Case cases[] = {
      {"CutAfterFiveLines", "cut_after_five_lines.par", 5, false, true, true, false, {0, 0, 0}},
      {"LettersOnLine13", "letters_on_line_13.par", 5, false, true, true, false, {1, 2, 0}},
      {"ModeSevenKeepsOnlyTheScores", "mode_seven.par", 5, false, false, false, false, {1, 2, 3}},
      {"LinesBeyondTheLastAreIgnored",
       "lines_beyond_the_last.par",
       3,
       true,
       true,
       true,
       false,
       {1, 2, 3}},
      {"CommasEndItemsToo", "commas_end_items_too.par", 2, false, true, false, true, {4, 5, 6}},
      {"LoneLineFeeds", "lone_line_feeds.par", 1, false, false, false, false, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // A fresh platform and trainer per case keeps one file's values from leaking into the next.
    // Load is called directly rather than through the fixture.
    FakePlatform p;
    p.file = TestData(std::string("settings/") + c.file);
    Trainer t(p);
    t.Load();
    EXPECT_EQ(t.state.choices.modeIndex, c.mode) << c.name;
    EXPECT_TRUE(t.window.modeItems[c.mode].checked) << c.name;
    EXPECT_EQ(t.state.choices.windowEnlarged, c.window) << c.name;
    EXPECT_EQ(t.state.choices.kanaInput, c.kana) << c.name;
    EXPECT_EQ(t.state.choices.spellingSwitches[0], c.switch0) << c.name;
    EXPECT_EQ(t.state.choices.spellingSwitches[1], c.switch1) << c.name;
    for (int mode = 0; mode < 3; ++mode) {
      // Streaming mode after the name tells which of the three scores differed.
      EXPECT_EQ(t.shared.BestScores[mode][0], c.romajiScores[mode]) << c.name << mode;
    }
  }
}

// The files the fuzzer starts from, as the program takes them at start-up.
struct SeedFileCase {
  // romajiMode0Best is checked against BestScores[0][0] and kanaMode5Best against
  // BestScores[5][1].
  const char* name;
  const char* file;  // under tests/data/settings
  int mode;
  bool window, keys, kana;
  std::array<bool, 5> switches;
  std::u16string registeredName;
  int romajiMode0Best, kanaMode5Best;
};

void PrintTo(const SeedFileCase& c, std::ostream* os) {
  *os << c.name;
}

const SeedFileCase kSeedFiles[] = {
    {"Defaults", "default.par", 5, false, false, false, {}, u"", 0, 0},
    {"BothEnlargedInKana",
     "both_enlarged_kana.par",
     2,
     true,
     true,
     true,
     {false, true, false, false, true},
     u"鈴木",
     120,
     480},
    {"KanjiNameWithCommaAndSpace",
     "complete_kanji_name.par",
     3,
     true,
     false,
     true,
     {true, false, false, true, false},
     u"山田 花子, 3年",
     1,
     -12},
    // Incomplete from line 13 on: the mode and the sizes keep their defaults, what comes
    // before the letters is taken.
    {"LettersInLine13",
     "letters_in_line_13.par",
     5,
     false,
     false,
     true,
     {true, false, false, true, false},
     u"x",
     1,
     0},
};

class SeedFile : public TrainerTest, public ::testing::WithParamInterface<SeedFileCase> {};

// Besides applying every item, a seed file must leave the run Idle, so start-up never lands in a
// run.
TEST_P(SeedFile, StartsTheProgramAsWritten) {
  const SeedFileCase& c = GetParam();
  platform.file = TestData(std::string("settings/") + c.file);
  StartProgram();
  EXPECT_EQ(s.choices.modeIndex, c.mode);
  EXPECT_TRUE(w.modeButtons[c.mode].selected && w.modeItems[c.mode].checked);
  EXPECT_EQ(s.choices.windowEnlarged, c.window);
  EXPECT_EQ(s.choices.keyDisplayEnlarged, c.keys);
  EXPECT_EQ(s.choices.kanaInput, c.kana);
  EXPECT_EQ(s.choices.spellingSwitches, c.switches);
  EXPECT_EQ(s.choices.registeredName, c.registeredName);
  EXPECT_EQ(trainer.shared.BestScores[0][0], c.romajiMode0Best);
  EXPECT_EQ(trainer.shared.BestScores[5][1], c.kanaMode5Best);
  EXPECT_EQ(s.run.phase, RunPhase::Idle);
}

// RowName gives each instance the case's name, and PrintTo does the same in failure messages.
INSTANTIATE_TEST_SUITE_P(Settings, SeedFile, ::testing::ValuesIn(kSeedFiles),
                         RowName<SeedFileCase>);

// The window item before the bad one still took effect together with its layout height. Reading
// stops at the bad item, so kana input and the name keep their defaults.
TEST_F(Settings, ABadSizeItemStopsWithTheWindowConsistent) {
  platform.file = TestData("settings/bad_size_item.par");  // line 3, the key display
  StartProgram();
  EXPECT_TRUE(s.choices.windowEnlarged);
  EXPECT_EQ(w.displayLine.height, 1160);
  EXPECT_FALSE(s.choices.keyDisplayEnlarged);
  EXPECT_FALSE(s.choices.kanaInput);  // nothing after the bad item is applied
  EXPECT_TRUE(s.choices.registeredName.empty());
}

// A registered name containing a double quote is refused at load.
TEST_F(Settings, ANameWithAQuoteIsNotTakenOver) {
  platform.file = TestData("settings/name_with_a_quote.par");
  StartProgram();
  EXPECT_TRUE(s.choices.registeredName.empty());
  trainer.Unload();
  // CRLF, two quotes, CRLF means the writer puts the refused name back as an empty quoted item on
  // its own line.
  EXPECT_NE(platform.file->find("\r\n\"\"\r\n"), std::string::npos);
}

// FromCp932 turns a lead byte with no valid partner into U+FFFD and decodes the next byte by
// itself. A digit, space or letter after it survives. A lead byte at the end and an unassigned
// pair each give one U+FFFD.
TEST(SettingsReader, AStrayLeadByteKeepsTheCharacterAfterIt) {
  struct Case {
    const char* name;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {"Kanji", "\x8E\x52\x93\x63", u"山田"},
      {"LeadBeforeDigit",
       "\x82"
       "1",
       u"\uFFFD"
       u"1"},
      {"LeadBeforeSpace", "\x82 a", u"\uFFFD a"},
      {"LeadAtTheEnd", "a\x82", u"a\uFFFD"},
      {"UnassignedPair", "\x85\x40x", u"\uFFFDx"},
      {"SingleByteKatakana", "\xB1", u"ｱ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FromCp932(c.bytes), c.text) << c.name;
  }
}

// Fixed seed 7 makes every run feed the same 2000 files. Load must neither crash nor let a quote
// into the name or a mode above 5 into the choices.
TEST(SettingsReader, SurvivesAnyBytes) {
  std::mt19937 random(7);
  const char alphabet[] = {'"', ',', '\r', '\n', ' ', '#', '-', '5', 'T', '\x81', '\xFF', '\0'};
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    // Lengths run from 0 to 199, so empty files are among the inputs.
    const int length = static_cast<int>(random() % 200);
    for (int i = 0; i < length; ++i) {
      // One byte in three is fully random, the rest come from the alphabet. sizeof alphabet is 12
      // because a brace list adds no terminator, so '\0' is one of the choices.
      bytes.push_back(random() % 3 == 0 ? static_cast<char>(random())
                                        : alphabet[random() % sizeof alphabet]);
    }
    FakePlatform p;
    p.file = bytes;
    Trainer t(p);
    t.Load();
    EXPECT_EQ(t.state.choices.registeredName.find(u'"'), std::u16string::npos);
    EXPECT_LE(t.state.choices.modeIndex, 5);
  }
}

}  // namespace
}  // namespace pelko::testing
