// The input method's romaji table as the build embeds it.
#pragma once

namespace pelko {

// data/input_method/romaji_table.tsv, compiled into the program by the build (NUL-terminated).
extern const char kRomajiTableTsv[];

}  // namespace pelko
