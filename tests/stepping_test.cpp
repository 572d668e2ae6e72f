// Stepping through a run: characters, the Enter prompt, questions and the end.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/key_table.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

// The display line takes this colour whenever the Enter prompt is shown.
constexpr Color kEnterPink = Color::Rgb(0xFF8080);

class Stepping : public TrainerTest {
 protected:
  void SetUp() override { StartProgram(); }

  void Arm(bool kana, int mode) {
    TrainerTest::Arm(kana, mode);
    // Records the background size at this point, so Segments() counts only what the run paints
    // afterwards.
    paintedBeforeRun_ = w.background.size();
  }

  // Kana mode 2 with every slot holding `row`; `thinning` are the draws of the first steps.
  void StartKanaMode2(int row, std::vector<float> thinning) {
    // Drops earlier queued draws, so the question list takes its draws before the thinning draws.
    platform.randoms.clear();
    // 100 draws, each landing on `row` within rows 1..63, so every question slot holds the same
    // row.
    platform.AskRowRepeatedly(1, 63, row, 100);
    platform.randoms.insert(platform.randoms.end(), thinning.begin(), thinning.end());
    // Later draws thin nothing out.
    platform.randoms.insert(platform.randoms.end(), 50, 0.9f);
    Arm(true, 2);
    trainer.KeyDown(VK_F);
  }

  // Romaji words, every question `romaji` shown as "語".
  void StartRomajiWords(std::u16string_view romaji) {
    // Every row that can be drawn holds the same word, so whichever row is asked, the question is
    // "語" typed as `romaji`.
    for (int row = 1; row <= 200; ++row) {
      s.material[row] = {u"語", u"", std::u16string(romaji)};
    }
    // 40 draws of rows 1..40 give 40 questions in order.
    platform.AskRowsInOrder(1, 200, 40);
    Arm(false, 2);
    trainer.KeyDown(VK_S);
  }

  // Segments painted since PrepareRun cleared the bar.
  std::size_t Segments() const { return w.background.size() - paintedBeforeRun_; }

  std::size_t paintedBeforeRun_ = 0;
};

// Mode 0 asks all 63 kana once in table order; small kana appear inside 小さい「」, each character
// paints one segment, and the run then waits for the end key.
TEST_F(Stepping, KanaInOrderShowsEveryKanaAndSmallKanaAsSuch) {
  Arm(true, 0);
  trainer.KeyDown(VK_F);
  std::vector<std::u16string> shown;
  while (s.run.phase == RunPhase::Running) {
    shown.push_back(w.displayLine.caption);
    EXPECT_EQ(w.statusLine.caption, u"");
    TypeExpected();
  }
  ASSERT_EQ(shown.size(), 63u);
  EXPECT_EQ(shown[0], u"あ");
  EXPECT_EQ(shown[46], u"小さい「ぁ」");
  EXPECT_EQ(shown[54], u"小さい「ょ」");
  EXPECT_EQ(shown[55], u"、");
  EXPECT_EQ(shown[62], u"・");
  EXPECT_EQ(s.run.phase, RunPhase::AwaitingEndKey);
  EXPECT_EQ(Segments(), 63u);
}

struct ThinningCase {
  const char* name;
  int row;
  float r;
  bool skipped;
};

void PrintTo(const ThinningCase& c, std::ostream* os) {
  *os << c.name;
}

// Row 1 is skipped with r 0.49 but kept with r 0.5, so a position is skipped when r < 0.5. Rows
// 11, 16, 1 and 54 can be skipped, while rows 52, 9, 26 and 5 are kept even at r 0.
const ThinningCase kThinningCases[] = {
    {"LeftMiddle", 1, 0.49f, true},
    {"LeftMiddleAtHalf", 1, 0.5f, false},
    {"LeftRing", 11, 0.0f, true},
    {"LeftLittle", 16, 0.0f, true},
    {"LeftLittleWithShift", 52, 0.0f, false},
    {"RightLittle", 9, 0.0f, false},
    {"LeftIndex", 26, 0.0f, false},
    {"RightIndex", 5, 0.0f, false},
    {"RightMiddleWithShift", 54, 0.0f, true},
};

