// Every romaji spelling an input method turns into a kana reading, and following a learner
// through them.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelko {

// One way of reading the letters typed so far.
struct SpellingThread {
  enum class Kind : std::uint8_t {
    // Through the input method's table: `position` kana of the reading written, `node` the
    // letters typed or carried over that are not kana yet.
    Table,
    // Through the question's own romaji, as the strict judge takes it: `position` letters of it
    // matched; `afterN` when the last of them was an n, so a second n may be left out.
    Own,
  };
  Kind kind = Kind::Table;
  bool afterN = false;
  std::uint16_t position = 0;
  std::int16_t node = 0;

  bool operator==(const SpellingThread&) const = default;
};

// Where a learner stands: every reading of the letters typed so far that can still end in the
// question's reading.
struct SpellingCursor {
  std::vector<SpellingThread> threads;
};

// A place where the table and the question's own romaji meet. A table thread with nothing
// pending at `kana` goes on as the romaji from `letters`; the romaji at `letters` goes on as
// the table at `tableKana` with `tableNode` pending. That is the same place, except after a
// consonant the romaji doubles for a っ the table would not double it for ("ejzi"): there the
// table has read the consonant and still waits for it to be doubled.
struct SpellingJoin {
  std::uint16_t kana = 0;
  std::uint16_t letters = 0;
  std::uint16_t tableKana = 0;
  std::int16_t tableNode = 0;

  auto operator<=>(const SpellingJoin&) const = default;
};

struct SpellingPlan {
  // Voiced kana as base kana + ゛ or ゜; ！ and ？ where the romaji types the mark.
  std::u16string reading;
  std::u16string romaji;
  std::vector<SpellingJoin> joins;
  // Whether a table thread can still end in the reading, by kana written and node; filled as
  // the learner goes (-1 not known yet).
  std::vector<std::int8_t> viable;
};

// The spellings of a kana reading (voiced kana as base kana + ゛ or ゜) that the input method
// takes, and its romaji, the spelling the question proposes. Nothing when the reading is
// empty or `romaji` does not spell it (read through the table, any consonant standing for a
// doubled っ).
std::optional<SpellingPlan> PlanSpellings(std::u16string_view reading, std::u16string_view romaji);

// Where a learner stands before the first letter.
SpellingCursor StartSpelling(SpellingPlan& plan);

// Takes letter `c` when some spelling of the rest of the reading continues with it; false
// leaves the cursor as it was.
bool AdvanceSpelling(SpellingPlan& plan, SpellingCursor& cursor, char16_t c);

// True when Enter would turn the letters typed into the whole reading (a single n for a last
// ん is written as the input method writes it on Enter).
bool SpellingComplete(SpellingPlan& plan, const SpellingCursor& cursor);

// Appends what is left to type from the cursor: the question's own romaji where the letters
// typed meet it, and before that the shortest spelling the table takes that leads there.
void AppendRemainder(SpellingPlan& plan, const SpellingCursor& cursor, std::u16string& out);

}  // namespace pelko
