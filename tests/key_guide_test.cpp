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

class KeyGuide : public TrainerTest {
 protected:
  void SetUp() override {
    StartProgram();
    ShowKeyboard(w);
    ResetKeyGuide(trainer);
  }

  void Show(int row, bool kana) {
    ResetKeyGuide(trainer);
    s.choices.kanaInput = kana;
    ExpectRow(trainer, row);
    ShowKeyGuide(trainer);
  }

  // One letter per box: '.' hidden, 'g' grey, 'w' white, 'b' blue.
  template <std::size_t N>
  static std::string Boxes(const std::array<Element, N>& boxes) {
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
        out += '?';
      }
    }
    return out;
  }

  // The caption of the lit key box; a lit key box has white text, the thumb bar none.
  std::u16string LitCaption() const {
    for (int i = 0; i < 8; ++i) {
      if (w.lK[i].backColor == colors::kBlue) {
        EXPECT_EQ(w.lK[i].foreColor, colors::kWhite);
        return w.lK[i].caption;
      }
    }
    for (const Element& e : w.rK) {
      if (e.backColor == colors::kBlue) {
        EXPECT_EQ(e.foreColor, colors::kWhite);
        return e.caption;
      }
    }
    return w.lK[8].caption;
  }
};

struct GuideCase {
  const char* name;
  int row;
  bool kana;
  std::string left;   // lK(0)..lK(8)
  std::string right;  // rK(0)..rK(12)
  std::u16string_view caption;
  int shiftBox;  // -1: neither Shift box is lit
  std::u16string_view leftFinger, rightFinger, littleFinger;
};

void PrintTo(const GuideCase& c, std::ostream* os) {
  *os << c.name;
}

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
  EXPECT_EQ(Boxes(w.lK), c.left);
  EXPECT_EQ(Boxes(w.rK), c.right);
  EXPECT_EQ(LitCaption(), c.caption);
  EXPECT_EQ(s.run.shiftExpected, c.shiftBox >= 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(w.lblShift[i].backColor, i == c.shiftBox ? colors::kBlue : Color::Rgb(0xFFFFC0));
    EXPECT_EQ(w.lblShift[i].caption, i == c.shiftBox ? u"Shift" : u"");
    EXPECT_EQ(w.lblLfin[i].caption, c.leftFinger);
    EXPECT_EQ(w.lblRfin[i].caption, c.rightFinger);
    EXPECT_EQ(w.lblKoyubi[i].caption, c.littleFinger);
  }
}

INSTANTIATE_TEST_SUITE_P(KeyGuide, ShowsTheRowAndTheFingerOfEveryKindOfKey,
                         ::testing::ValuesIn(kGuideCases), RowName<GuideCase>);

TEST_F(KeyGuide, EnterRowLightsTheInnerColumnAndKeepsTheLastFingerName) {
  Show(11, true);  // さ, the left ring finger
  Show(0, true);
  EXPECT_EQ(Boxes(w.rK), "bggggwgg.....");
  EXPECT_EQ(w.rK[0].caption, u"");
  EXPECT_EQ(w.lblRfin[0].caption, u"薬");
  EXPECT_EQ(w.lblRfin[1].caption, u"薬");
}

TEST_F(KeyGuide, ResetReturnsToTheRestState) {
  Show(10, true);
  w.lblMessage.caption = u"エラー: 1 回";
  w.lblMessage.foreColor = colors::kRed;
  ResetKeyGuide(trainer);
  EXPECT_EQ(Boxes(w.lK), "gwgg.....");
  EXPECT_EQ(Boxes(w.rK), "....gwgg.....");
  EXPECT_EQ(w.lK[8].backColor, colors::kWhite);
  EXPECT_EQ(w.lblLfin[0].caption, u"");
  EXPECT_EQ(w.lblMessage.caption, u"エラーは2秒のペナルティ");
  EXPECT_EQ(w.lblMessage.foreColor, Color::ButtonText());
  EXPECT_EQ(s.guide.fingerName, u"人");
}

TEST_F(KeyGuide, KeyboardShowsAndHides) {
  for (const Element& e : w.lblShift) {
    EXPECT_TRUE(e.visible);
  }
  HideKeyboard(w);
  EXPECT_EQ(Boxes(w.lK), ".........");
  EXPECT_EQ(Boxes(w.rK), ".............");
  for (const auto* group : {&w.lblShift, &w.lblLfin, &w.lblRfin, &w.lblKoyubi}) {
    for (const Element& e : *group) {
      EXPECT_FALSE(e.visible);
    }
  }
}

TEST_F(KeyGuide, FingerOnlySwitchesBackAndForth) {
  const Color shown = w.lblDisp.foreColor;
  trainer.MenuClick(MenuId::smOnlyFin);
  EXPECT_EQ(w.lblDisp.foreColor, shown);
  EXPECT_TRUE(trainer.shared.fingerOnly);
  EXPECT_EQ(w.smOnlyFin.caption, u"問題の表示を復活(&F)");
  trainer.MenuClick(MenuId::smOnlyFin);
  EXPECT_FALSE(trainer.shared.fingerOnly);
  EXPECT_EQ(w.smOnlyFin.caption, u"指位置のみの表示に切替(&F)");
}

}  // namespace
}  // namespace pelko::testing
