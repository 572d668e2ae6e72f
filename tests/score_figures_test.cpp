// The score figures: girls for tens and a rabbit for five.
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
  for (const Element& slot : w.figureImages) {
    column += !slot.visible ? '.' : slot.pictureSlot == w.girlPicture.pictureSlot ? 'G' : 'R';
  }
  return column;
}

TEST_F(ScoreFigures, GirlsForTensAndARabbitForFive) {
  struct Case {
    const char* name;
    int score;
    const char* column;
  };
  const Case cases[] = {
      {"BelowFive", 4, "....."},
      {"Five", 5, "R...."},
      {"Nine", 9, "R...."},
      {"Ten", 10, "G...."},
      {"Fifteen", 15, "GR..."},
      {"Twenty", 20, "GG..."},
      {"ThirtySeven", 37, "GGGR."},
      {"FortyFive", 45, "GGGGR"},
      {"FortyNine", 49, "GGGGR"},
      {"Fifty", 50, "GGGGG"},
      {"AboveFiftyStaysFive", 80, "GGGGG"},
  };
  for (const Case& c : cases) {
    FakePlatform p;
    Trainer t(p);
    t.Load();
    ShowScoreFigures(t.window, c.score);
    EXPECT_EQ(Column(t.window), c.column) << c.name;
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
