// Every spelling the input method takes for a reading is followed; a letter none continues with
// is not.
#include "data/romaji_spellings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/material.h"
#include "data/romaji_table_data.h"
#include "data/romaji_variants.h"
#include "data/text.h"
#include "support/row_name.h"

namespace pelko {
namespace {

// How far `typed` gets through `reading`: the number of letters taken, and whether Enter
// would then end it.
struct Progress {
  std::size_t taken = 0;
  bool complete = false;
};

Progress Type(std::u16string_view reading, std::u16string_view proposal,
              std::u16string_view typed) {
  std::optional<SpellingPlan> plan = PlanSpellings(reading, proposal);
  if (!plan) {
    ADD_FAILURE() << "no plan for " << U16ToUtf8(reading);
    return {};
  }
  SpellingCursor cursor = StartSpelling(*plan);
  Progress progress;
  for (char16_t c : typed) {
    if (!AdvanceSpelling(*plan, cursor, c)) {
      return progress;
    }
    ++progress.taken;
  }
  progress.complete = SpellingComplete(*plan, cursor);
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
    // A z after the d is a slip the table never reads as づ.
    {"Du", u"つ゛く", {u"duku"}, {u"z", u"dy", u"dz"}},
    {"I", u"いか", {u"ika"}, {u"y"}},
    {"Sha",
     u"しゃしょう",
     {u"shashou", u"syasyou", u"silyasixyou", u"cixyashilyou"},
     {u"sa", u"shy"}},
    {"Cha", u"ちゃ", {u"cha", u"tya", u"cya", u"tilya", u"chixya"}, {u"ca", u"ts", u"chy"}},
    {"Ja", u"し゛ゃま", {u"jama", u"jyama", u"zyama", u"jilyama", u"zixyama"}, {u"za", u"jyu"}},
    {"Fa", u"ふぁん", {u"fann", u"hwann", u"hulann", u"fuxann"}, {u"ha", u"fy", u"fw", u"fana"}},
    {"FiFeFoFyu", u"ふぃふぇふぉふゅ", {u"fifefofyu", u"hwihwehwohwyu"}, {u"fw", u"fifefofw"}},
    {"Ti", u"てぃー", {u"thi-", u"t'i-", u"teli-", u"texi-"}, {u"ti", u"ty", u"thi,"}},
    {"Dhi", u"て゛ぃすく", {u"dhisuku", u"d'isuku", u"delisuku"}, {u"di", u"dy"}},
    {"TuDu", u"とぅと゛ぅ", {u"twudwu", u"t'ud'u", u"tolud'u"}, {u"tu", u"twudu"}},
    {"TyuDyu", u"てゅて゛ゅ", {u"thudhu", u"t'yud'yu"}, {u"ty", u"thudy"}},
    {"Fo", u"ふぉーく", {u"fo-ku", u"hwo-ku", u"hulo-ku", u"fuxo-ku"}, {u"fu-", u"ho"}},
    {"Kwa", u"くぁくぃくぅくぇくぉ", {u"qaqikwuqeqo", u"kwakwikwukwekwo"}, {u"qw", u"kwaqw"}},
    {"Gwa",
     u"く゛ぁく゛ぃく゛ぅく゛ぇく゛ぉ",
     {u"gwagwigwugwegwo", u"guxaguligwuguxegulo"},
     {u"gu'"}},
    {"Swa", u"すぁすぃすぅすぇすぉ", {u"swaswiswusweswo"}, {u"sa"}},
    {"Zwa", u"す゛ぁす゛ぃす゛ぅす゛ぇす゛ぉ", {u"zwazwizwuzwezwo"}, {u"za"}},
    {"OldKana", u"ゐゑゎ", {u"wyiwyexwa", u"wyiwyelwa"}, {u"wi", u"wyiwe"}},
    {"Wo", u"うぉ", {u"who", u"ulo", u"uxo", u"wulo", u"whuxo"}, {u"wo", u"wa"}},
    {"Vu", u"う゛", {u"vu"}, {u"b", u"va"}},
    {"Vo", u"う゛ぉ", {u"vo", u"vulo", u"vuxo"}, {u"b", u"vu-"}},
    {"ParticleWo", u"を", {u"wo"}, {u"o", u"wu"}},
    {"SmallVowels", u"ぁぃぅぇぉ", {u"lalilulelo", u"xaxixuxexo", u"lalyiluxyexo"}, {u"a", u"ly"}},
    {"SmallYa", u"ゃゅょ", {u"lyaxyulyo"}, {u"y", u"la"}},
    {"N", u"ほん", {u"honn", u"hon'", u"hoxn", u"hon"}, {u"hom", u"hox'"}},
    {"NBeforeConsonant", u"かんき", {u"kanki", u"kannki", u"kan'ki", u"kaxnki"}, {u"kanc"}},
    {"NBeforeVowel", u"かんい", {u"kanni", u"kan'i", u"kaxni"}, {u"kani", u"kany"}},
    {"NBeforeN", u"かんな", {u"kannna", u"kan'na"}, {u"kanna"}},
    {"NBeforeY", u"こんや", {u"konnya", u"kon'ya"}, {u"kony"}},
    {"NBeforeMark", u"ほん。", {u"honn.", u"hon."}, {u"hom"}},
    {"Sokuon",
     u"きって",
     {u"kitte", u"kiltute", u"kixtute", u"kiltsute", u"kixtsute"},
     {u"kita", u"kik", u"kitc"}},
    {"SokuonBeforeChi",
     u"まっちゃ",
     {u"mattya", u"maccha", u"maccya", u"maltucha"},
     {u"mattc", u"macct", u"matt'", u"matc"}},
    // The switches' romaji doubles a consonant the table would not double for the kana after it.
    {"SokuonOfAnotherConsonant",
     u"にっちょく",
     {u"nictyoku", u"nicchoku", u"niccyoku", u"nittyoku"},
     {u"nicct", u"nitc", u"nicd"}},
    {"SokuonBeforeMark", u"あっ、", {u"altu,", u"axtu,", u"altsu,"}, {u"at", u"a,"}},
    {"SokuonBeforeSokuon", u"っっか", {u"ltukka", u"xtultuka", u"kkka"}, {u"t"}},
    {"LongVowel", u"か゛ー", {u"ga-"}, {u"gaa", u"ga_"}},
    {"Marks", u"「え」・ひ゛っくり", {u"[e]/!", u"[e]z/!"}, {u"e", u"[e]!"}},
    {"Question", u"なにはてな", {u"nani?"}, {u"nanih"}},
    {"MarkWordsNotTyped", u"ひ゛っくりはてな", {u"bikkurihatena"}, {u"!"}},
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

std::u16string Remainder(SpellingPlan& plan, const SpellingCursor& cursor) {
  std::u16string rest;
  AppendRemainder(plan, cursor, rest);
  return rest;
}

// What the status line offers: the spelling begun for the kana being typed, the question's own
// romaji from where the letters typed meet it.
TEST(SpellingRemainder, FollowsTheSpellingBegunAndProposesTheRest) {
  struct Step {
    std::u16string_view typed;
    std::u16string_view rest;
  };
  const Step steps[] = {
      {u"", u"situmonn"},   {u"s", u"itumonn"},   {u"sh", u"itumonn"},  {u"shit", u"umonn"},
      {u"shits", u"umonn"}, {u"shitsumon", u"n"}, {u"shitsumonn", u""},
  };
  for (const Step& step : steps) {
    std::optional<SpellingPlan> plan = PlanSpellings(u"しつもん", u"situmonn");
    ASSERT_TRUE(plan);
    SpellingCursor cursor = StartSpelling(*plan);
    for (char16_t c : step.typed) {
      ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c)) << U16ToUtf8(step.typed);
    }
    EXPECT_EQ(U16ToUtf8(Remainder(*plan, cursor)), U16ToUtf8(step.rest)) << U16ToUtf8(step.typed);
  }
}

// After a letter for っ the proposal doubles that letter, as the table needs, and spells the
// next kana as the romaji does when the letter allows it: after a t, ち is never "chi".
TEST(SpellingRemainder, ADoubledConsonantChoosesTheNextSpelling) {
  struct Case {
    std::u16string_view romaji;
    std::u16string_view typed;
    std::u16string_view rest;
  };
  const Case cases[] = {
      {u"mattya", u"mac", u"cha"},     {u"maccha", u"mat", u"tya"},     {u"mattya", u"mat", u"tya"},
      {u"nicchoku", u"nit", u"tyoku"}, {u"nictyoku", u"nit", u"tyoku"},
  };
  for (const Case& c : cases) {
    const std::u16string reading = c.romaji.starts_with(u"m") ? u"まっちゃ" : u"にっちょく";
    std::optional<SpellingPlan> plan = PlanSpellings(reading, c.romaji);
    ASSERT_TRUE(plan) << U16ToUtf8(c.romaji);
    SpellingCursor cursor = StartSpelling(*plan);
    for (char16_t letter : c.typed) {
      ASSERT_TRUE(AdvanceSpelling(*plan, cursor, letter));
    }
    EXPECT_EQ(U16ToUtf8(Remainder(*plan, cursor)), U16ToUtf8(c.rest)) << U16ToUtf8(c.romaji);
  }
}

// Every rule of the input method's table, in a word: the letter before it, its kana, and a
// kana after it (the one its kept letters begin, for a doubled consonant).
TEST(SpellingTable, EveryRuleOfTheInputMethodsTableIsTakenInAWord) {
  struct Rule {
    std::u16string letters, kana, carried;
  };
  std::vector<Rule> rules;
  std::string_view text = kRomajiTableTsv;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::u16string line = Utf8ToU16(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
    Rule rule;
    std::u16string* fields[] = {&rule.letters, &rule.kana, &rule.carried};
    for (std::u16string* field : fields) {
      const std::size_t tab = std::min(line.find(u'\t'), line.size());
      *field = line.substr(0, tab);
      line.erase(0, std::min(tab + 1, line.size()));
    }
    rules.push_back(rule);
  }
  ASSERT_GT(rules.size(), 300u);
  const auto spelledBy = [&rules](std::u16string_view letters) -> const Rule* {
    for (const Rule& r : rules) {
      if (r.letters == letters) {
        return &r;
      }
    }
    return nullptr;
  };
  int tested = 0;
  for (const Rule& rule : rules) {
    // "www" writes a letter, not a kana.
    if (rule.kana.front() < 0x80) {
      continue;
    }
    std::u16string reading = u"あ" + rule.kana;
    std::u16string typed = u"a" + rule.letters;
    if (rule.carried.empty()) {
      reading += u"か";
      typed += u"ka";
    } else {
      const Rule* next = spelledBy(rule.carried + u"a");
      ASSERT_TRUE(next) << U16ToUtf8(rule.letters);
      reading += next->kana;
      typed += u"a";
    }
    // Voiced kana as the readings write them: base kana and mark.
    std::u16string decomposed;
    for (const char16_t c : reading) {
      const std::u16string_view voiced = u"がぎぐげござじずぜぞだぢづでどばびぶべぼ";
      const std::u16string_view semiVoiced = u"ぱぴぷぺぽ";
      if (voiced.find(c) != std::u16string_view::npos) {
        decomposed += {static_cast<char16_t>(c - 1), u'゛'};
      } else if (semiVoiced.find(c) != std::u16string_view::npos) {
        decomposed += {static_cast<char16_t>(c - 2), u'゜'};
      } else if (c == u'ゔ') {
        decomposed += u"う゛";
      } else {
        decomposed += c;
      }
    }
    // Proposed in another spelling, so that only the table can take the one typed.
    std::optional<SpellingPlan> plan = PlanSpellings(decomposed, typed);
    ASSERT_TRUE(plan) << U16ToUtf8(rule.letters);
    plan->romaji.clear();
    plan->joins.clear();
    SpellingCursor cursor = StartSpelling(*plan);
    for (const char16_t c : typed) {
      ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c)) << U16ToUtf8(typed) << " at " << char(c);
    }
    EXPECT_TRUE(SpellingComplete(*plan, cursor)) << U16ToUtf8(typed);
    ++tested;
  }
  EXPECT_GT(tested, 300);
}

