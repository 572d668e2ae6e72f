// The yardstick for start-up: an empty Qt window with one Japanese label, started and shown
// the way the program starts and shows its own window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QStringLiteral("かな入力の練習"));
  label.show();
  return app.exec();
}
