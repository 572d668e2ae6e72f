// The states of a run, its texts and its timeout.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "data/key_table.h"
#include "data/text.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

constexpr Color kPromptGrey = Color::Rgb(0x808080);

class RunLifecycle : public TrainerTest {
 protected:
  void SetUp() override { StartProgram(); }

  // Kana mode 0 needs no random draws: the syllabary in order, one key each.
  void StartKanaMode0() {
    Arm(true, 0);
    trainer.KeyDown(70);
  }

  void TypeUntilTheEndKey() {
    while (s.run.phase == RunPhase::Running) {
      TypeExpected();
    }
  }

  // Romaji test mode over rows whose romaji is all "ab", so any draw gives the same
  // questions; the draws i / k give distinct rows.
  void ArmRomajiTestMode() {
    for (int row = 301; row <= 580; ++row) {
      s.material[row].romaji = u"ab";
    }
    for (int i = 0; i < 17; ++i) {
      platform.randoms.push_back(static_cast<float>(i / 199.0));
    }
    for (int i = 0; i < 3; ++i) {
      platform.randoms.push_back(static_cast<float>(i / 19.0));
    }
    Arm(false, 5);
  }

  struct StateRow {
    const char* name;
    bool startArmed, judging, endArmed, timer, frMode, suspend, modeMenus, winSize;
  };

  void ExpectState(const StateRow& e) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ((s.run.phase == RunPhase::Prepared), e.startArmed);
    EXPECT_EQ((s.run.phase == RunPhase::Running), e.judging);
    EXPECT_EQ((s.run.phase == RunPhase::AwaitingEndKey), e.endArmed);
    EXPECT_EQ(w.Timer1.enabled, e.timer);
    EXPECT_EQ(w.frMode.visible, e.frMode);
    EXPECT_EQ(w.smSuspend.enabled, e.suspend);
    EXPECT_EQ(w.mMode.enabled, e.modeMenus);
    EXPECT_EQ(w.smStart.enabled, e.modeMenus);
    EXPECT_EQ(w.smRK.enabled, e.modeMenus);
    EXPECT_EQ(w.mWinSize.enabled, e.winSize);
  }

  static constexpr StateRow kIdle{"Idle", false, false, false, false, true, false, true, true};
  static constexpr StateRow kArmed{"Armed", true, false, false, false, false, true, false, true};
  static constexpr StateRow kRunning{"Running", false, true,  false, true,
                                     false,     true,  false, false};
  static constexpr StateRow kAwaitingEnd{"AwaitingEnd", false, false, true, false,
                                         false,         true,  false, false};
  static constexpr StateRow kResults{"Results", false, false, false, false,
                                     true,      false, true,  false};
};

TEST_F(RunLifecycle, KanaRunWalksThroughEveryStateWithItsTexts) {
  ExpectState(kIdle);

  Arm(true, 0);
  ExpectState(kArmed);
  EXPECT_EQ(w.lblDisp.caption, u"「は」を押すと始まります。");
  EXPECT_EQ(w.lblDisp.foreColor, kPromptGrey);
  EXPECT_EQ(w.lblStatus.caption, u"");
  EXPECT_EQ(w.lblStatus.alignment, Alignment::Right);
  EXPECT_EQ(w.lblMessage.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.lblMessage.foreColor, Color::ButtonText());
  EXPECT_EQ(s.run.expectedRow, 26);
  EXPECT_EQ(w.lK[1].backColor, colors::kBlue);

  platform.tick = 1000;
  trainer.KeyDown(70);
  ExpectState(kRunning);
  EXPECT_EQ(platform.randomizeCount, 1);
  EXPECT_EQ(s.run.startTick, 1000);
  EXPECT_EQ(w.lblDisp.caption, u"あ");
  EXPECT_EQ(w.lblDisp.foreColor, colors::kBlack);

  platform.tick = 32500;
  TypeUntilTheEndKey();
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.touchCount, 63);
  EXPECT_EQ(w.lblDisp.caption, u"「お」を押すと終わります。");
  EXPECT_EQ(w.lblDisp.foreColor, kPromptGrey);
  EXPECT_EQ(w.lblStatus.caption, u"今の記録： 2タッチ／秒　エラー0回");
  EXPECT_EQ(w.lblStatus.alignment, Alignment::Right);
  EXPECT_EQ(w.lblMessage.caption, u"おつかれさまでした。");
  EXPECT_EQ(s.run.expectedRow, 5);
  EXPECT_EQ(w.rK[3].backColor, colors::kBlue);
  EXPECT_NE(s.run.figures->ending, RunEnding::Stopped);

  w.focusRequest = FocusTarget::None;
  trainer.KeyDown(54);
  ExpectState(kResults);
  EXPECT_EQ(w.lblDisp.caption, u"今のスコア: 32");
  EXPECT_EQ(w.lblDisp.foreColor, Color::Rgb(0x000080));
  EXPECT_EQ(w.lblStatus.caption, s.defaultStatus);
  EXPECT_EQ(w.lblStatus.alignment, Alignment::Left);
  EXPECT_EQ(w.lblStatus.foreColor, Color::ButtonText());
  EXPECT_EQ(w.lblMessage.caption, u"おつかれさまでした。");
  EXPECT_EQ(w.focusRequest, FocusTarget::SelectedModeButton);
  for (const Element& key : w.rK) {
    EXPECT_FALSE(key.visible);
  }

  // A tick that was already on its way when the timer stopped changes nothing.
  trainer.Timer1Tick();
  ExpectState(kResults);

  trainer.MenuClick(MenuId::smStart);
  ExpectState(kArmed);
}

