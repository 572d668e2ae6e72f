// The practice material's text as the build embeds it.
#pragma once

namespace pelko {

// The practice material's text file, compiled into the program by the build (NUL-terminated).
extern const char kMaterialTsv[];

}  // namespace pelko
