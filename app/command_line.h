// The program's command line: help, version and where the records live.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace pelko {

struct CommandLine {
  QString dataDir;  // empty: the default folder
  // --report: print the teacher's table of these folders instead of opening the window.
  bool report = false;
  bool csv = false;
  QStringList reportFolders;
};

// Reads the arguments before any window exists, so that --help and --version work without a
// display. The toolkit's own options (-platform, -display, -session …) pass through. Prints
// help, the version or a usage error and gives the exit status when the program is to end here.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitStatus);

}  // namespace pelko
