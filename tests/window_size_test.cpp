// The display menu's size switches.
#include "engine/display_menu.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using WindowSize = TrainerTest;

TEST_F(WindowSize, EnlargingTheWindowDoublesTheTextLines) {
  StartProgram();
  w.displayLine.caption = u"なにか";
  ToggleWindowEnlarged(trainer);
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.window.height, 3690 + 835 + 100);
  EXPECT_EQ(w.displayLine.height, 1160);
  EXPECT_EQ(w.displayLine.fontSize, 48);
  EXPECT_EQ(w.displayLine.top, 360 + 255);
  EXPECT_EQ(w.displayLine.width, 14250);
  EXPECT_EQ(w.statusLine.height, 510);
  EXPECT_EQ(w.statusLine.fontSize, 22.5);
  EXPECT_EQ(w.messageLine.width, 6270);
  EXPECT_EQ(w.messageLine.height, 510);
  EXPECT_EQ(w.messageLine.fontSize, 19.5);
  EXPECT_EQ(w.messageLine.top, w.littleFingerLabels[0].top);  // k = 0
  EXPECT_EQ(w.enlargeWindowItem.caption, u"窓を縮小(&W)");
  EXPECT_EQ(w.displayLine.caption, u"ローマ字Pelvo");
  EXPECT_EQ(w.displayLine.foreColor, colors::kGrey);
  ExpectKeyboardCentred(w);
}

// Shrinking the window wipes the painted strip with a single button-face segment spanning 0 to
// 14250, the enlarged width, though the window is back at 7125.
TEST_F(WindowSize, ShrinkingTheWindowWipesThePaintedSegments) {
  StartProgram();
  ToggleWindowEnlarged(trainer);
  w.PaintRect({4, 1000, 700, 1120, Color::Rgb(0xC0FFFF)});
  ToggleWindowEnlarged(trainer);
  EXPECT_EQ(w.window.width, 7125);
  EXPECT_EQ(w.window.height, 4500);  // the designed 3690, raised to the minimum
  ASSERT_EQ(w.background.size(), 1u);
  EXPECT_EQ(w.background[0].color, Color::ButtonFace());
  EXPECT_EQ(w.background[0].left, 0);
  EXPECT_EQ(w.background[0].right, 14250);
  EXPECT_EQ(w.displayLine.top, 360);
  EXPECT_EQ(w.displayLine.height, 580);
  EXPECT_EQ(w.enlargeWindowItem.caption, u"窓を拡大(&W)");
}

// With only the keys enlarged, the right key boxes double from 495 to 990 and the window becomes
// 10800 x 6735. The message line drops two line heights below the lower finger names, the k = 2
// case in LayoutMainWindow.
TEST_F(WindowSize, EnlargingTheKeyDisplayDoublesTheBoxes) {
  StartProgram();
  ToggleKeysEnlarged(trainer);
  EXPECT_EQ(w.window.height, 6735);
  EXPECT_EQ(w.window.width, 10800);
  for (const Element& key : w.rightKeys) {
    EXPECT_EQ(key.width, 990);
    EXPECT_EQ(key.height, 750);
  }
  EXPECT_EQ(w.leftKeys[7].width, 990);
  EXPECT_EQ(w.leftKeys[7].fontSize, 31.5);
  EXPECT_EQ(w.rightKeys[12].fontSize, 28.5);
  EXPECT_EQ(w.leftKeys[8].width, 975);
  EXPECT_EQ(w.leftKeys[8].height, 750);
  EXPECT_EQ(w.leftKeys[8].fontSize, 15.75);
  EXPECT_EQ(w.shiftLabels[1].width, 1710);
  EXPECT_EQ(w.shiftLabels[1].height, 750);
  EXPECT_EQ(w.shiftLabels[1].fontSize, 31.5);
  EXPECT_EQ(w.rightFingerLabels[0].width, 990);
  EXPECT_EQ(w.rightFingerLabels[0].fontSize, 40.5);
  EXPECT_EQ(w.messageLine.top, w.littleFingerLabels[0].top + 2 * 255);
  EXPECT_EQ(w.enlargeKeysItem.caption, u"キー表示を縮小(&K)");
  ExpectKeyboardCentred(w);

  // Shrinking the keys again brings back the start-up size.
  ToggleKeysEnlarged(trainer);
  EXPECT_EQ(w.window.width, 7125);
  EXPECT_EQ(w.window.height, 4500);
  EXPECT_EQ(w.rightKeys[0].width, 495);
  EXPECT_EQ(w.enlargeKeysItem.caption, u"キー表示を拡大(&K)");
}

