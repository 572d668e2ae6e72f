// The main window's widgets, menus and key handling, synced from the model.
#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/advice_dialog_view.h"
#include "app/element_widgets.h"
#include "app/key_mapping.h"
#include "app/progress_dialog_view.h"
#include "app/qt_text.h"
#include "app/records_dialog_view.h"

namespace pelko {

MainWindow::MainWindow(CoreEvents& events, MainWindowModel& model, bool scanCodesAreXkb)
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      events_(events),
      model_(model),
      scanCodesAreXkb_(scanCodesAreXkb) {
  setWindowIcon(QIcon(QStringLiteral(":/pelko.png")));
  // Practice keys must reach the judge raw, even with a Japanese input method switched on.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  background_ = new BackgroundLayer(this);
  background_->setAttribute(Qt::WA_InputMethodEnabled, false);
  setCentralWidget(background_);
  BuildElements();
  BuildMenus();
  // A coarse timer may fire a whole second early at this length: the timeout would cut a run
  // short.
  timer1_.setTimerType(Qt::PreciseTimer);
  timer1_.setObjectName(QStringLiteral("inactivityTimer"));
  timer1_.setParent(this);
  connect(&timer1_, &QTimer::timeout, this,
          [this] { Deliver([this] { events_.InactivityTimerTick(); }); });
  qApp->installEventFilter(this);
  Sync();
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
}

void MainWindow::BuildElements() {
  std::vector<NamedElement> list = ElementList(model_);
  // Siblings created later lie on top; the first element of the list is the topmost.
  QGroupBox* frame = nullptr;
  std::vector<ElementView> created;
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Element& e = *it->element;
    if (e.kind == ElementKind::OptionButton) {
      continue;  // created inside the frame below
    }
    QWidget* w = CreateElementWidget(e, background_);
    w->setObjectName(QString::fromLatin1(it->name.data(), static_cast<qsizetype>(it->name.size())));
    if (e.kind == ElementKind::Frame) {
      frame = static_cast<QGroupBox*>(w);
    }
    created.push_back({&e, w, e});
  }
  for (int i = 0; i < 6; ++i) {
    Element& e = model_.modeButtons[i];
    auto* radio = static_cast<QRadioButton*>(CreateElementWidget(e, frame));
    radio->setObjectName(QStringLiteral("modeButtons(%1)").arg(i));
    connect(radio, &QRadioButton::clicked, this,
            [this, i] { Deliver([this, i] { events_.ModeButtonClick(i); }); });
    created.push_back({&e, radio, e});
  }
  for (ElementView& v : created) {
    ApplyElement(v.widget, v.shown, *v.element, true);
    if (v.widget->focusPolicy() != Qt::NoFocus && v.element->kind != ElementKind::OptionButton &&
        v.element->kind != ElementKind::TextBox) {
      v.widget->setFocusPolicy(Qt::NoFocus);
    }
  }
  views_ = std::move(created);
}

void MainWindow::BuildMenus() {
  for (MenuItem* top : model_.menuBar) {
    QMenu* menu = menuBar()->addMenu(ToQString(top->caption));
    menuViews_.push_back({top, menu->menuAction(), MenuItem{}});
    AddMenuItems(menu, *top);
  }
}

