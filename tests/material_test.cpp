// The practice material as stored and as typed.
#include "data/material.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "data/key_table.h"
#include "data/text.h"
#include "support/romaji_rules.h"

namespace pelko {
namespace {

const MaterialTable& Material() {
  static const MaterialTable material = LoadMaterial();
  return material;
}

// Words and sentences typed in both input methods; the other rows are typed only in romaji.
bool IsJapaneseRow(int row) {
  return row <= 200 || (row >= 301 && row <= 500);
}

bool HasShiftKana(std::u16string_view reading) {
  for (const char16_t c : reading) {
    const int keyRow = LookupKanaRow(c);
    if (keyRow > 0 && KeyTable()[keyRow].positionCode.starts_with(u's')) {
      return true;
    }
  }
  return false;
}

TEST(MaterialTest, EveryRowIsFilledAndOnlyJapaneseRowsHaveAReading) {
  for (int row = 1; row <= kMaterialRowCount; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const MaterialRow& r = Material()[row];
    EXPECT_FALSE(r.displayText.empty());
    EXPECT_FALSE(r.romaji.empty());
    EXPECT_EQ(r.reading.empty(), !IsJapaneseRow(row)) << U16ToUtf8(r.reading);
  }
}

// Keystroke stepping needs a key for every character it will ask for.
TEST(MaterialTest, EveryTypedCharacterHasAKey) {
  for (int row = 1; row <= kMaterialRowCount; ++row) {
    const MaterialRow& r = Material()[row];
    for (const char16_t c : r.reading) {
      EXPECT_NE(LookupKanaRow(c), -1) << "row " << row << ": " << U16ToUtf8(std::u16string(1, c));
    }
    for (const char16_t c : r.romaji) {
      EXPECT_NE(LookupRomajiRow(c), -1) << "row " << row << ": " << U16ToUtf8(std::u16string(1, c));
    }
  }
}

// Kana mode 3 draws from rows 1..100 and promises words without Shift; mode 4 adds 101..200
// for the Shift keystrokes, which all but three of them contain.
TEST(MaterialTest, ShiftKanaOnlyInTheShiftWordRange) {
  for (int row = 1; row <= 200; ++row) {
    const bool expected = row > 100 && row != 121 && row != 139 && row != 146;
    EXPECT_EQ(HasShiftKana(Material()[row].reading), expected)
        << "row " << row << ": " << U16ToUtf8(Material()[row].reading);
  }
}

TEST(MaterialTest, JapaneseRomajiFollowsTheRules) {
  for (int row = 1; row <= 500; ++row) {
    if (!IsJapaneseRow(row)) {
      continue;
    }
    const MaterialRow& r = Material()[row];
    EXPECT_EQ(U16ToUtf8(r.romaji), U16ToUtf8(ReadingToRomaji(r.reading)))
        << "row " << row << ": " << U16ToUtf8(r.reading);
  }
}

// The display line holds 16 characters; rows 351..355 close with a symbol or a face instead.
TEST(MaterialTest, SentencesFitTheirBoundsAndEnding) {
  constexpr std::u16string_view kEndMarks = u"。！？";
  for (int row = 301; row <= 500; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    const MaterialRow& r = Material()[row];
    EXPECT_GE(r.displayText.size(), 11u);
    EXPECT_LE(r.displayText.size(), 16u);
    EXPECT_GE(r.reading.size(), 15u);
    EXPECT_LE(r.reading.size(), 35u);
    EXPECT_GE(r.romaji.size(), 22u);
    EXPECT_LE(r.romaji.size(), 44u);
    const bool endsWithMark = kEndMarks.find(r.displayText.back()) != std::u16string_view::npos;
    EXPECT_EQ(endsWithMark, row < 351 || row > 355) << U16ToUtf8(r.displayText);
  }
}

TEST(MaterialTest, RowsTypedAsWrittenMatchTheirDisplay) {
  for (int row = 201; row <= kMaterialRowCount; ++row) {
    if (row > 300 && row < 532) {
      continue;
    }
    std::u16string shown = Material()[row].displayText;
    // Rows 547 and 553 show a full-width ampersand for the ASCII one that is typed.
    for (char16_t& c : shown) {
      if (c == u'＆') {
        c = u'&';
      }
    }
    EXPECT_EQ(U16ToUtf8(shown), U16ToUtf8(Material()[row].romaji)) << "row " << row;
  }
}

TEST(MaterialTest, NoTwoRowsAlike) {
  std::set<std::u16string> displays;
  std::set<std::u16string> readings;
  for (int row = 1; row <= kMaterialRowCount; ++row) {
    const MaterialRow& r = Material()[row];
    EXPECT_TRUE(displays.insert(r.displayText).second)
        << "row " << row << ": " << U16ToUtf8(r.displayText);
    if (!r.reading.empty()) {
      EXPECT_TRUE(readings.insert(r.reading).second)
          << "row " << row << ": " << U16ToUtf8(r.reading);
    }
  }
}

// Rows whose characters are easy to get subtly wrong.
TEST(MaterialTest, TrickyRowsAreStoredExactly) {
  struct Case {
    const char* name;
    int row;
    std::string_view displayText, reading, romaji;
  };
  constexpr Case kCases[] = {
      {"FullWidthHyphenIsNotTyped", 13, "スーツ－ケース", "すーつけーす",
       "su-tuke-su"},  // full-width hyphen, not typed
      {"VoicedMarksAndPunctuation", 319, "「ドゥー・ユア・ベスト！」とか。",
       "「と゛ぅー・ゆあ・へ゛すとひ゛っくり」とか。", "[dwu-/yua/besuto!]toka."},
      {"SmallKanaAndGreekLetters", 354, "へぇ～、それ興味ある。δぅδ",
       "へぇから、それきょうみある。て゛るたぅて゛るた", "helekara,sorekyoumiaru.derutaluderuta"},
      // The display announces the rabbit's prank; a different sentence is typed.
      {"PrankTypesAnotherSentence", 378, "これはうさぎのいたずらだよ！",
       "ほ゛くはにんし゛んた゛いすきなのさ。", "bokuhaninnjinndaisukinanosa."},
      {"SyllabaryWithoutReading", 505, "ざじずぜぞ", "", "zazizuzezo"},
      {"QuotesAroundNumbers", 533, "\"415\"", "", "\"415\""},
      {"FullWidthAmpersand", 547, "＆H390542", "", "&H390542"},
      {"AmpersandsBetweenLetters", 553, "c＆r＆r", "", "c&r&r"},
      {"QuoteWithAComma", 577, "\"Dictionary,\" Lisa said.", "", "\"Dictionary,\" Lisa said."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const MaterialRow& r = Material()[c.row];
    EXPECT_EQ(U16ToUtf8(r.displayText), c.displayText);
    EXPECT_EQ(U16ToUtf8(r.reading), c.reading);
    EXPECT_EQ(U16ToUtf8(r.romaji), c.romaji);
  }
}

}  // namespace
}  // namespace pelko
