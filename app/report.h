// pelko --report: the teacher's table of pupils' data folders, printed, nothing written.
#pragma once

#include <QStringList>

namespace pelko {

// Prints the table (or CSV) of the folders to standard output; the exit status.
int PrintReport(const QStringList& folders, bool csv);

}  // namespace pelko
