// Where the settings and records live on this desktop.
#pragma once

#include <string>

namespace pelko {

// Folder names are the bytes the system gave: a name that is not valid UTF-8 (a Shift_JIS name
// on an old USB stick) is used exactly as given.

// The folder given on the command line, else the one in PELKO_DATA_DIR, else the desktop's
// data folder for Pelko: $XDG_DATA_HOME/pelko, ~/.local/share/pelko where that is unset. Always
// absolute.
std::string DataFolder(const std::string& commandLineFolder);

// Makes the folder and every missing folder above it, each readable by its owner only whatever
// the umask; false when it cannot be made.
bool MakeDataFolder(const std::string& folder);

// True when users other than the folder's owner may add, replace or remove files in it.
bool WritableByOthers(const std::string& folder);

}  // namespace pelko
