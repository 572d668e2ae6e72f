#include <QApplication>
#include <QSessionManager>

#include "app/element_widgets.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "app/termination_signals.h"
#include "engine/trainer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Menus and message boxes in the window's designed font, with a Japanese fallback.
  pelko::Element designed;
  designed.fontSize = 9;
  QApplication::setFont(pelko::DesignFont(designed));

  pelko::QtPlatform platform(QStringLiteral("pelk.par"));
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
