// A platform under the test's control.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"

namespace pelko::testing {

// A platform under the test's control: a settable clock, a scripted random sequence,
// message boxes that record what was shown and answer as told, and an in-memory file. The
// tests, the soak test and the benchmarks all run on it.
class FakePlatform : public Platform {
 public:
  std::int32_t TickCount() override { return tick += tickStep; }
  void Randomize() override;
  float NextRandom() override;
  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
  void EndProgram() override { ++endCount; }
  ScreenSize Screen() override { return screen; }
  bool AnotherInstanceRunning() override { return anotherInstance; }
  std::optional<std::string> ReadSettingsFile() override { return file; }
  bool WriteSettingsFile(std::string_view bytes) override;
  std::string LocalDateTime() override { return now; }
  bool AppendHistory(std::string_view line) override;
  void ReadHistory(const std::function<void(std::string_view line)>& line) override;
  std::optional<std::string> ReadPreferencesFile() override { return preferences; }
  bool WritePreferencesFile(std::string_view bytes) override;

  // Queues the draws that make a list drawn from rows first..last ask `rows`, in this order.
  // The draw formula is inverted here and nowhere else.
  void AskRows(int first, int last, const std::vector<int>& rows);
  // Rows first, first + 1, .. : `count` distinct questions in order.
  void AskRowsInOrder(int first, int last, int count);
  // `count` draws of the same row.
  void AskRowRepeatedly(int first, int last, int row, int count);

  std::int32_t tick = 0;
  // Moves the clock on at every reading, as time passes between a program's events.
  std::int32_t tickStep = 0;
  int randomizeCount = 0;
  std::deque<float> randoms;  // drawn from the front; an empty queue gives 0, or with a seed:
  // a generator seeded anew at every Randomize, as the program reseeds from the clock.
  std::optional<std::uint32_t> seed;
  std::vector<MessageBoxRequest> messageBoxes;
  std::deque<MessageAnswer> answers;  // empty: the default answer
  int endCount = 0;
  ScreenSize screen{1920 * 15.0, 1080 * 15.0};
  bool anotherInstance = false;
  std::optional<std::string> file;
  bool writeFails = false;
  int writeCount = 0;
  std::string now = "2026-12-13T09:00:00";
  std::string history;  // the history file's bytes, header and CR LF included
  bool historyFails = false;
  std::optional<std::string> preferences;
  bool preferencesWriteFails = false;

 private:
  std::mt19937 engine_;
  std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
};

// The platform the benchmarks run on: a clock that moves 150 ms per reading, a seeded random
// source and a large screen.
class QuietPlatform : public FakePlatform {
 public:
  QuietPlatform() {
    tickStep = 150;
    seed = 7;
    screen = {2560 * 15.0, 1600 * 15.0};
  }
};

}  // namespace pelko::testing
