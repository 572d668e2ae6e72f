#include "view/score_figures.h"

#include <gtest/gtest.h>

#include <string>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using ScoreFigures = TrainerTest;

// The column from the bottom slot up: G a girl, R a rabbit, . an empty slot.
std::string Column(const MainWindowModel& w) {
  std::string column;
  for (const Element& slot : w.ImgA) {
    column += !slot.visible ? '.' : slot.pictureSlot == w.PicA.pictureSlot ? 'G' : 'R';
  }
  return column;
}

TEST_F(ScoreFigures, GirlsForTensAndARabbitForFive) {
  struct Case {
    int score;
    const char* column;
  };
  const Case cases[] = {{4, "....."},  {5, "R...."},  {9, "R...."},  {10, "G...."},
                        {15, "GR..."}, {20, "GG..."}, {37, "GGGR."}, {45, "GGGGR"},
                        {49, "GGGGR"}, {50, "GGGGG"}, {80, "GGGGG"}};
  for (const Case& c : cases) {
    FakePlatform p;
    Trainer t(p);
    t.Load();
    ShowScoreFigures(t.window, c.score);
    EXPECT_EQ(Column(t.window), c.column) << c.score;
  }
}

TEST_F(ScoreFigures, ARabbitBecomesAGirlAtTheNextTen) {
  StartProgram();
  ShowScoreFigures(w, 19);
  EXPECT_EQ(Column(w), "GR...");
  ShowScoreFigures(w, 20);
  EXPECT_EQ(Column(w), "GG...");
}

}  // namespace
}  // namespace pelko::testing
