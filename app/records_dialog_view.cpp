// The records dialog's Qt view.
#include "app/records_dialog_view.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/element_widgets.h"
#include "app/qt_text.h"

namespace pelko {

namespace {

// Row tops inside the frames: the romaji frame lists modes 0..5 downwards, the kana frame
// upwards.
constexpr std::array<double, 12> kRowTops = {480,  840,  1200, 1560, 1920, 2280,
                                             2280, 1920, 1560, 1200, 840,  480};

QLabel* TransparentLabel(QWidget* parent, const QRect& place, const QFont& font,
                         Qt::Alignment alignment) {
  auto* label = new QLabel(parent);
  label->setGeometry(place);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(alignment | Qt::AlignVCenter);
  return label;
}

}  // namespace

RecordsDialogView::RecordsDialogView(DeliverEvent deliver)
    : QDialog(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      deliver_(std::move(deliver)) {
  const QFont dialogFont = DesignFont(u"MS UI Gothic", 12);
  setFont(dialogFont);
  setFixedSize(TwipsToPixels(5490), TwipsToPixels(3585));

  Element frameElement;
  frameElement.kind = ElementKind::Frame;
  for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
    auto* frame = static_cast<QGroupBox*>(CreateElementWidget(frameElement, this));
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(frameIndex));
    frame->setTitle(frameIndex == 0 ? QStringLiteral("ローマ字入力") : QStringLiteral("かな入力"));
    frame->setFont(DesignFont(u"MS UI Gothic", 14.25));
    frame->setGeometry(TwipsRect(frameIndex == 0 ? 120 : 2880, 120, 2535, 2775));
    for (int row = 0; row < 6; ++row) {
      const int i = frameIndex * 6 + row;
      modeNames_[i] = TransparentLabel(frame, TwipsRect(120, kRowTops[i], 1815, 375), dialogFont,
                                       Qt::AlignLeft);
      scores_[i] = TransparentLabel(frame, TwipsRect(1920, kRowTops[i], 375, 375),
                                    DesignFont(u"Arial", 12), Qt::AlignRight);
    }
  }

  countdown_ = TransparentLabel(this, TwipsRect(120, 3120, 615, 375), DesignFont(u"Arial", 12),
                                Qt::AlignLeft);
  countdown_->setObjectName(QStringLiteral("lblTm"));

  auto* clear = new QPushButton(QStringLiteral("記録のクリア(&C)"), this);
  clear->setObjectName(QStringLiteral("cmdCl"));
  clear->setGeometry(TwipsRect(2880, 3000, 1455, 495));
  clear->setFont(DesignFont(u"MS UI Gothic", 9.75));
  clear->setAutoDefault(false);
  connect(clear, &QPushButton::clicked, this,
          [this] { deliver_([](CoreEvents& events) { events.RecordsClearClick(); }); });

  close_ = new QPushButton(QStringLiteral("閉じる(&X)"), this);
  close_->setObjectName(QStringLiteral("cmdX"));
  close_->setGeometry(TwipsRect(4440, 3000, 975, 495));
  close_->setFont(DesignFont(u"MS UI Gothic", 9.75));
  close_->setDefault(true);
  close_->setFocus();
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this,
          [this] { deliver_([](CoreEvents& events) { events.RecordsTimerTick(); }); });
}

void RecordsDialogView::Show(RecordsDialogModel& model) {
  setWindowTitle(ToQString(model.caption));
  for (int i = 0; i < 12; ++i) {
    modeNames_[i]->setText(ToQString(model.modeNames[i]));
    scores_[i]->setText(ToQString(model.scores[i]));
  }
  countdown_->setText(ToQString(model.countdown));
  if (model.timerEnabled && !timer1_.isActive()) {
    timer1_.start();
  } else if (!model.timerEnabled && timer1_.isActive()) {
    timer1_.stop();
  }
  if (std::exchange(model.raiseRequest, false)) {
    show();
    raise();
    activateWindow();
  }
  if (std::exchange(model.focusCloseRequest, false)) {
    close_->setFocus(Qt::OtherFocusReason);
  }
}

void RecordsDialogView::closeEvent(QCloseEvent* event) {
  event->accept();
  timer1_.stop();
  if (closed_) {
    return;
  }
  closed_ = true;
  deliver_([](CoreEvents& events) { events.RecordsDialogClosed(); });
}

void RecordsDialogView::keyPressEvent(QKeyEvent* event) {
  // Only Enter, the close button and the close box close the dialog.
  if (event->key() == Qt::Key_Escape) {
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace pelko
