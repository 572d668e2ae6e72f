// Every standard spelling of a reading is followed; a letter no spelling continues with is not.
#include "data/romaji_spellings.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "data/material.h"
#include "data/romaji_variants.h"
#include "data/text.h"
#include "support/row_name.h"

namespace pelko {
namespace {

// How far `typed` gets through `reading`: the number of letters taken, and whether the last
// one completed the reading.
struct Progress {
  std::size_t taken = 0;
  bool complete = false;
};

Progress Type(std::u16string_view reading, std::u16string_view proposal,
              std::u16string_view typed) {
  const std::optional<SpellingPlan> plan = PlanSpellings(reading, proposal);
  if (!plan) {
    ADD_FAILURE() << "no plan for " << U16ToUtf8(reading);
    return {};
  }
  SpellingCursor cursor;
  Progress progress;
  for (char16_t c : typed) {
    if (!AdvanceSpelling(*plan, cursor, c)) {
      return progress;
    }
    ++progress.taken;
  }
  std::u16string rest;
  AppendRemainder(*plan, cursor, rest);
  progress.complete = rest.empty();
  return progress;
}

struct GroupCase {
  const char* name;
  std::u16string_view reading;
  std::vector<std::u16string_view> spellings;
  // Each is accepted up to its last letter, which is refused.
  std::vector<std::u16string_view> wrong;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  *os << c.name;
}

const GroupCase kGroups[] = {
    {"Shi", u"しお", {u"sio", u"shio", u"cio"}, {u"sy", u"ch", u"x", u"sa"}},
    {"Chi", u"ちか", {u"tika", u"chika"}, {u"ci", u"cy", u"ts"}},
    {"Tsu", u"つき", {u"tuki", u"tsuki"}, {u"tsi", u"s", u"tsa"}},
    {"Fu", u"ふね", {u"fune", u"hune"}, {u"fa", u"hy", u"fo"}},
    {"Ji", u"し゛こ", {u"jiko", u"ziko"}, {u"d", u"ja", u"zy"}},
    {"Di", u"はなち゛", {u"hanadi"}, {u"hanaj", u"hanaz"}},
    {"Du", u"つ゛く", {u"duku", u"dzuku"}, {u"z", u"dy"}},
    {"Sha",
     u"しゃしょう",
     {u"shashou", u"syasyou", u"silyasixyou", u"cixyashilyou"},
     {u"sa", u"shy"}},
    {"Cha", u"ちゃ", {u"cha", u"tya", u"cya", u"tilya", u"chixya"}, {u"ca", u"ts", u"chy"}},
    {"Ja", u"し゛ゃま", {u"jama", u"jyama", u"zyama", u"jilyama", u"zixyama"}, {u"za", u"jyu"}},
    {"Fa", u"ふぁん", {u"fann", u"fwann", u"hulann", u"fuxann"}, {u"ha", u"fy", u"fana"}},
    {"Ti", u"てぃー", {u"thi-", u"teli-", u"texi-"}, {u"ti", u"ty", u"thi,"}},
    {"Fo", u"ふぉーく", {u"fo-ku", u"fwo-ku", u"hulo-ku", u"fuxo-ku"}, {u"fu-", u"ho"}},
    {"Wo", u"うぉ", {u"who", u"ulo", u"uxo", u"wulo", u"whuxo"}, {u"wo", u"wa"}},
    {"Vu", u"う゛", {u"vu"}, {u"b", u"va"}},
    {"Vo", u"う゛ぉ", {u"vo", u"vulo", u"vuxo"}, {u"b", u"vu-"}},
    {"ParticleWo", u"を", {u"wo"}, {u"o", u"wu"}},
    {"SmallVowels", u"ぁぃぅぇぉ", {u"lalilulelo", u"xaxixuxexo", u"lalyiluxyexo"}, {u"a", u"ly"}},
    {"SmallYa", u"ゃゅょ", {u"lyaxyulyo"}, {u"y", u"la"}},
    {"N", u"ほん", {u"honn", u"hon'", u"hoxn"}, {u"hom", u"hox'"}},
    {"NBeforeConsonant", u"かんき", {u"kanki", u"kannki", u"kan'ki", u"kaxnki"}, {u"kanc"}},
    {"NBeforeVowel", u"かんい", {u"kanni", u"kan'i", u"kaxni"}, {u"kani", u"kany"}},
    {"NBeforeN", u"かんな", {u"kannna", u"kan'na"}, {u"kanna"}},
    {"NBeforeY", u"こんや", {u"konnya", u"kon'ya"}, {u"kony"}},
    {"NBeforeMark", u"ほん。", {u"honn."}, {u"hon."}},
    {"Sokuon",
     u"きって",
     {u"kitte", u"kiltute", u"kixtute", u"kiltsute", u"kixtsute"},
     {u"kita", u"kik", u"kitc"}},
    {"SokuonBeforeChi",
     u"まっちゃ",
     {u"mattya", u"maccha", u"matcha", u"maccya", u"maltucha"},
     {u"mattc", u"macct", u"matt'"}},
    {"SokuonBeforeMark", u"あっ、", {u"altu,", u"axtu,", u"altsu,"}, {u"at", u"a,"}},
    {"SokuonBeforeSokuon", u"っっか", {u"ltukka", u"xtultuka"}, {u"k"}},
    {"LongVowel", u"か゛ー", {u"ga-"}, {u"gaa", u"ga_"}},
    {"Marks", u"「え」・ひ゛っくり", {u"[e]/!"}, {u"e", u"[e]!"}},
    {"Question", u"なにはてな", {u"nani?"}, {u"nanih"}},
    {"MixedInOneWord",
     u"きょうしつ",
     {u"kyoushitu", u"kyousitsu", u"kyousitu", u"kyoushitsu", u"kilyousitu", u"kixyoucitu"},
     {u"kyoushy", u"kyousitt"}},
};

class SpellingGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(SpellingGroups, EverySpellingIsTakenInFullAndEveryWrongLetterRefused) {
  const GroupCase& c = GetParam();
  for (std::u16string_view spelling : c.spellings) {
    const Progress p = Type(c.reading, c.spellings.front(), spelling);
    EXPECT_EQ(p.taken, spelling.size()) << U16ToUtf8(spelling);
    EXPECT_TRUE(p.complete) << U16ToUtf8(spelling);
  }
  for (std::u16string_view wrong : c.wrong) {
    EXPECT_EQ(Type(c.reading, c.spellings.front(), wrong).taken, wrong.size() - 1)
        << U16ToUtf8(wrong);
  }
}

INSTANTIATE_TEST_SUITE_P(Groups, SpellingGroups, ::testing::ValuesIn(kGroups),
                         testing::RowName<GroupCase>);

// What the status line offers: the spelling begun for the piece being typed, the proposal
// for every piece after it.
TEST(SpellingRemainder, FollowsTheSpellingBegunAndProposesTheRest) {
  const std::optional<SpellingPlan> plan = PlanSpellings(u"しつもん", u"situmonn");
  ASSERT_TRUE(plan);
  struct Step {
    std::u16string_view typed;
    std::u16string_view rest;
  };
  const Step steps[] = {
      {u"", u"situmonn"},   {u"s", u"itumonn"},   {u"sh", u"itumonn"},  {u"shit", u"umonn"},
      {u"shits", u"umonn"}, {u"shitsumon", u"n"}, {u"shitsumonn", u""},
  };
  for (const Step& step : steps) {
    SpellingCursor cursor;
    for (char16_t c : step.typed) {
      ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c)) << U16ToUtf8(step.typed);
    }
    std::u16string rest;
    AppendRemainder(*plan, cursor, rest);
    EXPECT_EQ(U16ToUtf8(rest), U16ToUtf8(step.rest)) << U16ToUtf8(step.typed);
  }
}

