// The program's command line: help, version and where the records live.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelko {

struct CommandLine {
  // Folders are the bytes given, whether or not they are valid UTF-8.
  std::string dataDir;  // empty: the default folder
  // --report: print the teacher's table of these folders instead of opening the window.
  bool report = false;
  bool csv = false;
  std::vector<std::string> reportFolders;
};

// Reads the arguments before any window exists, so that --help and --version work without a
// display. The toolkit's own options (-platform, -display, -session …) pass through. Prints
// help, the version or a usage error and gives the exit status when the program is to end here.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, int& exitStatus);

}  // namespace pelko