void MainWindow::AddMenuItems(QMenu* menu, MenuItem& parent) {
  for (MenuItem* item : parent.children) {
    if (item->IsSeparator()) {
      menu->addSeparator();
      continue;
    }
    if (!item->children.empty()) {
      QMenu* sub = menu->addMenu(ToQString(item->caption));
      menuViews_.push_back({item, sub->menuAction(), MenuItem{}});
      AddMenuItems(sub, *item);
      continue;
    }
    QAction* action = menu->addAction(ToQString(item->caption));
    action->setCheckable(item->checkable);
    const MenuId id = item->id;
    if (item->ctrlWShortcut) {
      action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
    connect(action, &QAction::triggered, this,
            [this, id] { Deliver([this, id] { events_.MenuClick(id); }); });
    menuViews_.push_back({item, action, MenuItem{}});
  }
}

template <typename Handler>
void MainWindow::Deliver(Handler&& handler) {
  if (events_.Ended()) {
    return;
  }
  handler();
  Sync();
}

void MainWindow::Sync() {
  SyncWindow();
  SyncElements();
  SyncMenus();
  SyncBackground();
  SyncTimer();
  SyncDialogs();
  SyncFocus();
}

void MainWindow::SyncWindow() {
  const WindowProps& win = model_.window;
  const QString title = ToQString(win.caption);
  if (windowTitle() != title) {
    setWindowTitle(title);
  }
  if (isEnabled() != win.enabled) {
    setEnabled(win.enabled);
  }
  const QSize size(TwipsToPixels(win.width), TwipsToPixels(win.height) + MenuBarHeight());
  if (this->size() != size) {
    resize(size);
  }
}

void MainWindow::SyncElements() {
  for (ElementView& v : views_) {
    if (!(v.shown == *v.element)) {
      ApplyElement(v.widget, v.shown, *v.element, false);
      v.shown = *v.element;
    }
  }
}

void MainWindow::SyncMenus() {
  for (MenuView& v : menuViews_) {
    const MenuItem& item = *v.item;
    if (v.shown.caption != item.caption) {
      v.action->setText(ToQString(item.caption));
      v.shown.caption = item.caption;
    }
    if (v.shown.enabled != item.enabled || v.action->isEnabled() != item.enabled) {
      v.action->setEnabled(item.enabled);
      v.shown.enabled = item.enabled;
    }
    if (v.shown.checked != item.checked || v.action->isChecked() != item.checked) {
      v.action->setCheckable(v.action->isCheckable() || item.checked);
      v.action->setChecked(item.checked);
      v.shown.checked = item.checked;
    }
  }
}

void MainWindow::SyncBackground() {
  if (model_.background != shownBackground_) {
    shownBackground_ = model_.background;
    background_->SetRects(shownBackground_);
  }
}

void MainWindow::SyncTimer() {
  const TimerModel& t = model_.inactivityTimer;
  if (timer1_.interval() != t.intervalMs) {
    timer1_.setInterval(t.intervalMs);
  }
  if (t.enabled && !timer1_.isActive()) {
    timer1_.start();
  } else if (!t.enabled && timer1_.isActive()) {
    timer1_.stop();
  }
}

void MainWindow::SyncFocus() {
  switch (std::exchange(model_.focusRequest, FocusTarget::None)) {
    case FocusTarget::SelectedModeButton:
      if (isVisible()) {
        activateWindow();
      }
      for (int i = 0; i < 6; ++i) {
        if (model_.modeButtons[i].selected) {
          WidgetOf(model_.modeButtons[i])->setFocus(Qt::OtherFocusReason);
        }
      }
      break;
    case FocusTarget::NameBox: {
      auto* box = static_cast<QLineEdit*>(WidgetOf(model_.nameBox));
      box->setFocus(Qt::OtherFocusReason);
      box->selectAll();
      break;
    }
    case FocusTarget::None:
      break;
  }

  // A hidden widget keeps the focus in Qt; the keys must then go to the window itself.
  if (QWidget* focus = focusWidget(); focus != nullptr && !focus->isVisibleTo(this)) {
    setFocus(Qt::OtherFocusReason);
  }
}

namespace {

// The keys an active menu bar moves by, opens a menu with or leaves by.
bool IsMenuBarNavigationKey(int code) {
  switch (code) {
    case VK_ESCAPE:
    case VK_RETURN:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
      return true;
    default:
      return false;
  }
}

// Creates the view when the dialog opens and lets it go when the dialog closes. The view may
// be inside its own event handler when that happens, so it is deleted later.
template <typename View, typename Model>
void SyncDialog(std::unique_ptr<View>& view, std::optional<Model>& model, QWidget* over,
                const std::function<std::unique_ptr<View>()>& create) {
  if (!model) {
    if (view) {
      view.release()->deleteLater();
    }
    return;
  }
  if (!view) {
    view = create();
    QRect place = view->rect();
    place.moveCenter(over->geometry().center());
    // A dialog larger than the window it opens over must still open wholly on the screen.
    if (const QScreen* screen = over->screen(); screen != nullptr) {
      const QRect screenArea = screen->availableGeometry();
      place.moveLeft(std::clamp(place.left(), screenArea.left(),
                                std::max(screenArea.left(), screenArea.right() - place.width())));
      place.moveTop(std::clamp(place.top(), screenArea.top(),
                               std::max(screenArea.top(), screenArea.bottom() - place.height())));
    }
    view->move(place.topLeft());
  }
  view->Show(*model);
}

}  // namespace

void MainWindow::SyncDialogs() {
  const DeliverEvent deliver = [this](const std::function<void(CoreEvents&)>& handler) {
    Deliver([this, &handler] { handler(events_); });
  };
  SyncDialog<AdviceDialogView>(adviceDialog_, model_.adviceDialog, this,
                               [deliver] { return std::make_unique<AdviceDialogView>(deliver); });
  SyncDialog<RecordsDialogView>(recordsDialog_, model_.recordsDialog, this,
                                [deliver] { return std::make_unique<RecordsDialogView>(deliver); });
  SyncDialog<ProgressDialogView>(progressDialog_, model_.progressDialog, this, [deliver] {
    return std::make_unique<ProgressDialogView>(deliver);
  });
}

QWidget* MainWindow::WidgetOf(const Element& element) const {
  for (const ElementView& v : views_) {
    if (v.element == &element) {
      return v.widget;
    }
  }
  return nullptr;
}

QAction* MainWindow::ActionOf(MenuId id) const {
  for (const MenuView& v : menuViews_) {
    if (v.item->id == id) {
      return v.action;
    }
  }
  return nullptr;
}

int MainWindow::ModeButtonIndex(const QWidget* widget) const {
  for (int i = 0; i < 6; ++i) {
    if (widget != nullptr && widget->isVisibleTo(this) &&
        WidgetOf(model_.modeButtons[i]) == widget) {
      return i;
    }
  }
  return -1;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease &&
      type != QEvent::InputMethod) {
    return false;
  }
  auto* target = qobject_cast<QWidget*>(watched);
  if (target == nullptr) {
    return false;
  }
  if (type == QEvent::KeyRelease) {
    PassOnShiftRelease(target, static_cast<QKeyEvent*>(event));
  }
  if (target->window() != this) {
    return false;
  }
  if (type == QEvent::InputMethod) {
    if (target == WidgetOf(model_.nameBox)) {
      return false;
    }
    Deliver([this] { events_.KeyDown(kImeProcessKey); });
    return true;
  }
  return HandleKey(target, static_cast<QKeyEvent*>(event));
}

