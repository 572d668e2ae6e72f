// Where the settings and records live on this desktop.
#pragma once

#include <QString>

namespace pelko {

// The folder given on the command line, else the one in PELKO_DATA_DIR, else the desktop's
// data folder for Pelko: $XDG_DATA_HOME/pelko, ~/.local/share/pelko where that is unset.
QString DataFolder(const QString& commandLineFolder);

// Makes the folder where it is missing, readable by its owner only; false when it cannot be
// made.
bool MakeDataFolder(const QString& folder);

}  // namespace pelko
