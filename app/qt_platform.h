// The platform seam implemented with Qt: the clock, chance, message boxes, files and the screen.
#pragma once

#include <QElapsedTimer>
#include <random>

#include "app/single_instance.h"
#include "engine/platform.h"

namespace pelko {

class QtPlatform : public Platform {
 public:
  // settingsFile: where the settings-and-records file is read and written.
  explicit QtPlatform(const QString& settingsFile);

  std::int32_t TickCount() override;
  void Randomize() override;
  float NextRandom() override;
  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override;
  void EndProgram() override;
  ScreenSize Screen() override;
  bool AnotherInstanceRunning() override;
  std::optional<std::string> ReadSettingsFile() override;
  bool WriteSettingsFile(std::string_view bytes) override;
  std::string LocalDateTime() override;
  bool AppendHistory(std::string_view line) override;
  void ReadHistory(const std::function<void(std::string_view line)>& line) override;
  std::optional<std::string> ReadPreferencesFile() override;
  bool WritePreferencesFile(std::string_view bytes) override;

 private:
  QString settingsFile_;
  QString historyFile_;
  QString preferencesFile_;
  QElapsedTimer clock_;
  std::mt19937 random_;
  SingleInstanceLock lock_;
};

}  // namespace pelko
