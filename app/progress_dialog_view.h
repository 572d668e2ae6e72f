// The progress window's Qt view: the chart of scores over time, the finger-and-row map of
// errors and the keys missed most.
#pragma once

#include <QDialog>
#include <QWidget>

#include "app/event_delivery.h"
#include "view/progress_model.h"

class QChartView;
class QComboBox;
class QLabel;
class QStackedWidget;

namespace pelko {

// Paints the map as the model gives it: row names down the left, finger names across the top,
// each cell in its colour with its rate.
class FingerRowMapWidget : public QWidget {
 public:
  explicit FingerRowMapWidget(QWidget* parent);
  void SetModel(const ProgressDialogModel& model);
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ProgressDialogModel model_;
};

// A window of its own beside the main window, which stays usable. Closed with Esc, Enter or
// its close box.
class ProgressDialogView : public QDialog {
 public:
  explicit ProgressDialogView(DeliverEvent deliver);

  void Show(ProgressDialogModel& model);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowChart(const ProgressDialogModel& model);
  void Select();

  DeliverEvent deliver_;
  QComboBox* input_ = nullptr;
  QComboBox* mode_ = nullptr;
  QLabel* chartTitle_ = nullptr;
  QStackedWidget* chartPlace_ = nullptr;
  QChartView* chart_ = nullptr;
  QLabel* chartEmpty_ = nullptr;
  QLabel* mapTitle_ = nullptr;
  FingerRowMapWidget* map_ = nullptr;
  QLabel* mapSentence_ = nullptr;
  QLabel* missedTitle_ = nullptr;
  QLabel* missed_ = nullptr;
  int shownRevision_ = -1;
  bool filling_ = false;
  bool closed_ = false;
};

}  // namespace pelko
