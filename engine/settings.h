// Start-up's reading and applying of the settings file, and its writing at exit.
#pragma once

#include "records/settings_file.h"

namespace pelko {

struct TrainerCore;

// Start-up: reads the file if there is one. Never reports an error.
LoadedSettings LoadSettings(TrainerCore& t);

// Start-up: applies what was read. Mode and sizes come only from a complete file; applying
// stops at the first value that cannot be applied.
void ApplySettings(TrainerCore& t, const LoadedSettings& loaded);

// Start-up: the preferences file, read after the settings file. A missing or unreadable
// file leaves every preference off.
void LoadPreferences(TrainerCore& t);
// The window's Unload, before the settings file is written. A failure is not reported: the
// preference is only lost, and the records in the settings file must not wait on it.
void SavePreferences(TrainerCore& t);

// The window's Unload: stops the inactivity timer and writes the file. When the file cannot
// be written the user is told and the program ends at once.
void SaveSettings(TrainerCore& t);

}  // namespace pelko
