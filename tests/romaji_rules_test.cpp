// The test oracle that spells readings in romaji.
#include "support/romaji_rules.h"

#include <gtest/gtest.h>

#include <string_view>

#include "data/text.h"

namespace pelko {
namespace {

struct Case {
  std::string_view name;
  std::u16string_view reading;
  std::string_view romaji;
};

constexpr Case kCases[] = {
    {"YouonPairs", u"きょうき゛ゃくひ゜ゅ", "kyougyakupyu"},
    {"ShChJPairs", u"しゃしゅしぇちょちぇし゛ゃし゛ぇ", "shashushechochejaje"},
    {"ForeignPairs", u"てぃて゛ぃとぅと゛ぅつぇ", "thidhitwudwutse"},
    {"WFVPairs", u"うぃうぇうぉふぁふぃふぇふぉう゛ぃう゛ぉ", "wiwewhofafifefovivo"},
    {"PlainTableSpellings", u"しちつふし゛ち゛つ゛をう゛", "sititufujididuwovu"},
    {"NIsAlwaysDoubled", u"きんえんほんやあんないみかん", "kinnennhonnyaannnaimikann"},
    {"SmallVowelOutsideAPair", u"さぁ、きぃ", "sala,kili"},
    {"SmallTsuDoublesWhatFollows", u"っかっしっしゅっちっし゛っふっきょ",
     "kkassisshuttijjiffukkyo"},
    {"SmallTsuBeforeAMarkOrAtTheEnd", u"あっ、えっ", "altu,eltu"},
    {"Marks", u"ー、。「」・", "-,.[]/"},
    {"SymbolWordsTypeTheSymbol", u"すこ゛いひ゛っくりなせ゛はてな", "sugoi!naze?"},
    {"PlainBiIsNoSymbolWord", u"ひ゛ーる", "bi-ru"},
};

TEST(RomajiRulesTest, SpellsEachRule) {
  for (const Case& c : kCases) {
    EXPECT_EQ(U16ToUtf8(ReadingToRomaji(c.reading)), c.romaji) << c.name;
  }
}

// A small ゃ after ぢ is no syllable the rules know; it must not pass as romaji.
TEST(RomajiRulesTest, KeepsWhatTheRulesDoNotCover) {
  EXPECT_EQ(ReadingToRomaji(u"ち゛ゃ"), u"diゃ");
}

}  // namespace
}  // namespace pelko
