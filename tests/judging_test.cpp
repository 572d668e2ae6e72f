#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/key_table.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

constexpr int kShift = 16;
constexpr int kF1 = 112;  // a key the key table does not hold

class Judging : public TrainerTest {
 protected:
  void SetUp() override { StartProgram(); }

  // Lower-case letters and Enter ('\n'), as their keys.
  void Type(std::string_view keys) {
    for (char c : keys) {
      trainer.KeyDown(c == '\n' ? 13 : c - 'a' + 'A');
    }
  }

  // Kana mode 1 whose first questions are `rows`; the rest of the syllabary follows.
  void StartKanaRandom(std::vector<int> rows) {
    std::vector<bool> taken(64, false);
    for (int row : rows) {
      taken[row] = true;
    }
    for (int row = 1; row <= 63; ++row) {
      if (!taken[row]) {
        rows.push_back(row);
      }
    }
    for (int row : rows) {
      platform.randoms.push_back(static_cast<float>((row - 1) / 62.0));
    }
    Arm(true, 1);
    trainer.KeyDown(70);
  }

  // A romaji run in which every question is `romaji`, shown as "語".
  void StartRomajiWords(int mode, std::u16string_view romaji) {
    struct Range {
      int first, last, count;
    };
    const Range range =
        mode == 0 ? Range{501, 531, 31} : (mode == 1 ? Range{532, 560, 29} : Range{1, 200, 40});
    for (int row = range.first; row <= range.last; ++row) {
      s.material[row] = {u"語", u"", std::u16string(romaji)};
    }
    const int k = range.first == 1 ? 199 : range.last - range.first;
    for (int i = 0; i < range.count; ++i) {
      platform.randoms.push_back(static_cast<float>(i / static_cast<double>(k)));
    }
    Arm(false, mode);
    trainer.KeyDown(83);
  }

  void EndRun() {
    trainer.KeyUp(kShift);
    trainer.KeyDown(27);
    trainer.KeyDown(s.kanaInput ? 54 : 69);
  }
};

