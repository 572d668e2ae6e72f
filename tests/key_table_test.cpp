// The key table and its lookups.
#include "data/key_table.h"

#include <gtest/gtest.h>

#include <string>

namespace pelko {
namespace {

TEST(KeyTable, LastEqualRowWins) {
  struct Case {
    const char* name;
    char16_t c;
    bool kana;
    int row;
  };
  const Case cases[] = {
      {"CapitalEIsTheShiftRowNotTheSmallKana", u'E', false, 64},
      {"BackslashAsksForTheYenKey", u'\\', false, 62},
      {"SmallA", u'ぁ', true, 47},
      {"LongVowel", u'ー', true, 62},
      {"Ro", u'ろ', true, 43},
      {"Space", u' ', false, 95},
      {"Underscore", u'_', false, 94},
      {"CapitalYHasNoRow", u'Y', false, -1},
      {"BacktickHasNoRow", u'`', false, -1},
      {"BarHasNoRow", u'|', false, -1},
      {"WoHasNoRomaji", u'を', false, -1},
      {"LatinIsNotKana", u'a', true, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.kana ? LookupKanaRow(c.c) : LookupRomajiRow(c.c), c.row) << c.name;
  }
}

TEST(KeyTable, LookupsStayInTheirRows) {
  for (int row = 0; row < kKeyRowCount; ++row) {
    const KeyRow& k = KeyTable()[row];
    if (k.kana.size() == 1) {
      const int found = LookupKanaRow(k.kana[0]);
      EXPECT_TRUE(found >= 1 && found <= 63) << row;
    }
    if (k.typedChar.size() == 1) {
      const int found = LookupRomajiRow(k.typedChar[0]);
      EXPECT_TRUE(found >= 1 && found <= 95 && found != 43 && found != 45 && found != 48) << row;
    }
  }
}

// The columns were typed in by hand; these hold for every row of a JIS keyboard, so a slip in
// one cell shows up as a disagreement with its neighbours.
TEST(KeyTable, ColumnsAgree) {
  const auto& t = KeyTable();
  EXPECT_EQ(t[0].keyCode, 13);
  EXPECT_TRUE(t[0].positionCode.empty());
  for (int row = 1; row < kKeyRowCount; ++row) {
    const KeyRow& k = t[row];
    const std::u16string code(k.positionCode);
    if (row == 95) {
      EXPECT_EQ(code, u"oo0");
      continue;
    }
    // Shift rows: small kana, the shifted marks, を and every row past 63.
    const bool shift = code[0] == u's';
    const bool expectShift =
        row == 45 || (row >= 47 && row <= 57) || row == 60 || row == 61 || row == 63 || row >= 64;
    EXPECT_EQ(shift, expectShift) << row;
    const std::u16string bare = shift ? code.substr(1) : code;
    ASSERT_EQ(bare.size(), 3u) << row;
    EXPECT_TRUE(bare[0] == u'l' || bare[0] == u'r') << row;
    EXPECT_NE(std::u16string(u"kynh").find(bare[1]), std::u16string::npos) << row;
    const char16_t c = k.keyLabel.empty() ? 0 : k.keyLabel[0];
    if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')) {
      EXPECT_EQ(k.keyCode, static_cast<int>(c)) << row;
    }
    EXPECT_EQ(k.kana.empty(), row > 63) << row;
    // Every row with the same place on the keyboard has the same key code.
    for (int other = 1; other < row; ++other) {
      std::u16string otherCode(t[other].positionCode);
      if (!otherCode.empty() && otherCode[0] == u's') {
        otherCode = otherCode.substr(1);
      }
      if (otherCode == bare) {
        EXPECT_EQ(t[other].keyCode, k.keyCode) << row << " vs " << other;
        EXPECT_EQ(t[other].keyLabel.empty() ? u"" : t[other].keyLabel,
                  k.keyLabel.empty() ? t[other].keyLabel : k.keyLabel)
            << row << " vs " << other;
      }
    }
  }
}

}  // namespace
}  // namespace pelko
