// Switching romaji spellings in the material and the menu.
#include "data/romaji_variants.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/text.h"
#include "support/trainer_fixture.h"

namespace pelko {
namespace {

// Rows 1–200 and 301–531 are the rows the all-true pass is expected to rewrite; every other row
// must keep its stored romaji, e.g. row 212 "lemon" and row 569 "All rights reserved.".
bool IsRewrittenRow(int row) {
  return row <= 200 || (row >= 301 && row <= 531);
}

// Applies each switch in index order, passing its flag even when false, so a false flag still gets
// its own RewriteRomaji call; the all-false test shows such a pass still changes row 505.
void StartUpPass(MaterialTable& m, const SpellingSwitches& switches) {
  for (int i = 0; i < static_cast<int>(switches.size()); ++i) {
    RewriteRomaji(m, i, switches[i]);
  }
}

// Compares only the romaji column over the 1-based rows 1..kMaterialRowCount and returns the
// differing rows in ascending order; an empty result means the two tables read the same.
std::vector<int> ChangedRows(const MaterialTable& before, const MaterialTable& after) {
  std::vector<int> rows;
  for (int row = 1; row <= kMaterialRowCount; ++row) {
    if (before[row].romaji != after[row].romaji) {
      rows.push_back(row);
    }
  }
  return rows;
}

class RomajiVariantsTest : public ::testing::Test {
 protected:
  // stored_ must be declared before m_, because members are initialized in declaration order and
  // m_ starts as a copy of it.
  const MaterialTable stored_ = LoadMaterial();
  MaterialTable m_ = stored_;
};

TEST_F(RomajiVariantsTest, AllFalseStartUpChangesOnlyRow505) {
  // With every switch false the start-up pass still rewrites row 505, and no other row.
  StartUpPass(m_, {});
  EXPECT_EQ(ChangedRows(stored_, m_), std::vector<int>{505});
  EXPECT_EQ(m_[505].romaji, u"zajizuzezo");
}

TEST_F(RomajiVariantsTest, AllTrueStartUpConvertsEveryGroupInTheJapaneseRowsOnly) {
  StartUpPass(m_, {true, true, true, true, true});
  for (int row = 1; row <= kMaterialRowCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const std::u16string& romaji = m_[row].romaji;
    if (!IsRewrittenRow(row)) {
      EXPECT_EQ(romaji, stored_[row].romaji);
      continue;
    }
    // One stored spelling for each of switches 0 to 4, in that order; none may remain in a
    // rewritten row.
    for (const std::u16string_view stored : {u"sh", u"ji", u"ch", u"fu", u"l"}) {
      EXPECT_EQ(romaji.find(stored), std::u16string::npos) << U16ToUtf8(romaji);
    }
  }
}

TEST_F(RomajiVariantsTest, OneSwitchRewritesOneRow) {
  struct Case {
    std::string_view name;
    int index;
    bool variantOn;
    int row;
    std::string_view storedRomaji, rewritten;
  };
  // Each case gives the switch index, the flag passed, a row, and its romaji before and after.
  // Trace for DoubledFuIsNotGuarded: in "waffuru" only the "fu" becomes "hu", so the doubled f is
  // left as "fh" and the row reads "wafhuru".
  constexpr Case kCases[] = {
      {"ShBecomesSy", 0, true, 150, "kashu", "kasyu"},
      {"JiBecomesZi", 1, true, 14, "seijinnsiki", "seizinnsiki"},
      {"JaJuJoKeepTheirJ", 1, true, 517, "jajujo", "jajujo"},
      {"ChBecomesTy", 2, true, 135, "moisucha-", "moisutya-"},
      {"DoubledFuIsNotGuarded", 3, true, 188, "waffuru", "wafhuru"},
      {"ShuChuDhuKeepTheirH", 3, false, 530, "dhidwudhutwuchu", "dhidwudhutwuchu"},
      {"EveryLBecomesX", 4, true, 525, "alaliluleloltu", "axaxixuxexoxtu"},
      {"EnglishWordsKeepTheirL", 4, true, 212, "lemon", "lemon"},
      {"EnglishSentencesKeepTheirL", 4, true, 569, "All rights reserved.", "All rights reserved."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case, so no case sees another case's rewrite.
    MaterialTable m = stored_;
    // Checks the stored text first, so a changed material row fails here instead of as a wrong
    // rewrite.
    ASSERT_EQ(U16ToUtf8(m[c.row].romaji), c.storedRomaji);
    RewriteRomaji(m, c.index, c.variantOn);
    EXPECT_EQ(U16ToUtf8(m[c.row].romaji), c.rewritten);
  }
}

// Once switch 0 has turned "shu" into "syu" there is no "hu" left for switch 3 to find.
TEST_F(RomajiVariantsTest, SwitchThreeAfterSwitchZeroLeavesSyuAlone) {
  RewriteRomaji(m_, 0, true);
  // Snapshot after switch 0, so the later check isolates what switch 3's on-then-off round trip
  // leaves behind.
  const MaterialTable afterSya = m_;
  RewriteRomaji(m_, 3, true);
  EXPECT_EQ(m_[115].romaji, u"sousyuuhenn");
  EXPECT_EQ(m_[188].romaji, u"wafhuru");
  RewriteRomaji(m_, 3, false);
  // Turning switch 3 back off undoes its whole effect: row 188 goes from "wafhuru" back to its
  // stored spelling, and every "syu" is still as switch 0 left it.
  EXPECT_EQ(ChangedRows(afterSya, m_), std::vector<int>{});
}

// After the start-up pass, each switch turned on must change at least one row, and turned off
// again must give back exactly the started column.
TEST_F(RomajiVariantsTest, TwoFlipsRestoreTheColumn) {
  StartUpPass(m_, {});
  const MaterialTable started = m_;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("switch " + std::to_string(i));
    RewriteRomaji(m_, i, true);
    EXPECT_FALSE(ChangedRows(started, m_).empty());
    RewriteRomaji(m_, i, false);
    EXPECT_EQ(ChangedRows(started, m_), std::vector<int>{});
  }
}

TEST(HenkoCaptionTest, NamesTheChangeTheNextClickMakes) {
  struct Case {
    const char* name;
    int index;
    bool variantOn;
    std::u16string_view caption;
  };
  constexpr Case kCases[] = {
      {"ShStored", 0, false,
       u"「しゃ、しゅ、しぇ、しょ」を sha, shu, she, sho から sya, syu, sye, syo に変更(&A)"},
      {"ShVariant", 0, true,
       u"「しゃ、しゅ、しぇ、しょ」を sya, syu, sye, syo から sha, shu, she, sho に変更(&A)"},
      {"JiStored", 1, false, u"「じ」を ji から zi に変更(&B)"},
      {"JiVariant", 1, true, u"「じ」を zi から ji に変更(&B)"},
      {"ChStored", 2, false,
       u"「ちゃ、ちゅ、ちぇ、ちょ」を cha, chu, che, cho から tya, tyu, tye, tyo に変更(&C)"},
      {"ChVariant", 2, true,
       u"「ちゃ、ちゅ、ちぇ、ちょ」を tya, tyu, tye, tyo から cha, chu, che, cho に変更(&C)"},
      {"FuStored", 3, false, u"「ふ」を fu から hu に変更(&D)"},
      {"FuVariant", 3, true, u"「ふ」を hu から fu に変更(&D)"},
      {"SmallStored", 4, false,
       u"小さい「ぁ、ぃ、ぅ、ぇ、ぉ、っ」を la, li, lu, le, lo, ltu から xa, xi, xu, xe, xo, xtu "
       u"に変更(&E)"},
      {"SmallVariant", 4, true,
       u"小さい「ぁ、ぃ、ぅ、ぇ、ぉ、っ」を xa, xi, xu, xe, xo, xtu から la, li, lu, le, lo, ltu "
       u"に変更(&E)"},
  };
  for (const Case& c : kCases) {
    // Compared as UTF-8 so that a failure prints readable text. Each caption names the change from
    // the current spelling to the other one, with accelerators &A to &E in switch order.
    EXPECT_EQ(U16ToUtf8(SpellingSwitchCaption(c.index, c.variantOn)), U16ToUtf8(c.caption))
        << c.name;
  }
}

}  // namespace
}  // namespace pelko

