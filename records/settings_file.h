#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelko {

class Trainer;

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
LoadedSettings ParseSettings(std::string_view bytes,
                             std::array<std::array<std::int32_t, 2>, 6>& bestScores);

// Start-up: reads the file if there is one. Never reports an error.
LoadedSettings LoadSettings(Trainer& t);

// Start-up: applies what was read. Mode and sizes come only from a complete file; applying
// stops at the first value that cannot be applied.
void ApplySettings(Trainer& t, const LoadedSettings& loaded);

// The 22 lines of the settings-and-records file as written at exit, in code page 932 with
// CR LF line ends.
std::string SettingsFileText(const Trainer& t);

// The window's Unload: stops the inactivity timer and writes the file. When the file cannot
// be written the user is told and the program ends at once.
void SaveSettings(Trainer& t);

}  // namespace pelko
