// The advice dialog's Qt view.
#include "app/advice_dialog_view.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/element_widgets.h"
#include "app/qt_text.h"

namespace pelko {

namespace {

QRect PlaceOf(const Element& e) {
  return TwipsRect(e.left, e.top, e.width, e.height);
}

constexpr int kSmallestMessagePixels = 10;

}  // namespace

AdviceDialogView::AdviceDialogView(DeliverEvent deliver)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      deliver_(std::move(deliver)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  const AdviceDialogDesign& design = AdviceDialogLayout();
  setFont(DesignFont(design.form));
  setFixedSize(TwipsToPixels(design.form.width), TwipsToPixels(design.form.height));
  setMouseTracking(true);

  picture_ = new QLabel(this);
  picture_->setGeometry(PlaceOf(design.girlPicture));
  picture_->setScaledContents(true);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("lblMs"));
  message_->setGeometry(PlaceOf(design.lblMs));
  message_->setFont(DesignFont(design.lblMs));
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  auto* ok = new QPushButton(ToQString(design.cmdOK.caption), this);
  ok->setObjectName(QStringLiteral("cmdOK"));
  ok->setGeometry(PlaceOf(design.cmdOK));
  ok->setFont(DesignFont(design.cmdOK));
  ok->setDefault(true);
  ok->setFocus();
  connect(ok, &QPushButton::clicked, this, &QDialog::close);
}

void AdviceDialogView::Show(const AdviceDialogModel& model) {
  // Called after every event, mouse moves over the dialog included: only what changed is set,
  // and the message is fitted again only when it changed.
  if (!shownOnce_ || model.caption != shown_.caption) {
    setWindowTitle(ToQString(model.caption));
  }
  if (!shownOnce_ || model.message != shown_.message) {
    const QString text =
        ToQString(model.message).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    message_->setText(text);
    FitMessage(text);
  }
  if (!shownOnce_ || model.pictureSlot != shown_.pictureSlot) {
    picture_->setPixmap(QPixmap(PicturePath(model.pictureSlot)));
  }
  shown_ = model;
  shownOnce_ = true;
  if (!isVisible()) {
    show();
    raise();
    activateWindow();
  }
}

void AdviceDialogView::FitMessage(const QString& text) {
  // The desktop's Japanese font is wider than the one the balloon was measured for; rather
  // than lose the end of a long message, the text steps down until it fits.
  QFont font = DesignFont(AdviceDialogLayout().lblMs);
  const QRect area(QPoint(0, 0), message_->size());
  while (font.pixelSize() > kSmallestMessagePixels) {
    const QRect needed = QFontMetrics(font).boundingRect(area, Qt::TextWordWrap, text);
    if (needed.height() <= area.height() && needed.width() <= area.width()) {
      break;
    }
    font.setPixelSize(font.pixelSize() - 1);
  }
  message_->setFont(font);
}

void AdviceDialogView::mouseMoveEvent(QMouseEvent* event) {
  QDialog::mouseMoveEvent(event);
  deliver_([](CoreEvents& events) { events.AdviceMouseMove(); });
}

void AdviceDialogView::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closed_) {
    return;
  }
  closed_ = true;
  deliver_([](CoreEvents& events) { events.AdviceDialogClosed(); });
}

void AdviceDialogView::keyPressEvent(QKeyEvent* event) {
  // Only Enter, the button and the close box close the dialog.
  if (event->key() == Qt::Key_Escape) {
    return;
  }
  QDialog::keyPressEvent(event);
}

void AdviceDialogView::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The speech balloon around the message.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRoundedRect(
      QRectF(PlaceOf(AdviceDialogLayout().balloon)).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

}  // namespace pelko
