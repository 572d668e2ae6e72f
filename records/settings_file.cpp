#include "records/settings_file.h"

#include <charconv>

#include "data/modes.h"
#include "engine/trainer.h"
#include "records/cp932.h"
#include "view/window_size.h"

namespace pelko {

namespace {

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
      const std::size_t close = bytes_.find('"', pos_ + 1);
      const std::size_t end = close == std::string_view::npos ? bytes_.size() : close;
      raw = bytes_.substr(pos_ + 1, end - pos_ - 1);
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
      while (!raw.empty() && raw.back() == ' ') {
        raw.pop_back();
      }
    }
    SkipDelimiter();
    item.text = FromCp932(raw);
    return item;
  }

 private:
  bool AtDelimiter() const {
    const char c = bytes_[pos_];
    return c == ',' || c == '\r' || c == '\n';
  }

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

std::optional<std::int32_t> AsNumber(const HeldItem& item) {
  if (item.quoted || item.text.empty()) {
    return std::nullopt;
  }
  std::string ascii;
  for (char16_t c : item.text) {
    if (c > 0x7F) {
      return std::nullopt;
    }
    ascii.push_back(static_cast<char>(c));
  }
  const char* first = ascii.data();
  const char* last = ascii.data() + ascii.size();
  if (*first == '+') {
    ++first;
  }
  std::int32_t value = 0;
  const auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) {
    return std::nullopt;
  }
  return value;
}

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

// A slot that holds nothing counts as false; anything but a Boolean cannot be applied.
std::optional<bool> AsBoolean(const std::optional<HeldItem>& item) {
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

// Applies a size switch the way both operations expect: they only ever scale by two or a
// half, so a saved "off" is applied by switching on and then off again.
void ApplySavedSize(Trainer& t, bool& flag, bool saved, void (*apply)(Trainer&)) {
  flag = saved;
  if (!flag) {
    flag = true;
    apply(t);
    flag = false;
  }
  apply(t);
}

void ApplyAnyFile(Trainer& t, const LoadedSettings& loaded) {
  const std::optional<bool> kana = AsBoolean(loaded.heldItems[3]);
  if (!kana) {
    return;
  }
  t.state.kanaInput = *kana;
  for (int i = 0; i < 5; ++i) {
    const std::optional<bool> on = AsBoolean(loaded.heldItems[4 + i]);
    if (!on) {
      return;
    }
    t.state.spellingSwitches[i] = *on;
  }
  const std::optional<HeldItem>& name = loaded.heldItems[9];
  // The name is stored between quotes without escaping; one holding a quote would damage
  // the file at the next write.
  if (name && name->text.find(u'"') != std::u16string::npos) {
    return;
  }
  t.state.registeredName = name ? name->text : std::u16string();
}

void Line(std::string& out, const std::string& item) {
  out += item;
  out += "\r\n";
}

std::string Boolean(bool value) {
  return value ? "#TRUE#" : "#FALSE#";
}

}  // namespace

LoadedSettings ParseSettings(std::string_view bytes,
                             std::array<std::array<std::int32_t, 2>, 6>& bestScores) {
  LoadedSettings loaded;
  ItemReader reader(bytes);
  for (int i = 0; i < kItemCount; ++i) {
    std::optional<HeldItem> item = reader.Next();
    if (!item) {
      return loaded;
    }
    if (i < kHeldItemCount) {
      loaded.heldItems[i] = std::move(item);
      continue;
    }
    const std::optional<std::int32_t> score = AsNumber(*item);
    if (!score) {
      return loaded;
    }
    const int method = i < 16 ? 0 : 1;
    bestScores[(i - 10) % 6][method] = *score;
  }
  loaded.fileComplete = true;
  return loaded;
}

LoadedSettings LoadSettings(Trainer& t) {
  const std::optional<std::string> bytes = t.platform.ReadSettingsFile();
  if (!bytes) {
    return {};
  }
  return ParseSettings(*bytes, t.shared.BestScores);
}

void ApplySettings(Trainer& t, const LoadedSettings& loaded) {
  if (loaded.fileComplete) {
    const std::optional<HeldItem>& modeItem = loaded.heldItems[0];
    const std::optional<std::int32_t> mode =
        modeItem ? AsNumber(*modeItem) : std::optional<std::int32_t>();
    if (!mode || *mode < 0 || *mode > 5) {
      return;
    }
    for (int i = 0; i < 6; ++i) {
      t.window.optMode[i].selected = (i == *mode);
    }
    ClickOptMode(t, *mode);
    // A size flag is set only together with its size operation: a flag without it would make
    // the next toggle scale the elements the wrong way.
    const std::optional<bool> window = AsBoolean(loaded.heldItems[1]);
    if (!window) {
      return;
    }
    ApplySavedSize(t, t.state.windowEnlarged, *window, ApplyWindowSize);
    const std::optional<bool> keys = AsBoolean(loaded.heldItems[2]);
    if (!keys) {
      return;
    }
    ApplySavedSize(t, t.state.keyDisplayEnlarged, *keys, ApplyKeyDisplaySize);
  }
  ApplyAnyFile(t, loaded);
}

std::string SettingsFileText(const Trainer& t) {
  const TrainerState& s = t.state;
  std::string out;
  Line(out, std::to_string(s.modeIndex));
  Line(out, Boolean(s.windowEnlarged));
  Line(out, Boolean(s.keyDisplayEnlarged));
  Line(out, Boolean(s.kanaInput));
  for (bool on : s.spellingSwitches) {
    Line(out, Boolean(on));
  }
  out += '"';
  out += ToCp932(s.registeredName);
  Line(out, "\"");
  for (int method = 0; method < 2; ++method) {
    for (int mode = 0; mode < 6; ++mode) {
      Line(out, std::to_string(t.shared.BestScores[mode][method]));
    }
  }
  return out;
}

void SaveSettings(Trainer& t) {
  t.window.Timer1.enabled = false;
  if (t.platform.WriteSettingsFile(SettingsFileText(t))) {
    return;
  }
  t.platform.ShowMessageBox({.text = u"設定・記録をバックアップできませんでした。",
                             .title = u"書込エラー",
                             .icon = MessageIcon::Critical});
  t.EndProgram();
}

}  // namespace pelko