std::vector<int> JapaneseRows() {
  std::vector<int> rows;
  for (int row = 1; row <= 500; ++row) {
    if (row <= 200 || row > 300) {
      rows.push_back(row);
    }
  }
  return rows;
}

MaterialTable MaterialUnderSwitches(unsigned switches) {
  MaterialTable m = LoadMaterial();
  for (int i = 0; i < kSpellingGroupCount; ++i) {
    RewriteRomaji(m, i, (switches >> i & 1u) != 0);
  }
  return m;
}

// Under every setting of the five switches the first line of every word and sentence is its
// romaji, and typing what the line proposes, each line after each key is the rest of the last.
TEST(SpellingPlans, TheFirstLineIsTheRomajiAndEveryProposalIsTaken) {
  for (unsigned switches = 0; switches < 32; ++switches) {
    const MaterialTable m = MaterialUnderSwitches(switches);
    for (const int row : JapaneseRows()) {
      std::optional<SpellingPlan> plan = PlanSpellings(m[row].reading, m[row].romaji);
      ASSERT_TRUE(plan) << "row " << row << " switches " << switches;
      SpellingCursor cursor = StartSpelling(*plan);
      std::u16string line = Remainder(*plan, cursor);
      ASSERT_EQ(U16ToUtf8(line), U16ToUtf8(m[row].romaji)) << "row " << row;
      while (!line.empty()) {
        ASSERT_TRUE(AdvanceSpelling(*plan, cursor, line.front()))
            << "row " << row << " switches " << switches << " before " << U16ToUtf8(line);
        line.erase(0, 1);
        ASSERT_EQ(U16ToUtf8(Remainder(*plan, cursor)), U16ToUtf8(line)) << "row " << row;
      }
      EXPECT_TRUE(SpellingComplete(*plan, cursor)) << "row " << row;
    }
  }
}

