// The spelling groups' captions and the rewriting of romaji between their spellings.
#include "data/romaji_variants.h"

#include <string_view>

namespace pelko {

namespace {

struct SpellingGroup {
  std::u16string_view head;
  std::u16string_view storedForms;
  std::u16string_view variantForms;
  std::u16string_view tail;
  std::u16string_view storedUnit;  // the letters written for the group in the stored spelling
  std::u16string_view variantUnit;
};

constexpr std::array<SpellingGroup, kSpellingGroupCount> kGroups{{
    {u"「しゃ、しゅ、しぇ、しょ」を ", u"sha, shu, she, sho", u"sya, syu, sye, syo", u" に変更(&A)",
     u"sh", u"sy"},
    {u"「じ」を ", u"ji", u"zi", u" に変更(&B)", u"ji", u"zi"},
    {u"「ちゃ、ちゅ、ちぇ、ちょ」を ", u"cha, chu, che, cho", u"tya, tyu, tye, tyo", u" に変更(&C)",
     u"ch", u"ty"},
    {u"「ふ」を ", u"fu", u"hu", u" に変更(&D)", u"fu", u"hu"},
    {u"小さい「ぁ、ぃ、ぅ、ぇ、ぉ、っ」を ", u"la, li, lu, le, lo, ltu", u"xa, xi, xu, xe, xo, xtu",
     u" に変更(&E)", u"l", u"x"},
}};

constexpr int kFuGroup = 3;

// The "hu" of "shu", "chu" and "dhu" belongs to another kana and keeps its h whichever way ふ
// is spelled. The letter f is not among these, so the "ffu" of a doubled ふ does change.
constexpr std::u16string_view kFuGuard = u"sctwqgd";

void ReplacePairs(std::u16string& s, std::u16string_view from, std::u16string_view to,
                  bool guarded) {
  // The length is taken once and each window starts on the second letter just written. No
  // replacement creates a new match, so one pass leaves nothing to do.
  const std::size_t n = s.size();
  for (std::size_t k = 0; k + 1 < n; ++k) {
    if (s[k] != from[0] || s[k + 1] != from[1]) {
      continue;
    }
    if (guarded && k > 0 && kFuGuard.find(s[k - 1]) != std::u16string_view::npos) {
      continue;
    }
    s[k] = to[0];
    s[k + 1] = to[1];
  }
}

void ReplaceLetters(std::u16string& s, char16_t from, char16_t to) {
  for (char16_t& c : s) {
    if (c == from) {
      c = to;
    }
  }
}

void RewriteRow(std::u16string& romaji, int index, bool variantOn) {
  const SpellingGroup& g = kGroups[index];
  const std::u16string_view from = variantOn ? g.storedUnit : g.variantUnit;
  const std::u16string_view to = variantOn ? g.variantUnit : g.storedUnit;
  if (from.size() == 1) {
    ReplaceLetters(romaji, from[0], to[0]);
    return;
  }
  ReplacePairs(romaji, from, to, index == kFuGroup);
}

}  // namespace

std::u16string SpellingSwitchCaption(int index, bool variantOn) {
  const SpellingGroup& g = kGroups[index];
  std::u16string caption(g.head);
  caption += variantOn ? g.variantForms : g.storedForms;
  caption += u" から ";
  caption += variantOn ? g.storedForms : g.variantForms;
  caption += g.tail;
  return caption;
}

void RewriteRomaji(MaterialTable& m, int index, bool variantOn) {
  // English words (201..300), numbers and symbols (532..560) and English sentences (561..580)
  // are typed as written and keep their letters.
  for (int row = 1; row <= 200; ++row) {
    RewriteRow(m[row].romaji, index, variantOn);
  }
  for (int row = 301; row <= 531; ++row) {
    RewriteRow(m[row].romaji, index, variantOn);
  }
}

}  // namespace pelko
