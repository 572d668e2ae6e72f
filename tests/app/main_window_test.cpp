// The Qt layer on the offscreen platform: keys, menus, dialogs and syncing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "app/advice_dialog_view.h"
#include "app/key_mapping.h"
#include "app/main_window.h"
#include "app/progress_dialog_view.h"
#include "app/qt_text.h"
#include "app/records_dialog_view.h"
#include "data/key_table.h"
#include "engine/dialogs.h"
#include "engine/trainer.h"
#include "records/advice_dialog.h"
#include "records/history.h"
#include "support/fake_platform.h"

namespace pelko {
namespace {

// Passes every event on to a real trainer and notes the keys, so a test can see exactly
// which codes the core was given.
class RecordingEvents : public CoreEvents {
 public:
  // Holds only a reference. In the fixture the trainer is declared before the recorder, so it is
  // built first and destroyed last.
  explicit RecordingEvents(Trainer& trainer) : trainer_(trainer) {}
  void Load() override { trainer_.Load(); }
  bool Ended() const override { return trainer_.Ended(); }
  bool KeysJudged() const override { return trainer_.KeysJudged(); }
  // Notes the code before forwarding it, so the list keeps the order in which codes arrived even
  // when the trainer's reaction sends more.
  void KeyDown(int code) override {
    downs.push_back(code);
    trainer_.KeyDown(code);
  }
  void KeyUp(int code) override {
    ups.push_back(code);
    trainer_.KeyUp(code);
  }
  void ModeButtonClick(int i) override { trainer_.ModeButtonClick(i); }
  void ModeButtonKeyDown(int i, int code) override {
    modeKeys.emplace_back(i, code);
    trainer_.ModeButtonKeyDown(i, code);
  }
  void NameBoxEnter(const std::u16string& text) override { trainer_.NameBoxEnter(text); }
  void MenuClick(MenuId id) override {
    menus.push_back(id);
    trainer_.MenuClick(id);
  }
  void InactivityTimerTick() override { trainer_.InactivityTimerTick(); }
  void Resize(double width, double height) override { trainer_.Resize(width, height); }
  // Counted so that a test can tell closing the window, which must unload once, from quitting
  // through the menu, which must not unload.
  void Unload() override {
    ++unloads;
    trainer_.Unload();
  }
  void AdviceMouseMove() override { trainer_.AdviceMouseMove(); }
  void AdviceDialogClosed() override { trainer_.AdviceDialogClosed(); }
  void RecordsTimerTick() override { trainer_.RecordsTimerTick(); }
  void RecordsClearClick() override { trainer_.RecordsClearClick(); }
  void RecordsDialogClosed() override { trainer_.RecordsDialogClosed(); }
  void ProgressSelect(bool kana, int mode) override { trainer_.ProgressSelect(kana, mode); }
  void ProgressDialogClosed() override { trainer_.ProgressDialogClosed(); }

  // Public, so that tests read them directly and clear them between steps.
  std::vector<int> downs;
  std::vector<int> ups;
  // Each entry is the button index and the key code, in the order received.
  std::vector<std::pair<int, int>> modeKeys;
  std::vector<MenuId> menus;
  int unloads = 0;

 private:
  Trainer& trainer_;
};

// The evdev code of each key the trainer can ask for, written out from the JIS keyboard
// rather than derived from the product's table.
int EvdevOf(int virtualKey) {
  // Pairs of virtual-key code and evdev code, looked up by the first of each pair.
  static const std::vector<std::pair<int, int>> kKeys = {
      {13, 28},  {32, 57},  {48, 11},  {49, 2},   {50, 3},   {51, 4},   {52, 5},    {53, 6},
      {54, 7},   {55, 8},   {56, 9},   {57, 10},  {65, 30},  {66, 48},  {67, 46},   {68, 32},
      {69, 18},  {70, 33},  {71, 34},  {72, 35},  {73, 23},  {74, 36},  {75, 37},   {76, 38},
      {77, 50},  {78, 49},  {79, 24},  {80, 25},  {81, 16},  {82, 19},  {83, 31},   {84, 20},
      {85, 22},  {86, 47},  {87, 17},  {88, 45},  {89, 21},  {90, 44},  {186, 40},  {187, 39},
      {188, 51}, {189, 12}, {190, 52}, {191, 53}, {192, 26}, {219, 27}, {220, 124}, {221, 43},
      {222, 13}, {226, 89},
  };
  // A linear search is enough for about fifty entries. A code that is not listed gives -1, which
  // the key test's ASSERT_GT reports together with the virtual key.
  for (const auto& [vk, evdev] : kKeys) {
    if (vk == virtualKey)
      return evdev;
  }
  return -1;
}

// Members are built in declaration order: platform, trainer, recorder, window. The window gets the
// recorder as its event sink, so every call from the Qt layer is noted before it reaches the
// trainer.
class MainWindowTest : public ::testing::Test {
 protected:
  // Load goes through the recorder like any other event. Processing events after show lets the
  // window lay itself out and settle the focus before a test begins.
  void SetUp() override {
    events.Load();
    window.show();
    QApplication::processEvents();
  }

