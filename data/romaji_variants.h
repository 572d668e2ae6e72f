// The romaji spelling groups a learner may switch, and the rewriting of the material's romaji.
#pragma once

#include <array>
#include <string>

#include "data/material.h"

namespace pelko {

// One switch per spelling group, 0..4: sha/sya, ji/zi, cha/tya, fu/hu, la/xa. False keeps the
// stored spelling of the material, true practises the variant.
inline constexpr int kSpellingGroupCount = 5;
using SpellingSwitches = std::array<bool, kSpellingGroupCount>;

// The menu caption of switch `index`: it names the change that the next click will make.
std::u16string SpellingSwitchCaption(int index, bool variantOn);

// Rewrites the romaji of the Japanese rows (1..200, then 301..531) into the spelling that
// switch `index` now asks for. Each group converts back exactly, so two flips of one switch
// restore the column.
void RewriteRomaji(MaterialTable& m, int index, bool variantOn);

}  // namespace pelko
