// Creating the element widgets and copying each element's properties onto its widget.
#include "app/element_widgets.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

#include "app/character_limit.h"
#include "app/qt_text.h"

namespace pelko {

QString PicturePath(int slot) {
  switch (slot) {
    case kGirlPicture:
      return QStringLiteral(":/girl.png");
    case kRabbitPicture:
      return QStringLiteral(":/rabbit.png");
    default:
      return {};
  }
}

QColor ToQColor(const Color& color) {
  switch (color.role) {
    case Color::Role::ButtonFace:
      return QPalette().color(QPalette::Button);
    case Color::Role::ButtonText:
      return QPalette().color(QPalette::ButtonText);
    case Color::Role::Rgb:
      break;
  }
  return QColor::fromRgb(color.rgb);
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& colour) {
  // Drawn in device pixels: at a fractional scale a one-pixel pen falls between device pixels
  // at some edges, and rounding then drops the whole line there. Each side is a whole number of
  // device pixels, as thick as one logical pixel allows, lying wholly inside the rectangle.
  const QTransform toDevice = painter.deviceTransform();
  const QTransform base = painter.worldTransform().inverted() * toDevice;
  const QRectF device = toDevice.mapRect(QRectF(rect));
  const int thickness = std::max(1, static_cast<int>(std::floor(toDevice.m11() + 1e-6)));
  const int left = static_cast<int>(std::ceil(device.left() - 1e-6));
  const int top = static_cast<int>(std::ceil(device.top() - 1e-6));
  const int right = static_cast<int>(std::floor(device.right() + 1e-6));
  const int bottom = static_cast<int>(std::floor(device.bottom() + 1e-6));
  const int width = right - left;
  const int height = bottom - top;
  painter.save();
  painter.setWorldTransform(base.inverted());
  painter.fillRect(QRect(left, top, width, thickness), colour);
  painter.fillRect(QRect(left, bottom - thickness, width, thickness), colour);
  painter.fillRect(QRect(left, top, thickness, height), colour);
  painter.fillRect(QRect(right - thickness, top, thickness, height), colour);
  painter.restore();
}

ElementLabel::ElementLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
}

void ElementLabel::SetBorder(bool border) {
  if (border_ == border) {
    return;
  }
  border_ = border;
  update();
}

void ElementLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (!DrawCachedLine(painter)) {
    painter.end();
    QLabel::paintEvent(event);
    painter.begin(this);
  }
  if (border_) {
    DrawFrame(painter, rect(), Qt::black);
  }
}

