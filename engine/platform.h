// The platform seam: what only the platform can do for the core.
#pragma once

#include <cstdint>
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

  // The preferences file beside the settings file, read and replaced the same way. A
  // platform that keeps no files has no preferences and loses none.
  virtual std::optional<std::string> ReadPreferencesFile() { return std::nullopt; }
  virtual bool WritePreferencesFile(std::string_view) { return true; }
};

}  // namespace pelko
