#pragma once

#include <string>

namespace pelko {

class Trainer;

// The 22 lines of the settings-and-records file as written at exit, in code page 932 with
// CR LF line ends.
std::string SettingsFileText(const Trainer& t);

// The window's Unload: stops the inactivity timer and writes the file. When the file cannot
// be written the user is told and the program ends at once.
void SaveSettings(Trainer& t);

}  // namespace pelko
