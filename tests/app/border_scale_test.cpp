// Borders stay whole at fractional scales: every bordered label and the progress bar's frame
// show their line on all four sides in a grab of the real window. The scale comes from
// QT_SCALE_FACTOR, which the test command sets to 1, 1.25, 1.5 and 2 in turn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "app/main_window.h"
#include "app/qt_text.h"
#include "data/key_codes.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"
#include "view/main_window_model.h"

namespace pelko {
namespace {

bool Near(QRgb pixel, QColor colour) {
  return std::abs(qRed(pixel) - colour.red()) < 24 &&
         std::abs(qGreen(pixel) - colour.green()) < 24 &&
         std::abs(qBlue(pixel) - colour.blue()) < 24;
}

// Looks for the border's line across the edge, one device pixel either side of where the
// edge should fall: a line may shift by a pixel in rounding, but never vanish.
bool LineAcross(const QImage& shot, QPoint edge, QPoint across, QColor colour) {
  for (int step = -1; step <= 1; ++step) {
    const QPoint p = edge + across * step;
    if (shot.rect().contains(p) && Near(shot.pixel(p), colour)) {
      return true;
    }
  }
  return false;
}

TEST(BorderScale, EveryBorderIsWholeOnAllFourSides) {
  testing::FakePlatform platform;
  Trainer trainer(platform);
  trainer.Load();
  MainWindow window(trainer, trainer.window, false);
  window.show();
  // Enter on the selected mode: the key guide's boxes are shown, the start key lit.
  trainer.ModeButtonKeyDown(5, VK_RETURN);
  window.Sync();
  QApplication::processEvents();
  const QImage shot = window.grab().toImage();
  const double scale = shot.devicePixelRatio();

  std::vector<const Element*> bordered;
  for (const NamedElement& named : ElementList(trainer.window)) {
    if (named.element->visible &&
        (named.element->border || named.element == &trainer.window.progressBar)) {
      bordered.push_back(named.element);
    }
  }
  ASSERT_GE(bordered.size(), 12u) << "the key guide is not shown";
  for (const Element* e : bordered) {
    QWidget* widget = window.WidgetOf(*e);
    ASSERT_NE(widget, nullptr);
    const QRectF r(QPointF(widget->mapTo(&window, QPoint(0, 0))) * scale,
                   QSizeF(widget->size()) * scale);
    const int left = static_cast<int>(std::lround(r.left()));
    const int right = static_cast<int>(std::lround(r.right())) - 1;
    const int top = static_cast<int>(std::lround(r.top()));
    const int bottom = static_cast<int>(std::lround(r.bottom())) - 1;
    // A quarter along each side: away from text, which is centred.
    const int x = static_cast<int>(r.left() + r.width() / 4);
    const int y = static_cast<int>(r.top() + r.height() / 4);
    // Labels have a black border whatever their text's colour; the bar's frame is its own.
    const QColor colour =
        e == &trainer.window.progressBar ? ToQColor(e->foreColor) : QColor(Qt::black);
    const std::string name =
        widget->objectName().toStdString() + " at scale " + std::to_string(scale);
    EXPECT_TRUE(LineAcross(shot, {left, y}, {1, 0}, colour)) << name << ": left";
    EXPECT_TRUE(LineAcross(shot, {right, y}, {1, 0}, colour)) << name << ": right";
    EXPECT_TRUE(LineAcross(shot, {x, top}, {0, 1}, colour)) << name << ": top";
    EXPECT_TRUE(LineAcross(shot, {x, bottom}, {0, 1}, colour)) << name << ": bottom";
  }
}

}  // namespace
}  // namespace pelko
