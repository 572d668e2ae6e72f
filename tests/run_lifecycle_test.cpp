// The states of a run, its texts and its timeout.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "data/key_table.h"
#include "data/text.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

// The grey used for both the start-key and the end-key prompts.
constexpr Color kPromptGrey = Color::Rgb(0x808080);

class RunLifecycle : public TrainerTest {
 protected:
  // Every test starts from a loaded program in the idle state.
  void SetUp() override { StartProgram(); }

  // Kana mode 0 needs no random draws: the syllabary in order, one key each.
  void StartKanaMode0() {
    Arm(true, 0);
    trainer.KeyDown(VK_F);
  }

  // Relies on the run leaving Running by itself after its last question; a run that never ends
  // would loop here for ever.
  void TypeUntilTheEndKey() {
    while (s.run.phase == RunPhase::Running) {
      TypeExpected();
    }
  }

  // Romaji test mode over rows whose romaji is all "ab", so any rows give the same
  // questions.
  void ArmRomajiTestMode() {
    // Rows 501–560 are set too, but only the two ranges queued below are asked: 17 rows from
    // 301–500 and 3 from 561–580.
    for (int row = 301; row <= 580; ++row) {
      s.material[row].romaji = u"ab";
    }
    platform.AskRowsInOrder(301, 500, 17);
    platform.AskRowsInOrder(561, 580, 3);
    Arm(false, 5);
  }

  // One expected value for each observable; modeMenus covers the mode menu, the start item and the
  // input-method item together.
  struct StateRow {
    const char* name;
    bool startArmed, judging, endArmed, timer, modePanel, suspend, modeMenus, winSize;
  };

  // Idle and Results both have all three phase flags false. Of the checked values, only the
  // display menu (winSize) tells them apart, since it stays disabled after a run until the next
  // one is armed.
  void ExpectState(const StateRow& e) {
    SCOPED_TRACE(e.name);
    EXPECT_EQ((s.run.phase == RunPhase::Prepared), e.startArmed);
    EXPECT_EQ((s.run.phase == RunPhase::Running), e.judging);
    EXPECT_EQ((s.run.phase == RunPhase::AwaitingEndKey), e.endArmed);
    EXPECT_EQ(w.inactivityTimer.enabled, e.timer);
    EXPECT_EQ(w.modePanel.visible, e.modePanel);
    EXPECT_EQ(w.stopItem.enabled, e.suspend);
    EXPECT_EQ(w.modeMenu.enabled, e.modeMenus);
    EXPECT_EQ(w.startItem.enabled, e.modeMenus);
    EXPECT_EQ(w.inputMethodItem.enabled, e.modeMenus);
    EXPECT_EQ(w.displayMenu.enabled, e.winSize);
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
  EXPECT_EQ(w.displayLine.caption, u"「は」を押すと始まります。");
  EXPECT_EQ(w.displayLine.foreColor, kPromptGrey);
  EXPECT_EQ(w.statusLine.caption, u"");
  EXPECT_EQ(w.statusLine.alignment, Alignment::Right);
  EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.messageLine.foreColor, Color::ButtonText());
  // The start key's row in the key table, and its key drawn highlighted in blue.
  EXPECT_EQ(s.run.expectedRow, 26);
  EXPECT_EQ(w.leftKeys[1].backColor, colors::kBlue);

  platform.tick = 1000;
  trainer.KeyDown(VK_F);
  ExpectState(kRunning);
  // The first key of a run draws the random seed exactly once.
  EXPECT_EQ(platform.randomizeCount, 1);
  EXPECT_EQ(s.run.startTick, 1000);
  EXPECT_EQ(w.displayLine.caption, u"あ");
  EXPECT_EQ(w.displayLine.foreColor, colors::kBlack);

  platform.tick = 32500;
  TypeUntilTheEndKey();
  ExpectState(kAwaitingEnd);
  // From tick 1000 to 32500 is 31.5 s; 63 touches / 31.5 s gives the "2タッチ／秒" shown below.
  EXPECT_EQ(s.run.touchCount, 63);
  EXPECT_EQ(w.displayLine.caption, u"「お」を押すと終わります。");
  EXPECT_EQ(w.displayLine.foreColor, kPromptGrey);
  EXPECT_EQ(w.statusLine.caption, u"今の記録： 2タッチ／秒　エラー0回");
  EXPECT_EQ(w.statusLine.alignment, Alignment::Right);
  EXPECT_EQ(w.messageLine.caption, u"おつかれさまでした。");
  EXPECT_EQ(s.run.expectedRow, 5);
  EXPECT_EQ(w.rightKeys[3].backColor, colors::kBlue);
  EXPECT_NE(s.run.figures->ending, RunEnding::Stopped);