namespace pelko::testing {
namespace {

using SwitchDuringARun = TrainerTest;

TEST_F(SwitchDuringARun, TheTextChangesFromTheNextKeystrokeOn) {
  StartProgram();
  for (int row = 301; row <= 500; ++row) {
    // Each question becomes "jiji." so that switch 1 has something to rewrite, whatever rows are
    // drawn.
    s.material[row].romaji = u"jiji.";
  }
  trainer.MenuClick(MenuId::modeItem4);  // romaji sentences
  trainer.ModeButtonKeyDown(4, VK_RETURN);
  platform.AskRowsInOrder(301, 500, 20);
  trainer.KeyDown(VK_S);  // start
  trainer.KeyDown('J');
  trainer.MenuClick(MenuId::spellingItem1);  // ji becomes zi, in the middle of the question
  // The current question is read through questionList[1], and the rewrite takes effect at once,
  // before the next key.
  EXPECT_EQ(s.material[s.run.questionList[1]].romaji, u"zizi.");
  trainer.KeyDown('I');  // already on display when the switch was flipped
  trainer.KeyDown('Z');  // read from the rewritten text
  trainer.KeyDown('I');
  EXPECT_EQ(s.run.touchCount, 4);
  EXPECT_EQ(s.run.errorCount, 0);
  // Four correct keys leave charPos at 5, where the '.' stands when counted from 1.
  EXPECT_EQ(s.run.charPos, 5);  // the position reached is unchanged by the switch
}

}  // namespace
}  // namespace pelko::testing
