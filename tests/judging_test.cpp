// Judging keystrokes: Shift, wrong keys, errors, the IME key and the single n.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/key_table.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

// A key the key table does not hold.
constexpr int kF1 = VK_F1;

class Judging : public TrainerTest {
 protected:
  // Every judging test begins from a started program.
  void SetUp() override { StartProgram(); }

  // Lower-case letters and Enter ('\n'), as their keys.
  void Type(std::string_view keys) {
    // Maps a lower-case letter to its key code by offset to upper-case ASCII, e.g. 'b' gives 'B',
    // 66. Only a to z and '\n' are meaningful here.
    for (char c : keys) {
      trainer.KeyDown(c == '\n' ? VK_RETURN : c - 'a' + 'A');
    }
  }

  // Kana mode 1 whose first questions are `rows`; the rest of the syllabary follows.
  void StartKanaRandom(std::vector<int> rows) {
    // The given rows come first, then every other row from 1 to 63 in order, so each row is queued
    // once. taken has 64 entries so that index 63 fits. F is struck after arming kana mode 1 to
    // start the run.
    std::vector<bool> taken(64, false);
    for (int row : rows) {
      taken[row] = true;
    }
    for (int row = 1; row <= 63; ++row) {
      if (!taken[row]) {
        rows.push_back(row);
      }
    }
    platform.AskRows(1, 63, rows);
    Arm(true, 1);
    trainer.KeyDown(VK_F);
  }

  // A romaji run in which every question is `romaji`, shown as "語".
  void StartRomajiWords(int mode, std::u16string_view romaji) {
    struct Range {
      int first, last, count;
    };
    // Mode 0 asks all 31 rows from 501 to 531 and mode 1 all 29 from 532 to 560. Any other mode
    // asks 40 of rows 1 to 200. Every row in the range is set to the same question, so whichever
    // row is drawn the romaji is `romaji`.
    const Range range =
        mode == 0 ? Range{501, 531, 31} : (mode == 1 ? Range{532, 560, 29} : Range{1, 200, 40});
    for (int row = range.first; row <= range.last; ++row) {
      s.material[row] = {u"語", u"", std::u16string(romaji)};
    }
    platform.AskRowsInOrder(range.first, range.last, range.count);
    Arm(false, mode);
    // S is struck to begin the romaji run.
    trainer.KeyDown(VK_S);
  }
};

struct ShiftCase {
  const char* name;
  int row;
  bool shiftHeld;
  int key;
  bool correct;
};

void PrintTo(const ShiftCase& c, std::ostream* os) {
  *os << c.name;
}

// Row 1 is a plain row and row 47 a Shift row; the same key is right for each only with Shift held
// exactly as the row needs.
const ShiftCase VK_SHIFTCases[] = {
    {"PlainKey", 1, false, 51, true},
    {"PlainKeyWithShift", 1, true, 51, false},
    {"ShiftRowWithShift", 47, true, 51, true},
    {"ShiftRowWithoutShift", 47, false, 51, false},
    {"OtherKey", 1, false, 52, false},
    {"KeyOutsideTheTable", 1, false, kF1, false},
    {"EnterWhereAKanaIsExpected", 1, false, 13, false},
};

