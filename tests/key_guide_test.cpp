// The key guide: the lit key, the finger names and the rest state.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/guide.h"
#include "engine/stepping.h"
#include "support/trainer_fixture.h"
#include "view/key_guide.h"

namespace pelko::testing {
namespace {

// Each test starts with the program running, the keyboard drawn and the guide reset, so the
// strings below are compared against the rest pattern "gwgg....." / "....gwgg.....".
class KeyGuide : public TrainerTest {
 protected:
  void SetUp() override {
    StartProgram();
    ShowKeyboard(w);
    ResetKeyGuide(trainer);
  }

  // Resets first so no box lit by an earlier Show stays blue. The input method is set before the
  // row is expected and drawn, so the same row can show different captions: row 9 gives け in kana
  // and : in romaji.
  void Show(int row, bool kana) {
    ResetKeyGuide(trainer);
    s.choices.kanaInput = kana;
    ExpectRow(trainer, row);
    ShowKeyGuide(trainer);
  }

  // One letter per box: '.' hidden, 'g' grey, 'w' white, 'b' blue.
  template <std::size_t N>
  static std::string Boxes(const std::array<Element, N>& boxes) {
    // Builds one letter per box in array order, so an expected string has exactly as many letters
    // as the array has boxes: 9 on the left, 13 on the right.
    std::string out;
    for (const Element& e : boxes) {
      if (!e.visible) {
        out += '.';
      } else if (e.backColor == colors::kBlue) {
        out += 'b';
      } else if (e.backColor == colors::kWhite) {
        out += 'w';
      } else if (e.backColor == colors::kSilver) {
        out += 'g';
      } else {
        // Any colour not in the legend becomes '?', which matches no expected string, so an
        // unexpected colour fails the comparison instead of passing as grey.
        out += '?';
      }
    }
    return out;
  }