  // The mode panel is hidden during a run, and then no widget holds the focus.
  void LeaveTheModeButtons() {
    // The model is changed and then pushed to the widgets by Sync, as the core would do at run
    // start. The failure message reads objectName only when the assertion fails, and f is then
    // non-null.
    trainer.window.modePanel.visible = false;
    window.Sync();
    QApplication::processEvents();
    QWidget* f = QApplication::focusWidget();
    ASSERT_TRUE(f == nullptr || f == &window) << f->objectName().toStdString();
  }

  // The native scan code is the X keycode, evdev plus 8, so Press(28, Qt::Key_Return) sends 36.
  // The target is looked up again for the release, so a press that moves the focus sends its
  // release to the new holder.
  void Press(int evdev, Qt::Key key = Qt::Key_unknown, Qt::KeyboardModifiers mods = {},
             bool autoRepeat = false) {
    QKeyEvent down(QEvent::KeyPress, key, mods, static_cast<quint32>(evdev + 8), 0, 0, QString(),
                   autoRepeat);
    QApplication::sendEvent(Target(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, static_cast<quint32>(evdev + 8), 0, 0, QString(),
                 autoRepeat);
    QApplication::sendEvent(Target(), &up);
  }

  // Enter on the selected mode button: the start key is awaited.
  void PrepareARun() {
    // With the focus on the selected mode button, Enter arrives as a mode-button key rather than a
    // plain key down, and the run becomes Prepared.
    QWidget* button = window.WidgetOf(trainer.window.modeButtons[trainer.state.choices.modeIndex]);
    button->setFocus();
    Press(28, Qt::Key_Return);
  }

  // The question lists draw until they find what they need: a constant source never would.
  void FeedTheQuestionLists() {
    for (int i = 0; i < 1000; ++i) {
      // 7919 shares no factor with 1000, so i from 0 to 999 yields every multiple of 0.001 exactly
      // once, for example 0.919 for i = 1 and 0.838 for i = 2.
      platform.randoms.push_back(static_cast<float>((i * 7919) % 1000) / 1000.0f);
    }
  }

  void PrepareAndStartARun() {
    FeedTheQuestionLists();
    PrepareARun();
    Press(31, Qt::Key_S);  // the romaji start key
  }

  // With nothing focused, keys go to the window itself, which is where they arrive once the mode
  // panel is hidden.
  QWidget* Target() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus : &window;
  }