bool ElementLabel::DrawCachedLine(QPainter& painter) {
  // Only a single line of plain text without controls, which QLabel would hand to the style's
  // drawItemText and so to QPainter::drawText. This places and draws it exactly as they do.
  const QString label = text();
  if (label.isEmpty() || !pixmap().isNull() || wordWrap() || indent() >= 0 || margin() != 0 ||
      frameWidth() != 0 || textFormat() != Qt::PlainText) {
    return false;
  }
  for (const QChar c : label) {
    if (c.unicode() < 0x20 || c == QLatin1Char('&')) {
      return false;
    }
  }
  const QFont font = painter.font();
  if (layout_ == nullptr || laidOutText_ != label || !(laidOutFont_ == font)) {
    layout_ = std::make_unique<QTextLayout>(label, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);
    layout_->beginLayout();
    QTextLine line = layout_->createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout_->endLayout();
    laidOutText_ = label;
    laidOutFont_ = font;
  }
  const QTextLine line = layout_->lineAt(0);
  const QRectF area = QRectF(rect());
  const Qt::Alignment align = alignment();
  // Not line.height(), which rounds up: drawText centres on the exact ascent and descent.
  const qreal height = line.ascent() + line.descent();
  const qreal advance = line.horizontalAdvance();
  qreal yoff = 0;
  if (align & Qt::AlignBottom) {
    yoff = area.height() - height;
  } else if (align & Qt::AlignVCenter) {
    yoff = (area.height() - height) / 2;
  }
  qreal xoff = 0;
  if (align & Qt::AlignRight) {
    xoff = area.width() - advance;
  } else if (align & Qt::AlignHCenter) {
    xoff = (area.width() - advance) / 2;
  }
  const qreal boundsX = align & Qt::AlignRight     ? area.width() - line.naturalTextWidth()
                        : align & Qt::AlignHCenter ? (area.width() - line.naturalTextWidth()) / 2
                                                   : 0;
  const QRectF bounds(area.x() + boundsX, area.y() + yoff, line.naturalTextWidth(), height);
  painter.save();
  painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
  if (!area.contains(bounds)) {
    painter.setClipRect(area, Qt::IntersectClip);
  }
  line.draw(&painter, QPointF(area.x() + xoff, area.y() + yoff));
  painter.restore();
  return true;
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {}

void ShapeWidget::SetColors(const QColor& fill, const QColor& border) {
  if (fill_ == fill && border_ == border) {
    return;
  }
  fill_ = fill;
  border_ = border;
  update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  DrawFrame(painter, rect(), border_);
}

BackgroundLayer::BackgroundLayer(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
}

namespace {

QRectF PixelArea(const FilledRect& r) {
  return {r.left / kTwipsPerPixel, r.top / kTwipsPerPixel, (r.right - r.left) / kTwipsPerPixel,
          (r.bottom - r.top) / kTwipsPerPixel};
}

}  // namespace

void BackgroundLayer::SetRects(const std::vector<FilledRect>& rects) {
  // The rectangles both lists share from the front are painted alike and in the same order,
  // so a pixel can only change where one after them lay before or lies now. Mostly that is
  // the one progress segment just added.
  const auto [oldRest, newRest] =
      std::mismatch(rects_.begin(), rects_.end(), rects.begin(), rects.end());
  QRegion changed;
  for (auto it = oldRest; it != rects_.end(); ++it) {
    changed += PixelArea(*it).toAlignedRect();
  }
  for (auto it = newRest; it != rects.end(); ++it) {
    changed += PixelArea(*it).toAlignedRect();
  }
  rects_ = rects;
  update(changed);
}

void BackgroundLayer::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect dirty = event->rect();
  for (const FilledRect& r : rects_) {
    const QRectF area = PixelArea(r);
    if (area.toAlignedRect().intersects(dirty)) {
      painter.fillRect(area, ToQColor(r.color));
    }
  }
}

namespace {

struct DesignFamily {
  QStringList families;
  bool condensed = false;
};

// Looked up once per designed family: a family the desktop lacks sends every font that asks
// for it through the desktop's whole substitution list, so only the installed ones are kept.
const DesignFamily& ResolveFamily(const QString& name) {
  static QHash<QString, DesignFamily> resolved;
  if (const auto it = resolved.constFind(name); it != resolved.cend()) {
    return *it;
  }
  QStringList candidates;
  if (name == QStringLiteral("Arial Narrow")) {
    candidates = {name, QStringLiteral("Liberation Sans Narrow"),
                  QStringLiteral("Liberation Sans")};
  } else if (name == QStringLiteral("Arial")) {
    candidates = {name, QStringLiteral("Liberation Sans")};
  } else {
    candidates = {name, QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic"),
                  QStringLiteral("Noto Sans CJK JP")};
  }
  const QStringList installed = QFontDatabase::families();
  DesignFamily family;
  for (const QString& candidate : candidates) {
    if (installed.contains(candidate, Qt::CaseInsensitive)) {
      family.families << candidate;
    }
  }
  // The Japanese fallbacks run wider than the narrow UI font the window was designed with;
  // condensed a little, designed texts such as the status line stay inside their labels.
  family.condensed = name == QStringLiteral("MS UI Gothic") &&
                     (family.families.isEmpty() || family.families.first() != name);
  if (family.families.isEmpty()) {
    family.families = candidates;  // none installed: Qt's own fallback decides
  }
  return *resolved.insert(name, family);
}

}  // namespace

QFont DesignFont(const Element& element) {
  const DesignFamily& family = ResolveFamily(ToQString(element.fontName));
  QFont font;
  font.setFamilies(family.families);
  font.setPixelSize(std::max(1, qRound(element.fontSize * 96.0 / 72.0)));
  font.setBold(element.bold);
  if (family.condensed) {
    font.setStretch(94);
  }
  return font;
}

QFont DesignFont(std::u16string_view name, double points) {
  Element e;
  e.fontName = name;
  e.fontSize = points;
  return DesignFont(e);
}

