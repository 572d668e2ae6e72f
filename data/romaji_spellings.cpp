// The spellings the common Japanese input methods accept, and the cursor that follows them.
#include "data/romaji_spellings.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace pelko {

namespace {

struct SpellingEntry {
  std::u16string_view kana;
  std::u16string_view spellings;  // separated by spaces
};

// Voiced kana keep their separate mark, as in the readings. A syllable ending in a small kana
// may also be typed as its two parts (kilya, hula), so those forms are not listed.
constexpr auto kKanaSpellings = std::to_array<SpellingEntry>({
    {u"あ", u"a"},
    {u"い", u"i yi"},
    {u"う", u"u wu whu"},
    {u"え", u"e"},
    {u"お", u"o"},
    {u"か", u"ka ca"},
    {u"き", u"ki"},
    {u"く", u"ku cu qu"},
    {u"け", u"ke"},
    {u"こ", u"ko co"},
    {u"さ", u"sa"},
    {u"し", u"si shi ci"},
    {u"す", u"su"},
    {u"せ", u"se ce"},
    {u"そ", u"so"},
    {u"た", u"ta"},
    {u"ち", u"ti chi"},
    {u"つ", u"tu tsu"},
    {u"て", u"te"},
    {u"と", u"to"},
    {u"な", u"na"},
    {u"に", u"ni"},
    {u"ぬ", u"nu"},
    {u"ね", u"ne"},
    {u"の", u"no"},
    {u"は", u"ha"},
    {u"ひ", u"hi"},
    {u"ふ", u"fu hu"},
    {u"へ", u"he"},
    {u"ほ", u"ho"},
    {u"ま", u"ma"},
    {u"み", u"mi"},
    {u"む", u"mu"},
    {u"め", u"me"},
    {u"も", u"mo"},
    {u"や", u"ya"},
    {u"ゆ", u"yu"},
    {u"よ", u"yo"},
    {u"ら", u"ra"},
    {u"り", u"ri"},
    {u"る", u"ru"},
    {u"れ", u"re"},
    {u"ろ", u"ro"},
    {u"わ", u"wa"},
    {u"を", u"wo"},
    {u"ん", u"nn n' xn"},
    {u"か゛", u"ga"},
    {u"き゛", u"gi"},
    {u"く゛", u"gu"},
    {u"け゛", u"ge"},
    {u"こ゛", u"go"},
    {u"さ゛", u"za"},
    {u"し゛", u"ji zi"},
    {u"す゛", u"zu"},
    {u"せ゛", u"ze"},
    {u"そ゛", u"zo"},
    {u"た゛", u"da"},
    {u"ち゛", u"di"},
    {u"つ゛", u"du dzu"},
    {u"て゛", u"de"},
    {u"と゛", u"do"},
    {u"は゛", u"ba"},
    {u"ひ゛", u"bi"},
    {u"ふ゛", u"bu"},
    {u"へ゛", u"be"},
    {u"ほ゛", u"bo"},
    {u"は゜", u"pa"},
    {u"ひ゜", u"pi"},
    {u"ふ゜", u"pu"},
    {u"へ゜", u"pe"},
    {u"ほ゜", u"po"},
    {u"う゛", u"vu"},
    {u"ぁ", u"la xa"},
    {u"ぃ", u"li xi lyi xyi"},
    {u"ぅ", u"lu xu"},
    {u"ぇ", u"le xe lye xye"},
    {u"ぉ", u"lo xo"},
    {u"ゃ", u"lya xya"},
    {u"ゅ", u"lyu xyu"},
    {u"ょ", u"lyo xyo"},
    {u"っ", u"ltu xtu ltsu xtsu"},

    {u"きゃ", u"kya"},
    {u"きぃ", u"kyi"},
    {u"きゅ", u"kyu"},
    {u"きぇ", u"kye"},
    {u"きょ", u"kyo"},
    {u"き゛ゃ", u"gya"},
    {u"き゛ぃ", u"gyi"},
    {u"き゛ゅ", u"gyu"},
    {u"き゛ぇ", u"gye"},
    {u"き゛ょ", u"gyo"},
    {u"しゃ", u"sha sya"},
    {u"しぃ", u"syi"},
    {u"しゅ", u"shu syu"},
    {u"しぇ", u"she sye"},
    {u"しょ", u"sho syo"},
    {u"し゛ゃ", u"ja jya zya"},
    {u"し゛ぃ", u"jyi zyi"},
    {u"し゛ゅ", u"ju jyu zyu"},
    {u"し゛ぇ", u"je jye zye"},
    {u"し゛ょ", u"jo jyo zyo"},
    {u"ちゃ", u"cha tya cya"},
    {u"ちぃ", u"tyi cyi"},
    {u"ちゅ", u"chu tyu cyu"},
    {u"ちぇ", u"che tye cye"},
    {u"ちょ", u"cho tyo cyo"},
    {u"ち゛ゃ", u"dya"},
    {u"ち゛ぃ", u"dyi"},
    {u"ち゛ゅ", u"dyu"},
    {u"ち゛ぇ", u"dye"},
    {u"ち゛ょ", u"dyo"},
    {u"にゃ", u"nya"},
    {u"にぃ", u"nyi"},
    {u"にゅ", u"nyu"},
    {u"にぇ", u"nye"},
    {u"にょ", u"nyo"},
    {u"ひゃ", u"hya"},
    {u"ひぃ", u"hyi"},
    {u"ひゅ", u"hyu"},
    {u"ひぇ", u"hye"},
    {u"ひょ", u"hyo"},
    {u"ひ゛ゃ", u"bya"},
    {u"ひ゛ぃ", u"byi"},
    {u"ひ゛ゅ", u"byu"},
    {u"ひ゛ぇ", u"bye"},
    {u"ひ゛ょ", u"byo"},
    {u"ひ゜ゃ", u"pya"},
    {u"ひ゜ぃ", u"pyi"},
    {u"ひ゜ゅ", u"pyu"},
    {u"ひ゜ぇ", u"pye"},
    {u"ひ゜ょ", u"pyo"},
    {u"みゃ", u"mya"},
    {u"みぃ", u"myi"},
    {u"みゅ", u"myu"},
    {u"みぇ", u"mye"},
    {u"みょ", u"myo"},
    {u"りゃ", u"rya"},
    {u"りぃ", u"ryi"},
    {u"りゅ", u"ryu"},
    {u"りぇ", u"rye"},
    {u"りょ", u"ryo"},
    {u"てゃ", u"tha"},
    {u"てぃ", u"thi"},
    {u"てゅ", u"thu"},
    {u"てぇ", u"the"},
    {u"てょ", u"tho"},
    {u"て゛ゃ", u"dha"},
    {u"て゛ぃ", u"dhi"},
    {u"て゛ゅ", u"dhu"},
    {u"て゛ぇ", u"dhe"},
    {u"て゛ょ", u"dho"},
    {u"とぁ", u"twa"},
    {u"とぃ", u"twi"},
    {u"とぅ", u"twu"},
    {u"とぇ", u"twe"},
    {u"とぉ", u"two"},
    {u"と゛ぁ", u"dwa"},
    {u"と゛ぃ", u"dwi"},
    {u"と゛ぅ", u"dwu"},
    {u"と゛ぇ", u"dwe"},
    {u"と゛ぉ", u"dwo"},
    {u"つぁ", u"tsa"},
    {u"つぃ", u"tsi"},
    {u"つぇ", u"tse"},
    {u"つぉ", u"tso"},
    {u"ふぁ", u"fa fwa"},
    {u"ふぃ", u"fi fwi fyi"},
    {u"ふぅ", u"fwu"},
    {u"ふぇ", u"fe fwe fye"},
    {u"ふぉ", u"fo fwo"},
    {u"ふゃ", u"fya"},
    {u"ふゅ", u"fyu"},
    {u"ふょ", u"fyo"},
    {u"うぁ", u"wha"},
    {u"うぃ", u"wi whi"},
    {u"うぇ", u"we whe"},
    {u"うぉ", u"who"},
    {u"いぇ", u"ye"},
    {u"う゛ぁ", u"va"},
    {u"う゛ぃ", u"vi vyi"},
    {u"う゛ぇ", u"ve vye"},
    {u"う゛ぉ", u"vo"},
    {u"う゛ゃ", u"vya"},
    {u"う゛ゅ", u"vyu"},
    {u"う゛ょ", u"vyo"},
    {u"くぁ", u"qa kwa qwa"},
    {u"くぃ", u"qi qwi qyi"},
    {u"くぅ", u"qwu"},
    {u"くぇ", u"qe qwe qye"},
    {u"くぉ", u"qo qwo"},
    {u"く゛ぁ", u"gwa"},
});

// Marks, and the words that stand for the symbols ！ and ？, which the user types as the
// symbol itself. They are read first, so that ひ゛っくり is never taken for び, っ, く, り.
constexpr auto kMarkSpellings = std::to_array<SpellingEntry>({
    {u"ひ゛っくり", u"!"},
    {u"はてな", u"?"},
    {u"ー", u"-"},
    {u"、", u","},
    {u"。", u"."},
    {u"「", u"["},
    {u"」", u"]"},
    {u"・", u"/"},
});

constexpr std::u16string_view kSmallTsu = u"っ";
constexpr std::u16string_view kN = u"ん";
constexpr std::u16string_view kSmallKana = u"ぁぃぅぇぉゃゅょ";
// A small っ is never typed by doubling one of these: doubled, they spell other kana.
constexpr std::u16string_view kNotDoubled = u"aiueon";
// A single n before these would be read together with them as another kana.
constexpr std::u16string_view kNotAfterSingleN = u"aiueony";

const SpellingEntry* LongestMatch(std::u16string_view rest, std::span<const SpellingEntry> table) {
  const SpellingEntry* best = nullptr;
  for (const SpellingEntry& e : table) {
    if (rest.starts_with(e.kana) && (best == nullptr || e.kana.size() > best->kana.size())) {
      best = &e;
    }
  }
  return best;
}

const SpellingEntry* Find(std::u16string_view kana) {
  for (const SpellingEntry& e : kKanaSpellings) {
    if (e.kana == kana) {
      return &e;
    }
  }
  return nullptr;
}

void AddSpellings(std::u16string_view list, std::vector<SpellingChoice>& out) {
  while (!list.empty()) {
    const std::size_t space = list.find(u' ');
    out.push_back({.text = std::u16string(list.substr(0, space))});
    list.remove_prefix(space == std::u16string_view::npos ? list.size() : space + 1);
  }
}

std::vector<SpellingChoice> KanaChoices(const SpellingEntry& entry) {
  std::vector<SpellingChoice> choices;
  AddSpellings(entry.spellings, choices);
  const std::u16string_view kana = entry.kana;
  if (kana.size() < 2 || kSmallKana.find(kana.back()) == std::u16string_view::npos) {
    return choices;
  }
  const SpellingEntry* head = Find(kana.substr(0, kana.size() - 1));
  const SpellingEntry* small = Find(kana.substr(kana.size() - 1));
  if (head == nullptr || small == nullptr) {
    return choices;
  }
  std::vector<SpellingChoice> heads;
  std::vector<SpellingChoice> smalls;
  AddSpellings(head->spellings, heads);
  AddSpellings(small->spellings, smalls);
  for (const SpellingChoice& h : heads) {
    for (const SpellingChoice& s : smalls) {
      choices.push_back({.text = h.text + s.text});
    }
  }
  return choices;
}

bool StartsWith(const SpellingChoice& choice, std::u16string_view prefix) {
  return std::u16string_view(choice.text).starts_with(prefix);
}

void AddDoubling(SpellingPiece& piece, char16_t letter, char16_t lead) {
  for (const SpellingChoice& have : piece.choices) {
    if (have.lead == lead && have.text.front() == letter) {
      return;
    }
  }
  piece.choices.push_back({.text = std::u16string(1, letter), .lead = lead});
}

// The doubled consonants and the single n depend on the piece that follows.
void AddContextChoices(SpellingPlan& plan, const std::vector<std::u16string_view>& kana) {
  for (std::size_t k = 0; k + 1 < plan.pieces.size(); ++k) {
    const SpellingPiece& next = plan.pieces[k + 1];
    if (!next.kana) {
      continue;
    }
    SpellingPiece& piece = plan.pieces[k];
    if (kana[k] == kN) {
      piece.choices.push_back({.text = u"n", .beforeConsonant = true});
      continue;
    }
    if (kana[k] != kSmallTsu) {
      continue;
    }
    for (const SpellingChoice& c : next.choices) {
      const char16_t first = c.text.front();
      const bool letter = first >= u'a' && first <= u'z';
      if (!letter || kNotDoubled.find(first) != std::u16string_view::npos) {
        continue;
      }
      AddDoubling(piece, first, first);
      // Hepburn writes っち as "tchi".
      if (std::u16string_view(c.text).starts_with(u"ch")) {
        AddDoubling(piece, u't', u'c');
      }
    }
  }
}

bool Allows(const SpellingChoice& choice, const SpellingChoice& next) {
  if (choice.lead != u'\0') {
    return next.text.front() == choice.lead;
  }
  if (choice.beforeConsonant) {
    return kNotAfterSingleN.find(next.text.front()) == std::u16string_view::npos;
  }
  return true;
}

// Finds for every piece from `k` on the choice that `romaji` spells, trying the listed
// spellings first so that a stored "nn" is never read as a single n before "na".
// `strict` false reads a doubled consonant without looking at what follows it.
bool Align(SpellingPlan& plan, std::size_t k, std::u16string_view romaji,
           const SpellingChoice* previous, bool strict) {
  if (k == plan.pieces.size()) {
    // The last piece is never a doubled consonant or a single n: neither is offered there.
    return romaji.empty();
  }
  SpellingPiece& piece = plan.pieces[k];
  for (std::size_t i = 0; i < piece.choices.size(); ++i) {
    const SpellingChoice& c = piece.choices[i];
    if ((strict && previous != nullptr && !Allows(*previous, c)) || !romaji.starts_with(c.text)) {
      continue;
    }
    piece.proposed = i;
    if (Align(plan, k + 1, romaji.substr(c.text.size()), &c, strict)) {
      return true;
    }
  }
  return false;
}

// The ji/zi switch rewrites "ejji" as "ejzi": a っ doubled for one spelling of the next kana
// and that kana in another. The っ is then proposed doubled for the spelling that follows.
void MendProposals(SpellingPlan& plan) {
  for (std::size_t k = 0; k + 1 < plan.pieces.size(); ++k) {
    SpellingPiece& piece = plan.pieces[k];
    const SpellingPiece& next = plan.pieces[k + 1];
    const SpellingChoice& following = next.choices[next.proposed];
    if (Allows(piece.choices[piece.proposed], following)) {
      continue;
    }
    piece.proposed = 0;
    for (std::size_t i = 0; i < piece.choices.size(); ++i) {
      const SpellingChoice& c = piece.choices[i];
      if (c.lead == following.text.front() && c.text.front() == c.lead) {
        piece.proposed = i;
      }
    }
  }
}

// The choice shown for a piece not yet begun: its proposal unless the piece before demands
// another first letter.
const SpellingChoice& ShownChoice(const SpellingPiece& piece, char16_t lead) {
  const SpellingChoice& proposed = piece.choices[piece.proposed];
  if (lead == u'\0' || proposed.text.front() == lead) {
    return proposed;
  }
  for (const SpellingChoice& c : piece.choices) {
    if (c.text.front() == lead && !c.beforeConsonant) {
      return c;
    }
  }
  return proposed;
}

// The choice shown for the piece being typed: the proposal while the letters typed fit it,
// else a spelling they complete, else the first they begin.
const SpellingChoice& CurrentChoice(const SpellingPiece& piece, std::u16string_view typed) {
  const SpellingChoice& proposed = piece.choices[piece.proposed];
  if (StartsWith(proposed, typed)) {
    return proposed;
  }
  for (const SpellingChoice& c : piece.choices) {
    if (c.text == typed && !c.beforeConsonant) {
      return c;
    }
  }
  for (const SpellingChoice& c : piece.choices) {
    if (StartsWith(c, typed) && !c.beforeConsonant) {
      return c;
    }
  }
  return proposed;
}

}  // namespace