void MainWindow::PassOnShiftRelease(QWidget* target, QKeyEvent* event) {
  // Shift is tracked from its own key-up wherever the focus is. A release that went to a mode
  // button, the name box, a dialog or a menu would otherwise leave Shift held in the core, and
  // the next run would judge every unshifted key wrong. Only the event's first receiver passes
  // it on, not each parent the event travels up through.
  QWidget* focus = QApplication::focusWidget();
  const bool firstReceiver = focus == nullptr || target == focus || !target->isAncestorOf(focus);
  if (firstReceiver && !event->isAutoRepeat() &&
      VirtualKeyFor(*event, scanCodesAreXkb_) == VK_SHIFT) {
    Deliver([this] { events_.KeyUp(VK_SHIFT); });
  }
}

bool MainWindow::HandleKey(QWidget* target, QKeyEvent* event) {
  const int code = VirtualKeyFor(*event, scanCodesAreXkb_);
  if (code == VK_W && (event->modifiers() & Qt::ControlModifier)) {
    return false;  // quitting is the menu's shortcut, in every state
  }
  QWidget* focus = QApplication::focusWidget();
  // Esc out of a menu leaves the menu bar active with the focus, and a second Esc gives the
  // focus back to where it was; outside a run the bar's own keys are the bar's. Every other
  // key still reaches the core, so the start and end keys act as always.
  if (qobject_cast<QMenuBar*>(target) != nullptr && !events_.KeysJudged() &&
      IsMenuBarNavigationKey(code)) {
    return false;
  }
  const int modeButton = ModeButtonIndex(focus);
  const bool ownKeys = modeButton >= 0 || (focus != nullptr && focus == WidgetOf(model_.nameBox));
  if (ownKeys) {
    // The mode buttons and the name box have key handling of their own; access keys and
    // arrows keep working there.
    if (event->type() == QEvent::KeyPress && code == VK_RETURN) {
      if (modeButton >= 0) {
        Deliver([this, modeButton] { events_.ModeButtonKeyDown(modeButton, VK_RETURN); });
      } else {
        const std::u16string text = ToU16String(static_cast<QLineEdit*>(focus)->text());
        Deliver([this, &text] { events_.NameBoxEnter(text); });
      }
      return true;
    }
    return false;
  }
  if (target != focus && focus != nullptr) {
    return false;  // the same event on its way up to a parent: already handled
  }
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Claimed during a run, so that no shortcut or menu access key takes the key from the
      // judge; in every other state the shortcut goes first and the rest still reaches KeyDown.
      if (!events_.KeysJudged()) {
        return false;
      }
      event->accept();
      return true;
    case QEvent::KeyPress:
      Deliver([this, code] { events_.KeyDown(code); });
      return true;
    case QEvent::KeyRelease:
      if (!event->isAutoRepeat() && code != VK_SHIFT) {
        Deliver([this, code] { events_.KeyUp(code); });
      }
      return true;
    default:
      return false;
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const double width = size().width() * kTwipsPerPixel;
  const double height = (size().height() - MenuBarHeight()) * kTwipsPerPixel;
  Deliver([this, width, height] { events_.Resize(width, height); });
}

int MainWindow::MenuBarHeight() const {
  return menuBar()->sizeHint().height();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    Deliver([this] { events_.Unload(); });
  }
  event->accept();
}

}  // namespace pelko
