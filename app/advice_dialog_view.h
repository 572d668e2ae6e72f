#pragma once

#include <QDialog>
#include <functional>

#include "view/dialog_models.h"

class QLabel;

namespace pelko {

class CoreEvents;

// The advice dialog: the girl's or the rabbit's picture and a message in a speech balloon.
// It is a window of its own rather than a child of the main window, which stays disabled
// while the dialog is open.
class AdviceDialogView : public QDialog {
 public:
  // afterEvent brings the widgets in line with the model after each event handed to the core.
  AdviceDialogView(CoreEvents& events, std::function<void()> afterEvent);

  void Show(const AdviceDialogModel& model);

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void FitMessage(const QString& text);

  CoreEvents& events_;
  std::function<void()> afterEvent_;
  QLabel* picture_ = nullptr;
  QLabel* message_ = nullptr;
  AdviceDialogModel shown_;
  bool shownOnce_ = false;
  bool closed_ = false;
};

}  // namespace pelko
