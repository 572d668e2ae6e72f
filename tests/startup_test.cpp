// Start-up: the idle window, the measurements, the size commands and a second instance.
#include <gtest/gtest.h>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using StartUp = TrainerTest;

// After StartProgram the window is idle: no run phase has begun, the stop item is the only
// disabled command, and nothing has been painted on the background yet.
TEST_F(StartUp, LeavesTheWindowIdle) {
  StartProgram();
  EXPECT_FALSE(trainer.Ended());
  // Mode 5 is preselected, and both the option button and the menu item at index 5 reflect that
  // choice.
  EXPECT_EQ(s.choices.modeIndex, 5);
  EXPECT_EQ(w.window.caption, u"Pelmo");
  EXPECT_EQ(w.displayLine.caption, u"ローマ字Pelvo");
  EXPECT_EQ(w.displayLine.foreColor, colors::kGrey);
  EXPECT_EQ(w.statusLine.caption, s.defaultStatus);
  EXPECT_EQ(s.defaultStatus, u"Enterで開始　Escで中止　Ctrl+Wで終了　全角入力モードだと動かない");
  EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(s.defaultMessage, w.messageLine.caption);
  EXPECT_TRUE(w.modePanel.visible);
  EXPECT_EQ(w.modePanel.caption, u"練習材料の種類");
  EXPECT_TRUE(w.modeButtons[5].selected);
  EXPECT_TRUE(w.modeItems[5].checked);
  EXPECT_FALSE(w.stopItem.enabled);
  EXPECT_TRUE(w.modeMenu.enabled && w.startItem.enabled && w.inputMethodItem.enabled &&
              w.displayMenu.enabled);
  EXPECT_TRUE(w.spellingMenu.enabled);
  // The one-minute interval is already set while the timer itself stays off in the idle window.
  EXPECT_FALSE(w.inactivityTimer.enabled);
  EXPECT_EQ(w.inactivityTimer.intervalMs, 60000);
  EXPECT_EQ(s.run.phase, RunPhase::Idle);
  EXPECT_FALSE(s.choices.kanaInput);
  EXPECT_EQ(s.sessionBestScore, 0);
  EXPECT_FALSE(trainer.shared.fingerOnly);
  // An empty background means no progress segments exist yet; the stepping tests count segments
  // from this state.
  EXPECT_TRUE(w.background.empty());
}

TEST_F(StartUp, HidesTheGuideAndEmptiesTheKeyLabels) {
  StartProgram();
  for (const auto* group :
       {&w.shiftLabels, &w.leftFingerLabels, &w.rightFingerLabels, &w.littleFingerLabels}) {
    for (const Element& e : *group)
      EXPECT_FALSE(e.visible);
  }
  for (const Element& e : w.leftKeys) {
    EXPECT_FALSE(e.visible);
    EXPECT_TRUE(e.caption.empty());
  }
  // rightKeys has 13 entries; only index 12 keeps a caption, "En", which the Enter prompt shows
  // later.
  for (int i = 0; i < 13; ++i) {
    EXPECT_FALSE(w.rightKeys[i].visible);
    EXPECT_EQ(w.rightKeys[i].caption, i == 12 ? u"En" : u"");
  }
  for (const Element& e : w.figureImages)
    EXPECT_FALSE(e.visible);
  EXPECT_FALSE(w.nameBox.visible);
  EXPECT_TRUE(w.displayLine.visible && w.statusLine.visible && w.messageLine.visible);
  EXPECT_TRUE(w.progressBar.visible);
}

// With another instance running, Load shows exactly one critical OK box and calls EndProgram once;
// the Unload after that still writes no settings file.
TEST_F(StartUp, RefusesASecondInstanceWithoutTouchingTheFile) {
  platform.anotherInstance = true;
  trainer.Load();
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  const MessageBoxRequest& box = platform.messageBoxes[0];
  EXPECT_EQ(box.text, u"このソフトは二重起動しないでください。");
  EXPECT_EQ(box.title, u"二重起動禁止");
  EXPECT_EQ(box.icon, MessageIcon::Critical);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(platform.endCount, 1);
  EXPECT_TRUE(trainer.Ended());
  trainer.Unload();
  EXPECT_EQ(platform.writeCount, 0);
}

// Screen and window sizes are pixels times 15; these measurements are taken at Load, before any
// size command can change them.
TEST_F(StartUp, MeasuresTheWindowBeforeAnySizeOperation) {
  StartProgram();
  EXPECT_EQ(s.geometry.textBandHeight, 835.0f);
  EXPECT_EQ(s.geometry.baseWidth, 7125.0f);
  EXPECT_EQ(s.geometry.baseHeight, 3690.0f);
}

// The cases pin the thresholds: the enlarge-window item needs a width of at least 14250 (twice
// baseWidth 7125), so 14249 disables it, and the enlarge-keys item needs a height of at least
// 6735, so 6734 disables it.
TEST_F(StartUp, DisablesSizeCommandsTheScreenCannotTake) {
  struct Case {
    const char* name;
    double width, height;
    bool hyoji, keyDisp;
  };
  const Case cases[] = {
      {"RoomyScreen", 1920 * 15.0, 1080 * 15.0, true, true},
      {"ExactlyTwiceTheWindow", 14250, 6735, true, true},
      {"NarrowerThanTwiceTheWindow", 14249, 9000, false, true},
      {"LowerThanTheEnlargedKeyDisplay", 20000, 6734, true, false},
      {"Tiny", 640 * 15.0, 400 * 15.0, false, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own platform and trainer so the screen size is set before Load measures
    // it.
    FakePlatform p;
    p.screen = {c.width, c.height};
    Trainer t(p);
    t.Load();
    EXPECT_EQ(t.window.enlargeWindowItem.enabled, c.hyoji) << c.name;
    EXPECT_EQ(t.window.enlargeKeysItem.enabled, c.keyDisp) << c.name;
  }
}

}  // namespace
}  // namespace pelko::testing