class KanaMode2SkipsHalfOfTheOtherFingersKeys : public Stepping,
                                                public ::testing::WithParamInterface<ThinningCase> {
};

// A skipped first position moves charPos on to 2 and paints one C0FFFF segment; a kept one stays
// at 1 and paints nothing. Because every slot holds the same row, that row is expected either way.
TEST_P(KanaMode2SkipsHalfOfTheOtherFingersKeys, Row) {
  const ThinningCase& c = GetParam();
  StartKanaMode2(c.row, {c.r});
  EXPECT_EQ(s.run.charPos, c.skipped ? 2 : 1);
  EXPECT_EQ(Segments(), c.skipped ? 1u : 0u);
  if (c.skipped) {
    EXPECT_EQ(w.background.back().color, Color::Rgb(0xC0FFFF));
  }
  EXPECT_EQ(s.run.expectedRow, c.row);
}

INSTANTIATE_TEST_SUITE_P(Stepping, KanaMode2SkipsHalfOfTheOtherFingersKeys,
                         ::testing::ValuesIn(kThinningCases), RowName<ThinningCase>);

// Row 26 is never skipped, so all 50 positions are shown even with 50 draws of 0. The drawn list
// still counts 100 questions.
TEST_F(Stepping, KanaMode2EndsAfterFiftyPositions) {
  StartKanaMode2(26, std::vector<float>(50, 0.0f));
  int shown = 0;
  while (s.run.phase == RunPhase::Running) {
    ++shown;
    TypeExpected();
  }
  EXPECT_EQ(shown, 50);
  EXPECT_EQ(s.run.questionCount, 100);
  EXPECT_EQ(s.run.phase, RunPhase::AwaitingEndKey);
  EXPECT_EQ(Segments(), 50u);
}

// Rows 501..531 hold words whose status line shows the romaji still to type, shrinking from the
// front. After the last character, the Enter prompt shows: no row and no shift are expected, and
// only Enter's key is blue. No segment is painted until Enter is typed, which also brings the next
// word.
TEST_F(Stepping, WordShowsItsReadingShrinkingAndThenAsksForEnter) {
  platform.AskRowsInOrder(501, 531, 31);
  Arm(false, 0);
  trainer.KeyDown(VK_S);
  EXPECT_EQ(w.displayLine.caption, u"あいうえお");
  EXPECT_EQ(w.displayLine.foreColor, colors::kBlack);
  EXPECT_EQ(w.statusLine.alignment, Alignment::Right);
  const std::u16string statuses[] = {u"aiueo", u"iueo", u"ueo", u"eo", u"o"};
  for (const std::u16string& status : statuses) {
    EXPECT_EQ(w.statusLine.caption, status);
    EXPECT_EQ(w.displayLine.caption, u"あいうえお");
    TypeExpected();
  }

  EXPECT_EQ(w.displayLine.caption, u"Enter");
  EXPECT_EQ(w.displayLine.foreColor, kEnterPink);
  EXPECT_EQ(w.statusLine.caption, u"");
  EXPECT_EQ(s.run.expectedRow, 0);
  EXPECT_FALSE(s.run.shiftExpected);
  const Element& enter = w.rightKeys[12];
  EXPECT_TRUE(enter.visible);
  EXPECT_EQ(enter.caption, u"En");
  EXPECT_EQ(enter.backColor, colors::kBlue);
  EXPECT_EQ(enter.foreColor, colors::kWhite);
  // During the prompt only right-hand keys 1, 5, 8 and 12 are shown.
  const bool visible[13] = {false, true, false, false, false, true, false,
                            false, true, false, false, false, true};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(w.rightKeys[i].visible, visible[i]) << "rightKeys(" << i << ")";
  }
  EXPECT_EQ(w.rightKeys[1].backColor, colors::kWhite);
  EXPECT_EQ(w.rightKeys[5].backColor, colors::kSilver);
  for (const Element& name : w.littleFingerLabels) {
    EXPECT_TRUE(name.visible);
    EXPECT_EQ(name.caption, u"小");
  }
  EXPECT_EQ(Segments(), 0u);

  TypeExpected();
  EXPECT_EQ(Segments(), 1u);
  EXPECT_EQ(w.displayLine.caption, u"かきくけこ");
  EXPECT_EQ(w.statusLine.caption, u"kakikukeko");
}