TEST_F(Judging, ShiftMustBeHeldExactlyForShiftRows) {
  struct Case {
    const char* name;
    int row;
    bool shiftHeld;
    int key;
    bool correct;
  };
  const Case cases[] = {
      {"PlainKey", 1, false, 51, true},
      {"PlainKeyWithShift", 1, true, 51, false},
      {"ShiftRowWithShift", 47, true, 51, true},
      {"ShiftRowWithoutShift", 47, false, 51, false},
      {"OtherKey", 1, false, 52, false},
      {"KeyOutsideTheTable", 1, false, kF1, false},
      {"EnterWhereAKanaIsExpected", 1, false, 13, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartKanaRandom({c.row});
    if (c.shiftHeld) {
      trainer.KeyDown(kShift);
    }
    trainer.KeyDown(c.key);
    EXPECT_EQ(s.touchCount, c.correct ? 1 : 0);
    EXPECT_EQ(s.errorCount, c.correct ? 0 : 1);
    EXPECT_EQ(s.charPos, c.correct ? 2 : 1);
    EndRun();
  }
}

TEST_F(Judging, ShiftAloneIsActivityButNeitherTouchNorError) {
  StartKanaRandom({1});
  trainer.KeyDown(kF1);
  trainer.KeyDown(kShift);
  EXPECT_TRUE(s.shiftHeld);
  EXPECT_TRUE(s.keyActivity);
  EXPECT_EQ(w.lblMessage.caption, u"");
  EXPECT_EQ(w.lblMessage.foreColor, Color::ButtonFace());
  EXPECT_EQ(s.touchCount, 0);
  EXPECT_EQ(s.errorCount, 1);

  // Released outside the run, Shift still counts as released.
  trainer.KeyDown(27);
  trainer.KeyUp(kShift);
  EXPECT_FALSE(s.shiftHeld);
}

TEST_F(Judging, RepeatedWrongKeysAreCountedOnceAndAnsweredAtRandom) {
  Arm(true, 0);
  trainer.KeyDown(70);
  platform.randoms = {0.49f, 0.5f};

  trainer.KeyDown(kF1);
  EXPECT_EQ(w.lblMessage.caption, u"エラー: 1 回");
  EXPECT_EQ(w.lblMessage.foreColor, colors::kRed);
  EXPECT_EQ(w.lK[3].backColor, colors::kRed);  // あ
  trainer.KeyDown(65);
  EXPECT_EQ(w.lblMessage.caption, u"冷静に！");
  trainer.KeyDown(kF1);
  EXPECT_EQ(w.lblMessage.caption, u"違う！");
  EXPECT_EQ(w.lblMessage.foreColor, colors::kRed);
  EXPECT_EQ(s.errorCount, 1);
  EXPECT_EQ(s.questionErrors[1], 1);

  TypeExpected();
  EXPECT_EQ(w.lblMessage.caption, u"エラーは2秒のペナルティ");
  trainer.KeyDown(kF1);
  EXPECT_EQ(w.lblMessage.caption, u"エラー: 2 回");
  EXPECT_EQ(s.questionErrors[2], 1);
}

TEST_F(Judging, WrongKeyTurnsEveryLitLabelRed) {
  StartKanaRandom({47});  // ぁ: Shift with the right hand, the key with the left
  trainer.KeyDown(51);
  EXPECT_EQ(w.lblShift[1].backColor, colors::kRed);
  EXPECT_EQ(w.lK[3].backColor, colors::kRed);
  EXPECT_EQ(w.lblShift[0].backColor, Color::Rgb(0xFFFFC0));
  EXPECT_EQ(w.lK[1].backColor, colors::kWhite);
  EXPECT_EQ(w.lK[2].backColor, colors::kSilver);
}

TEST_F(Judging, WrongKeyAtTheEnterPromptIsAnErrorOfTheQuestionJustTyped) {
  StartRomajiWords(2, u"ab");
  Type("ab");
  ASSERT_EQ(s.expectedRow, 0);
  trainer.KeyDown(kShift);
  trainer.KeyDown(13);
  EXPECT_EQ(s.errorCount, 1);
  EXPECT_EQ(s.questionErrors[1], 1);
  EXPECT_EQ(w.rK[12].backColor, colors::kRed);
  trainer.KeyUp(kShift);
  trainer.KeyDown(13);
  EXPECT_EQ(s.questionNo, 2);
  EXPECT_EQ(s.touchCount, 2);  // Enter is no touch
}

TEST_F(Judging, ImeKeyShowsItsMessageInEveryStateAndIsNotJudged) {
  const char* states[] = {"Idle", "Armed", "Running", "AwaitingEnd", "Results"};
  for (const char* state : states) {
    SCOPED_TRACE(state);
    const std::string name = state;
    if (name == "Armed") {
      Arm(true, 0);
    } else if (name == "Running") {
      trainer.KeyDown(70);
    } else if (name == "AwaitingEnd") {
      trainer.KeyDown(27);
    } else if (name == "Results") {
      trainer.KeyDown(54);
    }
    const bool startArmed = s.startArmed;
    const bool judging = s.judging;
    const bool endArmed = s.endArmed;
    s.keyActivity = false;
    trainer.KeyDown(229);
    EXPECT_EQ(w.lblMessage.caption, u"日本語入力モードでは動きません。");
    EXPECT_EQ(w.lblMessage.foreColor, colors::kRed);
    EXPECT_EQ(s.startArmed, startArmed);
    EXPECT_EQ(s.judging, judging);
    EXPECT_EQ(s.endArmed, endArmed);
    EXPECT_EQ(s.errorCount, 0);
    EXPECT_FALSE(s.keyActivity);
  }
}

TEST_F(Judging, HundredthErrorStopsTheRunWithoutABest) {
  StartRomajiWords(2, u"abcdefghij");
  for (int i = 0; i < 99; ++i) {
    trainer.KeyDown(kF1);
    TypeExpected();
  }
  ASSERT_TRUE(s.judging);
  platform.tick = 100000;  // 99 touches in 300 penalised seconds would score 3
  trainer.KeyDown(kF1);
  EXPECT_EQ(s.errorCount, 100);
  EXPECT_TRUE(s.endArmed);
  EXPECT_TRUE(s.stopped);
  EXPECT_EQ(w.lblDisp.caption, u"間違えすぎで強制終了です。");
  EXPECT_EQ(w.lblDisp.foreColor, Color::Rgb(0x800080));
  EXPECT_EQ(w.lblMessage.caption, u"おつかれさまでした。");
  EXPECT_EQ(w.lblStatus.caption.substr(0, 6), u"今の記録： ");

  trainer.KeyDown(kF1);
  EXPECT_EQ(s.errorCount, 100);
  trainer.KeyDown(69);
  EXPECT_EQ(w.lblDisp.caption, u"今のスコア: 3");
  EXPECT_EQ(trainer.shared.BestScores[2][0], 0);
}

// Romaji words spell ん as "nn"; before a consonant a single n may stand for it.
TEST_F(Judging, SingleNStandsForDoubleNBeforeAConsonant) {
  struct Case {
    const char* name;
    int mode;
    std::u16string_view romaji;
    std::string_view keys;
    int touches;
    int errors;
    int questionNo;  // 2 once the first question has been closed with Enter
    std::u16string_view status;
  };
  const Case cases[] = {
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
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRomajiWords(c.mode, c.romaji);
    Type(c.keys);
    EXPECT_EQ(s.touchCount, c.touches);
    EXPECT_EQ(s.errorCount, c.errors);
    EXPECT_EQ(s.questionNo, c.questionNo);
    EXPECT_EQ(w.lblStatus.caption, c.status);
    if (c.questionNo == 1) {
      // The question is exactly as it was before the rule was tried.
      EXPECT_EQ(s.expectedRow, 32);
      EXPECT_EQ(w.lblDisp.caption, u"語");
      EXPECT_TRUE(s.enterPromptDue);
      EXPECT_EQ(w.rK[0].backColor, colors::kRed);  // the n
      Type("n");
      EXPECT_EQ(w.lblMessage.caption, u"エラーは2秒のペナルティ");
    }
    EndRun();
  }
}

TEST_F(Judging, SingleNBeforeTheLastCharacterBringsBackTheEnterPromptExactly) {
  StartRomajiWords(2, u"tosinn");
  Type("tosin");
  trainer.KeyDown(kF1);
  Type("n");
  EXPECT_EQ(s.expectedRow, 0);
  EXPECT_EQ(w.lblDisp.caption, u"Enter");
  EXPECT_EQ(w.lblDisp.foreColor, Color::Rgb(0xFF8080));
  EXPECT_EQ(w.rK[12].backColor, colors::kBlue);
  Type("\n");
  EXPECT_EQ(s.questionNo, 2);
  EXPECT_EQ(s.touchCount, 6);
}

}  // namespace
}  // namespace pelko::testing
