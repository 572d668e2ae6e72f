// The advice dialog's Qt view: picture, speech balloon and OK button.
#pragma once

#include <QDialog>

#include "app/event_delivery.h"
#include "view/dialog_models.h"

class QLabel;

namespace pelko {

// The advice dialog: the girl's or the rabbit's picture and a message in a speech balloon.
// It is a window of its own rather than a child of the main window, which stays disabled
// while the dialog is open.
class AdviceDialogView : public QDialog {
 public:
  explicit AdviceDialogView(DeliverEvent deliver);

  void Show(const AdviceDialogModel& model);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitMessage(const QString& text);

  DeliverEvent deliver_;
  QLabel* picture_ = nullptr;
  QLabel* message_ = nullptr;
  AdviceDialogModel shown_;
  bool shownOnce_ = false;
  bool closed_ = false;
};

}  // namespace pelko
