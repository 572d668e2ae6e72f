// The records dialog's Qt view: two frames of scores, a clear button and a countdown.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "app/event_delivery.h"
#include "view/dialog_models.h"

class QLabel;
class QPushButton;

namespace pelko {

// The records dialog: the best score of every mode in two frames, a clear button and a
// countdown. A window of its own beside the main window, which stays usable.
class RecordsDialogView : public QDialog {
 public:
  explicit RecordsDialogView(DeliverEvent deliver);

  void Show(RecordsDialogModel& model);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  DeliverEvent deliver_;
  std::array<QLabel*, 12> modeNames_{};
  std::array<QLabel*, 12> scores_{};
  QLabel* countdown_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer timer1_;
  bool closed_ = false;
};

}  // namespace pelko