  testing::FakePlatform platform;
  Trainer trainer{platform};
  RecordingEvents events{trainer};
  MainWindow window{events, trainer.window, true};
};

// Every key is sent with the same Qt key, Key_Backslash, so only the scan code can lead to the
// right virtual key. Each key must arrive exactly once down and once up.
TEST_F(MainWindowTest, EveryKeyOfTheTableReachesTheCoreByItsPlace) {
  LeaveTheModeButtons();
  std::vector<std::pair<int, int>> cases;  // evdev, virtual key
  for (int row = 0; row < kKeyRowCount; ++row) {
    const int vk = KeyTable()[row].keyCode;
    cases.emplace_back(EvdevOf(vk), vk);
  }
  // Keys outside the table. Two evdev codes each give 16, and 96 gives 13 like 28 does. Tab (9)
  // and an arrow (37) are included so that the final check can see whether they moved the focus.
  cases.insert(
      cases.end(),
      {{42, 16}, {54, 16}, {1, 27}, {15, 9}, {105, 37}, {68, 121}, {96, 13}, {56, 18}, {41, 244}});
  for (const auto& [evdev, vk] : cases) {
    ASSERT_GT(evdev, 0) << vk;
    events.downs.clear();
    events.ups.clear();
    // The Qt key says backslash for both the yen and the ro key; only the place counts.
    Press(evdev, Qt::Key_Backslash);
    EXPECT_EQ(events.downs, std::vector<int>{vk}) << "evdev " << evdev;
    EXPECT_EQ(events.ups, std::vector<int>{vk}) << "evdev " << evdev;
  }
  EXPECT_TRUE(QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &window)
      << "Tab or an arrow moved the focus";
}

// An accepted ShortcutOverride means the window keeps the key for itself instead of letting a
// shortcut or the menu bar take it. Ctrl+W is sent with its own scan code, 17 + 8, and must be
// refused so that the quit action still fires.
TEST_F(MainWindowTest, MenuKeysAndAccessKeysAreClaimedForTheJudge) {
  PrepareAndStartARun();
  ASSERT_EQ(trainer.state.run.phase, RunPhase::Running);
  for (const auto& [key, mods] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
           {Qt::Key_C, Qt::AltModifier}, {Qt::Key_F10, {}}, {Qt::Key_Alt, Qt::AltModifier}}) {
    QKeyEvent override(QEvent::ShortcutOverride, key, mods);
    QApplication::sendEvent(&window, &override);
    EXPECT_TRUE(override.isAccepted()) << key;
  }
  QKeyEvent quit(QEvent::ShortcutOverride, Qt::Key_W, Qt::ControlModifier, 17 + 8, 0, 0);
  QApplication::sendEvent(&window, &quit);
  EXPECT_FALSE(quit.isAccepted()) << "Ctrl+W must stay the quit shortcut";
}

// Alt+H either opens a menu popup or reaches the core as key 72, and never both. During a run the
// judge gets it.
TEST_F(MainWindowTest, AccessKeysOpenMenusWhenNoRunIsInProgress) {
  // Each step leads on from the last, through one whole run.
  struct Step {
    const char* name;
    std::function<void()> reach;
    bool opens;
  };
  const Step steps[] = {
      {"Idle", [] {}, true},
      {"Prepared", [this] { PrepareARun(); }, true},
      {"Running", [this] { Press(31, Qt::Key_S); }, false},
      {"AwaitingTheEndKey", [this] { Press(1, Qt::Key_Escape); }, true},
      {"Scored", [this] { Press(18, Qt::Key_E); }, true},
  };
  // Fed once before the steps, since the Prepared step needs question lists that can be filled.
  FeedTheQuestionLists();
  for (const Step& step : steps) {
    step.reach();
    events.downs.clear();
    QTest::keyClick(Target(), Qt::Key_H, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    EXPECT_EQ(popup != nullptr, step.opens) << step.name;
    // Key 72 among the downs means the core judged Alt+H. That must happen exactly when no popup
    // opened.
    const bool judged =
        std::find(events.downs.begin(), events.downs.end(), 72) != events.downs.end();
    EXPECT_EQ(judged, !step.opens) << step.name;
    // The popup is closed and the window reactivated, so the next step's keys reach the window and
    // not the closed menu.
    if (popup != nullptr) {
      popup->close();
      window.activateWindow();
      QApplication::processEvents();
    }
  }
}

// Two Escapes out of an open menu must give the focus back to the mode button with no key passed
// to the core, so that the next Enter prepares a run.
TEST_F(MainWindowTest, EscTwiceOutOfAMenuLeavesEnterToTheModeButton) {
  QWidget* button = window.WidgetOf(trainer.window.modeButtons[trainer.state.choices.modeIndex]);
  button->setFocus();
  QTest::keyClick(Target(), Qt::Key_H, Qt::AltModifier);
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  // The first Esc closes the menu and leaves the menu bar active with the focus; the second
  // must reach the bar, which gives the focus back.
  QTest::keyClick(popup, Qt::Key_Escape);
  ASSERT_TRUE(qobject_cast<QMenuBar*>(QApplication::focusWidget()) != nullptr);
  QTest::keyClick(Target(), Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), button);
  EXPECT_TRUE(events.downs.empty());
  // The status line is back to its default, so no hint text was left behind by the menu.
  EXPECT_EQ(trainer.window.statusLine.caption, trainer.state.defaultStatus);
  // The offscreen platform hands the activation to the closed menu late; a desktop does not.
  window.activateWindow();
  QApplication::processEvents();
  Press(28, Qt::Key_Return);
  EXPECT_EQ(trainer.state.run.phase, RunPhase::Prepared);
}

// Triggering a mode item from the menu also moves the keyboard focus to the matching button, here
// index 2.
TEST_F(MainWindowTest, AModeChosenFromTheMenuTakesTheFocus) {
  window.ActionOf(MenuId::modeItem2)->trigger();
  EXPECT_EQ(QApplication::focusWidget(), window.WidgetOf(trainer.window.modeButtons[2]));
}

// Both the press and the release are flagged as repeats. The press still reaches the core as 70,
// and the release is dropped.
TEST_F(MainWindowTest, AutoRepeatReleasesAreIgnored) {
  LeaveTheModeButtons();
  Press(33, Qt::Key_F, {}, true);
  EXPECT_EQ(events.downs, std::vector<int>{70});
  EXPECT_TRUE(events.ups.empty());
}

// A committed input-method string arrives as one key down of 229, whatever the text.
TEST_F(MainWindowTest, InputMethodEventsAreTheImeKey) {
  LeaveTheModeButtons();
  QInputMethodEvent ime(QStringLiteral("か"), {});
  QApplication::sendEvent(&window, &ime);
  EXPECT_EQ(events.downs, std::vector<int>{229});
}

// Up from button 5 moves to button 4 without being reported, either as a mode key or as a key
// down. Only Enter on button 4 is reported, as the pair {4, 13}.
TEST_F(MainWindowTest, ModeButtonsKeepTheirKeysAndTakeEnter) {
  QWidget* button = window.WidgetOf(trainer.window.modeButtons[5]);
  button->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), button);
  Press(103, Qt::Key_Up);
  Press(28, Qt::Key_Return);
  EXPECT_EQ(events.modeKeys, (std::vector<std::pair<int, int>>{{4, 13}}));
  EXPECT_TRUE(events.downs.empty());
  // The arrow moved the selection as option buttons do, the core followed, and Enter on the
  // newly selected button prepared the run.
  EXPECT_EQ(trainer.state.choices.modeIndex, 4);
  EXPECT_TRUE(trainer.window.modeItems[4].checked);
}

