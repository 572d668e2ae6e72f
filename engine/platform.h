// The platform seam: what only the platform can do for the core.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pelko {

enum class MessageIcon : std::uint8_t { Information, Critical, Warning };
enum class MessageButtons : std::uint8_t { Ok, YesNo };
enum class MessageAnswer : std::uint8_t { Ok, Yes, No };

struct MessageBoxRequest {
  std::u16string text;  // line breaks are CR LF
  std::u16string title;
  MessageIcon icon = MessageIcon::Information;
  MessageButtons buttons = MessageButtons::Ok;
  MessageAnswer defaultAnswer = MessageAnswer::Ok;
};

struct ScreenSize {
  double width = 0;  // twips
  double height = 0;
};

// What only the platform can do for the core. The program implements it with Qt; the tests
// with fakes, so that time, chance and the outside world are under the test's control.
class Platform {
 public:
  virtual ~Platform() = default;

  // A monotonic millisecond count; its wrap-around is not handled.
  virtual std::int32_t TickCount() = 0;
  virtual void Randomize() = 0;    // reseed the random source from the clock
  virtual float NextRandom() = 0;  // uniform, 0 <= r < 1

  // Modal: returns when the user has answered.
  virtual MessageAnswer ShowMessageBox(const MessageBoxRequest& request) = 0;
  // Ends the program at once: no window closing handling runs and no further events arrive.
  virtual void EndProgram() = 0;
  virtual ScreenSize Screen() = 0;
  virtual bool AnotherInstanceRunning() = 0;

  // The settings file's bytes; nothing when it cannot be read.
  virtual std::optional<std::string> ReadSettingsFile() = 0;
  // Replaces the settings file; false when that failed, in which case the old file is intact.
  virtual bool WriteSettingsFile(std::string_view bytes) = 0;

  // The local date and time, ISO 8601 to the second: 2026-12-13T09:41:05.
  virtual std::string LocalDateTime() = 0;
  // Adds one line to the history of runs beside the settings file (its header first when the
  // file is new); false when it could not be written whole.
  virtual bool AppendHistory(std::string_view line) = 0;
  // Hands each line of the history to `line`, oldest first, without its line end; nothing
  // when there is no history. Only one line is held at a time.
  virtual void ReadHistory(const std::function<void(std::string_view line)>& line) = 0;
  // The preferences file beside the settings file, read and replaced the same way. A
  // platform that keeps no files has no preferences and loses none.
  virtual std::optional<std::string> ReadPreferencesFile() { return std::nullopt; }
  virtual bool WritePreferencesFile(std::string_view) { return true; }
};

}  // namespace pelko
