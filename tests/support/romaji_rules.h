// The romaji spelling rules: the test oracle for the material.
#pragma once

#include <string>
#include <string_view>

namespace pelko {

// The test oracle for the material: the romaji that romaji input types for a kana reading of the
// Japanese words and sentences (voiced kana written as base kana + ゛ or ゜, as struck on the kana
// keyboard). A character the rules do not cover is kept as it is, so a reading outside them never
// yields plain ASCII.
std::u16string ReadingToRomaji(std::u16string_view reading);

}  // namespace pelko
