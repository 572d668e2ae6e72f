// Drawing the questions of every mode.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

class QuestionList : public TrainerTest {
 protected:
  void SetUp() override { StartProgram(); }

  // Arms the given input method and mode, then presses F for kana or S for romaji, which builds
  // the question list.
  void Build(bool kana, int mode) {
    Arm(kana, mode);
    trainer.KeyDown(kana ? VK_F : VK_S);
  }

  // Pseudo-random draws after whatever is already scripted, enough for any list.
  void FeedRandom(unsigned seed) {
    // A fixed seed makes each row repeatable; the draws are appended after any values already
    // scripted, so scripted values are used first.
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
      platform.randoms.push_back(uniform(engine));
    }
  }

  // Escape, then 6 in kana or E in romaji, ends the run so that a later Build starts a fresh one.
  void EndRun() {
    trainer.KeyDown(VK_ESCAPE);
    trainer.KeyDown(s.choices.kanaInput ? VK_6 : VK_E);
  }

  // Both ends are inclusive: Slots(1, 4) returns four rows.
  std::vector<int> Slots(int first, int last) const {
    return {s.run.questionList.begin() + first, s.run.questionList.begin() + last + 1};
  }
};

// Every slot from firstSlot to lastSlot must hold a row from lowRow to highRow inclusive.
struct SlotRange {
  int firstSlot, lastSlot, lowRow, highRow;
};

struct ModeCase {
  const char* name;
  bool kana;
  int mode;
  int count;
  std::vector<SlotRange> ranges;
  bool distinct;  // with a range as large as its slots, a permutation of it
};

// RomajiTest mixes two ranges: slots 1 to 17 come from rows 301–500, and slots 18 to 20 from rows
// 561–580.
const ModeCase kModeCases[] = {
    {"KanaInOrder", true, 0, 63, {{1, 63, 1, 63}}, true},
    {"KanaRandom", true, 1, 63, {{1, 63, 1, 63}}, true},
    {"KanaIndexFingers", true, 2, 100, {{1, 100, 1, 63}}, false},
    {"KanaWords", true, 3, 40, {{1, 40, 1, 100}}, true},
    {"KanaShiftWords", true, 4, 40, {{1, 40, 1, 200}}, true},
    {"KanaSentences", true, 5, 20, {{1, 20, 301, 500}}, true},
    {"RomajiSyllabary", false, 0, 31, {{1, 31, 501, 531}}, true},
    {"RomajiSymbols", false, 1, 29, {{1, 29, 532, 560}}, true},
    {"RomajiWords", false, 2, 40, {{1, 40, 1, 200}}, true},
    {"RomajiMixedWords", false, 3, 40, {{1, 40, 1, 300}}, true},
    {"RomajiSentences", false, 4, 20, {{1, 20, 301, 500}}, true},
    {"RomajiTest", false, 5, 20, {{1, 17, 301, 500}, {18, 20, 561, 580}}, true},
};

// Each mode with three seeds of pseudo-random draws.
class EveryModeDrawsItsCountFromItsRanges
    : public QuestionList,
      public ::testing::WithParamInterface<std::tuple<ModeCase, unsigned>> {};

TEST_P(EveryModeDrawsItsCountFromItsRanges, Row) {
  const auto& [c, seed] = GetParam();
  FeedRandom(seed);
  Build(c.kana, c.mode);
  ASSERT_EQ(s.run.questionCount, c.count);
  // The list holds one entry more than the count, with slot 0 fixed at 0 and the questions in
  // slots 1 to count.
  ASSERT_EQ(s.run.questionList.size(), static_cast<std::size_t>(c.count) + 1);
  EXPECT_EQ(s.run.questionList[0], 0);
  for (const SlotRange& r : c.ranges) {
    for (int row : Slots(r.firstSlot, r.lastSlot)) {
      EXPECT_GE(row, r.lowRow);
      EXPECT_LE(row, r.highRow);
    }
  }
  const std::vector<int> all = Slots(1, c.count);
  // Kana index fingers draws 100 slots from 63 rows, so repeats are allowed there; distinctness is
  // checked only where the flag is set.
  if (c.distinct) {
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size());
  }
  // Building a list also enables the inactivity timer.
  EXPECT_TRUE(w.inactivityTimer.enabled);
}