  // Cleared so that the check further down proves the end key asked for focus on the mode button.
  w.focusRequest = FocusTarget::None;
  trainer.KeyDown(VK_6);
  ExpectState(kResults);
  EXPECT_EQ(w.displayLine.caption, u"今のスコア: 32");
  EXPECT_EQ(w.displayLine.foreColor, Color::Rgb(0x000080));
  EXPECT_EQ(w.statusLine.caption, s.defaultStatus);
  EXPECT_EQ(w.statusLine.alignment, Alignment::Left);
  EXPECT_EQ(w.statusLine.foreColor, Color::ButtonText());
  EXPECT_EQ(w.messageLine.caption, u"おつかれさまでした。");
  EXPECT_EQ(w.focusRequest, FocusTarget::SelectedModeButton);
  for (const Element& key : w.rightKeys) {
    EXPECT_FALSE(key.visible);
  }

  // A tick that was already on its way when the timer stopped changes nothing.
  trainer.InactivityTimerTick();
  ExpectState(kResults);

  // From the results, the start item arms a new run directly.
  trainer.MenuClick(MenuId::startItem);
  ExpectState(kArmed);
}

TEST_F(RunLifecycle, RomajiRunUsesItsOwnStartAndEndKeys) {
  ArmRomajiTestMode();
  EXPECT_EQ(w.displayLine.caption, u"sキーを押すと始まります。");
  EXPECT_EQ(s.run.expectedRow, 20);
  // F is the kana start key; a romaji run ignores it and waits for s.
  trainer.KeyDown(VK_F);
  ExpectState(kArmed);
  trainer.KeyDown(VK_S);
  ExpectState(kRunning);

  trainer.KeyDown(VK_ESCAPE);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.figures->ending, RunEnding::Stopped);
  EXPECT_EQ(w.displayLine.caption, u"eキーを押すと終わります。");
  EXPECT_EQ(s.run.expectedRow, 2);
  // 6, the kana end key, does nothing here; only e ends the romaji run.
  trainer.KeyDown(VK_6);
  ExpectState(kAwaitingEnd);
  trainer.KeyDown(VK_E);
  ExpectState(kResults);
}

TEST_F(RunLifecycle, ArmedStateWaitsOnlyForTheStartKeyEvenWithShiftHeld) {
  Arm(true, 0);
  // Escape, A, 6, Return and F1: none of them starts the run, counts as an error or sets the
  // activity flag.
  for (int key : {27, 65, 54, 13, 112}) {
    trainer.KeyDown(key);
  }
  ExpectState(kArmed);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_FALSE(s.keyActivity);
  EXPECT_EQ(w.displayLine.caption, u"「は」を押すと始まります。");

  // A held Shift does not stop F from starting the run.
  trainer.KeyDown(VK_SHIFT);
  trainer.KeyDown(VK_F);
  ExpectState(kRunning);
}

TEST_F(RunLifecycle, AwaitingTheEndKeyIgnoresEveryOtherKey) {
  StartKanaMode0();
  trainer.KeyDown(VK_ESCAPE);
  const std::u16string record = w.statusLine.caption;
  // Escape, F, Return, A and E: not the kana end key, so each is ignored and the recorded figures
  // stay as they are.
  for (int key : {27, 70, 13, 65, 69}) {
    trainer.KeyDown(key);
  }
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.errorCount, 0);
  EXPECT_EQ(w.statusLine.caption, record);
  trainer.KeyDown(VK_6);
  ExpectState(kResults);
}

// Stop acts only on a run in progress: armed, the run has not begun; awaiting the end key, it
// has already been measured.
TEST_F(RunLifecycle, StopEndsOnlyARunInProgress) {
  Arm(true, 0);
  trainer.MenuClick(MenuId::stopItem);
  ExpectState(kArmed);
  EXPECT_NE(s.run.figures->ending, RunEnding::Stopped);

  platform.tick = 4000;
  trainer.KeyDown(VK_F);
  platform.tick = 6000;
  // One touch between ticks 4000 and 6000 is 0.5 touches per second, shown as ".5" with no leading
  // zero.
  TypeExpected();
  trainer.MenuClick(MenuId::stopItem);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(s.run.figures->ending, RunEnding::Stopped);
  const std::u16string record = w.statusLine.caption;
  EXPECT_EQ(record, u"今の記録： .5タッチ／秒　エラー0回");

  platform.tick = 60000;
  // A second stop long after the first changes nothing, so the run's length stays at the 2 seconds
  // measured by the first stop.
  trainer.MenuClick(MenuId::stopItem);
  ExpectState(kAwaitingEnd);
  EXPECT_EQ(w.statusLine.caption, record);
  EXPECT_EQ(s.run.figures->seconds, 2.0);
}