// Switches to kana input and mode 0 first, so that F is the start key and 6 the end key. Shift is
// pressed during the run and released only after the score has moved the focus to the mode button.
TEST_F(MainWindowTest, AShiftReleaseReachesTheCoreWhereverTheFocusIs) {
  window.ActionOf(MenuId::inputMethodItem)->trigger();
  window.ActionOf(MenuId::modeItem0)->trigger();
  QWidget* button = window.WidgetOf(trainer.window.modeButtons[0]);
  button->setFocus();
  Press(28, Qt::Key_Return);
  Press(33, Qt::Key_F);  // the start key
  ASSERT_EQ(trainer.state.run.phase, RunPhase::Running);
  const auto send = [this](QEvent::Type type, int evdev, Qt::Key key) {
    QKeyEvent event(type, key, {}, static_cast<quint32>(evdev + 8), 0, 0);
    QApplication::sendEvent(Target(), &event);
  };
  send(QEvent::KeyPress, 42, Qt::Key_Shift);
  Press(1, Qt::Key_Escape);
  Press(7, Qt::Key_6);  // the end key, Shift still held
  ASSERT_EQ(QApplication::focusWidget(), button) << "the score gives the mode button the focus";
  ASSERT_TRUE(trainer.state.shiftHeld);
  send(QEvent::KeyRelease, 42, Qt::Key_Shift);
  EXPECT_FALSE(trainer.state.shiftHeld);
  // The release must reach the core once, neither lost with the focus change nor duplicated.
  EXPECT_EQ(std::count(events.ups.begin(), events.ups.end(), 16), 1);
}

// The timer is found by its object name, so renaming it fails this test rather than the timing.
TEST_F(MainWindowTest, TheTimeoutIsTimedPrecisely) {
  // A coarse timer of a minute may fire up to a second early.
  auto* timer = window.findChild<QTimer*>(QStringLiteral("inactivityTimer"));
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
}

