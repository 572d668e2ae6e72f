// The platform seam implemented with Qt.
#include "app/qt_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QScreen>
#include <chrono>
#include <utility>

#include "app/qt_text.h"
#include "app/settings_storage.h"
#include "records/history.h"

namespace pelko {

// The history and preferences files sit in the settings file's folder, and so does the lock. A
// bare file name gives the folder ".".
QtPlatform::QtPlatform(const std::string& settingsFile)
    : settingsFile_(settingsFile),
      historyFile_(FolderOf(settingsFile) + "/history.csv"),
      preferencesFile_(FolderOf(settingsFile) + "/pelko.conf"),
      lock_(FolderOf(settingsFile)) {
  // Starting the clock here makes TickCount count milliseconds since construction.
  clock_.start();
}

std::int32_t QtPlatform::TickCount() {
  // The 64-bit millisecond count is narrowed to 32 bits, and values past 2^31 − 1 ms (about 24.8
  // days) do not fit.
  return static_cast<std::int32_t>(clock_.elapsed());
}

void QtPlatform::Randomize() {
  // Until Randomize runs, the default-seeded mt19937 gives the same sequence on every run.
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

float QtPlatform::NextRandom() {
  // 24 random bits scaled exactly: a float in [0, 1) that can never round up to 1.
  return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

MessageAnswer QtPlatform::ShowMessageBox(const MessageBoxRequest& request) {
  // byDefault is the request's default for Yes/No boxes and Ok otherwise. It is returned whenever
  // boxes are answered at once.
  const MessageAnswer byDefault =
      request.buttons == MessageButtons::YesNo ? request.defaultAnswer : MessageAnswer::Ok;
  if (answerAtOnce_) {
    return byDefault;
  }
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQString(request.title));
  // CRLF pairs are turned into single newlines for Qt's text.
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
  } else {
    box.setStandardButtons(QMessageBox::Ok);
  }
  // openBox_ is saved and restored around exec. A box opened from the nested event loop of another
  // box then hands the outer box back when it ends, and AnswerOpenBoxesAtOnce always reaches the
  // innermost box.
  QMessageBox* const outer = std::exchange(openBox_, &box);
  const int answer = box.exec();
  openBox_ = outer;
  // This is checked again after exec. If AnswerOpenBoxesAtOnce ended the box with done(0), that
  // result is not the learner's choice.
  if (answerAtOnce_) {
    return byDefault;
  }
  if (request.buttons == MessageButtons::YesNo) {
    // Any result other than Yes, including closing the box, counts as No.
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
  }
  return MessageAnswer::Ok;
}

// answerAtOnce_ is set before done(0), so the returning ShowMessageBox and every later box see it.
bool QtPlatform::AnswerOpenBoxesAtOnce() {
  if (openBox_ == nullptr) {
    return false;
  }
  answerAtOnce_ = true;
  openBox_->done(0);
  return true;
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
  // Pixels are multiplied by 15 twips each, so 1920 pixels give 28800 twips. With no primary
  // screen, an empty size is returned.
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
  // This is local time in the ISO form, to the second and with no zone offset.
  return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toStdString();
}

bool QtPlatform::AppendHistory(std::string_view line) {
  // AppendLine writes the header first when the file is empty.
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
