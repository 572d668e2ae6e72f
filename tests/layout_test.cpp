// Placing the elements and resizing the window.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/display_menu.h"
#include "support/trainer_fixture.h"
#include "view/layout.h"

namespace pelko::testing {
namespace {

using Layout = TrainerTest;

TEST_F(Layout, DesignedSizesGiveTheDesignedPlaces) {
  StartProgram();
  EXPECT_EQ(w.shpBar.top, 941);
  EXPECT_EQ(w.frMode.top, 1300);
  EXPECT_EQ(w.lblLfin[1].top, 1275);               // T0
  const double rows[] = {2801, 2424, 2047, 1670};  // bottom, home, upper, number
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(w.lK[row].top, rows[row]);
    EXPECT_EQ(w.lK[row + 4].top, rows[row]);
    EXPECT_EQ(w.rK[row].top, rows[row]);
    EXPECT_EQ(w.rK[row + 4].top, rows[row]);
  }
  EXPECT_EQ(w.rK[10].top, 1670);
  EXPECT_EQ(w.rK[11].top, 1670);
  EXPECT_EQ(w.rK[9].top, 2047);
  EXPECT_EQ(w.rK[8].top, 2424);
  EXPECT_EQ(w.rK[12].top, 2424);
  EXPECT_EQ(w.lblShift[0].top, 2801);
  EXPECT_EQ(w.lK[8].top, 3196);
  EXPECT_EQ(w.lblLfin[0].top, 3196);
  EXPECT_EQ(w.lblKoyubi[0].top, 3196);
  EXPECT_EQ(w.lblMessage.top, 3451);
  EXPECT_EQ(w.textName.top, 1176);
  ExpectKeyboardCentred(w);
}

TEST_F(Layout, HorizontalPlacesFollowTheKeyboardStagger) {
  StartProgram();
  const double m = 7125 / 2.0;
  EXPECT_DOUBLE_EQ(w.lK[4].left, m - 495);
  EXPECT_DOUBLE_EQ(w.lK[5].left, m - 495 * 1.5);
  EXPECT_DOUBLE_EQ(w.lK[6].left, m - 495 * 1.75);
  EXPECT_DOUBLE_EQ(w.lK[7].left, m - 495 * 2.35);
  EXPECT_DOUBLE_EQ(w.lK[0].left, w.lK[4].left - 497);
  EXPECT_DOUBLE_EQ(w.lK[8].left, m - 975 / 2.0);
  EXPECT_DOUBLE_EQ(w.lblShift[0].left, w.lK[0].left - 855 - 20);
  EXPECT_DOUBLE_EQ(w.rK[7].left, w.rK[3].left + 497);
  EXPECT_DOUBLE_EQ(w.rK[8].left, w.rK[5].left + 497);
  EXPECT_DOUBLE_EQ(w.rK[11].left, w.rK[10].left + 497);
  EXPECT_DOUBLE_EQ(w.rK[12].left, w.rK[8].left + 497);
  EXPECT_DOUBLE_EQ(w.lblShift[1].left, w.rK[4].left + 495 + 20);
  EXPECT_DOUBLE_EQ(w.lblKoyubi[1].left, w.rK[3].left);
  EXPECT_DOUBLE_EQ(w.lblRfin[1].left, w.rK[7].left);
  EXPECT_DOUBLE_EQ(w.lblLfin[1].left, w.lK[3].left);
  EXPECT_DOUBLE_EQ(w.textName.left, 7125 - 3375 - 100);
}

TEST_F(Layout, ResizeEnforcesTheMinimumsAndKeepsTheKeyboardCentred) {
  struct Case {
    const char* name;
    bool enlarged;
    double width, height, expectWidth, expectHeight;
  };
  const Case cases[] = {
      {"DraggedSmall", false, 5000, 3000, 7125, 4500},
      {"DesignedHeightGrows", false, 7125, 3690, 7125, 4500},
      {"LargerIsKept", false, 9000, 6000, 9000, 6000},
      {"EnlargedWindowKeepsDoubleWidth", true, 5000, 3000, 14250, 4500},
      {"EnlargedWindowWider", true, 15000, 5000, 15000, 5000},
  };
  for (const Case& c : cases) {
    FakePlatform p;
    Trainer t(p);
    t.Load();
    t.state.choices.windowEnlarged = c.enlarged;
    t.Resize(c.width, c.height);
    const MainWindowModel& m = t.window;
    EXPECT_EQ(m.window.width, c.expectWidth) << c.name;
    EXPECT_EQ(m.window.height, c.expectHeight) << c.name;
    EXPECT_EQ(m.lblDisp.width, c.expectWidth) << c.name;
    EXPECT_EQ(m.shpBar.width, c.expectWidth - 90) << c.name;
    EXPECT_EQ(m.lblStatus.width, c.expectWidth - 360) << c.name;
    EXPECT_EQ(t.state.geometry.acceptedWidth, static_cast<float>(c.expectWidth)) << c.name;
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(m.ImgA[i].left, c.expectWidth - 690) << c.name;
      EXPECT_EQ(m.ImgA[i].top, c.expectHeight - 1230 - 480 * i) << c.name;
    }
    ExpectKeyboardCentred(m);
  }
}

TEST_F(Layout, ResizeIsUndoneWhileTheDisplayMenuIsDisabled) {
  StartProgram();
  trainer.Resize(9000, 5000);
  const double keyLeft = w.lK[4].left;
  w.mWinSize.enabled = false;
  trainer.Resize(12000, 7000);
  EXPECT_EQ(w.window.width, 9000);
  EXPECT_EQ(w.window.height, 5000);
  EXPECT_EQ(w.lK[4].left, keyLeft);
  EXPECT_EQ(w.lblDisp.width, 9000);
  SetWindowSize(trainer, 7125, 4500);
  EXPECT_EQ(w.window.width, 9000);
}

struct MessageLineCase {
  const char* name;
  bool windowEnlarged, keyDisplayEnlarged;
  int k;
};

void PrintTo(const MessageLineCase& c, std::ostream* os) {
  *os << c.name;
}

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
  LayoutMainWindow(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  EXPECT_EQ(w.lblMessage.top, w.lblKoyubi[0].top + c.k * w.lblMessage.height);
}

INSTANTIATE_TEST_SUITE_P(Layout, MessageLineFollowsTheSizeSettings,
                         ::testing::ValuesIn(kMessageLineCases), RowName<MessageLineCase>);

}  // namespace
}  // namespace pelko::testing
