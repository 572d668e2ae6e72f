// A long random walk through the window's events, checking after every event what a user
// relies on. The walk is fixed by one seed: a failure names the event number, and running the
// same walk again reaches it with the same state.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "data/key_table.h"
#include "data/material.h"
#include "engine/run_phases.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace pelko::testing {
namespace {

constexpr std::uint32_t kSeed = 20261213;
// Also under the sanitizers, where a million events take some seconds, not minutes.
constexpr long kEventCount = 1000000;

constexpr int kShift = 16;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kImeProcessKey = 229;
constexpr int kErrorLimit = 100;
constexpr int kKanaMode2Positions = 50;
// Tab, Backspace, arrows, F1, F10, 半角/全角, Ctrl: keys the key table does not hold, which
// count as wrong keys during a run.
constexpr std::array<int, 8> kOtherKeys = {9, 8, 37, 40, 112, 121, 244, 17};

const std::array<std::u16string, 6> kNames = {
    u"山田 花子", u"", u"　 ", u"say \"hi\"", u"abcdefghijklmnopqrstuvwxyz", u"鈴木　一郎 3年"};

// The random source of the question lists and the advice, drawn from the walk's generator so
// that one seed fixes everything. The fake's empty script would give 0 forever, and a list of
// distinct rows never fills from one row.
class SoakPlatform : public FakePlatform {
 public:
  explicit SoakPlatform(std::mt19937& rng) : rng_(rng) {}
  // 24 random bits: exactly representable, and never 1.
  float NextRandom() override { return static_cast<float>(rng_() >> 8) * 0x1p-24f; }

 private:
  std::mt19937& rng_;
};

enum class Kind : std::uint8_t {
  KeyDown,
  KeyUp,
  InactivityTimerTick,
  MenuClick,
  ModeButtonClick,
  ModeButtonKeyDown,
  NameBoxEnter,
  Resize,
  AdviceMouseMove,
  AdviceDialogClosed,
  RecordsTimerTick,
  RecordsClearClick,
  RecordsDialogClosed,
  // The close box: Unload, then the program ends and is started again on the file it wrote.
  CloseBox,
};

struct Event {
  Kind kind = Kind::KeyDown;
  int value = 0;  // key code, menu id, mode index, name index, Yes for the clear box, or
                  // whether the write fails at the close box
  int key = 0;    // ModeButtonKeyDown's key code
  double width = 0;
  double height = 0;
  std::int32_t tick = 0;
};

// Twips and sizes as short as they are exact: what a reproduction needs.
std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string Describe(const Event& e) {
  const std::string v = std::to_string(e.value);
  std::string text;
  switch (e.kind) {
    case Kind::KeyDown:
      text = "KeyDown(" + v + ")";
      break;
    case Kind::KeyUp:
      text = "KeyUp(" + v + ")";
      break;
    case Kind::InactivityTimerTick:
      text = "InactivityTimerTick()";
      break;
    case Kind::MenuClick:
      text = "MenuClick(MenuId " + v + ")";
      break;
    case Kind::ModeButtonClick:
      text = "ModeButtonClick(" + v + ")";
      break;
    case Kind::ModeButtonKeyDown:
      text = "ModeButtonKeyDown(" + v + ", " + std::to_string(e.key) + ")";
      break;
    case Kind::NameBoxEnter:
      text = "NameBoxEnter(kNames[" + v + "])";
      break;
    case Kind::Resize:
      text = "Resize(" + Num(e.width) + ", " + Num(e.height) + ")";
      break;
    case Kind::AdviceMouseMove:
      text = "AdviceMouseMove()";
      break;
    case Kind::AdviceDialogClosed:
      text = "AdviceDialogClosed()";
      break;
    case Kind::RecordsTimerTick:
      text = "RecordsTimerTick()";
      break;
    case Kind::RecordsClearClick:
      text = std::string("RecordsClearClick(), answered ") + (e.value != 0 ? "Yes" : "No");
      break;
    case Kind::RecordsDialogClosed:
      text = "RecordsDialogClosed()";
      break;
    case Kind::CloseBox:
      text = std::string("Unload() and a new start") + (e.value != 0 ? ", the write failing" : "");
      break;
  }
  return text + " at tick " + std::to_string(e.tick);
}

// How the user behaves for a while: weights of the kinds of event.
struct Style {
  int expectedKey;  // what the guide asks for (Enter on the mode button when no run is on)
  int tableKey;     // any key of the key table
  int shift;
  int otherKey;  // Enter, Esc, the IME key, keys outside the table, key-ups
  int timer;
  int menu;
  int modeButtons;
  int nameBox;
  int resize;
  int records;
};

constexpr std::array<Style, 4> kStyles = {{
    {900, 40, 10, 10, 10, 10, 10, 2, 5, 3},      // a practised typist
    {400, 400, 50, 50, 20, 20, 20, 5, 10, 5},    // a beginner, right half the time
    {20, 20, 5, 5, 300, 300, 200, 50, 100, 30},  // hands off the keys: timeouts, menus
    {0, 800, 100, 100, 10, 10, 5, 1, 5, 1},      // keys at random
}};

// What a user can see, in twips.
struct Box {
  double left, top, right, bottom;
};

bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// The size the display menu gives the window for the current size settings. The user may drag
// it smaller, down to the fixed minimums of 7125 × 4500, which do not follow the enlarged key
// display; the keyboard is then cut off at the edges, in plain view, until the window is made
// larger again. With the window enlarged alone, shrinking the key display sets 100 less than
// enlarging the window does, which cuts the empty lower 16 twips off the message line. Labels
// are checked where the layout is meant to fit.
Box FittingWindow(const TrainerState& s) {
  const double width =
      s.choices.windowEnlarged ? 14250 : (s.choices.keyDisplayEnlarged ? 10800 : 7125);
  double height = 4500;
  if (s.choices.keyDisplayEnlarged) {
    height = s.choices.windowEnlarged ? 7735 : 6735;
  } else if (s.choices.windowEnlarged) {
    height = 4625;
  }
  return {0, 0, width, height};
}

bool IsSegment(const FilledRect& r) {
  return !(r.color == colors::kWhite || r.color == Color::ButtonFace());
}

class Walk {
 public:
  Walk() : rng_(kSeed), platform_(rng_) { Start(); }

