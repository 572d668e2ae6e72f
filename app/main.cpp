// Starts Pelko: the command line, the folder of records, the core and its main window.
#include <langinfo.h>

#include <QApplication>
#include <QSessionManager>
#include <QTimer>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/element_widgets.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "app/report.h"
#include "app/termination_signals.h"
#include "data/text.h"
#include "engine/trainer.h"
#include "records/safe_text.h"

namespace {

// Qt and Xlib take the character type from the environment; under LANG=C, or a locale that is
// not installed, the window title would go to the desktop as mislabelled bytes. Only the
// character type is changed: messages, numbers and dates stay as the user set them.
void MakeTheCharacterTypeUtf8() {
  if (std::setlocale(LC_ALL, "") == nullptr) {
    // A locale that is not installed leaves every category at "C" anyway, and would make every
    // later attempt to read the environment fail the same way.
    setenv("LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
    return;
  }
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) {
    return;
  }
  // LC_ALL would override LC_CTYPE; what it said is kept for every other category.
  if (const char* all = std::getenv("LC_ALL"); all != nullptr && *all != '\0') {
    setenv("LANG", all, 1);
    unsetenv("LC_ALL");
  }
  setenv("LC_CTYPE", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "");
}

// Told at each start while the data folder stays open to others: what one user plants there
// could reach another's records.
void WarnOfASharedFolder(pelko::QtPlatform& platform, const std::string& folder) {
  platform.ShowMessageBox(
      {.text = u"記録の保存場所は、ほかの利用者も書き込めるフォルダーです。\r\n" +
               pelko::VisibleBytes(folder) +
               u"\r\n\r\nここの記録は、ほかの人に読まれたり、書き換えられたり、消されたりする"
               u"おそれがあります。自分だけが書き込めるようにするには、端末で次のように入力して"
               u"ください。\r\n\r\nchmod go-w " +
               pelko::ShellWord(folder),
       .title = u"記録の保存場所",
       .icon = pelko::MessageIcon::Warning});
}

// Set while the event loop runs; the handler below saves through them.
pelko::Trainer* g_trainer = nullptr;
pelko::QtPlatform* g_platform = nullptr;

void SaveAsTheCloseBoxWould() {
  if (g_trainer == nullptr) {
    return;
  }
  // No box can be shown without a display. After Ctrl+W the core has ended and saves nothing.
  g_platform->AnswerEveryBoxAtOnce(true);
  g_trainer->Unload();
  g_trainer = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int exitStatus = 0;
  const std::optional<pelko::CommandLine> commandLine =
      pelko::ParseCommandLine(argc, argv, exitStatus);
  if (!commandLine) {
    return exitStatus;
  }
  // A file-size limit must fail a write with an error the program reports, as a full disk
  // does, rather than kill it halfway through a save.
  std::signal(SIGXFSZ, SIG_IGN);
  if (commandLine->report) {
    return pelko::PrintReport(commandLine->reportFolders, commandLine->csv);
  }
  MakeTheCharacterTypeUtf8();

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("pelko"));
  QApplication::setApplicationVersion(QStringLiteral(PELKO_VERSION));
  // Wayland shells find the icon through the desktop entry of this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("pelko"));
  // Menus and message boxes in the window's designed font, with a Japanese fallback.
  pelko::Element designed;
  designed.fontSize = 9;
  QApplication::setFont(pelko::DesignFont(designed));

  const std::string folder = pelko::DataFolder(commandLine->dataDir);
  if (!pelko::MakeDataFolder(folder)) {
    // Not fatal: the records cannot be read, and saving them at the end will say so.
    std::fprintf(stderr, "pelko: cannot make the folder %s\n",
                 pelko::U16ToUtf8(pelko::VisibleBytes(folder)).c_str());
  }
  pelko::QtPlatform platform(folder + "/pelk.par");
  pelko::Trainer trainer(platform);
  trainer.Load();
  if (trainer.Ended()) {
    return 0;
  }
  if (pelko::WritableByOthers(folder)) {
    WarnOfASharedFolder(platform, folder);
  }
  const QString platformName = QGuiApplication::platformName();
  const bool xkb = platformName == QLatin1String("xcb") || platformName.startsWith("wayland");
  pelko::MainWindow window(trainer, trainer.window, xkb);
  window.move(pelko::TwipsToPixels(trainer.window.window.left),
              pelko::TwipsToPixels(trainer.window.window.top));
  window.show();
  window.activateWindow();

  // However the session ends (logout, kill, Ctrl+C in a terminal), it ends as through the close
  // box: the records are saved once, or the user is told they could not be. Only Ctrl+W ends
  // without saving.
  const auto endAsTheCloseBox = [&window] {
    window.close();
    QCoreApplication::quit();
  };
  // A signal may come while a core handler waits on a message box (the history warning at the
  // end of a scored run, say): the box is answered with its default, the handler finishes, and
  // only then is the session ended, with the records the run earned.
  std::function<void()> endOnceTheHandlerIsDone;
  endOnceTheHandlerIsDone = [&platform, &endAsTheCloseBox, &endOnceTheHandlerIsDone, &window] {
    if (platform.AnswerOpenBoxesAtOnce() || platform.MessageBoxOpen()) {
      QTimer::singleShot(10, &window, endOnceTheHandlerIsDone);
      return;
    }
    platform.AnswerEveryBoxAtOnce(false);
    endAsTheCloseBox();
  };
  pelko::TerminationSignals terminationSignals(endOnceTheHandlerIsDone);
  QObject::connect(
      &app, &QGuiApplication::commitDataRequest, &window,
      [&endOnceTheHandlerIsDone](QSessionManager&) { endOnceTheHandlerIsDone(); },
      Qt::DirectConnection);

  // When the display goes away the toolkit ends the program with exit(1) from inside the event
  // loop: no window closes and no destructor runs, but handlers registered with atexit do. They
  // run last registered first, so this one still finds the toolkit's own state alive.
  g_trainer = &trainer;
  g_platform = &platform;
  std::atexit(SaveAsTheCloseBoxWould);
  const int status = app.exec();
  g_trainer = nullptr;
  return status;
}