TEST(SpellingRemainder, ADoubledConsonantChoosesTheNextSpelling) {
  const std::optional<SpellingPlan> plan = PlanSpellings(u"まっちゃ", u"mattya");
  ASSERT_TRUE(plan);
  SpellingCursor cursor;
  for (char16_t c : std::u16string_view(u"mac")) {
    ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c));
  }
  std::u16string rest;
  AppendRemainder(*plan, cursor, rest);
  EXPECT_EQ(U16ToUtf8(rest), "cha");
}

// Words and sentences are judged by their reading: each must be planned under any setting of
// the switches, with a proposal that can be typed as offered, the stored romaji itself when
// no switch is on.
TEST(SpellingPlans, EveryJapaneseWordAndSentenceIsPlannedUnderEverySwitch) {
  for (const bool on : {false, true}) {
    MaterialTable m = LoadMaterial();
    for (int i = 0; i < kSpellingGroupCount; ++i) {
      RewriteRomaji(m, i, on);
    }
    for (int row = 1; row <= 500; ++row) {
      if (row > 200 && row <= 300) {
        continue;
      }
      const std::optional<SpellingPlan> plan = PlanSpellings(m[row].reading, m[row].romaji);
      ASSERT_TRUE(plan) << "row " << row << (on ? " switched" : "");
      std::u16string proposal;
      AppendRemainder(*plan, {}, proposal);
      if (!on) {
        EXPECT_EQ(U16ToUtf8(proposal), U16ToUtf8(m[row].romaji)) << "row " << row;
      }
      SpellingCursor cursor;
      for (char16_t c : proposal) {
        ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c)) << "row " << row;
      }
      std::u16string rest;
      AppendRemainder(*plan, cursor, rest);
      EXPECT_TRUE(rest.empty()) << "row " << row;
    }
  }
}

TEST(SpellingPlans, AReadingNoSpellingCoversIsNotPlanned) {
  EXPECT_FALSE(PlanSpellings(u"", u""));
  EXPECT_FALSE(PlanSpellings(u"漢字", u"kanji"));
  EXPECT_FALSE(PlanSpellings(u"かな", u"kama"));
}

}  // namespace
}  // namespace pelko