std::string ModeSeedName(const ::testing::TestParamInfo<std::tuple<ModeCase, unsigned>>& row) {
  return std::string(std::get<0>(row.param).name) + "Seed" + std::to_string(std::get<1>(row.param));
}

INSTANTIATE_TEST_SUITE_P(QuestionList, EveryModeDrawsItsCountFromItsRanges,
                         ::testing::Combine(::testing::ValuesIn(kModeCases),
                                            ::testing::Values(1u, 2u, 3u)),
                         ModeSeedName);

TEST_F(QuestionList, KanaInOrderIsTheSyllabary) {
  Build(true, 0);
  for (int slot = 1; slot <= 63; ++slot) {
    EXPECT_EQ(s.run.questionList[slot], slot);
  }
  // The in-order list takes no draws, yet each build still increments randomizeCount once.
  EXPECT_EQ(platform.randomizeCount, 1);
  EndRun();
  Build(true, 0);
  EXPECT_EQ(platform.randomizeCount, 2);
}

TEST_F(QuestionList, KanaShiftWordsAlternateAndNeverHoldBothRowsOfAPair) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    // Clearing first keeps one seed's draws from trailing the leftovers of the previous seed.
    platform.randoms.clear();
    FeedRandom(seed);
    Build(true, 4);
    std::set<int> rows;
    for (int slot = 1; slot <= 40; ++slot) {
      const int row = s.run.questionList[slot];
      // Odd slots take rows 1–100 and even slots rows 101–200, and row r never appears together
      // with row r + 100.
      EXPECT_EQ(row <= 100, slot % 2 == 1);
      rows.insert(row);
    }
    EXPECT_EQ(rows.size(), 40u);
    for (int row = 1; row <= 100; ++row) {
      EXPECT_FALSE(rows.contains(row) && rows.contains(row + 100)) << row;
    }
    EndRun();
  }
}

TEST_F(QuestionList, MixedWordsHold27JapaneseAnd13EnglishWords) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    platform.randoms.clear();
    FeedRandom(seed);
    Build(false, 3);
    int japanese = 0;
    int english = 0;
    for (int slot = 1; slot <= 40; ++slot) {
      // Rows up to 200 count as Japanese and rows 201–300 as English.
      const bool isJapanese = s.run.questionList[slot] <= 200;
      // Once a kind has its quota, only the other kind follows.
      EXPECT_FALSE(isJapanese && japanese == 27);
      EXPECT_FALSE(!isJapanese && english == 13);
      ++(isJapanese ? japanese : english);
    }
    EXPECT_EQ(japanese, 27);
    EXPECT_EQ(english, 13);
    EndRun();
  }
}

TEST_F(QuestionList, JapaneseOnlyDrawReplacesTheFirstDraw) {
  // The first thirteen draws over rows 1–300 are English rows 201–213, which fills the English
  // quota of 13.
  platform.AskRows(1, 300, {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213});
  // Slot 14: the first draw (an English row) is thrown away, the second picks row 1.
  platform.AskRows(1, 300, {250});
  platform.AskRows(1, 200, {1});
  FeedRandom(1);
  Build(false, 3);
  EXPECT_EQ(s.run.questionList[13], 213);
  EXPECT_EQ(s.run.questionList[14], 1);
}

TEST_F(QuestionList, DrawsRoundHalvesToEvenAndRedrawUsedRows) {
  // 0.25 × 62 + 1 = 16.5 and 0.75 × 62 + 1 = 47.5: both go to the even neighbour.
  platform.randoms = {0.25f, 0.75f, 0.0f, 0.99999994f};
  Build(true, 2);
  // 0.0 gives 0 × 62 + 1 = 1, and 0.99999994 gives 62.9999963, which rounds to 63.
  EXPECT_EQ(Slots(1, 4), (std::vector<int>{16, 48, 1, 63}));
  EndRun();

  // 0.5 × 199 + 301 = 400.5; the repeated draw is drawn again.
  platform.randoms = {0.5f, 0.5f, 0.0f};
  FeedRandom(1);
  Build(false, 5);
  // The second 0.5 repeats row 400, so that slot is drawn again and 0.0 gives 0 × 199 + 301 = 301.
  EXPECT_EQ(Slots(1, 2), (std::vector<int>{400, 301}));
}

}  // namespace
}  // namespace pelko::testing
