#include <QApplication>

#include "app/element_widgets.h"
#include "app/main_window.h"
#include "app/qt_platform.h"
#include "app/qt_text.h"
#include "engine/trainer.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Menus and message boxes in the window's designed font, with a Japanese fallback.
  pelko::Element designed;
  designed.fontSize = 9;
  QApplication::setFont(pelko::DesignFont(designed));

  pelko::QtPlatform platform;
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
  return app.exec();
}
