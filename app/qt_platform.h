// The platform seam implemented with Qt: the clock, chance, message boxes, files and the screen.
#pragma once

#include <QElapsedTimer>
#include <random>

#include "app/single_instance.h"
#include "engine/platform.h"

class QMessageBox;

namespace pelko {

class QtPlatform : public Platform {
 public:
  // settingsFile: where the settings-and-records file is read and written, as bytes.
  explicit QtPlatform(const std::string& settingsFile);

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

  // The session is ending while a core handler waits on a message box: the box is closed with
  // its default answer, and any box the handler opens after it is answered so at once, so that
  // the handler finishes and the records it earned can be saved. False when no box was open.
  bool AnswerOpenBoxesAtOnce();
  // No box is shown any more, each answered with its default (the display is gone, or the
  // deferred end has come).
  void AnswerEveryBoxAtOnce(bool atOnce) { answerAtOnce_ = atOnce; }
  bool MessageBoxOpen() const { return openBox_ != nullptr; }

 private:
  std::string settingsFile_;
  std::string historyFile_;
  std::string preferencesFile_;
  QElapsedTimer clock_;
  std::mt19937 random_;
  SingleInstanceLock lock_;
  QMessageBox* openBox_ = nullptr;
  bool answerAtOnce_ = false;
};

}  // namespace pelko
