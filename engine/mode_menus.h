// The menus that choose what to practise: input method, romaji spellings and practice mode.
#pragma once

namespace pelko {

struct TrainerCore;

// Brings every caption and state that depends on the input method up to date.
void ApplyInputMethod(TrainerCore& t);
void ToggleInputMethod(TrainerCore& t);

// The Click of mode button `index`, whose selection the window system has already moved.
void ChooseMode(TrainerCore& t, int index);
void ChooseModeFromMenu(TrainerCore& t, int index);

// Brings switch `which` (0..4), or all of them in order (kSpellingGroupCount), into the menu
// captions and the material's romaji.
void ApplyRomajiVariants(TrainerCore& t, int which);
void ToggleSpellingSwitch(TrainerCore& t, int index);
// Takes effect from the next question: the one being typed keeps its way of judging.
void ToggleAnySpelling(TrainerCore& t);

}  // namespace pelko
