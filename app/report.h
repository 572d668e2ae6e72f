// pelko --report: the teacher's table of pupils' data folders, printed, nothing written.
#pragma once

#include <string>
#include <vector>

namespace pelko {

// Prints the table (or CSV) of the folders to standard output; the exit status.
int PrintReport(const std::vector<std::string>& folders, bool csv);

}  // namespace pelko
