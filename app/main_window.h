// The main window: the widgets of the element model and the events they deliver.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

#include "engine/core_events.h"
#include "view/main_window_model.h"

class QAction;
class QMenu;
class QRadioButton;
class QLineEdit;

namespace pelko {

class AdviceDialogView;
class ProgressDialogView;
class RecordsDialogView;
class BackgroundLayer;

// The main window: one widget per element of the model, events handed to the core as plain
// values, and the widgets brought in line with the model after every handled event.
class MainWindow : public QMainWindow {
 public:
  // scanCodesAreXkb: the platform's native scan codes are XKB keycodes (X11, Wayland).
  MainWindow(CoreEvents& events, MainWindowModel& model, bool scanCodesAreXkb);
  ~MainWindow() override;

  // Brings every widget in line with the model; only what changed is touched.
  void Sync();

  QWidget* WidgetOf(const Element& element) const;
  QAction* ActionOf(MenuId id) const;
  // The open dialogs' views, for the tests; null while closed.
  AdviceDialogView* AdviceView() const { return adviceDialog_.get(); }
  RecordsDialogView* RecordsView() const { return recordsDialog_.get(); }
  ProgressDialogView* ProgressView() const { return progressDialog_.get(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct ElementView {
    Element* element;
    QWidget* widget;
    Element shown;
  };

  // The window's size in the model leaves out the menu bar, as it leaves out the frame: the
  // desktop draws both at heights of its own, and the elements need the whole designed height.
  int MenuBarHeight() const;
  // The parts of Sync, each bringing one kind of widget in line with the model.
  void SyncWindow();
  void SyncElements();
  void SyncMenus();
  void SyncBackground();
  void SyncTimer();
  void SyncDialogs();
  // Takes the model's focus request, and keeps the focus off hidden widgets.
  void SyncFocus();
  void BuildElements();
  void BuildMenus();
  void AddMenuItems(QMenu* menu, MenuItem& parent);
  bool HandleKey(QWidget* target, QKeyEvent* event);
  void PassOnShiftRelease(QWidget* target, QKeyEvent* event);
  int ModeButtonIndex(const QWidget* widget) const;
  template <typename Handler>
  void Deliver(Handler&& handler);

  CoreEvents& events_;
  MainWindowModel& model_;
  bool scanCodesAreXkb_;
  BackgroundLayer* background_ = nullptr;
  std::vector<ElementView> views_;
  // A menu, submenu or item of the model, the action that shows it, and what it showed last.
  struct MenuView {
    MenuItem* item;
    QAction* action;
    MenuItem shown;
  };
  std::vector<MenuView> menuViews_;
  std::vector<FilledRect> shownBackground_;
  QTimer timer1_;
  std::unique_ptr<AdviceDialogView> adviceDialog_;
  std::unique_ptr<RecordsDialogView> recordsDialog_;
  std::unique_ptr<ProgressDialogView> progressDialog_;
  bool closing_ = false;
};

}  // namespace pelko
