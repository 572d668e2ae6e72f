// Reading and writing the preferences file.
#include "records/preferences_file.h"

namespace pelko {

namespace {

// The only key that is read and the only one that is written.
constexpr std::string_view kAnySpellingKey = "any_spelling";

// Spaces and tabs are stripped from both ends, and a CR only from the end, so lines ending in CR
// LF read like lines ending in LF.
std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

// Each line is split at its first '='. A later valid line overrides an earlier one, and any value
// other than exactly "true" or "false" keeps the value so far. Empty input gives the default,
// false.
Preferences ParsePreferences(std::string_view bytes) {
  Preferences preferences;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    // A last line without '\n' is still read.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != kAnySpellingKey) {
      continue;
    }
    const std::string_view value = Trimmed(line.substr(equals + 1));
    if (value == "true" || value == "false") {
      preferences.anySpelling = value == "true";
    }
  }
  return preferences;
}

std::string PreferencesFileText(const Preferences& preferences) {
  std::string text(kAnySpellingKey);
  text += preferences.anySpelling ? "=true\n" : "=false\n";
  return text;
}

}  // namespace pelko
