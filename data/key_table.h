// data/, the core's bottom layer: key table, material, modes, spellings, key codes, texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace pelko {

// One keystroke the trainer can ask for on a JIS keyboard. Row numbers are part of the
// interface: other code addresses rows 0 (Enter), 20/26 (start keys), 2/5 (end keys) and so on.
struct KeyRow {
  std::u16string_view kana;
  std::u16string_view positionCode;
  std::u16string_view typedChar;
  std::u16string_view keyLabel;
  std::int16_t keyCode;
};

inline constexpr int kKeyRowCount = 96;

const std::array<KeyRow, kKeyRowCount>& KeyTable();

// The row whose kana (rows 1..63) or typed character (rows 1..95) equals c; when two rows
// match, the last one wins ("E" gives 64, "\" gives the yen key's 62). -1 when none matches.
int LookupKanaRow(char16_t c);
int LookupRomajiRow(char16_t c);

// The character that key `keyCode` types in romaji input, with Shift held or not; '\0' when
// the key table has none for it.
char16_t TypedCharOf(int keyCode, bool shift);

// The keys that start and end a run, by their fixed rows: は and お in kana input, S and E in
// romaji input.
constexpr int StartKeyRow(bool kanaInput) {
  return kanaInput ? 26 : 20;
}
constexpr int EndKeyRow(bool kanaInput) {
  return kanaInput ? 5 : 2;
}

enum class Hand : std::uint8_t { None, Left, Right };
enum class Finger : std::uint8_t { None, Little, Ring, Middle, Index, Thumb };

// A row's position code read out. The code is "s" first for Shift, then the hand (l, r), the
// finger (k little, y ring, n middle, h index) and the key's slot in the guide as a hex digit;
// the thumb's code starts with "o" and says no more. Row 0, Enter, has no code.
struct KeyPlace {
  bool shift = false;
  Hand hand = Hand::None;
  Finger finger = Finger::None;
  int slot = 0;
};
KeyPlace PlaceOf(const KeyRow& row);
// The place of key table row `row`, read out in advance.
const KeyPlace& PlaceOfRow(int row);

}  // namespace pelko