// The size depends on the path of toggles, not only on the two flags. Both-enlarged is 14250 x
// 7735 each time, but going through keys-only passes 10800 x 6735.
TEST_F(WindowSize, TargetSizesOfTheFourCombinations) {
  StartProgram();
  ToggleWindowEnlarged(trainer);
  ToggleKeysEnlarged(trainer);  // at least 10800 wide and 7735 high
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.window.height, 7735);
  ToggleKeysEnlarged(trainer);  // 100 less than after enlarging the window
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.window.height, 3690 + 835);
  ToggleKeysEnlarged(trainer);
  ToggleWindowEnlarged(trainer);  // set to 10800 x 6735 after shrinking the window
  EXPECT_EQ(w.window.width, 10800);
  EXPECT_EQ(w.window.height, 6735);
  ToggleWindowEnlarged(trainer);  // 2 x base wide, raised to 7735
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.window.height, 7735);
}

// The menu clicks reach the same toggles and also record each choice in s.choices.
TEST_F(WindowSize, TheMenuItemsSwitchTheSizes) {
  StartProgram();
  trainer.MenuClick(MenuId::enlargeWindowItem);
  EXPECT_TRUE(s.choices.windowEnlarged);
  EXPECT_EQ(w.window.width, 14250);
  trainer.MenuClick(MenuId::enlargeKeysItem);
  EXPECT_TRUE(s.choices.keyDisplayEnlarged);
  EXPECT_EQ(w.rightKeys[0].width, 990);
}

// Once a run starts, a resize is undone back to the enlarged size. It stays undone after scoring,
// and takes effect only once the next run is prepared.
TEST_F(WindowSize, SizesAreUndoneDuringARun) {
  StartProgram();
  trainer.ModeButtonKeyDown(5, VK_RETURN);  // armed: the sizes may still change
  trainer.MenuClick(MenuId::enlargeWindowItem);
  ASSERT_EQ(w.window.width, 14250);
  platform.AskRowsInOrder(301, 500, 17);
  platform.AskRowsInOrder(561, 580, 3);
  trainer.KeyDown(VK_S);  // the start key
  trainer.Resize(20000, 9000);
  EXPECT_EQ(w.window.width, 14250);
  EXPECT_EQ(w.window.height, 3690 + 835 + 100);
  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(VK_E);  // scored: still undone until the next run is prepared
  trainer.Resize(20000, 9000);
  EXPECT_EQ(w.window.width, 14250);
  trainer.ModeButtonKeyDown(5, VK_RETURN);
  trainer.Resize(20000, 9000);
  EXPECT_EQ(w.window.width, 20000);
}

// With the display menu disabled, the toggle leaves the window at its start-up 7125 x 4500.
TEST_F(WindowSize, SizesAreUndoneWhileTheDisplayMenuIsDisabled) {
  StartProgram();
  w.displayMenu.enabled = false;
  ToggleWindowEnlarged(trainer);
  EXPECT_EQ(w.window.width, 7125);
  EXPECT_EQ(w.window.height, 4500);
}

// The snapshot is taken in ElementList order, so the final check relies on ElementList giving the
// same elements in the same order on every call.
TEST_F(WindowSize, AnyNumberOfTogglesComesBackExactly) {
  StartProgram();
  std::vector<Element> before;
  for (const NamedElement& e : ElementList(w))
    before.push_back(*e.element);
  const double width = w.window.width;
  const double height = w.window.height;

  // A fixed seed makes the twenty toggles the same on every run, so a failure can be repeated.
  std::mt19937 random(20261213);
  bool window = false;
  bool keys = false;
  for (int i = 0; i < 20; ++i) {
    if (random() % 2 == 0) {
      ToggleWindowEnlarged(trainer);
      window = !window;
    } else {
      ToggleKeysEnlarged(trainer);
      keys = !keys;
    }
    ExpectKeyboardCentred(w);
  }
  // This undoes whichever setting was toggled an odd number of times, so both end as start-up left
  // them.
  if (window)
    ToggleWindowEnlarged(trainer);
  if (keys)
    ToggleKeysEnlarged(trainer);

  EXPECT_EQ(w.window.width, width);
  EXPECT_EQ(w.window.height, height);
  std::size_t n = 0;
  for (const NamedElement& e : ElementList(w)) {
    // Element's defaulted operator== compares every field, so any place, size, font or colour that
    // drifted fails here, named by e.name.
    EXPECT_TRUE(*e.element == before[n]) << e.name;
    ++n;
  }
}

}  // namespace
}  // namespace pelko::testing
