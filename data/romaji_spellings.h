// Every standard romaji spelling of a kana reading, and following a learner through them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelko {

// One way of typing a piece of the reading.
struct SpellingChoice {
  std::u16string text;
  // A small っ typed by doubling: the letter the next piece must start with.
  char16_t lead = u'\0';
  // A single n for ん: the next piece must start with a consonant other than n and y.
  bool beforeConsonant = false;
};

// A piece of the reading typed as a whole: a syllable, a small っ or a mark.
struct SpellingPiece {
  std::vector<SpellingChoice> choices;
  std::size_t proposed = 0;  // the choice the status line offers before the piece is begun
  bool kana = false;
};

struct SpellingPlan {
  std::vector<SpellingPiece> pieces;
};

// Where a learner stands: the piece being typed and the letters of it typed so far.
struct SpellingCursor {
  std::size_t piece = 0;
  std::u16string typed;
};

// The pieces of a kana reading (voiced kana as base kana + ゛ or ゜), each proposed as `romaji`
// spells it. Nothing when the reading holds a character no spelling covers, or `romaji` is not
// one of its spellings.
std::optional<SpellingPlan> PlanSpellings(std::u16string_view reading, std::u16string_view romaji);

// Takes letter `c` when some spelling of the rest of the reading continues with it; false
// leaves the cursor as it was.
bool AdvanceSpelling(const SpellingPlan& plan, SpellingCursor& cursor, char16_t c);

// Appends what is left to type from the cursor: the current piece in the spelling begun,
// every later piece as proposed (or as a doubled っ before it requires).
void AppendRemainder(const SpellingPlan& plan, const SpellingCursor& cursor, std::u16string& out);

}  // namespace pelko
