// Placing the elements and resizing the window.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/display_menu.h"
#include "support/trainer_fixture.h"
#include "view/layout.h"

namespace pelko::testing {
namespace {

using Layout = TrainerTest;

// Tops at the designed window size. The array runs bottom, home, upper, number, and boxes i and
// i+4 of each half sit on the same row.
TEST_F(Layout, DesignedSizesGiveTheDesignedPlaces) {
  StartProgram();
  EXPECT_EQ(w.progressBar.top, 941);
  EXPECT_EQ(w.modePanel.top, 1300);
  EXPECT_EQ(w.leftFingerLabels[1].top, 1275);      // T0
  const double rows[] = {2801, 2424, 2047, 1670};  // bottom, home, upper, number
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(w.leftKeys[row].top, rows[row]);
    EXPECT_EQ(w.leftKeys[row + 4].top, rows[row]);
    EXPECT_EQ(w.rightKeys[row].top, rows[row]);
    EXPECT_EQ(w.rightKeys[row + 4].top, rows[row]);
  }
  // Right boxes 10 and 11 extend the number row, 9 the upper row, and 8 and 12 the home row.
  EXPECT_EQ(w.rightKeys[10].top, 1670);
  EXPECT_EQ(w.rightKeys[11].top, 1670);
  EXPECT_EQ(w.rightKeys[9].top, 2047);
  EXPECT_EQ(w.rightKeys[8].top, 2424);
  EXPECT_EQ(w.rightKeys[12].top, 2424);
  EXPECT_EQ(w.shiftLabels[0].top, 2801);
  // The thumb bar, the left finger label and the little finger label share one row at 3196.
  EXPECT_EQ(w.leftKeys[8].top, 3196);
  EXPECT_EQ(w.leftFingerLabels[0].top, 3196);
  EXPECT_EQ(w.littleFingerLabels[0].top, 3196);
  EXPECT_EQ(w.messageLine.top, 3451);
  EXPECT_EQ(w.nameBox.top, 1176);
  ExpectKeyboardCentred(w);
}

TEST_F(Layout, HorizontalPlacesFollowTheKeyboardStagger) {
  StartProgram();
  // m is the centre of the designed width, 3562.5. Box 4 is at 3562.5 - 495 = 3067.5, and box 7 is
  // at 3562.5 - 495 * 2.35 = 2399.25; the 1.5, 1.75 and 2.35 factors give the row stagger.
  const double m = 7125 / 2.0;
  EXPECT_DOUBLE_EQ(w.leftKeys[4].left, m - 495);
  EXPECT_DOUBLE_EQ(w.leftKeys[5].left, m - 495 * 1.5);
  EXPECT_DOUBLE_EQ(w.leftKeys[6].left, m - 495 * 1.75);
  EXPECT_DOUBLE_EQ(w.leftKeys[7].left, m - 495 * 2.35);
  // Boxes in the same row are 497 apart, as also used by the right-hand checks below.
  EXPECT_DOUBLE_EQ(w.leftKeys[0].left, w.leftKeys[4].left - 497);
  EXPECT_DOUBLE_EQ(w.leftKeys[8].left, m - 975 / 2.0);
  EXPECT_DOUBLE_EQ(w.shiftLabels[0].left, w.leftKeys[0].left - 855 - 20);
  EXPECT_DOUBLE_EQ(w.rightKeys[7].left, w.rightKeys[3].left + 497);
  EXPECT_DOUBLE_EQ(w.rightKeys[8].left, w.rightKeys[5].left + 497);
  EXPECT_DOUBLE_EQ(w.rightKeys[11].left, w.rightKeys[10].left + 497);
  EXPECT_DOUBLE_EQ(w.rightKeys[12].left, w.rightKeys[8].left + 497);
  EXPECT_DOUBLE_EQ(w.shiftLabels[1].left, w.rightKeys[4].left + 495 + 20);
  EXPECT_DOUBLE_EQ(w.littleFingerLabels[1].left, w.rightKeys[3].left);
  EXPECT_DOUBLE_EQ(w.rightFingerLabels[1].left, w.rightKeys[7].left);
  EXPECT_DOUBLE_EQ(w.leftFingerLabels[1].left, w.leftKeys[3].left);
  EXPECT_DOUBLE_EQ(w.nameBox.left, 7125 - 3375 - 100);
}

TEST_F(Layout, ResizeEnforcesTheMinimumsAndKeepsTheKeyboardCentred) {
  struct Case {
    const char* name;
    bool enlarged;
    double width, height, expectWidth, expectHeight;
  };
  // Width never drops below 7125, or below 14250 when the window is enlarged; height never drops
  // below 4500. Anything larger is kept.
  const Case cases[] = {
      {"DraggedSmall", false, 5000, 3000, 7125, 4500},
      {"DesignedHeightGrows", false, 7125, 3690, 7125, 4500},
      {"LargerIsKept", false, 9000, 6000, 9000, 6000},
      {"EnlargedWindowKeepsDoubleWidth", true, 5000, 3000, 14250, 4500},
      {"EnlargedWindowWider", true, 15000, 5000, 15000, 5000},
  };
  for (const Case& c : cases) {
    // Each case gets its own platform and trainer, so the enlarged choice is in place before the
    // first Resize.
    FakePlatform p;
    Trainer t(p);
    t.Load();
    t.state.choices.windowEnlarged = c.enlarged;
    t.Resize(c.width, c.height);
    const MainWindowModel& m = t.window;
    EXPECT_EQ(m.window.width, c.expectWidth) << c.name;
    EXPECT_EQ(m.window.height, c.expectHeight) << c.name;
    EXPECT_EQ(m.displayLine.width, c.expectWidth) << c.name;
    // The widths follow the window width: the progress bar is width - 90 and the status line width
    // - 360. At 9000 these are 8910 and 8640.
    EXPECT_EQ(m.progressBar.width, c.expectWidth - 90) << c.name;
    EXPECT_EQ(m.statusLine.width, c.expectWidth - 360) << c.name;
    EXPECT_EQ(t.state.geometry.acceptedWidth, static_cast<float>(c.expectWidth)) << c.name;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.figureImages[i].left, c.expectWidth - 690) << c.name;
      // The images stack upward from the bottom right. At a height of 4500, image 2 has top 4500 -
      // 1230 - 960 = 2310.
      EXPECT_EQ(m.figureImages[i].top, c.expectHeight - 1230 - 480 * i) << c.name;
    }
    ExpectKeyboardCentred(m);
  }
}

