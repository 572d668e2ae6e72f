// Parsing the compiled-in practice material into its table.
#include "data/material.h"

#include <charconv>
#include <string_view>

#include "data/material_data.h"
#include "data/text.h"

namespace pelko {

namespace {

// Cuts the next field off the front of `line`; the last field takes what is left.
std::string_view NextField(std::string_view& line) {
  const std::size_t tab = line.find('\t');
  const std::string_view field = line.substr(0, tab);
  line.remove_prefix(tab == std::string_view::npos ? line.size() : tab + 1);
  return field;
}

}  // namespace

MaterialTable LoadMaterial() {
  MaterialTable table;
  std::string_view text = kMaterialTsv;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == '#') {
      continue;
    }
    const std::string_view number = NextField(line);
    int row = 0;
    const auto [rest, error] = std::from_chars(number.data(), number.data() + number.size(), row);
    // A line without a usable row number is skipped rather than written out of bounds; the
    // row it meant stays empty, which the material's checks report.
    if (error != std::errc{} || rest != number.data() + number.size() || row < 1 ||
        row > kMaterialRowCount) {
      continue;
    }
    MaterialRow& r = table[row];
    r.displayText = Utf8ToU16(NextField(line));
    r.reading = Utf8ToU16(NextField(line));
    r.romaji = Utf8ToU16(NextField(line));
  }
  return table;
}

}  // namespace pelko