class ShiftMustBeHeldExactlyForShiftRows : public Judging,
                                           public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(ShiftMustBeHeldExactlyForShiftRows, Row) {
  const ShiftCase& c = GetParam();
  StartKanaRandom({c.row});
  if (c.shiftHeld) {
    trainer.KeyDown(VK_SHIFT);
  }
  // A right key gives one touch and moves charPos from 1 to 2. A wrong key gives one error and
  // leaves charPos at 1.
  trainer.KeyDown(c.key);
  EXPECT_EQ(s.run.touchCount, c.correct ? 1 : 0);
  EXPECT_EQ(s.run.errorCount, c.correct ? 0 : 1);
  EXPECT_EQ(s.run.charPos, c.correct ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Judging, ShiftMustBeHeldExactlyForShiftRows,
                         ::testing::ValuesIn(VK_SHIFTCases), RowName<ShiftCase>);

TEST_F(Judging, ShiftAloneIsActivityButNeitherTouchNorError) {
  StartKanaRandom({1});
  // The one error comes from F1; the Shift after it adds neither an error nor a touch, and it
  // empties the message line F1 filled.
  trainer.KeyDown(kF1);
  trainer.KeyDown(VK_SHIFT);
  EXPECT_TRUE(s.shiftHeld);
  EXPECT_TRUE(s.keyActivity);
  EXPECT_EQ(w.messageLine.caption, u"");
  EXPECT_EQ(w.messageLine.foreColor, Color::ButtonFace());
  EXPECT_EQ(s.run.touchCount, 0);
  EXPECT_EQ(s.run.errorCount, 1);

  // Released outside the run, Shift still counts as released.
  trainer.KeyDown(VK_ESCAPE);
  // Escape has left the run, yet the release still clears shiftHeld, so Shift is not stuck held in
  // the next run.
  trainer.KeyUp(VK_SHIFT);
  EXPECT_FALSE(s.shiftHeld);
}

TEST_F(Judging, RepeatedWrongKeysAreCountedOnceAndAnsweredAtRandom) {
  Arm(true, 0);
  trainer.KeyDown(VK_F);
  // Queued after the run starts, these values decide the replies to the repeated wrong keys; with
  // 0.49 then 0.5 they are 冷静に！ then 違う！.
  platform.randoms = {0.49f, 0.5f};

  trainer.KeyDown(kF1);
  EXPECT_EQ(w.messageLine.caption, u"エラー: 1 回");
  EXPECT_EQ(w.messageLine.foreColor, colors::kRed);
  EXPECT_EQ(w.leftKeys[3].backColor, colors::kRed);  // あ
  trainer.KeyDown(VK_A);
  EXPECT_EQ(w.messageLine.caption, u"冷静に！");
  trainer.KeyDown(kF1);
  EXPECT_EQ(w.messageLine.caption, u"違う！");
  EXPECT_EQ(w.messageLine.foreColor, colors::kRed);
  // Three wrong strikes at question 1 still count as one error there.
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(s.run.questionErrors[1], 1);

  // After the expected key the run is at question 2, so the next wrong key is a new error, the
  // second, charged to questionErrors[2].
  TypeExpected();
  EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  trainer.KeyDown(kF1);
  EXPECT_EQ(w.messageLine.caption, u"エラー: 2 回");
  EXPECT_EQ(s.run.questionErrors[2], 1);
}

TEST_F(Judging, WrongKeyTurnsEveryLitLabelRed) {
  // A wrong key turns both the lit Shift label and the lit key red. Labels that were not lit keep
  // their colours.
  StartKanaRandom({47});  // ぁ: Shift with the right hand, the key with the left
  trainer.KeyDown(VK_3);
  EXPECT_EQ(w.shiftLabels[1].backColor, colors::kRed);
  EXPECT_EQ(w.leftKeys[3].backColor, colors::kRed);
  EXPECT_EQ(w.shiftLabels[0].backColor, Color::Rgb(0xFFFFC0));
  EXPECT_EQ(w.leftKeys[1].backColor, colors::kWhite);
  EXPECT_EQ(w.leftKeys[2].backColor, colors::kSilver);
}

TEST_F(Judging, WrongKeyAtTheEnterPromptIsAnErrorOfTheQuestionJustTyped) {
  // In mode 2 with the word "ab", typing both letters leaves expectedRow at 0, the Enter prompt.
  StartRomajiWords(2, u"ab");
  Type("ab");
  ASSERT_EQ(s.run.expectedRow, 0);
  trainer.KeyDown(VK_SHIFT);
  // Enter with Shift held is wrong here: the error is charged to question 1, just typed, and the
  // Enter key is lit red. After Shift is released, Enter moves on to question 2, and the touch
  // count stays at the two letters.
  trainer.KeyDown(VK_RETURN);
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(s.run.questionErrors[1], 1);
  EXPECT_EQ(w.rightKeys[12].backColor, colors::kRed);
  trainer.KeyUp(VK_SHIFT);
  trainer.KeyDown(VK_RETURN);
  EXPECT_EQ(s.run.questionNo, 2);
  EXPECT_EQ(s.run.touchCount, 2);  // Enter is no touch
}

// The state the IME key meets, reached from start-up by arming kana mode 0 or not, then
// striking `keys`.
struct ImeCase {
  const char* name;
  bool armed;
  std::vector<int> keys;
};

void PrintTo(const ImeCase& c, std::ostream* os) {
  *os << c.name;
}

const ImeCase kImeCases[] = {
    {"Idle", false, {}},
    {"Armed", true, {}},
    {"Running", true, {70}},
    {"AwaitingEnd", true, {70, 27}},
    {"Results", true, {70, 27, 54}},
};

class ImeKeyShowsItsMessageInEveryStateAndIsNotJudged
    : public Judging,
      public ::testing::WithParamInterface<ImeCase> {};

// Key codes in the row are struck in order after arming, to reach the phase named.
TEST_P(ImeKeyShowsItsMessageInEveryStateAndIsNotJudged, Row) {
  const ImeCase& c = GetParam();
  if (c.armed) {
    Arm(true, 0);
  }
  for (int key : c.keys) {
    trainer.KeyDown(key);
  }
  const RunPhase phase = s.run.phase;
  // keyActivity is cleared first, so the check shows that the IME key itself sets no activity. It
  // also leaves the phase as it was and adds no error.
  s.keyActivity = false;
  trainer.KeyDown(kImeProcessKey);
  EXPECT_EQ(w.messageLine.caption, u"日本語入力モードでは動きません。");
  EXPECT_EQ(w.messageLine.foreColor, colors::kRed);
  EXPECT_EQ(s.run.phase, phase);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_FALSE(s.keyActivity);
}

INSTANTIATE_TEST_SUITE_P(Judging, ImeKeyShowsItsMessageInEveryStateAndIsNotJudged,
                         ::testing::ValuesIn(kImeCases), RowName<ImeCase>);

TEST_F(Judging, HundredthErrorStopsTheRunWithoutABest) {
  StartRomajiWords(2, u"abcdefghij");
  // Each round gives one wrong key and then the expected key. Each wrong key falls at a new
  // position, so each one counts, and after 99 of them the run still goes on.
  for (int i = 0; i < 99; ++i) {
    trainer.KeyDown(kF1);
    TypeExpected();
  }
  ASSERT_EQ(s.run.phase, RunPhase::Running);
  platform.tick = 100000;  // 99 touches in 300 penalised seconds would score 3
  // The hundredth error stops the run at once and awaits the end key, with the ending marked
  // Stopped.
  trainer.KeyDown(kF1);
  EXPECT_EQ(s.run.errorCount, 100);
  EXPECT_EQ(s.run.phase, RunPhase::AwaitingEndKey);
  EXPECT_EQ(s.run.figures->ending, RunEnding::Stopped);
  EXPECT_EQ(w.displayLine.caption, u"間違えすぎで強制終了です。");
  EXPECT_EQ(w.displayLine.foreColor, Color::Rgb(0x800080));
  EXPECT_EQ(w.messageLine.caption, u"おつかれさまでした。");
  EXPECT_EQ(w.statusLine.caption.substr(0, 6), u"今の記録： ");

  // Once stopped, a further wrong key adds no error. After E, the score of 3 is shown, yet mode
  // 2's best stays 0, since a stopped run sets no best.
  trainer.KeyDown(kF1);
  EXPECT_EQ(s.run.errorCount, 100);
  trainer.KeyDown(VK_E);
  EXPECT_EQ(w.displayLine.caption, u"今のスコア: 3");
  EXPECT_EQ(trainer.shared.BestScores[2][0], 0);
}

struct SingleNCase {
  const char* name;
  int mode;
  std::u16string_view romaji;
  std::string_view keys;
  int touches;
  int errors;
  int questionNo;  // 2 once the first question has been closed with Enter
  std::u16string_view status;
};

void PrintTo(const SingleNCase& c, std::ostream* os) {
  *os << c.name;
}

// "inpakuto\n" takes 8 touches against 9 for the full spelling: the single n counts as one touch.
// After a single n, a vowel, y, or a consonant other than the next one (k where p follows) is an
// error. The status then shows "npakuto", because the second n is still wanted. In modes 0 and 1 a
// single n before Enter is an error.
const SingleNCase kSingleNCases[] = {
    {"SkipsTheSecondN", 2, u"innpakuto", "inpakuto\n", 8, 0, 2, u"innpakuto"},
    {"BothNsStillWork", 2, u"innpakuto", "innpakuto\n", 9, 0, 2, u"innpakuto"},
    {"VowelAfterASingleN", 2, u"innpakuto", "ina", 2, 1, 1, u"npakuto"},
    {"YAfterASingleN", 2, u"innpakuto", "iny", 2, 1, 1, u"npakuto"},
    {"ConsonantThatIsNotNext", 2, u"innpakuto", "ink", 2, 1, 1, u"npakuto"},
    {"SingleNBeforeEnter", 2, u"tosinn", "tosin\n", 5, 0, 2, u"tosinn"},
    {"WrongKeyAfterAFinalSingleN", 2, u"tosinn", "tosink", 5, 1, 1, u"n"},
    {"NotInTheSyllabary", 0, u"wawonn", "wawon\n", 5, 1, 1, u"n"},
    {"NotInNumbersAndSymbols", 1, u"kinn", "kin\n", 3, 1, 1, u"n"},
};

// Romaji words spell ん as "nn"; before a consonant a single n may stand for it.
class SingleNStandsForDoubleNBeforeAConsonant : public Judging,
                                                public ::testing::WithParamInterface<SingleNCase> {
};

TEST_P(SingleNStandsForDoubleNBeforeAConsonant, Row) {
  const SingleNCase& c = GetParam();
  StartRomajiWords(c.mode, c.romaji);
  Type(c.keys);
  EXPECT_EQ(s.run.touchCount, c.touches);
  EXPECT_EQ(s.run.errorCount, c.errors);
  EXPECT_EQ(s.run.questionNo, c.questionNo);
  EXPECT_EQ(w.statusLine.caption, c.status);
  // When the rule fails, the question stands as before it was tried: the same row, display and
  // Enter flag, with the n lit red. Typing n is then accepted and brings the penalty hint.
  if (c.questionNo == 1) {
    // The question is exactly as it was before the rule was tried.
    EXPECT_EQ(s.run.expectedRow, 32);
    EXPECT_EQ(w.displayLine.caption, u"語");
    EXPECT_TRUE(s.run.enterDue);
    EXPECT_EQ(w.rightKeys[0].backColor, colors::kRed);  // the n
    Type("n");
    EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  }
}

INSTANTIATE_TEST_SUITE_P(Judging, SingleNStandsForDoubleNBeforeAConsonant,
                         ::testing::ValuesIn(kSingleNCases), RowName<SingleNCase>);

TEST_F(Judging, SingleNBeforeTheLastCharacterBringsBackTheEnterPromptExactly) {
  StartRomajiWords(2, u"tosinn");
  // After "tosin" and a wrong key, the final n restores the Enter prompt with its caption, colour
  // and blue key. Touches are the six letters t, o, s, i, n, n; neither F1 nor Enter counts as a
  // touch.
  Type("tosin");
  trainer.KeyDown(kF1);
  Type("n");
  EXPECT_EQ(s.run.expectedRow, 0);
  EXPECT_EQ(w.displayLine.caption, u"Enter");
  EXPECT_EQ(w.displayLine.foreColor, Color::Rgb(0xFF8080));
  EXPECT_EQ(w.rightKeys[12].backColor, colors::kBlue);
  Type("\n");
  EXPECT_EQ(s.run.questionNo, 2);
  EXPECT_EQ(s.run.touchCount, 6);
}

}  // namespace
}  // namespace pelko::testing
