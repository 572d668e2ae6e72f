// The core's texts: UTF-16 conversion and decimal digits.
#pragma once

#include <string>
#include <string_view>

namespace pelko {

// Core texts are UTF-16, one unit per character: every text of the program lies in the
// Basic Multilingual Plane. Sources and the compiled-in data are UTF-8.
std::u16string Utf8ToU16(std::string_view utf8);
std::string U16ToUtf8(std::u16string_view text);

// Decimal digits of a whole number, as the program shows scores and counts.
std::u16string ToU16(long long value);

}  // namespace pelko