// Each question paints its segment on its Enter, so there are 39 segments before the last Enter
// and 40 after. touchCount 80 means 2 touches per "ab" question, with Enter not counted.
TEST_F(Stepping, RunEndsOnTheEnterAfterTheLastQuestion) {
  StartRomajiWords(u"ab");
  // Types on until the 40th question reaches its Enter prompt.
  while (!(s.run.questionNo == 40 && s.run.expectedRow == 0)) {
    TypeExpected();
  }
  EXPECT_EQ(s.run.phase, RunPhase::Running);
  EXPECT_EQ(Segments(), 39u);
  TypeExpected();
  EXPECT_EQ(s.run.phase, RunPhase::AwaitingEndKey);
  EXPECT_EQ(Segments(), 40u);
  EXPECT_EQ(s.run.touchCount, 80);
}

// A voiced kana is expected as its plain kana's row followed by the mark's row 58, as in て then ゛.
TEST_F(Stepping, KanaReadingTypesAVoicedKanaAsTwoKeys) {
  platform.AskRowsInOrder(1, 100, 40);
  Arm(true, 3);
  trainer.KeyDown(VK_F);
  ASSERT_EQ(w.displayLine.caption, u"足手まとい");
  std::vector<int> rows;
  while (s.run.expectedRow != 0) {
    rows.push_back(s.run.expectedRow);
    TypeExpected();
  }
  // あ し て ゛ ま と い
  EXPECT_EQ(rows, (std::vector<int>{1, 12, 19, 58, 31, 20, 2}));
}

// The uppercase E is expected on row 64 with shift. The backslash is then expected on row 62,
// shown on rightKeys[11], and both are typed with no error.
TEST_F(Stepping, CharacterTypedOnTwoRowsIsExpectedOnTheLaterOne) {
  StartRomajiWords(u"E\\");
  EXPECT_EQ(s.run.expectedRow, 64);
  EXPECT_TRUE(s.run.shiftExpected);
  TypeExpected();
  EXPECT_EQ(s.run.expectedRow, 62);
  EXPECT_EQ(w.rightKeys[11].backColor, colors::kBlue);
  TypeExpected();
  EXPECT_EQ(s.run.expectedRow, 0);
  EXPECT_EQ(s.run.errorCount, 0);
}

// In finger-only mode the question is drawn white and the status line stays empty, but the Enter
// prompt keeps its pink. After Escape and E, clicking the item again restores black text and the
// romaji status.
TEST_F(Stepping, FingerOnlyHidesTheQuestionButNotTheEnterPrompt) {
  trainer.MenuClick(MenuId::fingerOnlyItem);
  StartRomajiWords(u"ab");
  EXPECT_EQ(w.displayLine.caption, u"語");
  EXPECT_EQ(w.displayLine.foreColor, colors::kWhite);
  EXPECT_EQ(w.statusLine.caption, u"");
  TypeExpected();
  EXPECT_EQ(w.statusLine.caption, u"");
  TypeExpected();
  EXPECT_EQ(w.displayLine.foreColor, kEnterPink);
  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(VK_E);

  trainer.MenuClick(MenuId::fingerOnlyItem);
  StartRomajiWords(u"ab");
  EXPECT_EQ(w.displayLine.foreColor, colors::kBlack);
  EXPECT_EQ(w.statusLine.caption, u"ab");
}

}  // namespace
}  // namespace pelko::testing