// Menu texts, check marks, enabled states and the Ctrl+W shortcut all come from the model. After
// switching the input method, the title, the input item's text, the spelling menu and the display
// line change together.
TEST_F(MainWindowTest, MenusAreBuiltAndWiredFromTheModel) {
  QAction* close = window.ActionOf(MenuId::quitItem);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->text(), QStringLiteral("終了(&X)"));
  EXPECT_EQ(close->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_W));
  EXPECT_TRUE(window.ActionOf(MenuId::modeItem5)->isChecked());
  EXPECT_FALSE(window.ActionOf(MenuId::stopItem)->isEnabled());
  EXPECT_EQ(window.ActionOf(MenuId::spellingMenu)->text(),
            QStringLiteral("ローマ字入力方法の変更(&R)"));

  window.ActionOf(MenuId::inputMethodItem)->trigger();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Pelna"));
  EXPECT_EQ(window.ActionOf(MenuId::inputMethodItem)->text(),
            QStringLiteral("ローマ字入力に変更(&I)"));
  EXPECT_FALSE(window.ActionOf(MenuId::spellingMenu)->isEnabled());
  auto* label = qobject_cast<QLabel*>(window.WidgetOf(trainer.window.displayLine));
  EXPECT_EQ(label->text(), QStringLiteral("かなPelvo"));

  window.ActionOf(MenuId::modeItem2)->trigger();
  EXPECT_TRUE(
      qobject_cast<QRadioButton*>(window.WidgetOf(trainer.window.modeButtons[2]))->isChecked());
  EXPECT_FALSE(window.ActionOf(MenuId::modeItem5)->isChecked());

  // A whole menu follows the model both ways, as it does from one run to the next.
  for (const bool enabled : {false, true}) {
    trainer.window.displayMenu.enabled = enabled;
    window.Sync();
    EXPECT_EQ(window.ActionOf(MenuId::displayMenu)->isEnabled(), enabled);
  }

  // Quitting from the menu ends the trainer without calling Unload. Only closing the window
  // unloads.
  close->trigger();
  EXPECT_TRUE(trainer.Ended());
  EXPECT_EQ(events.unloads, 0);
}

// Opening the name box focuses it with its prompt selected, so typing replaces the prompt. Enter
// with the focus there confirms the name and never reaches the core as a key down.
TEST_F(MainWindowTest, TheNameBoxTakesEnterWithItsText) {
  window.ActionOf(MenuId::nameItem)->trigger();
  auto* box = qobject_cast<QLineEdit*>(window.WidgetOf(trainer.window.nameBox));
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), box);
  EXPECT_EQ(box->selectedText(), QStringLiteral("ここに氏名を入力し、Enter。"));
  box->setText(QStringLiteral("佐藤 "));
  Press(28, Qt::Key_Return);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("佐藤 Pelmo"));
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(events.downs.empty());
}

// While the name box is open the display line shows the name prompt. Confirming the name restores
// the start prompt and leaves the run Prepared.
TEST_F(MainWindowTest, ANameConfirmedWhileARunIsPreparedGivesBackTheStartPrompt) {
  PrepareARun();
  auto* display = qobject_cast<QLabel*>(window.WidgetOf(trainer.window.displayLine));
  const QString startPrompt = display->text();
  ASSERT_EQ(startPrompt, QStringLiteral("sキーを押すと始まります。"));
  window.ActionOf(MenuId::nameItem)->trigger();
  EXPECT_EQ(display->text(), QStringLiteral("氏名を入れたら Enterで確定↓"));
  auto* box = qobject_cast<QLineEdit*>(window.WidgetOf(trainer.window.nameBox));
  box->setText(QStringLiteral("佐藤"));
  Press(28, Qt::Key_Return);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(display->text(), startPrompt);
  EXPECT_EQ(trainer.state.run.phase, RunPhase::Prepared);
}

