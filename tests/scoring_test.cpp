// Measuring and scoring runs: rates, the record line, best scores and advice.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "data/text.h"
#include "engine/scoring.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"
#include "support/row_name.h"

namespace pelko::testing {
namespace {

constexpr int kF1 = 112;

// How a run of the test mode is played.
struct ScoredRun {
  bool kana = false;
  int keysPerQuestion = 5;  // 20 questions of the test mode
  int errors = 0;           // one at the start of each of the first questions
  int milliseconds = 50000;
  bool stoppedByEsc = false;
  bool timedOut = false;
  bool pressEndKey = true;
};

class Scoring : public ::testing::Test {
 protected:
  void SetUp() override {
    trainer.Load();
    trainer.Resize(w.window.width, w.window.height);
  }

  // A test-mode run whose every question is the first keysPerQuestion keys of あいうえおか
  // (kana input) or abcdef (romaji input), from tick 0 to the given time.
  void Play(const ScoredRun& run) {
    if (s.choices.kanaInput != run.kana) {
      trainer.MenuClick(MenuId::inputMethodItem);
    }
    const auto n = static_cast<std::size_t>(run.keysPerQuestion);
    for (int row = 301; row <= 580; ++row) {
      s.material[row].reading = std::u16string(u"あいうえおか").substr(0, n);
      s.material[row].romaji = std::u16string(u"abcdef").substr(0, n);
    }
    platform.randoms.clear();
    // The romaji test mode ends on three English sentences; the kana one has none.
    platform.AskRowsInOrder(301, 500, run.kana ? 20 : 17);
    if (!run.kana) {
      platform.AskRowsInOrder(561, 580, 3);
    }
    trainer.MenuClick(MenuId::modeItem5);
    trainer.ModeButtonKeyDown(5, VK_RETURN);
    platform.tick = 0;
    trainer.KeyDown(run.kana ? VK_F : VK_S);
    int errors = run.errors;
    while (s.run.phase == RunPhase::Running) {
      if (s.run.charPos == 1 && errors > 0 && !s.run.errorCountedHere) {
        trainer.KeyDown(kF1);
        --errors;
      }
      if (s.run.questionNo == 20 && s.run.expectedRow == 0) {
        platform.tick = run.milliseconds;
        if (run.stoppedByEsc) {
          trainer.KeyDown(VK_ESCAPE);
          break;
        }
        if (run.timedOut) {
          trainer.InactivityTimerTick();
          trainer.InactivityTimerTick();
          return;
        }
      }
      trainer.KeyDown(KeyTable()[s.run.expectedRow].keyCode);
    }
    if (run.pressEndKey) {
      trainer.KeyDown(run.kana ? VK_6 : VK_E);
    }
  }

  // A run of the current mode stopped after one wrong key and no correct one.
  void StopAtOnce() {
    std::mt19937 engine(1);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    platform.randoms.clear();
    for (int i = 0; i < 2000; ++i) {
      platform.randoms.push_back(uniform(engine));
    }
    trainer.ModeButtonKeyDown(s.choices.modeIndex, VK_RETURN);
    trainer.KeyDown(s.choices.kanaInput ? VK_F : VK_S);
    trainer.KeyDown(kF1);
    trainer.KeyDown(VK_ESCAPE);
    trainer.KeyDown(s.choices.kanaInput ? VK_6 : VK_E);
  }

  // The message group (0, 5, … 25) of the advice dialog the last scoring opened, closed again
  // as the user would; -1 when none opened.
  int TakeAdviceGroup() {
    if (!trainer.window.adviceDialog) {
      return -1;
    }
    EXPECT_FALSE(w.window.enabled);
    const int base = (trainer.window.adviceDialog->adviceNumber - 1) / 5 * 5;
    trainer.AdviceDialogClosed();
    EXPECT_TRUE(w.window.enabled);
    return base;
  }

