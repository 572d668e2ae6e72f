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

// An element's place is given in the design's units and converted through TwipsRect.
QRect PlaceOf(const Element& e) {
  return TwipsRect(e.left, e.top, e.width, e.height);
}

// Only Alignment::Right aligns to the right; every other value aligns left, and the text is always
// centred vertically.
QLabel* TransparentLabel(QWidget* parent, const Element& e) {
  auto* label = new QLabel(parent);
  label->setGeometry(PlaceOf(e));
  label->setFont(DesignFont(e));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment((e.alignment == Alignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
                      Qt::AlignVCenter);
  return label;
}

QPushButton* Button(QWidget* parent, const Element& e, const char* name) {
  auto* button = new QPushButton(ToQString(e.caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(PlaceOf(e));
  button->setFont(DesignFont(e));
  return button;
}

}  // namespace

RecordsDialogView::RecordsDialogView(DeliverEvent deliver)
    : QDialog(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      deliver_(std::move(deliver)) {
  const RecordsDialogDesign& design = RecordsDialogLayout();
  setFont(DesignFont(design.form));
  // The size comes from the design's twips at 15 per pixel, so a width of 4500 twips gives 300
  // pixels.
  setFixedSize(TwipsToPixels(design.form.width), TwipsToPixels(design.form.height));

  // There are two frames of six rows each. Frame 0 holds indices 0–5 and frame 1 holds 6–11, so
  // frameIndex 1, row 2 gives i = 8.
  for (int frameIndex = 0; frameIndex < 2; ++frameIndex) {
    const Element& frameElement = design.Frame1[frameIndex];
    auto* frame = static_cast<QGroupBox*>(CreateElementWidget(frameElement, this));
    frame->setObjectName(QStringLiteral("Frame1(%1)").arg(frameIndex));
    frame->setTitle(ToQString(frameElement.caption));
    frame->setFont(DesignFont(frameElement));
    frame->setGeometry(PlaceOf(frameElement));
    for (int row = 0; row < 6; ++row) {
      const int i = frameIndex * 6 + row;
      // The labels are children of the frame, so their places are measured from the frame's
      // corner.
      modeNames_[i] = TransparentLabel(frame, design.modeLabels[i]);
      scores_[i] = TransparentLabel(frame, design.lblS[i]);
    }
  }

  countdown_ = TransparentLabel(this, design.lblTm);
  countdown_->setObjectName(QStringLiteral("lblTm"));

  auto* clear = Button(this, design.clearButton, "clearButton");
  // The clear button is kept from being the default, so Enter reaches close_ rather than clearing
  // the records.
  clear->setAutoDefault(false);
  connect(clear, &QPushButton::clicked, this,
          [this] { deliver_([](CoreEvents& events) { events.RecordsClearClick(); }); });

  close_ = Button(this, design.cmdX, "cmdX");
  close_->setDefault(true);
  close_->setFocus();
  connect(close_, &QPushButton::clicked, this, &QDialog::close);

  // Once started, the timer asks the core for RecordsTimerTick every second. Show starts and stops
  // it by model.timerEnabled.
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this,
          [this] { deliver_([](CoreEvents& events) { events.RecordsTimerTick(); }); });
}

// Unlike the progress view there is no revision check, so every call rewrites all 12 rows and the
// countdown.
void RecordsDialogView::Show(RecordsDialogModel& model) {
  setWindowTitle(ToQString(model.caption));
  for (int i = 0; i < 12; ++i) {
    modeNames_[i]->setText(ToQString(model.modeNames[i]));
    scores_[i]->setText(ToQString(model.scores[i]));
  }
  countdown_->setText(ToQString(model.countdown));
  // The timer is started or stopped only when its state changes, so repeated calls do not restart
  // the one-second interval.
  if (model.timerEnabled && !timer1_.isActive()) {
    timer1_.start();
  } else if (!model.timerEnabled && timer1_.isActive()) {
    timer1_.stop();
  }
  // Each raise request is read and cleared, so the window is raised once per request.
  if (std::exchange(model.raiseRequest, false)) {
    show();
    raise();
    activateWindow();
  }
  // The focus request is likewise consumed, putting the focus on the close button once.
  if (std::exchange(model.focusCloseRequest, false)) {
    close_->setFocus(Qt::OtherFocusReason);
  }
}

void RecordsDialogView::closeEvent(QCloseEvent* event) {
  event->accept();
  // The timer stops on every close event, but RecordsDialogClosed is sent only for the first one.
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
    // Escape is swallowed here rather than passed on to QDialog.
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace pelko