TEST_F(RunLifecycle, RomajiRunUsesItsOwnStartAndEndKeys) {
  ArmRomajiTestMode();
  EXPECT_EQ(w.lblDisp.caption, u"sキーを押すと始まります。");
  EXPECT_EQ(s.run.expectedRow, 20);
  trainer.KeyDown(70);
  ExpectState(kArmed);
  trainer.KeyDown(83);
  ExpectState(kRunning);

  trainer.KeyDown(27);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.figures->ending, RunEnding::Stopped);
  EXPECT_EQ(w.lblDisp.caption, u"eキーを押すと終わります。");
  EXPECT_EQ(s.run.expectedRow, 2);
  trainer.KeyDown(54);
  ExpectState(kAwaitingEnd);
  trainer.KeyDown(69);
  ExpectState(kResults);
}

TEST_F(RunLifecycle, ArmedStateWaitsOnlyForTheStartKeyEvenWithShiftHeld) {
  Arm(true, 0);
  for (int key : {27, 65, 54, 13, 112}) {
    trainer.KeyDown(key);
  }
  ExpectState(kArmed);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_FALSE(s.keyActivity);
  EXPECT_EQ(w.lblDisp.caption, u"「は」を押すと始まります。");

  trainer.KeyDown(16);
  trainer.KeyDown(70);
  ExpectState(kRunning);
}

TEST_F(RunLifecycle, AwaitingTheEndKeyIgnoresEveryOtherKey) {
  StartKanaMode0();
  trainer.KeyDown(27);
  const std::u16string record = w.lblStatus.caption;
  for (int key : {27, 70, 13, 65, 69}) {
    trainer.KeyDown(key);
  }
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_EQ(w.lblStatus.caption, record);
  trainer.KeyDown(54);
  ExpectState(kResults);
}

// Stop acts only on a run in progress: armed, the run has not begun; awaiting the end key, it
// has already been measured.
TEST_F(RunLifecycle, StopEndsOnlyARunInProgress) {
  Arm(true, 0);
  trainer.MenuClick(MenuId::smSuspend);
  ExpectState(kArmed);
  EXPECT_NE(s.run.figures->ending, RunEnding::Stopped);

  platform.tick = 4000;
  trainer.KeyDown(70);
  platform.tick = 6000;
  TypeExpected();
  trainer.MenuClick(MenuId::smSuspend);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.figures->ending, RunEnding::Stopped);
  const std::u16string record = w.lblStatus.caption;
  EXPECT_EQ(record, u"今の記録： .5タッチ／秒　エラー0回");

  platform.tick = 60000;
  trainer.MenuClick(MenuId::smSuspend);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(w.lblStatus.caption, record);
  EXPECT_EQ(s.run.figures->seconds, 2.0);
}

TEST_F(RunLifecycle, DisplayMenuIsReachableAgainOnlyOnceTheNextRunIsArmed) {
  StartKanaMode0();
  EXPECT_FALSE(w.mWinSize.enabled);
  trainer.KeyDown(27);
  trainer.KeyDown(54);
  EXPECT_FALSE(w.mWinSize.enabled);
  Arm(true, 0);
  EXPECT_TRUE(w.mWinSize.enabled);
}

// Events: k a correct key, w a wrong key, s Shift pressed and released, i the input method's
// key, t a tick of the timer.
struct InactivityCase {
  const char* name;
  std::string events;
  int timeoutTick;  // 0: still running after all events
};

void PrintTo(const InactivityCase& c, std::ostream* os) {
  *os << c.name;
}

