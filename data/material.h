// The practice material: words and sentences with their readings and romaji.
#pragma once

#include <array>
#include <string>

namespace pelko {

struct MaterialRow {
  std::u16string displayText;  // shown on the display line, never typed
  std::u16string reading;      // typed in kana input; empty where kana input never asks
  std::u16string romaji;       // typed in romaji input, one ASCII character per keystroke
};

inline constexpr int kMaterialRowCount = 580;

// Rows 1..580 are addressed by number; index 0 is unused so that the numbers stay as they are.
using MaterialTable = std::array<MaterialRow, kMaterialRowCount + 1>;

// The material in its stored form, before any romaji spelling switch has been applied.
MaterialTable LoadMaterial();

}  // namespace pelko
