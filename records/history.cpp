// The history of scored runs: one CSV line a run, as a teacher's spreadsheet opens it.
#include "records/history.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "data/key_table.h"
#include "data/text.h"
#include "records/safe_text.h"

namespace pelko {

namespace {

// The ten names follow the order in which FormatHistoryLine writes the fields.
constexpr std::string_view kHeader =
    "date_time,name,input,mode,touches,seconds,touches_per_second,errors,score,key_errors";
// A line that splits into any other number of fields is passed over. The header has ten fields,
// but it fails the date check instead.
constexpr int kColumns = 10;

// A field is returned as it is unless it holds a comma, quote, CR or LF. Otherwise it is wrapped
// in quotes with each inner quote doubled, so a"b becomes "a""b".
std::string Quoted(std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    return std::string(field);
  }
  std::string out = "\"";
  for (char c : field) {
    if (c == '"') {
      out += '"';
    }
    out += c;
  }
  out += '"';
  return out;
}

std::string Fixed(double value, int decimals) {
  char buffer[32];
  // For example, 2.5 with 3 decimals becomes "2.500".
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Splits a CSV line into fields; nothing when a quote is left open.
std::optional<std::vector<std::string>> Fields(std::string_view line) {
  // The list starts with one empty field, so an empty line gives one field and a trailing comma
  // adds an empty last field. A quote opens quoting wherever it appears in a field, not only at
  // its start.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        fields.back() += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields.back() += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  if (quoted) {
    return std::nullopt;
  }
  return fields;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars accepts no leading whitespace or plus sign. The whole text must be used up, and
  // empty text is rejected. A leading minus is accepted here, so callers reject negative values
  // themselves.
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// 2026-12-13T09:41:05: digits where digits belong.
bool IsDateTime(std::string_view text) {
  // A '0' marks a place that must hold a digit, and every other character must match exactly. Only
  // the shape is checked, so month 99 passes.
  constexpr std::string_view kShape = "0000-00-00T00:00:00";
  if (text.size() != kShape.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) {
      return false;
    }
  }
  return true;
}

// Empty text gives an empty list, meaning a run with no key errors. For example, "3:2 17:1" gives
// (3,2) and (17,1). A double space produces an empty item with no colon, and that rejects the
// whole line. The order of the rows is not checked.
std::optional<std::vector<std::pair<int, int>>> ParseKeyErrors(std::string_view text) {
  std::vector<std::pair<int, int>> keyErrors;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    const std::string_view item = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    const std::size_t colon = item.find(':');
    if (colon == std::string_view::npos) {
      return std::nullopt;
    }
    const std::optional<int> row = Parse<int>(item.substr(0, colon));
    const std::optional<int> count = Parse<int>(item.substr(colon + 1));
    if (!row || !count || *row < 0 || *row >= kKeyRowCount || *count <= 0) {
      return std::nullopt;
    }
    keyErrors.emplace_back(*row, *count);
  }
  return keyErrors;
}

}  // namespace

std::string_view HistoryHeader() {
  return kHeader;
}

std::string FormatHistoryLine(const RunRecord& r) {
  std::string keyErrors;
  // Items are joined in the order of the vector, one space apart, and no space follows the last
  // one.
  for (const auto& [row, count] : r.keyErrors) {
    if (!keyErrors.empty()) {
      keyErrors += ' ';
    }
    keyErrors += std::to_string(row) + ':' + std::to_string(count);
  }
  // The date is written unquoted, since its shape holds no comma or quote.
  std::string line = r.dateTime;
  // A name is the user's to choose, or whoever wrote the settings file: neither a spreadsheet
  // nor a terminal showing the file may act on it.
  line += ',' + Quoted(SpreadsheetSafeReversible(U16ToUtf8(VisibleText(r.name))));
  // These two words are the only input values that ParseHistoryLine accepts.
  line += r.kanaInput ? ",kana" : ",romaji";
  line += ',' + std::to_string(r.mode);
  line += ',' + std::to_string(r.touches);
  line += ',' + Fixed(r.seconds, 3);
  line += ',' + Fixed(r.touchesPerSecond, 3);
  line += ',' + std::to_string(r.errors);
  line += ',' + std::to_string(r.score);
  line += ',' + keyErrors;
  line += "\r\n";
  return line;
}

std::optional<RunRecord> ParseHistoryLine(std::string_view line) {
  // Any run of trailing CR and LF is removed, so lines ending in CR LF and lines ending in LF read
  // alike.
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
    line.remove_suffix(1);
  }
  const std::optional<std::vector<std::string>> fields = Fields(line);
  if (!fields || fields->size() != kColumns || !IsDateTime((*fields)[0])) {
    return std::nullopt;
  }
  const std::vector<std::string>& f = *fields;
  RunRecord r;
  r.dateTime = f[0];
  r.name = Utf8ToU16(WithoutSpreadsheetGuard(f[1]));
  if (f[2] != "kana" && f[2] != "romaji") {
    return std::nullopt;
  }
  r.kanaInput = f[2] == "kana";
  const std::optional<int> mode = Parse<int>(f[3]);
  const std::optional<int> touches = Parse<int>(f[4]);
  const std::optional<double> seconds = Parse<double>(f[5]);
  const std::optional<double> rate = Parse<double>(f[6]);
  const std::optional<int> errors = Parse<int>(f[7]);
  const std::optional<int> score = Parse<int>(f[8]);
  auto keyErrors = ParseKeyErrors(f[9]);
  // Mode must be 0 to 5, and counts, seconds and rate must not be negative. Seconds and rate must
  // also be finite, which rejects "inf" and "nan". The score is only required to parse, so any
  // sign is accepted.
  if (!mode || *mode < 0 || *mode > 5 || !touches || *touches < 0 || !seconds ||
      !std::isfinite(*seconds) || *seconds < 0 || !rate || !std::isfinite(*rate) || *rate < 0 ||
      !errors || *errors < 0 || !score || !keyErrors) {
    return std::nullopt;
  }
  r.mode = *mode;
  r.touches = *touches;
  r.seconds = *seconds;
  r.touchesPerSecond = *rate;
  r.errors = *errors;
  r.score = *score;
  r.keyErrors = std::move(*keyErrors);
  return r;
}

}  // namespace pelko
