#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "view/dialog_models.h"

class QLabel;
class QPushButton;

namespace pelko {

class CoreEvents;

// The records dialog: the best score of every mode in two frames, a clear button and a
// countdown. A window of its own beside the main window, which stays usable.
class RecordsDialogView : public QDialog {
 public:
  // afterEvent brings the widgets in line with the model after each event handed to the core.
  RecordsDialogView(CoreEvents& events, std::function<void()> afterEvent);

  void Show(RecordsDialogModel& model);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  template <typename Handler>
  void Deliver(Handler&& handler);

  CoreEvents& events_;
  std::function<void()> afterEvent_;
  std::array<QLabel*, 12> modeNames_{};
  std::array<QLabel*, 12> scores_{};
  QLabel* countdown_ = nullptr;
  QPushButton* close_ = nullptr;
  QTimer timer1_;
  bool closed_ = false;
};

}  // namespace pelko
