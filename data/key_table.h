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

}  // namespace pelko