  FakePlatform platform;
  Trainer trainer{platform};
  MainWindowModel& w = trainer.window;
  TrainerState& s = trainer.state;
};

TEST(RateText, SevenSignificantDigitsWithoutLeadingZero) {
  struct Case {
    const char* name;
    float rate;
    std::u16string_view text;
    std::u16string_view recordLine;
  };
  const Case cases[] = {
      {"Fraction", 2.345f, u"2.345", u"今の記録： 2.3タッチ／秒　エラー0回"},
      {"TwoDigits", 12.75f, u"12.75", u"今の記録： 12.タッチ／秒　エラー0回"},
      {"NoLeadingZero", 0.75f, u".75", u"今の記録： .75タッチ／秒　エラー0回"},
      {"Whole", 3.0f, u"3", u"今の記録： 3タッチ／秒　エラー0回"},
      {"Zero", 0.0f, u"0", u"今の記録： 0タッチ／秒　エラー0回"},
      {"SevenDigits", 1.0f / 3.0f, u".3333333", u"今の記録： .33タッチ／秒　エラー0回"},
      {"ZerosAfterThePoint", 0.001234f, u".001234", u"今の記録： .00タッチ／秒　エラー0回"},
      {"RoundedToSeven", 123.456789f, u"123.4568", u"今の記録： 123タッチ／秒　エラー0回"},
      {"RoundsUpToTen", 9.99999999f, u"10", u"今の記録： 10タッチ／秒　エラー0回"},
      {"LargeWithoutExponent", 12345678.0f, u"12345680", u"今の記録： 123タッチ／秒　エラー0回"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RateText(c.rate), c.text);
    EXPECT_EQ(RecordLine(c.rate, 0), c.recordLine);
  }
  EXPECT_EQ(RecordLine(2.0f, 17), u"今の記録： 2タッチ／秒　エラー17回");
}

TEST_F(Scoring, WorkedExample) {
  Play({.kana = true,
        .keysPerQuestion = 6,
        .errors = 3,
        .milliseconds = 60000,
        .pressEndKey = false});
  EXPECT_EQ(s.run.touchCount, 120);
  EXPECT_EQ(s.run.figures->penalisedSeconds, 66.0);
  EXPECT_EQ(w.statusLine.caption, u"今の記録： 2タッチ／秒　エラー3回");
  trainer.KeyDown(VK_6);
  EXPECT_EQ(s.run.figures->score, 29);
  EXPECT_EQ(w.displayLine.caption, u"今のスコア: 29");
}

struct ScoreCase {
  const char* name;
  ScoredRun run;
  int score;
  bool setsBest;
};

void PrintTo(const ScoreCase& c, std::ostream* os) {
  *os << c.name;
}

const ScoreCase kScoreCases[] = {
    {"Romaji", {}, 20, true},
    {"RomajiFiveErrors", {.errors = 5}, 17, true},
    {"Kana", {.kana = true}, 32, true},
    {"KanaStoppedByEsc", {.kana = true, .stoppedByEsc = true}, 20, false},
};

class ScoreByInputMethodAndStop : public Scoring,
                                  public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(ScoreByInputMethodAndStop, Row) {
  const ScoreCase& c = GetParam();
  Play(c.run);
  EXPECT_EQ(s.run.touchCount, 100);
  EXPECT_EQ(s.run.figures->score, c.score);
  EXPECT_EQ(w.displayLine.caption, u"今のスコア: " + ToU16(c.score));
  EXPECT_EQ(trainer.shared.BestScores[5][c.run.kana ? 1 : 0], c.setsBest ? c.score : 0);
  EXPECT_EQ(s.sessionBestScore, c.setsBest ? c.score : 0);
  EXPECT_EQ(w.displayLine.foreColor, c.setsBest ? colors::kRed : Color::Rgb(0x000080));
  EXPECT_EQ(w.messageLine.caption,
            c.setsBest ? u"最高記録：" + ToU16(c.score) : u"おつかれさまでした。");
  EXPECT_EQ(s.run.figures->ending, c.run.stoppedByEsc ? RunEnding::Stopped : RunEnding::Completed);
}

INSTANTIATE_TEST_SUITE_P(Scoring, ScoreByInputMethodAndStop, ::testing::ValuesIn(kScoreCases),
                         RowName<ScoreCase>);

TEST_F(Scoring, OnlyAStrictlyHigherScoreIsANewBest) {
  trainer.shared.BestScores[5][0] = 20;
  s.sessionBestScore = 20;
  trainer.shared.previousSpeed = 1;  // so that the dialog opens and shows what it reads
  Play({});
  ASSERT_EQ(s.run.figures->score, 20);
  EXPECT_EQ(TakeAdviceGroup(), 0);  // faster, and no new best
  EXPECT_EQ(trainer.shared.BestScores[5][0], 20);

  Play({.milliseconds = 40000});
  ASSERT_EQ(s.run.figures->score, 25);
  EXPECT_EQ(TakeAdviceGroup(), 20);  // the new best wins
  EXPECT_FALSE(trainer.shared.newBestFlag);
  EXPECT_EQ(trainer.shared.BestScores[5][0], 25);
  EXPECT_EQ(s.sessionBestScore, 25);
  EXPECT_EQ(w.window.caption, u"A 25 Pelmo");
  EXPECT_TRUE(w.figureImages[0].visible && w.figureImages[1].visible && w.figureImages[2].visible);
  EXPECT_EQ(w.figureImages[2].pictureSlot, w.rabbitPicture.pictureSlot);
  EXPECT_FALSE(w.figureImages[3].visible);

  // Any later run shows the session's best, whatever its mode.
  trainer.MenuClick(MenuId::modeItem0);
  StopAtOnce();
  EXPECT_EQ(w.displayLine.caption, u"今のスコア: 0");
  EXPECT_EQ(w.displayLine.foreColor, colors::kRed);
  EXPECT_EQ(w.messageLine.caption, u"最高記録：25");
}

TEST_F(Scoring, AdviceComparesWithTheLastRunScoredWithoutATimeout) {
  Play({});
  EXPECT_EQ(TakeAdviceGroup(), -1);
  EXPECT_EQ(trainer.shared.previousSpeed, 2.0f);

  Play({.errors = 5, .milliseconds = 40000});
  // From 2.0 to 2.5 touches a second, but from 0 to 0.05 errors a touch: accuracy down wins.
  EXPECT_EQ(TakeAdviceGroup(), 15);
  EXPECT_EQ(trainer.shared.previousSpeed, 2.5f);
  EXPECT_EQ(trainer.shared.previousErrorRate, 0.05f);

  // Timed out: no advice, and the values of the run before stay for the next comparison.
  Play({.milliseconds = 30000, .timedOut = true});
  EXPECT_EQ(s.run.figures->score, 0);
  EXPECT_EQ(TakeAdviceGroup(), -1);
  EXPECT_EQ(trainer.shared.previousSpeed, 2.5f);
  EXPECT_EQ(trainer.shared.previousErrorRate, 0.05f);

  Play({.milliseconds = 25000});
  // Faster and more accurate than the run before the timed-out one, and a new best score,
  // which counts most.
  EXPECT_EQ(TakeAdviceGroup(), 20);
  EXPECT_EQ(trainer.shared.previousSpeed, 4.0f);

  // Without a single correct key: no advice, the error rate is kept, and with a speed of 0
  // the next run has nothing to be compared with.
  StopAtOnce();
  EXPECT_EQ(s.run.errorCount, 1);
  EXPECT_EQ(TakeAdviceGroup(), -1);
  EXPECT_EQ(trainer.shared.currentErrorRate, 0.0f);
  EXPECT_EQ(trainer.shared.previousSpeed, 0.0f);
  Play({});
  EXPECT_EQ(TakeAdviceGroup(), -1);
}

TEST_F(Scoring, RunWithoutMeasurableTimeScoresZero) {
  Play({.errors = 2, .milliseconds = 0});
  EXPECT_EQ(s.run.figures->touchRate, 0.0f);
  EXPECT_EQ(s.run.figures->penalisedRate, 0.0f);
  EXPECT_EQ(s.run.figures->score, 0);
  EXPECT_EQ(trainer.shared.BestScores[5][0], 0);
}

}  // namespace
}  // namespace pelko::testing
