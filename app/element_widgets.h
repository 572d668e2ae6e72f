// The widgets that show the model's elements, and how each is brought in line with its element.
#pragma once

#include <QLabel>
#include <QPainter>
#include <QTextLayout>
#include <QWidget>
#include <memory>
#include <vector>

#include "view/dialog_models.h"
#include "view/element_model.h"

namespace pelko {

// A one-pixel frame just inside the rectangle, whole and sharp at any scale of the screen.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour);

// A label as the design draws it: its single border is black whatever the text's colour.
// A line of text is shaped once and kept until its text or font changes, rather than on every
// repaint: the key boxes and finger names repaint on most keys with the same few captions.
class ElementLabel : public QLabel {
 public:
  explicit ElementLabel(QWidget* parent);
  void SetBorder(bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool DrawCachedLine(QPainter& painter);

  bool border_ = false;
  QString laidOutText_;
  QFont laidOutFont_;
  std::unique_ptr<QTextLayout> layout_;
};

// The rectangle shape of the progress bar: a fill and a one-pixel border.
class ShapeWidget : public QWidget {
 public:
  explicit ShapeWidget(QWidget* parent);
  void SetColors(const QColor& fill, const QColor& border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor fill_;
  QColor border_;
};

// The client area. What is painted on the window's background lies under every element and
// is redrawn from the model on every repaint, so it survives being covered and uncovered.
class BackgroundLayer : public QWidget {
 public:
  explicit BackgroundLayer(QWidget* parent);
  void SetRects(const std::vector<FilledRect>& rects);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<FilledRect> rects_;
};

// A font as designed, with the families a Linux desktop has in its place. Sizes are set in
// pixels at 96 per inch, so text scales exactly with the elements laid out in twips.
QFont DesignFont(const Element& element);
QFont DesignFont(std::u16string_view name, double points);

// A place and size in twips, in pixels.
QRect TwipsRect(double left, double top, double width, double height);

// The resource of a picture slot; empty for none.
QString PicturePath(int slot);

// Creates the widget that shows one element.
QWidget* CreateElementWidget(const Element& element, QWidget* parent);

// Copies what differs between `before` and `now` onto the widget.
void ApplyElement(QWidget* widget, const Element& before, const Element& now, bool force);

}  // namespace pelko