std::optional<SpellingPlan> PlanSpellings(std::u16string_view reading, std::u16string_view romaji) {
  SpellingPlan plan;
  std::vector<std::u16string_view> kana;
  while (!reading.empty()) {
    SpellingPiece piece;
    const SpellingEntry* entry = LongestMatch(reading, kMarkSpellings);
    if (entry != nullptr) {
      AddSpellings(entry->spellings, piece.choices);
    } else if ((entry = LongestMatch(reading, kKanaSpellings)) != nullptr) {
      piece.choices = KanaChoices(*entry);
      piece.kana = entry->kana != kSmallTsu;
    } else {
      return std::nullopt;
    }
    kana.push_back(entry->kana);
    reading.remove_prefix(entry->kana.size());
    plan.pieces.push_back(std::move(piece));
  }
  AddContextChoices(plan, kana);
  if (plan.pieces.empty()) {
    return std::nullopt;
  }
  if (!Align(plan, 0, romaji, nullptr, true)) {
    if (!Align(plan, 0, romaji, nullptr, false)) {
      return std::nullopt;
    }
    MendProposals(plan);
  }
  return plan;
}

bool AdvanceSpelling(const SpellingPlan& plan, SpellingCursor& cursor, char16_t c) {
  if (cursor.piece >= plan.pieces.size()) {
    return false;
  }
  const SpellingPiece& piece = plan.pieces[cursor.piece];
  cursor.typed.push_back(c);
  for (const SpellingChoice& choice : piece.choices) {
    if (StartsWith(choice, cursor.typed)) {
      return true;
    }
  }
  cursor.typed.pop_back();
  // A letter that continues no spelling of this piece may begin the next one, once the
  // letters typed spell this piece completely.
  if (cursor.piece + 1 == plan.pieces.size()) {
    return false;
  }
  const SpellingPiece& next = plan.pieces[cursor.piece + 1];
  for (const SpellingChoice& done : piece.choices) {
    if (done.text != cursor.typed) {
      continue;
    }
    for (const SpellingChoice& following : next.choices) {
      if (following.text.front() == c && Allows(done, following)) {
        ++cursor.piece;
        cursor.typed.assign(1, c);
        return true;
      }
    }
  }
  return false;
}

void AppendRemainder(const SpellingPlan& plan, const SpellingCursor& cursor, std::u16string& out) {
  if (cursor.piece >= plan.pieces.size()) {
    return;
  }
  const SpellingChoice* shown = &CurrentChoice(plan.pieces[cursor.piece], cursor.typed);
  out.append(shown->text, std::min(cursor.typed.size(), shown->text.size()));
  for (std::size_t k = cursor.piece + 1; k < plan.pieces.size(); ++k) {
    shown = &ShownChoice(plan.pieces[k], shown->lead);
    out += shown->text;
  }
}

}  // namespace pelko
