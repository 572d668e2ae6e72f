// The history of scored runs: one CSV line a run, as a teacher's spreadsheet opens it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pelko {

// One scored run. Errors are counted against the key that was expected, by its row of the key
// table (shifted characters have rows of their own).
struct RunRecord {
  std::string dateTime;  // local time, ISO 8601: 2026-12-13T09:41:05
  std::u16string name;
  bool kanaInput = false;
  int mode = 0;
  int touches = 0;
  double seconds = 0;
  double touchesPerSecond = 0;
  int errors = 0;
  int score = 0;
  std::vector<std::pair<int, int>> keyErrors;  // key table row, count; rows ascending
};

// The first line of the file, naming the columns.
std::string_view HistoryHeader();

// The record as one line of UTF-8 CSV, CR LF at its end. Fields with commas, quotes or line
// breaks are quoted; the per-key errors share one column as "row:count row:count". The name's
// control characters are written as visible escapes, and a name a spreadsheet would take for a
// formula (or that begins with an apostrophe) gets a leading apostrophe, which reading drops.
std::string FormatHistoryLine(const RunRecord& record);

// A line of the file, without its line end. Nothing for the header, a damaged line or one
// that another program wrote: such lines are passed over, never fatal.
std::optional<RunRecord> ParseHistoryLine(std::string_view line);

}  // namespace pelko
