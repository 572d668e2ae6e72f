// The platform seam implemented with Qt.
#include "app/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <chrono>

#include "app/qt_text.h"
#include "app/settings_storage.h"
#include "records/history.h"

namespace pelko {

QtPlatform::QtPlatform(const QString& settingsFile)
    : settingsFile_(settingsFile),
      historyFile_(QFileInfo(settingsFile).absolutePath() + QStringLiteral("/history.csv")),
      preferencesFile_(
          QFileInfo(settingsFile).absoluteDir().filePath(QStringLiteral("pelko.conf"))),
      lock_(QFileInfo(settingsFile).absolutePath()) {
  clock_.start();
}

std::int32_t QtPlatform::TickCount() {
  return static_cast<std::int32_t>(clock_.elapsed());
}

void QtPlatform::Randomize() {
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

float QtPlatform::NextRandom() {
  // 24 random bits scaled exactly: a float in [0, 1) that can never round up to 1.
  return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

MessageAnswer QtPlatform::ShowMessageBox(const MessageBoxRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQString(request.title));
  box.setText(ToQString(request.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  switch (request.icon) {
    case MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case MessageIcon::Critical:
      box.setIcon(QMessageBox::Critical);
      break;
    case MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
  }
  if (request.buttons == MessageButtons::YesNo) {
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(request.defaultAnswer == MessageAnswer::No ? QMessageBox::No
                                                                    : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
  }
  box.setStandardButtons(QMessageBox::Ok);
  box.exec();
  return MessageAnswer::Ok;
}

void QtPlatform::EndProgram() {
  // Leaves the event loop without closing the window, so no Unload runs. Before the loop
  // has started, main() sees the core's ended flag instead.
  QCoreApplication::exit(0);
}

ScreenSize QtPlatform::Screen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) {
    return {};
  }
  const QSize size = screen->geometry().size();
  return {size.width() * kTwipsPerPixel, size.height() * kTwipsPerPixel};
}

bool QtPlatform::AnotherInstanceRunning() {
  return !lock_.Acquired();
}

std::optional<std::string> QtPlatform::ReadSettingsFile() {
  return ReadSettingsBytes(settingsFile_);
}

bool QtPlatform::WriteSettingsFile(std::string_view bytes) {
  return WriteSettingsBytes(settingsFile_, bytes);
}

std::string QtPlatform::LocalDateTime() {
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

bool QtPlatform::AppendHistory(std::string_view line) {
  return AppendLine(historyFile_, HistoryHeader(), line);
}

void QtPlatform::ReadHistory(const std::function<void(std::string_view line)>& line) {
  // A record is about a hundred bytes; anything far longer is not one of ours.
  ReadLines(historyFile_, 64 * 1024, line);
}

std::optional<std::string> QtPlatform::ReadPreferencesFile() {
  return ReadSettingsBytes(preferencesFile_);
}

bool QtPlatform::WritePreferencesFile(std::string_view bytes) {
  return WriteSettingsBytes(preferencesFile_, bytes);
}

}  // namespace pelko