// The character inserted lies outside the Basic Multilingual Plane and takes two UTF-16 units, yet
// the box stops at 20 code points, not 20 units. The wave dash typed next appears in the title as
// a fullwidth tilde.
TEST_F(MainWindowTest, TheNameBoxCountsCharactersNotUnits) {
  window.ActionOf(MenuId::nameItem)->trigger();
  auto* box = qobject_cast<QLineEdit*>(window.WidgetOf(trainer.window.nameBox));
  box->clear();
  for (int i = 0; i < 25; ++i) {
    box->insert(QStringLiteral("𠮷"));
  }
  EXPECT_EQ(box->text().toUcs4().size(), 20);
  box->setText(QStringLiteral("〜"));
  Press(28, Qt::Key_Return);
  EXPECT_EQ(window.windowTitle(), QStringLiteral("～ Pelmo"));
}

// Esc leaves the records dialog open, and only its cmdX button closes it. The advice dialog opens
// while the main window is disabled and must itself stay enabled. Closing it clears the model's
// flag and enables the window again.
TEST_F(MainWindowTest, DialogsOpenAndCloseWithTheirModels) {
  window.ActionOf(MenuId::recordsItem)->trigger();
  RecordsDialogView* records = window.RecordsView();
  ASSERT_NE(records, nullptr);
  EXPECT_TRUE(records->isVisible());
  EXPECT_EQ(records->findChild<QLabel*>(QStringLiteral("lblTm"))->text(), QStringLiteral("20"));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, {});
  QApplication::sendEvent(records, &escape);
  EXPECT_TRUE(trainer.window.recordsDialog) << "Esc is not one of the ways to close it";
  records->findChild<QPushButton*>(QStringLiteral("cmdX"))->click();
  EXPECT_FALSE(trainer.window.recordsDialog);
  QApplication::processEvents();

  trainer.window.window.enabled = false;
  OpenAdviceDialog(trainer);
  window.Sync();
  ASSERT_NE(window.AdviceView(), nullptr);
  EXPECT_TRUE(window.AdviceView()->isVisible());
  EXPECT_TRUE(window.AdviceView()->isEnabled()) << "disabled along with the main window";
  EXPECT_FALSE(window.isEnabled());
  window.AdviceView()->close();
  EXPECT_FALSE(trainer.window.adviceDialog);
  EXPECT_TRUE(window.isEnabled());
}

TEST_F(MainWindowTest, TheProgressWindowOpensFromTheHelpMenuAndClosesWithEsc) {
  // One header line and one record, both ending in CRLF, give the progress window a single run to
  // describe.
  platform.history = std::string(HistoryHeader()) + "\r\n" +
                     "2026-12-12T10:00:00,a,romaji,5,100,40.000,2.500,1,21,2:1\r\n";
  QAction* progress = window.ActionOf(MenuId::progressItem);
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->text(), QStringLiteral("成績の推移(&G)"));
  progress->trigger();
  ProgressDialogView* view = window.ProgressView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("mapSentence"))->text(),
            QStringLiteral("エラーがいちばん多いのは 左中指の上段（1回）です。"));

  // Another mode from the window's own selector: nothing kept for it yet.
  view->findChild<QComboBox*>(QStringLiteral("mode"))->setCurrentIndex(2);
  // Choosing another mode in the dialog's combo box reaches the model, and mode 2 has no points
  // yet.
  ASSERT_TRUE(trainer.window.progressDialog.has_value());
  EXPECT_EQ(trainer.window.progressDialog->mode, 2);
  EXPECT_TRUE(trainer.window.progressDialog->points.empty());

  QTest::keyClick(view, Qt::Key_Escape);
  EXPECT_FALSE(trainer.window.progressDialog.has_value());
}

// The accessible name is compared with ampersands removed, so a mnemonic marker in a caption does
// not count as a difference.
TEST_F(MainWindowTest, CaptionsAreReadableByAccessibilityTools) {
  for (const Element* e : {&trainer.window.displayLine, &trainer.window.statusLine,
                           &trainer.window.modeButtons[0], &trainer.window.modePanel}) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(window.WidgetOf(*e));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).remove(QLatin1Char('&')), ToQString(e->caption));
  }
}

// A resize below the minimum snaps back to 475 pixels wide and 300 plus the menu bar high, and the
// model keeps 7125 by 4500, which is fifteen times those pixels. The fourth right key sits centred
// at 7125 / 2 / 15 = 237.5 pixels, which qRound makes 238.
TEST_F(MainWindowTest, ResizeBelowTheMinimumComesBackCentred) {
  window.resize(200, 100);
  QApplication::processEvents();
  EXPECT_EQ(window.size(), QSize(475, 300 + window.menuBar()->sizeHint().height()));
  const QWidget* rightKey = window.WidgetOf(trainer.window.rightKeys[3]);
  EXPECT_EQ(rightKey->x(), qRound(7125 / 2.0 / 15));
  EXPECT_EQ(trainer.window.window.width, 7125);
  EXPECT_EQ(trainer.window.window.height, 4500);
}