const InactivityCase kInactivityCases[] = {
    {"NoKeyAtAll", "t", 1},          {"OneKeyEveryInterval", "ktktktkt", 0},
    {"SilenceAfterAKey", "kttt", 2}, {"WrongKeysCount", "wtwt", 0},
    {"ShiftAloneCounts", "sttt", 2}, {"ImeKeyDoesNotCount", "it", 1},
};

// Each run is the first after start-up, so it starts with the activity flag cleared.
class InactivityTimesOutAtTheFirstTickWithoutAJudgedKey
    : public RunLifecycle,
      public ::testing::WithParamInterface<InactivityCase> {};

TEST_P(InactivityTimesOutAtTheFirstTickWithoutAJudgedKey, Row) {
  const InactivityCase& c = GetParam();
  StartKanaMode0();
  int ticks = 0;
  int timedOutAt = 0;
  for (char e : c.events) {
    switch (e) {
      case 'k':
        TypeExpected();
        break;
      case 'w':
        trainer.KeyDown(112);
        break;
      case 's':
        trainer.KeyDown(16);
        trainer.KeyUp(16);
        break;
      case 'i':
        trainer.KeyDown(229);
        break;
      default:
        ++ticks;
        trainer.Timer1Tick();
        if (timedOutAt == 0 && !w.Timer1.enabled) {
          timedOutAt = ticks;
        }
    }
  }
  EXPECT_EQ(timedOutAt, c.timeoutTick);
  if (c.timeoutTick == 0) {
    ExpectState(kRunning);
  } else {
    ExpectState(kResults);
  }
}

INSTANTIATE_TEST_SUITE_P(RunLifecycle, InactivityTimesOutAtTheFirstTickWithoutAJudgedKey,
                         ::testing::ValuesIn(kInactivityCases), RowName<InactivityCase>);

TEST_F(RunLifecycle, FlagLeftByThePreviousRunDelaysTheTimeoutByOneTick) {
  StartKanaMode0();
  TypeExpected();
  trainer.KeyDown(27);
  trainer.KeyDown(54);
  ASSERT_TRUE(s.keyActivity);

  Arm(true, 0);
  trainer.KeyDown(70);
  trainer.Timer1Tick();
  ExpectState(kRunning);
  trainer.Timer1Tick();
  ExpectState(kResults);
}

TEST_F(RunLifecycle, TimeoutScoresZeroAndLeavesBestsAndAdviceAlone) {
  // A scored test-mode run first: a best score and a previous speed to leave alone.
  ArmRomajiTestMode();
  trainer.KeyDown(83);
  platform.tick = 20000;
  TypeUntilTheEndKey();
  trainer.KeyDown(69);
  ASSERT_GT(s.sessionBestScore, 0);
  const auto bests = trainer.shared.BestScores;
  const std::int32_t sessionBest = s.sessionBestScore;
  const float previousSpeed = trainer.shared.previousSpeed;
  const float previousErrorRate = trainer.shared.previousErrorRate;
  const std::u16string title = w.window.caption;
  ASSERT_GT(previousSpeed, 0);

  ArmRomajiTestMode();
  trainer.KeyDown(83);
  TypeExpected();
  trainer.KeyDown(112);
  w.focusRequest = FocusTarget::None;
  trainer.Timer1Tick();
  trainer.Timer1Tick();

  ExpectState(kResults);
  EXPECT_EQ(s.run.figures->score, 0);
  EXPECT_EQ(w.lblDisp.caption, u"タイムアウト...　Enterで再開");
  EXPECT_EQ(w.lblDisp.foreColor, kPromptGrey);
  EXPECT_EQ(w.lblStatus.caption, s.defaultStatus);
  EXPECT_EQ(w.lblMessage.caption, u"最高記録：" + ToU16(sessionBest));
  EXPECT_EQ(w.focusRequest, FocusTarget::SelectedModeButton);
  EXPECT_EQ(trainer.shared.BestScores, bests);
  EXPECT_EQ(s.sessionBestScore, sessionBest);
  EXPECT_FALSE(trainer.window.adviceDialog);
  EXPECT_EQ(trainer.shared.previousSpeed, previousSpeed);
  EXPECT_EQ(trainer.shared.previousErrorRate, previousErrorRate);
  EXPECT_EQ(s.run.figures->ending, RunEnding::TimedOut);
  EXPECT_EQ(w.window.caption, title);
  EXPECT_TRUE(w.window.enabled);
}

TEST_F(RunLifecycle, TimeoutWithoutABestLeavesTheRestingMessage) {
  StartKanaMode0();
  trainer.KeyDown(112);
  trainer.Timer1Tick();
  trainer.Timer1Tick();
  ExpectState(kResults);
  EXPECT_EQ(w.lblMessage.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.lblMessage.foreColor, Color::ButtonText());
}

}  // namespace
}  // namespace pelko::testing
