// The small file of preferences kept beside the settings file, whose format stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace pelko {

struct Preferences {
  bool anySpelling = false;
};

// Lines "key=value"; unknown keys and unreadable values are skipped, so a file written by a
// later version still gives what this one knows.
Preferences ParsePreferences(std::string_view bytes);
std::string PreferencesFileText(const Preferences& preferences);

}  // namespace pelko
