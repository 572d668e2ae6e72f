// The input-method, spelling and mode menus and the mode buttons.
#include "engine/mode_menus.h"

#include <cstdint>

#include "data/modes.h"
#include "data/romaji_variants.h"
#include "engine/name_registration.h"
#include "engine/trainer_state.h"

namespace pelko {

namespace {

void UncheckOtherModeItems(TrainerCore& t) {
  for (int i = 0; i < kModeCount; ++i) {
    if (i != t.state.choices.modeIndex) {
      t.window.smMode[i].checked = false;
    }
  }
}

}  // namespace

void ApplyInputMethod(TrainerCore& t) {
  MainWindowModel& w = t.window;
  const bool kana = t.state.choices.kanaInput;
  w.lblDisp.foreColor = colors::kGrey;
  w.smRK.caption = kana ? u"ローマ字入力に変更(&I)" : u"かな入力に変更(&I)";
  w.lblDisp.caption = kana ? u"かなPelvo" : u"ローマ字Pelvo";
  for (int i = 0; i < kModeCount; ++i) {
    w.optMode[i].caption = ModeCaption(kana, i);
  }
  w.smHenko.enabled = !kana;
  w.smAnySpelling.enabled = !kana;
  w.smAnySpelling.checked = t.state.choices.anySpelling;
  for (int i = 0; i < kModeCount; ++i) {
    w.smMode[i].caption = w.optMode[i].caption;
    w.smMode[i].caption += ModeAccessKey(i);
  }
  UpdateTitleBar(t);
}

void ClickSmRK(TrainerCore& t) {
  t.state.choices.kanaInput = !t.state.choices.kanaInput;
  ApplyInputMethod(t);
}

void ClickOptMode(TrainerCore& t, int index) {
  t.state.choices.modeIndex = static_cast<std::uint8_t>(index);
  t.window.smMode[index].checked = true;
  UncheckOtherModeItems(t);
}

void ClickSmMode(TrainerCore& t, int index) {
  t.state.choices.modeIndex = static_cast<std::uint8_t>(index);
  // Selecting an option button deselects its siblings and raises its Click, as the window
  // system does for a selection made by the program.
  SelectModeButton(t.window, index);
  ClickOptMode(t, index);
  UncheckOtherModeItems(t);
}

void ApplyRomajiVariants(TrainerCore& t, int which) {
  const bool all = which == kSpellingGroupCount;
  const int first = all ? 0 : which;
  const int last = all ? kSpellingGroupCount - 1 : which;
  for (int i = first; i <= last; ++i) {
    const bool on = t.state.choices.spellingSwitches[i];
    t.window.ssmHenko[i].caption = HenkoCaption(i, on);
    RewriteRomaji(t.state.material, i, on);
  }
}

void ClickSmAnySpelling(TrainerCore& t) {
  t.state.choices.anySpelling = !t.state.choices.anySpelling;
  t.window.smAnySpelling.checked = t.state.choices.anySpelling;
}

void ClickSsmHenko(TrainerCore& t, int index) {
  t.state.choices.spellingSwitches[index] = !t.state.choices.spellingSwitches[index];
  ApplyRomajiVariants(t, index);
}

}  // namespace pelko