TEST_F(RunLifecycle, DisplayMenuIsReachableAgainOnlyOnceTheNextRunIsArmed) {
  StartKanaMode0();
  EXPECT_FALSE(w.displayMenu.enabled);
  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(VK_6);
  EXPECT_FALSE(w.displayMenu.enabled);
  Arm(true, 0);
  EXPECT_TRUE(w.displayMenu.enabled);
}

// Events: k a correct key, w a wrong key, s Shift pressed and released, i the input method's
// key, t a tick of the timer.
struct InactivityCase {
  const char* name;
  std::string events;
  // A case fails if the timer is still running at the end when a tick was expected, or stops at a
  // different tick than expected.
  int timeoutTick;  // 0: still running after all events
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const InactivityCase& c, std::ostream* os) {
  *os << c.name;
}

// "kttt" times out at tick 2: the first tick finds the key's activity and the second finds none.
// "it" times out at tick 1, because the input method's key sets no activity.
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
        trainer.KeyDown(VK_F1);
        break;
      case 's':
        trainer.KeyDown(VK_SHIFT);
        trainer.KeyUp(VK_SHIFT);
        break;
      case 'i':
        trainer.KeyDown(kImeProcessKey);
        break;
      default:
        ++ticks;
        trainer.InactivityTimerTick();
        // Only the first tick that finds the timer disabled is recorded; later ticks no longer
        // change timedOutAt.
        if (timedOutAt == 0 && !w.inactivityTimer.enabled) {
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
  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(VK_6);
  // The key typed in the previous run leaves the flag set, and starting a new run does not clear
  // it.
  ASSERT_TRUE(s.keyActivity);

  Arm(true, 0);
  trainer.KeyDown(VK_F);
  // This first tick uses up the stale flag, so the timeout comes one tick later than with a
  // cleared flag.
  trainer.InactivityTimerTick();
  ExpectState(kRunning);
  trainer.InactivityTimerTick();
  ExpectState(kResults);
}

TEST_F(RunLifecycle, TimeoutScoresZeroAndLeavesBestsAndAdviceAlone) {
  // A scored test-mode run first: a best score and a previous speed to leave alone.
  ArmRomajiTestMode();
  trainer.KeyDown(VK_S);
  platform.tick = 20000;
  TypeUntilTheEndKey();
  trainer.KeyDown(VK_E);
  ASSERT_GT(s.sessionBestScore, 0);
  const auto bests = trainer.shared.BestScores;
  const std::int32_t sessionBest = s.sessionBestScore;
  const float previousSpeed = trainer.shared.previousSpeed;
  const float previousErrorRate = trainer.shared.previousErrorRate;
  const std::u16string title = w.window.caption;
  ASSERT_GT(previousSpeed, 0);

  ArmRomajiTestMode();
  trainer.KeyDown(VK_S);
  TypeExpected();
  // The correct key and the wrong key keep the first tick from timing out; the second tick then
  // ends the run with no new key.
  trainer.KeyDown(VK_F1);
  w.focusRequest = FocusTarget::None;
  trainer.InactivityTimerTick();
  trainer.InactivityTimerTick();

  ExpectState(kResults);
  EXPECT_EQ(s.run.figures->score, 0);
  // The timeout replaces the score line with its own grey prompt, and the message line shows the
  // session best kept from the first run.
  EXPECT_EQ(w.displayLine.caption, u"タイムアウト...　Enterで再開");
  EXPECT_EQ(w.displayLine.foreColor, kPromptGrey);
  EXPECT_EQ(w.statusLine.caption, s.defaultStatus);
  EXPECT_EQ(w.messageLine.caption, u"最高記録：" + ToU16(sessionBest));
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

// With no best score yet, the message line keeps the penalty notice shown when the run was armed.
TEST_F(RunLifecycle, TimeoutWithoutABestLeavesTheRestingMessage) {
  StartKanaMode0();
  trainer.KeyDown(VK_F1);
  trainer.InactivityTimerTick();
  trainer.InactivityTimerTick();
  ExpectState(kResults);
  EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.messageLine.foreColor, Color::ButtonText());
}

}  // namespace
}  // namespace pelko::testing
