// The name box and the title bar: registering the learner's name.
#pragma once

#include <string>

namespace pelko {

struct TrainerCore;

// The Click of the name command: the name box opens over the display line, its whole text
// selected so that typing replaces it.
void OpenNameBox(TrainerCore& t);

// Enter in the name box, with the text it holds: registers the name, or refuses a double
// quote, which the settings file could not store.
void ConfirmName(TrainerCore& t, const std::u16string& text);

// Without spaces, ordinary or ideographic, at either end.
std::u16string TrimName(const std::u16string& text);

// Name, grade and best test score of this session, and the input method's word.
void UpdateTitleBar(TrainerCore& t);

}  // namespace pelko