QRect TwipsRect(double left, double top, double width, double height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

QWidget* CreateElementWidget(const Element& element, QWidget* parent) {
  switch (element.kind) {
    case ElementKind::Frame: {
      // The caption sits on the frame's top line, so the children's places, measured from the
      // frame's top, stay clear of it.
      auto* frame = new QGroupBox(parent);
      frame->setStyleSheet(QStringLiteral(
          "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
          "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));
      return frame;
    }
    case ElementKind::OptionButton:
      return new QRadioButton(parent);
    case ElementKind::Shape:
      return new ShapeWidget(parent);
    case ElementKind::TextBox:
      return new QLineEdit(parent);
    case ElementKind::Label:
    case ElementKind::Image:
    case ElementKind::PictureHolder:
      break;
  }
  return new ElementLabel(parent);
}

namespace {

Qt::Alignment ToQtAlignment(Alignment a) {
  switch (a) {
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Left:
      break;
  }
  // Centred in height: the desktop's Japanese fonts have more leading than the designed one,
  // and a top-aligned line would lose the bottom of its glyphs in the low key boxes.
  return Qt::AlignLeft | Qt::AlignVCenter;
}

void ApplyColors(QWidget* widget, const Element& e) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(e.foreColor));
  palette.setColor(QPalette::Text, ToQColor(e.foreColor));
  palette.setColor(QPalette::Window, ToQColor(e.backColor));
  palette.setColor(QPalette::Base, ToQColor(e.backColor));
  widget->setPalette(palette);
  widget->setAutoFillBackground(!e.transparent && e.kind == ElementKind::Label);
  if (auto* shape = dynamic_cast<ShapeWidget*>(widget)) {
    shape->SetColors(ToQColor(e.backColor), ToQColor(e.foreColor));
  }
}

void ApplyCaption(QWidget* widget, const Element& e) {
  const QString text = ToQString(e.caption);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (e.kind == ElementKind::Label) {
      label->setText(text);
    }
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(text);
  } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
    radio->setText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (edit->text() != text) {
      edit->setText(text);
    }
  }
}

void ApplyPicture(QWidget* widget, const Element& e) {
  auto* label = qobject_cast<QLabel*>(widget);
  if (label == nullptr || e.kind == ElementKind::Label) {
    return;
  }
  const QString path = PicturePath(e.pictureSlot);
  label->setScaledContents(true);
  label->setPixmap(path.isEmpty() ? QPixmap() : QPixmap(path));
}

}  // namespace

void ApplyElement(QWidget* w, const Element& before, const Element& now, bool force) {
  if (force || before.caption != now.caption) {
    ApplyCaption(w, now);
  }
  if (force || before.foreColor != now.foreColor || before.backColor != now.backColor ||
      before.transparent != now.transparent) {
    ApplyColors(w, now);
  }
  if (force || before.fontSize != now.fontSize || before.bold != now.bold ||
      before.fontName != now.fontName) {
    w->setFont(DesignFont(now));
  }
  if (force || before.alignment != now.alignment || before.border != now.border) {
    if (auto* label = dynamic_cast<ElementLabel*>(w)) {
      label->setAlignment(ToQtAlignment(now.alignment));
      label->SetBorder(now.border);
    }
  }
  if (force || before.left != now.left || before.top != now.top || before.width != now.width ||
      before.height != now.height) {
    w->setGeometry(TwipsToPixels(now.left), TwipsToPixels(now.top), TwipsToPixels(now.width),
                   TwipsToPixels(now.height));
  }
  if (force || before.enabled != now.enabled) {
    w->setEnabled(now.enabled);
  }
  if (force || before.selected != now.selected) {
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
      radio->setChecked(now.selected);
    }
  }
  if (force || before.maxLength != now.maxLength) {
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && now.maxLength > 0) {
      // The validator holds the real limit; Qt's own only stops what could never fit.
      edit->setMaxLength(2 * now.maxLength);
      edit->setValidator(new CharacterLimitValidator(now.maxLength, edit));
    }
  }
  // A picture is decoded when it is first shown; a hidden one may keep a stale picture.
  if (now.visible && (force || before.pictureSlot != now.pictureSlot || !before.visible)) {
    ApplyPicture(w, now);
  }
  if (force || before.visible != now.visible) {
    w->setVisible(now.visible);
  }
}

}  // namespace pelko
