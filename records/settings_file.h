// records/, above view/: settings file, title-bar text, the dialogs' logic, on plain values.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/romaji_variants.h"
#include "records/shared_values.h"

namespace pelko {

// One of the first ten items as read, before it is converted: the file does not say what a
// value means, only where it stands.
struct HeldItem {
  std::u16string text;
  bool quoted = false;
};

// What start-up reads from the file; discarded once start-up has applied it.
struct LoadedSettings {
  std::array<std::optional<HeldItem>, 10> heldItems;
  bool fileComplete = false;
};

// Reads items from the file's bytes into the held items and the best scores. Reading stops at
// the first item that cannot be read; what came before it is kept. Survives any bytes.
LoadedSettings ParseSettings(std::string_view bytes, BestScoreTable& bestScores);

// A held item as a whole number; nothing when it is not one.
std::optional<std::int32_t> AsNumber(const HeldItem& item);
// A held item as a Boolean: a slot that holds nothing counts as false; nothing when the item is
// anything but a Boolean.
std::optional<bool> AsBoolean(const std::optional<HeldItem>& item);

// What the file keeps, as the program holds it.
struct SavedSettings {
  int modeIndex = 0;
  bool windowEnlarged = false;
  bool keyDisplayEnlarged = false;
  bool kanaInput = false;
  SpellingSwitches spellingSwitches{};
  std::u16string registeredName;
  BestScoreTable bestScores{};
};

// The 22 lines of the settings-and-records file as written at exit, in code page 932 with
// CR LF line ends.
std::string SettingsFileText(const SavedSettings& saved);

}  // namespace pelko
