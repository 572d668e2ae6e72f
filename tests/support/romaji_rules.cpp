// The romaji spelling rules the material's tests check against.
#include "support/romaji_rules.h"

#include <array>
#include <span>
#include <vector>

namespace pelko {

namespace {

struct Spelling {
  std::u16string_view kana;
  std::u16string_view romaji;
};

// Kana that form one syllable with the small kana after them, then every other kana. Voiced
// kana keep their separate mark, so the mark is part of the matched text.
constexpr std::array kKanaSpellings = std::to_array<Spelling>({
    {u"きゃ", u"kya"},   {u"きゅ", u"kyu"},   {u"きょ", u"kyo"},   {u"き゛ゃ", u"gya"},
    {u"き゛ゅ", u"gyu"}, {u"き゛ょ", u"gyo"}, {u"にゃ", u"nya"},   {u"にゅ", u"nyu"},
    {u"にょ", u"nyo"},   {u"ひゃ", u"hya"},   {u"ひゅ", u"hyu"},   {u"ひょ", u"hyo"},
    {u"ひ゛ゃ", u"bya"}, {u"ひ゛ゅ", u"byu"}, {u"ひ゛ょ", u"byo"}, {u"ひ゜ゃ", u"pya"},
    {u"ひ゜ゅ", u"pyu"}, {u"ひ゜ょ", u"pyo"}, {u"みゃ", u"mya"},   {u"みゅ", u"myu"},
    {u"みょ", u"myo"},   {u"りゃ", u"rya"},   {u"りゅ", u"ryu"},   {u"りょ", u"ryo"},
    {u"しゃ", u"sha"},   {u"しゅ", u"shu"},   {u"しょ", u"sho"},   {u"しぇ", u"she"},
    {u"ちゃ", u"cha"},   {u"ちゅ", u"chu"},   {u"ちょ", u"cho"},   {u"ちぇ", u"che"},
    {u"し゛ゃ", u"ja"},  {u"し゛ゅ", u"ju"},  {u"し゛ょ", u"jo"},  {u"し゛ぇ", u"je"},
    {u"てぃ", u"thi"},   {u"て゛ぃ", u"dhi"}, {u"とぅ", u"twu"},   {u"と゛ぅ", u"dwu"},
    {u"うぃ", u"wi"},    {u"うぇ", u"we"},    {u"うぉ", u"who"},   {u"ふぁ", u"fa"},
    {u"ふぃ", u"fi"},    {u"ふぇ", u"fe"},    {u"ふぉ", u"fo"},    {u"う゛ぃ", u"vi"},
    {u"う゛ぉ", u"vo"},  {u"つぇ", u"tse"},

    {u"あ", u"a"},       {u"い", u"i"},       {u"う", u"u"},       {u"え", u"e"},
    {u"お", u"o"},       {u"か", u"ka"},      {u"き", u"ki"},      {u"く", u"ku"},
    {u"け", u"ke"},      {u"こ", u"ko"},      {u"さ", u"sa"},      {u"し", u"si"},
    {u"す", u"su"},      {u"せ", u"se"},      {u"そ", u"so"},      {u"た", u"ta"},
    {u"ち", u"ti"},      {u"つ", u"tu"},      {u"て", u"te"},      {u"と", u"to"},
    {u"な", u"na"},      {u"に", u"ni"},      {u"ぬ", u"nu"},      {u"ね", u"ne"},
    {u"の", u"no"},      {u"は", u"ha"},      {u"ひ", u"hi"},      {u"ふ", u"fu"},
    {u"へ", u"he"},      {u"ほ", u"ho"},      {u"ま", u"ma"},      {u"み", u"mi"},
    {u"む", u"mu"},      {u"め", u"me"},      {u"も", u"mo"},      {u"や", u"ya"},
    {u"ゆ", u"yu"},      {u"よ", u"yo"},      {u"ら", u"ra"},      {u"り", u"ri"},
    {u"る", u"ru"},      {u"れ", u"re"},      {u"ろ", u"ro"},      {u"わ", u"wa"},
    {u"を", u"wo"},      {u"ん", u"nn"},      {u"か゛", u"ga"},    {u"き゛", u"gi"},
    {u"く゛", u"gu"},    {u"け゛", u"ge"},    {u"こ゛", u"go"},    {u"さ゛", u"za"},
    {u"し゛", u"ji"},    {u"す゛", u"zu"},    {u"せ゛", u"ze"},    {u"そ゛", u"zo"},
    {u"た゛", u"da"},    {u"ち゛", u"di"},    {u"つ゛", u"du"},    {u"て゛", u"de"},
    {u"と゛", u"do"},    {u"は゛", u"ba"},    {u"ひ゛", u"bi"},    {u"ふ゛", u"bu"},
    {u"へ゛", u"be"},    {u"ほ゛", u"bo"},    {u"は゜", u"pa"},    {u"ひ゜", u"pi"},
    {u"ふ゜", u"pu"},    {u"へ゜", u"pe"},    {u"ほ゜", u"po"},    {u"う゛", u"vu"},
    {u"ぁ", u"la"},      {u"ぃ", u"li"},      {u"ぅ", u"lu"},      {u"ぇ", u"le"},
    {u"ぉ", u"lo"},
});

// Marks, and the words that stand for the symbols ！ and ？, which the user types as the
// symbol itself. None of them is a kana, so a small っ before one is typed on its own.
constexpr std::array kMarkSpellings = std::to_array<Spelling>({
    {u"ひ゛っくり", u"!"},
    {u"はてな", u"?"},
    {u"ー", u"-"},
    {u"、", u","},
    {u"。", u"."},
    {u"「", u"["},
    {u"」", u"]"},
    {u"・", u"/"},
});

constexpr char16_t kSmallTsu = u'っ';

// One spelled piece of the reading: a syllable, a mark, a small っ (empty text), or a
// character the rules do not cover (kept as it is).
struct Unit {
  std::u16string_view romaji;
  bool isKana = false;
  bool isSmallTsu = false;
};

const Spelling* LongestMatch(std::u16string_view rest, std::span<const Spelling> spellings) {
  const Spelling* best = nullptr;
  for (const Spelling& s : spellings) {
    if (rest.starts_with(s.kana) && (best == nullptr || s.kana.size() > best->kana.size())) {
      best = &s;
    }
  }
  return best;
}

std::vector<Unit> SplitIntoUnits(std::u16string_view reading) {
  std::vector<Unit> units;
  std::size_t i = 0;
  while (i < reading.size()) {
    const std::u16string_view rest = reading.substr(i);
    // The symbol words go first: ひ゛っくり must not be read as the kana び, っ, く, り.
    if (const Spelling* mark = LongestMatch(rest, kMarkSpellings)) {
      units.push_back({mark->romaji, false, false});
      i += mark->kana.size();
    } else if (const Spelling* kana = LongestMatch(rest, kKanaSpellings)) {
      units.push_back({kana->romaji, true, false});
      i += kana->kana.size();
    } else if (rest.front() == kSmallTsu) {
      units.push_back({{}, false, true});
      ++i;
    } else {
      units.push_back({rest.substr(0, 1), false, false});
      ++i;
    }
  }
  return units;
}

}  // namespace

std::u16string ReadingToRomaji(std::u16string_view reading) {
  const std::vector<Unit> units = SplitIntoUnits(reading);
  std::u16string romaji;
  for (std::size_t k = 0; k < units.size(); ++k) {
    if (!units[k].isSmallTsu) {
      romaji += units[k].romaji;
    } else if (k + 1 < units.size() && units[k + 1].isKana) {
      romaji += units[k + 1].romaji.front();
    } else {
      romaji += u"ltu";
    }
  }
  return romaji;
}

}  // namespace pelko