// A learner who leaves the proposal at every turn: after each letter, taken at random from
// those the judge takes, the whole line proposed is taken to its end. Each row runs under one
// setting of the switches, all 32 in turn.
TEST(SpellingPlans, AfterAnyLetterTakenTheProposedRestIsTaken) {
  const std::u16string_view letters = u"abcdefghijklmnopqrstuvwxyz-,./[]!?'";
  std::mt19937 random(17);
  for (const int row : JapaneseRows()) {
    const unsigned switches = static_cast<unsigned>(row) % 32;
    const MaterialTable m = MaterialUnderSwitches(switches);
    std::optional<SpellingPlan> plan = PlanSpellings(m[row].reading, m[row].romaji);
    ASSERT_TRUE(plan) << "row " << row;
    SpellingCursor cursor = StartSpelling(*plan);
    std::u16string typed;
    for (;;) {
      const std::u16string line = Remainder(*plan, cursor);
      SpellingCursor following = cursor;
      for (const char16_t c : line) {
        ASSERT_TRUE(AdvanceSpelling(*plan, following, c))
            << "row " << row << " after " << U16ToUtf8(typed) << " line " << U16ToUtf8(line);
      }
      ASSERT_TRUE(SpellingComplete(*plan, following)) << "row " << row << U16ToUtf8(typed);
      std::u16string taken;
      for (const char16_t c : letters) {
        SpellingCursor trial = cursor;
        if (AdvanceSpelling(*plan, trial, c)) {
          taken += c;
        }
      }
      if (taken.empty()) {
        break;
      }
      const char16_t c = taken[random() % taken.size()];
      ASSERT_TRUE(AdvanceSpelling(*plan, cursor, c));
      typed += c;
    }
    EXPECT_TRUE(SpellingComplete(*plan, cursor)) << "row " << row << " " << U16ToUtf8(typed);
  }
}

TEST(SpellingPlans, AReadingNoSpellingCoversIsNotPlanned) {
  EXPECT_FALSE(PlanSpellings(u"", u""));
  EXPECT_FALSE(PlanSpellings(u"漢字", u"kanji"));
  EXPECT_FALSE(PlanSpellings(u"かな", u"kama"));
}

}  // namespace
}  // namespace pelko
