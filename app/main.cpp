// Starts Pelko: the command line, the folder of records, the core and its main window.
#include <langinfo.h>

#include <QApplication>
#include <QSessionManager>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/element_widgets.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "app/report.h"
#include "app/termination_signals.h"
#include "engine/trainer.h"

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

}  // namespace

int main(int argc, char** argv) {
  int exitStatus = 0;
  const std::optional<pelko::CommandLine> commandLine =
      pelko::ParseCommandLine(argc, argv, exitStatus);
  if (!commandLine) {
    return exitStatus;
  }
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

  const QString folder = pelko::DataFolder(commandLine->dataDir);
  if (!pelko::MakeDataFolder(folder)) {
    // Not fatal: the records cannot be read, and saving them at the end will say so.
    std::fprintf(stderr, "pelko: cannot make the folder %s\n", qPrintable(folder));
  }
  pelko::QtPlatform platform(folder + QStringLiteral("/pelk.par"));
  pelko::Trainer trainer(platform);
  trainer.Load();
  if (trainer.Ended()) {
    return 0;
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
  pelko::TerminationSignals terminationSignals(endAsTheCloseBox);
  QObject::connect(
      &app, &QGuiApplication::commitDataRequest, &window,
      [&endAsTheCloseBox](QSessionManager&) { endAsTheCloseBox(); }, Qt::DirectConnection);
  return app.exec();
}