  // The caption of the lit key box; a lit key box has white text, the thumb bar none.
  std::u16string LitCaption() const {
    // Only boxes 0..7 are searched on the left. Box 8 is the thumb bar, which is never checked for
    // white text and serves as the fallback below.
    for (int i = 0; i < 8; ++i) {
      if (w.leftKeys[i].backColor == colors::kBlue) {
        EXPECT_EQ(w.leftKeys[i].foreColor, colors::kWhite);
        return w.leftKeys[i].caption;
      }
    }
    for (const Element& e : w.rightKeys) {
      if (e.backColor == colors::kBlue) {
        EXPECT_EQ(e.foreColor, colors::kWhite);
        return e.caption;
      }
    }
    // With no blue box anywhere, the thumb bar caption is returned. The SpaceBar case expects it
    // to be empty.
    return w.leftKeys[8].caption;
  }
};

struct GuideCase {
  const char* name;
  int row;
  bool kana;
  std::string left;   // leftKeys(0)..leftKeys(8)
  std::string right;  // rightKeys(0)..rightKeys(12)
  std::u16string_view caption;
  // Indexes shiftLabels: 0 is the left Shift box and 1 the right one. The lit box must be blue
  // with the caption "Shift", and the other must be 0xFFFFC0 with no caption.
  int shiftBox;  // -1: neither Shift box is lit
  std::u16string_view leftFinger, rightFinger, littleFinger;
};

void PrintTo(const GuideCase& c, std::ostream* os) {
  *os << c.name;
}

// Shift is lit on the hand opposite the key. ShiftedSmallKana (row 47) lights left box 3 and
// shiftBox 1, while RomajiCapitalN (row 89) lights right box 0 and shiftBox 0.
const GuideCase kGuideCases[] = {
    {"KanaStartKey", 26, true, "gbgg.....", "....gwgg.....", u"は", -1, u"人", u"", u""},
    {"RomajiStartKey", 20, false, "gbgg.....", "....gwgg.....", u"S", -1, u"薬", u"", u""},
    {"KanaEndKey", 5, true, "gwgg.....", "gggbgwgg.....", u"お", -1, u"", u"人", u""},
    {"RomajiEndKey", 2, false, "gwbg.....", "....gwgg.....", u"E", -1, u"中", u"", u""},
    {"ShiftedSmallKana", 47, true, "gwgb.....", "....gwgg.....", u"ぁ", 1, u"中", u"", u""},
    {"RomajiCapitalN", 89, false, "gwgg.....", "bggggwgg.....", u"N", 0, u"", u"人", u""},
    {"RightLittleHome", 9, true, "gwgg.....", "gwgggbgggggg.", u"け", -1, u"", u"", u"小"},
    {"RightLittleRomaji", 9, false, "gwgg.....", "gwgggbgggggg.", u":", -1, u"", u"", u"小"},
    {"YenKey", 62, true, "gwgg.....", "gwgggggggggb.", u"ー", -1, u"", u"", u"小"},
    {"SpaceBar", 95, false, "gwgg....b", "....gwgg.....", u"", -1, u"親", u"", u""},
    {"RightMiddleOnHome", 25, true, "gwgg.....", "....gbgg.....", u"の", -1, u"", u"中", u""},
    {"LeftIndexColumnB", 10, true, "gwggbggg.", "....gwgg.....", u"こ", -1, u"人", u"", u""},
};

class ShowsTheRowAndTheFingerOfEveryKindOfKey : public KeyGuide,
                                                public ::testing::WithParamInterface<GuideCase> {};

TEST_P(ShowsTheRowAndTheFingerOfEveryKindOfKey, Row) {
  const GuideCase& c = GetParam();
  Show(c.row, c.kana);
  EXPECT_EQ(Boxes(w.leftKeys), c.left);
  EXPECT_EQ(Boxes(w.rightKeys), c.right);
  EXPECT_EQ(LitCaption(), c.caption);
  // Shift is expected exactly when a case names a Shift box, so a -1 case also checks that the run
  // state asks for no Shift.
  EXPECT_EQ(s.run.shiftExpected, c.shiftBox >= 0);
  // Both boxes of each label pair are checked, and a finger name must appear in both or in
  // neither.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.shiftLabels[i].backColor, i == c.shiftBox ? colors::kBlue : Color::Rgb(0xFFFFC0));
    EXPECT_EQ(w.shiftLabels[i].caption, i == c.shiftBox ? u"Shift" : u"");
    EXPECT_EQ(w.leftFingerLabels[i].caption, c.leftFinger);
    EXPECT_EQ(w.rightFingerLabels[i].caption, c.rightFinger);
    EXPECT_EQ(w.littleFingerLabels[i].caption, c.littleFinger);
  }
}

INSTANTIATE_TEST_SUITE_P(KeyGuide, ShowsTheRowAndTheFingerOfEveryKindOfKey,
                         ::testing::ValuesIn(kGuideCases), RowName<GuideCase>);

// Row 0 lights right box 0 with an empty caption. It shows no finger of its own, so the labels
// still show 薬 from row 11.
TEST_F(KeyGuide, EnterRowLightsTheInnerColumnAndKeepsTheLastFingerName) {
  Show(11, true);  // さ, the left ring finger
  Show(0, true);
  EXPECT_EQ(Boxes(w.rightKeys), "bggggwgg.....");
  EXPECT_EQ(w.rightKeys[0].caption, u"");
  EXPECT_EQ(w.rightFingerLabels[0].caption, u"薬");
  EXPECT_EQ(w.rightFingerLabels[1].caption, u"薬");
}

// The message line is dirtied first, so the reset is seen restoring both the penalty text and the
// button-text colour, along with the finger name 人.
TEST_F(KeyGuide, ResetReturnsToTheRestState) {
  Show(10, true);
  w.messageLine.caption = u"エラー: 1 回";
  w.messageLine.foreColor = colors::kRed;
  ResetKeyGuide(trainer);
  EXPECT_EQ(Boxes(w.leftKeys), "gwgg.....");
  EXPECT_EQ(Boxes(w.rightKeys), "....gwgg.....");
  EXPECT_EQ(w.leftKeys[8].backColor, colors::kWhite);
  EXPECT_EQ(w.leftFingerLabels[0].caption, u"");
  EXPECT_EQ(w.messageLine.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.messageLine.foreColor, Color::ButtonText());
  EXPECT_EQ(s.guide.fingerName, u"人");
}

// After hiding, every box reads '.', and every label in all four groups is invisible.
TEST_F(KeyGuide, KeyboardShowsAndHides) {
  for (const Element& e : w.shiftLabels) {
    EXPECT_TRUE(e.visible);
  }
  HideKeyboard(w);
  EXPECT_EQ(Boxes(w.leftKeys), ".........");
  EXPECT_EQ(Boxes(w.rightKeys), ".............");
  for (const auto* group :
       {&w.shiftLabels, &w.leftFingerLabels, &w.rightFingerLabels, &w.littleFingerLabels}) {
    for (const Element& e : *group) {
      EXPECT_FALSE(e.visible);
    }
  }
}

// Finger-only mode is checked for leaving the display line colour unchanged, for setting the
// shared flag, and for flipping the menu caption each time it is clicked.
TEST_F(KeyGuide, FingerOnlySwitchesBackAndForth) {
  const Color shown = w.displayLine.foreColor;
  trainer.MenuClick(MenuId::fingerOnlyItem);
  EXPECT_EQ(w.displayLine.foreColor, shown);
  EXPECT_TRUE(trainer.shared.fingerOnly);
  EXPECT_EQ(w.fingerOnlyItem.caption, u"問題の表示を復活(&F)");
  trainer.MenuClick(MenuId::fingerOnlyItem);
  EXPECT_FALSE(trainer.shared.fingerOnly);
  EXPECT_EQ(w.fingerOnlyItem.caption, u"指位置のみの表示に切替(&F)");
}

}  // namespace
}  // namespace pelko::testing
