// Reading and writing the settings-and-records file's items.
#include "records/settings_file.h"

#include <charconv>
#include <utility>

#include "data/modes.h"
#include "records/cp932.h"

namespace pelko {

namespace {

// The first ten items are held unconverted; the remaining twelve are best scores.
constexpr int kHeldItemCount = 10;
constexpr int kItemCount = 22;

// Reads the file's items one at a time: a comma outside double quotes or a line end ends an
// item, a quoted item runs to its closing quote, and spaces before an item are skipped.
class ItemReader {
 public:
  explicit ItemReader(std::string_view bytes) : bytes_(bytes) {}

  // Nothing at the end of the file.
  std::optional<HeldItem> Next() {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') {
      ++pos_;
    }
    if (pos_ >= bytes_.size()) {
      return std::nullopt;
    }
    HeldItem item;
    std::string raw;
    if (bytes_[pos_] == '"') {
      item.quoted = true;
      // A quote that is never closed runs to the end of the file.
      const std::size_t close = bytes_.find('"', pos_ + 1);
      const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
      raw = bytes_.substr(pos_ + 1, end - pos_ - 1);
      // The position lands just past the closing quote, or at the end when there is none; the loop
      // that follows then drops anything up to the delimiter, so "ab"cd, reads as ab.
      pos_ = end == bytes_.size() ? end : end + 1;
      // Whatever follows the closing quote up to the item's end is not part of it.
      while (pos_ < bytes_.size() && !AtDelimiter()) {
        ++pos_;
      }
    } else {
      const std::size_t start = pos_;
      while (pos_ < bytes_.size() && !AtDelimiter()) {
        ++pos_;
      }
      raw = bytes_.substr(start, pos_ - start);
      // Trailing spaces of an unquoted item are trimmed; spaces inside it are kept.
      while (!raw.empty() && raw.back() == ' ') {
        raw.pop_back();
      }
    }
    // The delimiter is consumed after every item, so two commas in a row give an empty item rather
    // than ending the reading.
    SkipDelimiter();
    item.text = FromCp932(raw);
    return item;
  }

 private:
  bool AtDelimiter() const {
    const char c = bytes_[pos_];
    return c == ',' || c == '\r' || c == '\n';
  }

  // A CR LF pair counts as one delimiter, so a CR LF line end does not produce an extra empty
  // item; a comma, a lone CR or a lone LF skips one byte.
  void SkipDelimiter() {
    if (pos_ >= bytes_.size()) {
      return;
    }
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') {
      pos_ += 2;
      return;
    }
    ++pos_;
  }

  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// Only ASCII a to z are folded, so `word` must be given in capitals.
bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view word) {
  if (text.size() != word.size()) {
    return false;
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (c >= u'a' && c <= u'z') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    }
    if (c != word[i]) {
      return false;
    }
  }
  return true;
}

void Line(std::string& out, const std::string& item) {
  out += item;
  out += "\r\n";
}

std::string Boolean(bool value) {
  return value ? "#TRUE#" : "#FALSE#";
}

}  // namespace

LoadedSettings ParseSettings(std::string_view bytes, BestScoreTable& bestScores) {
  LoadedSettings loaded;
  ItemReader reader(bytes);
  for (int i = 0; i < kItemCount; ++i) {
    std::optional<HeldItem> item = reader.Next();
    // A file that ends early keeps the held items and scores read so far, and fileComplete stays
    // false.
    if (!item) {
      return loaded;
    }
    if (i < kHeldItemCount) {
      loaded.heldItems[i] = std::move(item);
      continue;
    }
    const std::optional<std::int32_t> score = AsNumber(*item);
    // A score that is not a number stops reading; slots already written keep their new values and
    // later slots keep whatever the table held before.
    if (!score) {
      return loaded;
    }
    // With six modes, item 10 is mode 0 romaji, item 16 mode 0 kana and item 21 mode 5 kana.
    const int method = i < kHeldItemCount + kModeCount ? 0 : 1;
    bestScores[(i - kHeldItemCount) % kModeCount][method] = *score;
  }
  loaded.fileComplete = true;
  return loaded;
}

std::optional<std::int32_t> AsNumber(const HeldItem& item) {
  // A quoted item is never a number, even "12", since quoting marks text.
  if (item.quoted || item.text.empty()) {
    return std::nullopt;
  }
  std::string ascii;
  for (char16_t c : item.text) {
    // Any character outside ASCII, a full-width digit for example, rejects the item.
    if (c > 0x7F) {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  const char* first = ascii.data();
  const char* last = ascii.data() + ascii.size();
  // A single leading plus is skipped before parsing, so "+7" reads as 7.
  if (*first == '+') {
    ++first;
  }
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  // Trailing text or a value outside the 32-bit range rejects the item: "12a" and "99999999999"
  // both give nothing.
  if (ec != std::errc() || ptr != last) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> AsBoolean(const std::optional<HeldItem>& item) {
  // A missing item or an unquoted empty one counts as false, while a quoted item, even an empty
  // one, is never a Boolean.
  if (!item || (!item->quoted && item->text.empty())) {
    return false;
  }
  if (item->quoted) {
    return std::nullopt;
  }
  if (EqualsIgnoringCase(item->text, u"#TRUE#") || EqualsIgnoringCase(item->text, u"TRUE")) {
    return true;
  }
  if (EqualsIgnoringCase(item->text, u"#FALSE#") || EqualsIgnoringCase(item->text, u"FALSE")) {
    return false;
  }
  return std::nullopt;
}

std::string SettingsFileText(const SavedSettings& saved) {
  std::string out;
  // Lines are written in the order ParseSettings reads them back: the ten held items first, then
  // the scores.
  Line(out, std::to_string(saved.modeIndex));
  Line(out, Boolean(saved.windowEnlarged));
  Line(out, Boolean(saved.keyDisplayEnlarged));
  Line(out, Boolean(saved.kanaInput));
  for (bool on : saved.spellingSwitches) {
    Line(out, Boolean(on));
  }
  // The name is written in double quotes so that a comma inside it stays part of one item.
  out += '"';
  out += ToCp932(saved.registeredName);
  Line(out, "\"");
  // All romaji scores come before all kana scores, matching the index split ParseSettings makes.
  for (int method = 0; method < 2; ++method) {
    for (int mode = 0; mode < kModeCount; ++mode) {
      Line(out, std::to_string(saved.bestScores[mode][method]));
    }
  }
  return out;
}

}  // namespace pelko
