#pragma once

#include <string_view>

namespace pelko {

class Trainer;

// The caption of practice mode `index` (0..5) in kana or romaji input.
std::u16string_view ModeCaption(bool kanaInput, int index);

// Brings every caption and state that depends on the input method up to date.
void ApplyInputMethod(Trainer& t);

void ClickSmRK(Trainer& t);
void ClickOptMode(Trainer& t, int index);
void ClickSmMode(Trainer& t, int index);
void UncheckOtherModeItems(Trainer& t);

}  // namespace pelko