TEST_F(MainWindowTest, PaintedRectanglesSurviveRepaints) {
  // Right of the mode frame, where no element covers the background.
  trainer.window.PaintRect({4500, 1500, 6000, 1800, Color::Rgb(0xFF0000)});
  window.Sync();
  QWidget* client = window.centralWidget();
  const QImage image = client->grab().toImage();
  EXPECT_EQ(image.pixelColor(350, 110), QColor(0xFF, 0, 0));
  // After a full repaint the rectangle must be drawn again from state the window keeps, not lost
  // with the old backing image.
  client->repaint();
  EXPECT_EQ(client->grab().toImage().pixelColor(350, 110), QColor(0xFF, 0, 0));
}

// Closing the window unloads exactly once, and the platform records exactly one write.
TEST_F(MainWindowTest, ClosingTheWindowRunsUnload) {
  window.close();
  EXPECT_EQ(events.unloads, 1);
  EXPECT_EQ(platform.writeCount, 1);
}

// Maps Qt keys to JIS virtual keys when no scan code is available. A shifted symbol maps to the
// key that carries it, and an unknown key gives kUnmappedKey.
TEST(KeyFallback, QtKeysMapToTheirJisKey) {
  const std::vector<std::pair<int, int>> cases = {
      {Qt::Key_A, 65},          {Qt::Key_Z, 90},           {Qt::Key_0, 48},
      {Qt::Key_9, 57},          {Qt::Key_Return, 13},      {Qt::Key_Enter, 13},
      {Qt::Key_Space, 32},      {Qt::Key_Escape, 27},      {Qt::Key_Shift, 16},
      {Qt::Key_NumberSign, 51}, {Qt::Key_Exclam, 49},      {Qt::Key_QuoteDbl, 50},
      {Qt::Key_Apostrophe, 55}, {Qt::Key_ParenRight, 57},  {Qt::Key_Asterisk, 186},
      {Qt::Key_Colon, 186},     {Qt::Key_Plus, 187},       {Qt::Key_Underscore, 226},
      {Qt::Key_Backslash, 226}, {Qt::Key_Bar, 220},        {Qt::Key_yen, 220},
      {Qt::Key_At, 192},        {Qt::Key_BraceLeft, 219},  {Qt::Key_BracketRight, 221},
      {Qt::Key_Equal, 189},     {Qt::Key_AsciiTilde, 222}, {Qt::Key_Less, 188},
      {Qt::Key_Greater, 190},   {Qt::Key_Question, 191},   {Qt::Key_F10, 121},
      {Qt::Key_Tab, 9},         {Qt::Key_Left, 37},        {Qt::Key_unknown, kUnmappedKey},
  };
  for (const auto& [qtKey, vk] : cases) {
    EXPECT_EQ(VirtualKeyFromQtKey(qtKey), vk) << std::hex << qtKey;
  }
}

// A scan code of 0 leaves the Qt key to decide. With Key_Backslash, scan codes 89 + 8 and 124 + 8
// still tell the two keys apart, giving 226 and 220.
TEST(KeyFallback, WithoutScanCodesTheQtKeyDecides) {
  QKeyEvent hash(QEvent::KeyPress, Qt::Key_NumberSign, Qt::ShiftModifier, 0, 0, 0);
  EXPECT_EQ(VirtualKeyFor(hash, true), 51);
  QKeyEvent ro(QEvent::KeyPress, Qt::Key_Backslash, {}, 89 + 8, 0, 0);
  EXPECT_EQ(VirtualKeyFor(ro, false), 226);
  EXPECT_EQ(VirtualKeyFor(ro, true), 226);
  QKeyEvent yen(QEvent::KeyPress, Qt::Key_Backslash, {}, 124 + 8, 0, 0);
  EXPECT_EQ(VirtualKeyFor(yen, true), 220);
}

}  // namespace
}  // namespace pelko
