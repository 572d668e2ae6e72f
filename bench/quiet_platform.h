// The platform the benchmarks run on: a clock that moves 150 ms per reading, a seeded random
// source, message boxes answered at once, and no files.
#pragma once

#include <functional>
#include <random>
#include <string>

#include "engine/platform.h"

namespace pelko::bench {

class QuietPlatform : public Platform {
 public:
  std::int32_t TickCount() override { return tick_ += 150; }
  void Randomize() override { engine_.seed(7); }
  float NextRandom() override { return uniform_(engine_); }
  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
    return request.defaultAnswer;
  }
  void EndProgram() override {}
  ScreenSize Screen() override { return {2560 * 15.0, 1600 * 15.0}; }
  bool AnotherInstanceRunning() override { return false; }
  std::optional<std::string> ReadSettingsFile() override { return std::nullopt; }
  bool WriteSettingsFile(std::string_view) override { return true; }
  std::string LocalDateTime() override { return "2026-12-13T09:00:00"; }
  bool AppendHistory(std::string_view) override { return true; }
  void ReadHistory(const std::function<void(std::string_view)>&) override {}

 private:
  std::int32_t tick_ = 0;
  std::mt19937 engine_;
  std::uniform_real_distribution<float> uniform_{0.0f, 1.0f};
};

}  // namespace pelko::bench