// With the display menu disabled, a resize snaps back to the last accepted 9000 x 5000. The
// keyboard and display line stay put, and SetWindowSize changes nothing either.
TEST_F(Layout, ResizeIsUndoneWhileTheDisplayMenuIsDisabled) {
  StartProgram();
  trainer.Resize(9000, 5000);
  const double keyLeft = w.leftKeys[4].left;
  w.displayMenu.enabled = false;
  trainer.Resize(12000, 7000);
  EXPECT_EQ(w.window.width, 9000);
  EXPECT_EQ(w.window.height, 5000);
  EXPECT_EQ(w.leftKeys[4].left, keyLeft);
  EXPECT_EQ(w.displayLine.width, 9000);
  SetWindowSize(trainer, 7125, 4500);
  EXPECT_EQ(w.window.width, 9000);
}

struct MessageLineCase {
  const char* name;
  bool windowEnlarged, keyDisplayEnlarged;
  // The number of message line heights between the little finger label's top and the message
  // line's top.
  int k;
};

void PrintTo(const MessageLineCase& c, std::ostream* os) {
  *os << c.name;
}

// In the AsDesigned case, 3196 + 1 * height = 3451 from the designed layout, so the message line
// is 255 high there.
const MessageLineCase kMessageLineCases[] = {{"AsDesigned", false, false, 1},
                                             {"WindowEnlarged", true, false, 0},
                                             {"KeysEnlarged", false, true, 2},
                                             {"BothEnlarged", true, true, 1}};

class MessageLineFollowsTheSizeSettings : public Layout,
                                          public ::testing::WithParamInterface<MessageLineCase> {};

TEST_P(MessageLineFollowsTheSizeSettings, Row) {
  const MessageLineCase& c = GetParam();
  StartProgram();
  s.choices.windowEnlarged = c.windowEnlarged;
  s.choices.keyDisplayEnlarged = c.keyDisplayEnlarged;
  // Lays out again with the new choices, since the fields are only read when layout runs.
  LayoutMainWindow(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  EXPECT_EQ(w.messageLine.top, w.littleFingerLabels[0].top + c.k * w.messageLine.height);
}

INSTANTIATE_TEST_SUITE_P(Layout, MessageLineFollowsTheSizeSettings,
                         ::testing::ValuesIn(kMessageLineCases), RowName<MessageLineCase>);

}  // namespace
}  // namespace pelko::testing
