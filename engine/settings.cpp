// The settings file applied to the trainer at start-up and written from it at exit.
#include "engine/settings.h"

#include <cstdint>
#include <optional>
#include <string>

#include "data/modes.h"
#include "engine/display_menu.h"
#include "engine/mode_menus.h"
#include "engine/trainer_state.h"
#include "records/preferences_file.h"

namespace pelko {

namespace {

// Applies a size switch the way both operations expect: they only ever scale by two or a
// half, so a saved "off" is applied by switching on and then off again.
void ApplySavedSize(TrainerCore& t, bool& flag, bool saved, void (*apply)(TrainerCore&)) {
  flag = saved;
  if (!flag) {
    flag = true;
    apply(t);
    flag = false;
  }
  apply(t);
}

void ApplyAnyFile(TrainerCore& t, const LoadedSettings& loaded) {
  const std::optional<bool> kana = AsBoolean(loaded.heldItems[3]);
  if (!kana) {
    return;
  }
  t.state.choices.kanaInput = *kana;
  for (int i = 0; i < kSpellingGroupCount; ++i) {
    const std::optional<bool> on = AsBoolean(loaded.heldItems[4 + i]);
    if (!on) {
      return;
    }
    t.state.choices.spellingSwitches[i] = *on;
  }
  const std::optional<HeldItem>& name = loaded.heldItems[9];
  // The name is stored between quotes without escaping; one holding a quote would damage
  // the file at the next write.
  if (name && name->text.find(u'"') != std::u16string::npos) {
    return;
  }
  t.state.choices.registeredName = name ? name->text : std::u16string();
}

SavedSettings Saved(const TrainerCore& t) {
  const TrainerState& s = t.state;
  return {.modeIndex = s.choices.modeIndex,
          .windowEnlarged = s.choices.windowEnlarged,
          .keyDisplayEnlarged = s.choices.keyDisplayEnlarged,
          .kanaInput = s.choices.kanaInput,
          .spellingSwitches = s.choices.spellingSwitches,
          .registeredName = s.choices.registeredName,
          .bestScores = t.shared.BestScores};
}

}  // namespace

LoadedSettings LoadSettings(TrainerCore& t) {
  const std::optional<std::string> bytes = t.platform.ReadSettingsFile();
  if (!bytes) {
    return {};
  }
  return ParseSettings(*bytes, t.shared.BestScores);
}

void ApplySettings(TrainerCore& t, const LoadedSettings& loaded) {
  if (loaded.fileComplete) {
    const std::optional<HeldItem>& modeItem = loaded.heldItems[0];
    const std::optional<std::int32_t> mode =
        modeItem ? AsNumber(*modeItem) : std::optional<std::int32_t>();
    if (!mode || *mode < 0 || *mode >= kModeCount) {
      return;
    }
    SelectModeButton(t.window, *mode);
    ChooseMode(t, *mode);
    // A size flag is set only together with its size operation: a flag without it would make
    // the next toggle scale the elements the wrong way.
    const std::optional<bool> window = AsBoolean(loaded.heldItems[1]);
    if (!window) {
      return;
    }
    ApplySavedSize(t, t.state.choices.windowEnlarged, *window, ApplyWindowSize);
    const std::optional<bool> keys = AsBoolean(loaded.heldItems[2]);
    if (!keys) {
      return;
    }
    ApplySavedSize(t, t.state.choices.keyDisplayEnlarged, *keys, ApplyKeyDisplaySize);
  }
  ApplyAnyFile(t, loaded);
}

void LoadPreferences(TrainerCore& t) {
  const std::optional<std::string> bytes = t.platform.ReadPreferencesFile();
  t.state.choices.anySpelling = bytes && ParsePreferences(*bytes).anySpelling;
}

void SavePreferences(TrainerCore& t) {
  t.platform.WritePreferencesFile(
      PreferencesFileText({.anySpelling = t.state.choices.anySpelling}));
}

void SaveSettings(TrainerCore& t) {
  t.window.inactivityTimer.enabled = false;
  if (t.platform.WriteSettingsFile(SettingsFileText(Saved(t)))) {
    return;
  }
  t.platform.ShowMessageBox({.text = u"設定・記録をバックアップできませんでした。",
                             .title = u"書込エラー",
                             .icon = MessageIcon::Critical});
  t.EndProgram();
}

}  // namespace pelko
