// The input-method, spelling and mode menus and the mode buttons.
#include "engine/mode_menus.h"

#include <cstdint>

#include "data/modes.h"
#include "data/romaji_variants.h"
#include "engine/name_registration.h"
#include "engine/trainer_state.h"

namespace pelko {

namespace {

// Clears the check mark of every mode item except the one at choices.modeIndex, so the caller must
// store the new index first.
void UncheckOtherModeItems(TrainerCore& t) {
  for (int i = 0; i < kModeCount; ++i) {
    if (i != t.state.choices.modeIndex) {
      t.window.modeItems[i].checked = false;
    }
  }
}

}  // namespace

void ApplyInputMethod(TrainerCore& t) {
  MainWindowModel& w = t.window;
  const bool kana = t.state.choices.kanaInput;
  w.displayLine.foreColor = colors::kGrey;
  w.inputMethodItem.caption = kana ? u"ローマ字入力に変更(&I)" : u"かな入力に変更(&I)";
  w.displayLine.caption = kana ? u"かなPelvo" : u"ローマ字Pelvo";
  for (int i = 0; i < kModeCount; ++i) {
    w.modeButtons[i].caption = ModeCaption(kana, i);
  }
  // Romaji spellings only matter in romaji input, so the spelling menu and its any-spelling item
  // are greyed out in kana input.
  w.spellingMenu.enabled = !kana;
  w.smAnySpelling.enabled = !kana;
  w.smAnySpelling.checked = t.state.choices.anySpelling;
  for (int i = 0; i < kModeCount; ++i) {
    // Each item copies the button caption set in the loop above, so that loop must run first; the
    // item then gets its access key appended.
    w.modeItems[i].caption = w.modeButtons[i].caption;
    w.modeItems[i].caption += ModeAccessKey(i);
  }
  // The title bar includes the input method's word, so it is rebuilt after each change of input
  // method.
  UpdateTitleBar(t);
}

void ToggleInputMethod(TrainerCore& t) {
  t.state.choices.kanaInput = !t.state.choices.kanaInput;
  ApplyInputMethod(t);
}

void ChooseMode(TrainerCore& t, int index) {
  t.state.choices.modeIndex = static_cast<std::uint8_t>(index);
  t.window.modeItems[index].checked = true;
  UncheckOtherModeItems(t);
}

void ChooseModeFromMenu(TrainerCore& t, int index) {
  // The index is stored before the button is selected, because selecting it raises the button's
  // Click, which reads the mode index.
  t.state.choices.modeIndex = static_cast<std::uint8_t>(index);
  // Selecting an option button deselects its siblings and raises its Click, as the window
  // system does for a selection made by the program.
  SelectModeButton(t.window, index);
  ChooseMode(t, index);
  UncheckOtherModeItems(t);
}

void ApplyRomajiVariants(TrainerCore& t, int which) {
  // A value of `which` equal to kSpellingGroupCount means every group: for example, `which` 2
  // covers only 2..2, while kSpellingGroupCount covers 0..kSpellingGroupCount − 1.
  const bool all = which == kSpellingGroupCount;
  const int first = all ? 0 : which;
  const int last = all ? kSpellingGroupCount - 1 : which;
  for (int i = first; i <= last; ++i) {
    const bool on = t.state.choices.spellingSwitches[i];
    t.window.spellingItems[i].caption = SpellingSwitchCaption(i, on);
    RewriteRomaji(t.state.material, i, on);
  }
}

void ToggleAnySpelling(TrainerCore& t) {
  t.state.choices.anySpelling = !t.state.choices.anySpelling;
  t.window.smAnySpelling.checked = t.state.choices.anySpelling;
}

void ToggleSpellingSwitch(TrainerCore& t, int index) {
  // Only the flipped group is reapplied; the other groups' captions and romaji are left unchanged.
  t.state.choices.spellingSwitches[index] = !t.state.choices.spellingSwitches[index];
  ApplyRomajiVariants(t, index);
}

}  // namespace pelko