  Event Next();
  void Deliver(const Event& e);
  // The first invariant the model breaks, or nothing.
  std::string Violation();

  long runsStarted = 0;
  long runsScored = 0;
  long errorLimits = 0;
  long timeouts = 0;
  long adviceDialogs = 0;
  long restarts = 0;

 private:
  int Uniform(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  void Start();
  Event ChooseInMainWindow();
  std::vector<MenuId> ReachableMenuItems() const;

  std::mt19937 rng_;
  SoakPlatform platform_;
  std::unique_ptr<Trainer> trainer_;
  std::vector<NamedElement> elements_;
  std::vector<FilledRect> background_;  // as before the last event
  const Style* style_ = &kStyles[0];
  long styleLeft_ = 0;
};

void Walk::Start() {
  trainer_ = std::make_unique<Trainer>(platform_);
  trainer_->Load();
  MainWindowModel& w = trainer_->window;
  trainer_->Resize(w.window.width, w.window.height);
  elements_ = ElementList(w);
  background_ = w.background;
}

std::vector<MenuId> Walk::ReachableMenuItems() const {
  std::vector<MenuId> items;
  const auto add = [&items](const MenuItem& item) {
    // Ctrl+W ends the program in the middle of the walk; the close box stands for quitting.
    if (item.enabled && !item.IsSeparator() && item.children.empty() &&
        item.id != MenuId::quitItem) {
      items.push_back(item.id);
    }
  };
  for (const MenuItem* top : trainer_->window.menuBar) {
    if (!top->enabled) {
      continue;
    }
    for (const MenuItem* item : top->children) {
      add(*item);
      if (item->enabled) {
        for (const MenuItem* sub : item->children) {
          add(*sub);
        }
      }
    }
  }
  return items;
}

Event Walk::ChooseInMainWindow() {
  const Trainer& t = *trainer_;
  const TrainerState& s = t.state;
  const MainWindowModel& w = t.window;
  const Style& st = *style_;
  const bool records = w.recordsDialog.has_value();
  Event e;
  int pick = Uniform(st.expectedKey + st.tableKey + st.shift + st.otherKey + st.timer + st.menu +
                     st.modeButtons + st.nameBox + st.resize + st.records);
  if ((pick -= st.expectedKey) < 0) {
    if (w.modePanel.visible) {
      int selected = 0;
      while (!w.modeButtons[selected].selected) {
        ++selected;
      }
      e = {.kind = Kind::ModeButtonKeyDown, .value = selected, .key = kEnter};
    } else if (s.run.phase == RunPhase::Running && s.shiftHeld != s.run.shiftExpected) {
      e = {.kind = s.run.shiftExpected ? Kind::KeyDown : Kind::KeyUp, .value = kShift};
    } else {
      e = {.kind = Kind::KeyDown, .value = KeyTable()[s.run.expectedRow].keyCode};
    }
  } else if ((pick -= st.tableKey) < 0) {
    e = {.kind = Kind::KeyDown, .value = KeyTable()[Uniform(kKeyRowCount)].keyCode};
  } else if ((pick -= st.shift) < 0) {
    e = {.kind = Uniform(2) == 0 ? Kind::KeyDown : Kind::KeyUp, .value = kShift};
  } else if ((pick -= st.otherKey) < 0) {
    switch (Uniform(6)) {
      case 0:
        e = {.kind = Kind::KeyDown, .value = kEnter};
        break;
      case 1:
        e = {.kind = Kind::KeyDown, .value = kEsc};
        break;
      case 2:
        e = {.kind = Kind::KeyDown, .value = kImeProcessKey};
        break;
      case 3:
        e = {.kind = Kind::KeyDown, .value = kOtherKeys[Uniform(kOtherKeys.size())]};
        break;
      default:
        e = {.kind = Kind::KeyUp, .value = KeyTable()[Uniform(kKeyRowCount)].keyCode};
        break;
    }
  } else if ((pick -= st.timer) < 0) {
    e = {.kind = Kind::InactivityTimerTick};
  } else if ((pick -= st.menu) < 0) {
    const std::vector<MenuId> items = ReachableMenuItems();
    e = {.kind = Kind::MenuClick, .value = static_cast<int>(items[Uniform(items.size())])};
  } else if ((pick -= st.modeButtons) < 0 && w.modePanel.visible) {
    // Hidden during a run, the mode buttons take neither clicks nor keys.
    if (Uniform(2) == 0) {
      e = {.kind = Kind::ModeButtonClick, .value = Uniform(6)};
    } else {
      e = {.kind = Kind::ModeButtonKeyDown,
           .value = Uniform(6),
           .key = Uniform(2) == 0 ? kEnter : KeyTable()[Uniform(kKeyRowCount)].keyCode};
    }
  } else if ((pick -= st.nameBox) < 0 && w.nameBox.visible) {
    e = {.kind = Kind::NameBoxEnter, .value = Uniform(kNames.size())};
  } else if ((pick -= st.resize) < 0 || !records) {
    // Dragged to any size, below the minimums too.
    e = {.kind = Kind::Resize,
         .width = 4000.0 + 15 * Uniform(1200),
         .height = 2500.0 + 15 * Uniform(700)};
  } else {
    switch (Uniform(10)) {
      case 0:
        e = {.kind = Kind::RecordsClearClick, .value = Uniform(3) == 0 ? 1 : 0};
        break;
      case 1:
      case 2:
        e = {.kind = Kind::RecordsDialogClosed};
        break;
      default:
        e = {.kind = Kind::RecordsTimerTick};
        break;
    }
  }
  return e;
}

Event Walk::Next() {
  if (styleLeft_-- <= 0) {
    style_ = &kStyles[Uniform(kStyles.size())];
    styleLeft_ = 200 + Uniform(4000);
  }
  // A keystroke every few tenths of a second, now and then a long pause.
  platform_.tick += Uniform(50) == 0 ? 20000 + Uniform(60000) : Uniform(300);
  Event e;
  const MainWindowModel& w = trainer_->window;
  if (!w.window.enabled) {
    // The advice dialog is modal: only it and the timers receive events.
    switch (Uniform(10)) {
      case 0:
        e = {.kind = Kind::InactivityTimerTick};
        break;
      case 1:
        e = {.kind = Kind::RecordsTimerTick};
        break;
      case 2:
      case 3:
      case 4:
        e = {.kind = Kind::AdviceDialogClosed};
        break;
      default:
        e = {.kind = Kind::AdviceMouseMove};
        break;
    }
  } else if (Uniform(50000) == 0) {
    e = {.kind = Kind::CloseBox, .value = Uniform(4) == 0 ? 1 : 0};
  } else {
    e = ChooseInMainWindow();
  }
  e.tick = platform_.tick;
  return e;
}

void Walk::Deliver(const Event& e) {
  Trainer& t = *trainer_;
  const TrainerState& s = t.state;
  const bool armed = s.run.phase == RunPhase::Prepared;
  const bool judging = s.run.phase == RunPhase::Running;
  const bool endArmed = s.run.phase == RunPhase::AwaitingEndKey;
  const int errors = s.run.errorCount;
  const bool advice = t.window.adviceDialog.has_value();
  background_ = t.window.background;
  switch (e.kind) {
    case Kind::KeyDown:
      t.KeyDown(e.value);
      break;
    case Kind::KeyUp:
      t.KeyUp(e.value);
      break;
    case Kind::InactivityTimerTick:
      t.InactivityTimerTick();
      break;
    case Kind::MenuClick:
      t.MenuClick(static_cast<MenuId>(e.value));
      break;
    case Kind::ModeButtonClick:
      t.ModeButtonClick(e.value);
      break;
    case Kind::ModeButtonKeyDown:
      t.ModeButtonKeyDown(e.value, e.key);
      break;
    case Kind::NameBoxEnter:
      t.NameBoxEnter(kNames[e.value]);
      break;
    case Kind::Resize:
      t.Resize(e.width, e.height);
      break;
    case Kind::AdviceMouseMove:
      t.AdviceMouseMove();
      break;
    case Kind::AdviceDialogClosed:
      t.AdviceDialogClosed();
      break;
    case Kind::RecordsTimerTick:
      t.RecordsTimerTick();
      break;
    case Kind::RecordsClearClick:
      platform_.answers = {e.value != 0 ? MessageAnswer::Yes : MessageAnswer::No};
      t.RecordsClearClick();
      break;
    case Kind::RecordsDialogClosed:
      t.RecordsDialogClosed();
      break;
    case Kind::CloseBox:
      platform_.writeFails = e.value != 0;
      t.Unload();
      platform_.writeFails = false;
      ++restarts;
      Start();
      break;
  }
  platform_.messageBoxes.clear();
  platform_.answers.clear();
  if (e.kind == Kind::CloseBox) {
    return;
  }
  runsStarted += armed && s.run.phase == RunPhase::Running;
  runsScored += endArmed && s.run.phase != RunPhase::AwaitingEndKey;
  errorLimits += errors < kErrorLimit && s.run.errorCount == kErrorLimit;
  timeouts += judging && e.kind == Kind::InactivityTimerTick && s.run.phase != RunPhase::Running;
  adviceDialogs += !advice && t.window.adviceDialog.has_value();
}

std::string Walk::Violation() {
  const TrainerState& s = trainer_->state;
  const MainWindowModel& w = trainer_->window;
  const double width = w.window.width;
  const double height = w.window.height;

  // The window shows what the phase table says of the run's phase.
  const PhaseRules& rules = RulesOf(s.run.phase);
  if (w.modePanel.visible != rules.modePanel ||
      w.inactivityTimer.enabled != rules.inactivityTimer ||
      w.stopItem.enabled != rules.stopCommand || w.modeMenu.enabled != rules.modeCommands ||
      w.startItem.enabled != rules.modeCommands || w.displayMenu.enabled != rules.displayMenu) {
    return "the window does not show the row of phase " +
           std::to_string(static_cast<int>(s.run.phase)) + ": mode panel " +
           std::to_string(w.modePanel.visible) + ", timer " +
           std::to_string(w.inactivityTimer.enabled) + ", stop " +
           std::to_string(w.stopItem.enabled) + ", modes " + std::to_string(w.modeMenu.enabled) +
           ", display menu " + std::to_string(w.displayMenu.enabled);
  }
  if (s.run.errorCount < 0 || s.run.errorCount > kErrorLimit) {
    return "errorCount " + std::to_string(s.run.errorCount);
  }
  if (s.choices.modeIndex > 5) {
    return "modeIndex " + std::to_string(s.choices.modeIndex);
  }
  for (int i = 0; i < 6; ++i) {
    if (w.modeButtons[i].selected != (i == s.choices.modeIndex) ||
        w.modeItems[i].checked != (i == s.choices.modeIndex)) {
      return "mode " + std::to_string(i) + " is shown chosen wrongly; modeIndex " +
             std::to_string(s.choices.modeIndex);
    }
  }
  if (s.run.expectedRow < 0 || s.run.expectedRow >= kKeyRowCount) {
    return "expectedRow " + std::to_string(s.run.expectedRow);
  }

  if (s.run.phase == RunPhase::Running) {
    const int count = s.run.questionCount;
    if (count < 1 || static_cast<int>(s.run.questionList.size()) != count + 1 ||
        static_cast<int>(s.run.questionErrors.size()) != count + 1) {
      return "questionCount " + std::to_string(count) + " with lists of " +
             std::to_string(s.run.questionList.size()) + " and " +
             std::to_string(s.run.questionErrors.size());
    }
    // Kana modes 0..2 ask key table rows, the others material rows.
    const bool singleCharacter = s.choices.kanaInput && s.choices.modeIndex < 3;
    const int lastRow = singleCharacter ? 63 : kMaterialRowCount;
    for (int q = 1; q <= count; ++q) {
      if (s.run.questionList[q] < 1 || s.run.questionList[q] > lastRow) {
        return "questionList(" + std::to_string(q) + ") = " + std::to_string(s.run.questionList[q]);
      }
    }
    if (singleCharacter) {
      const int last = s.choices.modeIndex == 2 ? kKanaMode2Positions : count;
      if (s.run.charPos < 1 || s.run.charPos > last) {
        return "charPos " + std::to_string(s.run.charPos) + " of " + std::to_string(last);
      }
    } else {
      if (s.run.questionNo < 1 || s.run.questionNo > count) {
        return "questionNo " + std::to_string(s.run.questionNo) + " of " + std::to_string(count);
      }
      const MaterialRow& question = s.material[s.run.questionList[s.run.questionNo]];
      // A question typed in any spelling is as long as the spelling the learner follows.
      const std::u16string& typed =
          s.choices.kanaInput ? question.reading
                              : (s.run.spelled.has_value() ? s.run.spelled->line : question.romaji);
      const std::size_t length = typed.size();
      if (s.run.readingLen != static_cast<int>(length) || s.run.charPos < 1 ||
          s.run.charPos > s.run.readingLen + 1) {
        return "charPos " + std::to_string(s.run.charPos) + " in a reading of " +
               std::to_string(s.run.readingLen) + " (really " + std::to_string(length) + ")";
      }
    }
    // The guide always shows the key to strike: lit, or marked red after a wrong one.
    bool shown = false;
    const auto anyShown = [&shown](const auto& keys) {
      for (const Element& key : keys) {
        shown = shown ||
                (key.visible && (key.backColor == colors::kBlue || key.backColor == colors::kRed));
      }
    };
    anyShown(w.leftKeys);
    anyShown(w.rightKeys);
    if (!shown) {
      return "no key of the guide is lit for row " + std::to_string(s.run.expectedRow);
    }
  }

  if (w.window.enabled == w.adviceDialog.has_value()) {
    return std::string("the main window is ") + (w.window.enabled ? "enabled" : "disabled") +
           " with the advice dialog " + (w.adviceDialog ? "open" : "closed");
  }
  if (w.adviceDialog && (w.adviceDialog->adviceNumber < 1 || w.adviceDialog->adviceNumber > 30)) {
    return "advice number " + std::to_string(w.adviceDialog->adviceNumber);
  }
  if (w.recordsDialog &&
      (w.recordsDialog->countdownTicks < 0 || w.recordsDialog->countdownTicks > 20)) {
    return "records countdown at " + std::to_string(w.recordsDialog->countdownTicks);
  }

  const Box client{0, 0, width, height};
  const Box fitting = FittingWindow(s);
  if (width >= fitting.right && height >= fitting.bottom) {
    for (const NamedElement& named : elements_) {
      const Element& e = *named.element;
      // Option buttons are placed within their frame, which is checked itself.
      if (!e.visible || e.kind == ElementKind::OptionButton) {
        continue;
      }
      if (!Inside({e.left, e.top, e.left + e.width, e.top + e.height}, client)) {
        return std::string(named.name) + " at " + Num(e.left) + ", " + Num(e.top) + " size " +
               Num(e.width) + " × " + Num(e.height) + " lies outside the window of " + Num(width) +
               " × " + Num(height);
      }
    }
  }

  // The progress bar: what this event painted of it lies within the bar's frame, the band
  // that progressBar covers when a run starts; progressBar itself never turns negative or leaves
  // the window.
  const Element& bar = w.progressBar;
  const Box frame{0, bar.top, width - 90, bar.top + bar.height};
  std::size_t old = 0;
  for (const FilledRect& r : w.background) {
    // Painting only ever removes rectangles and appends new ones: what is not found further
    // on in the list as it was before the event is new.
    while (old < background_.size() && !(background_[old] == r)) {
      ++old;
    }
    if (old < background_.size()) {
      ++old;
      continue;
    }
    if (IsSegment(r) && (r.left >= r.right || !Inside({r.left, r.top, r.right, r.bottom}, frame))) {
      return "a progress segment from " + Num(r.left) + " to " + Num(r.right) + ", " + Num(r.top) +
             " to " + Num(r.bottom) + " lies outside the bar's frame up to " + Num(frame.right) +
             ", " + Num(frame.top) + " to " + Num(frame.bottom);
    }
  }
  if (bar.width < 0 || bar.left < 0 || bar.left + bar.width > width) {
    return "progressBar from " + Num(bar.left) + " wide " + Num(bar.width) + " in a window " +
           Num(width) + " wide";
  }
  return {};
}

TEST(Soak, EveryEventKeepsWhatTheUserReliesOn) {
  Walk walk;
  for (long n = 1; n <= kEventCount; ++n) {
    const Event e = walk.Next();
    walk.Deliver(e);
    const std::string broken = walk.Violation();
    ASSERT_TRUE(broken.empty()) << "seed " << kSeed << ", event " << n << ": " << Describe(e)
                                << ": " << broken;
  }
  std::printf(
      "Soak: %ld events (seed %u): %ld runs started, %ld scored with the end key, %ld stopped "
      "at %d errors, %ld timed out, %ld advice dialogs, %ld new starts\n",
      kEventCount, kSeed, walk.runsStarted, walk.runsScored, walk.errorLimits, kErrorLimit,
      walk.timeouts, walk.adviceDialogs, walk.restarts);
  // A walk that never gets through a run proves little about runs.
  EXPECT_GT(walk.runsScored, 0);
  EXPECT_GT(walk.errorLimits, 0);
  EXPECT_GT(walk.timeouts, 0);
  EXPECT_GT(walk.adviceDialogs, 0);
}

}  // namespace
}  // namespace pelko::testing
