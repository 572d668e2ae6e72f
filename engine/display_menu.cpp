// The display menu's switches and the window's resizing, applied to the run's state.
#include "engine/display_menu.h"

#include <algorithm>

#include "engine/mode_menus.h"
#include "engine/trainer_state.h"
#include "view/layout.h"
#include "view/window_size.h"

namespace pelko {

// These must be read while the window still has its unenlarged size: ApplyWindowSize and
// ApplyKeyDisplaySize return to baseWidth and baseHeight and add textBandHeight (display plus
// status line) to them.
void TakeStartupMeasurements(TrainerCore& t) {
  MainWindowModel& w = t.window;
  t.state.geometry.textBandHeight = static_cast<float>(w.displayLine.height + w.statusLine.height);
  t.state.geometry.baseHeight = static_cast<float>(w.window.height);
  t.state.geometry.baseWidth = static_cast<float>(w.window.width);
  const ScreenSize screen = t.platform.Screen();
  // Enlarging doubles the width, so the item stays disabled when twice the base width does not fit
  // the screen.
  if (2.0 * t.state.geometry.baseWidth > screen.width) {
    w.enlargeWindowItem.enabled = false;
  }
  if (screen.height < kEnlargedKeysHeight) {
    w.enlargeKeysItem.enabled = false;
  }
}

void ResizeMainWindow(TrainerCore& t) {
  MainWindowModel& w = t.window;
  TrainerState& s = t.state;
  // The size last accepted while the menu was enabled is put back, so a drag during a run has no
  // lasting effect.
  if (!w.displayMenu.enabled) {
    w.window.width = s.geometry.acceptedWidth;
    w.window.height = s.geometry.acceptedHeight;
    return;
  }
  FitToWindow(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  // Only sizes reached with the menu enabled become the size to restore.
  s.geometry.acceptedWidth = static_cast<float>(w.window.width);
  s.geometry.acceptedHeight = static_cast<float>(w.window.height);
}

// Because the resize handling runs here, an operation's size is overwritten by the accepted size
// while the display menu is disabled.
void SetWindowSize(TrainerCore& t, double width, double height) {
  t.window.window.width = width;
  t.window.window.height = height;
  ResizeMainWindow(t);
}

void ToggleWindowEnlarged(TrainerCore& t) {
  t.state.choices.windowEnlarged = !t.state.choices.windowEnlarged;
  ApplyWindowSize(t);
}

void ToggleKeysEnlarged(TrainerCore& t) {
  t.state.choices.keyDisplayEnlarged = !t.state.choices.keyDisplayEnlarged;
  ApplyKeyDisplaySize(t);
}

void ApplyWindowSize(TrainerCore& t) {
  MainWindowModel& w = t.window;
  const TrainerState& s = t.state;
  double width = w.window.width;
  double height = w.window.height;
  if (s.choices.windowEnlarged) {
    if (!s.choices.keyDisplayEnlarged) {
      // With normal keys the height is fixed: base 4000 and band 800 give 4900. With enlarged keys
      // the current height is kept but raised to kBothEnlargedHeight.
      height = s.geometry.baseHeight + s.geometry.textBandHeight + 100;
    } else if (height < kBothEnlargedHeight) {
      height = kBothEnlargedHeight;
    }
    width = 2 * s.geometry.baseWidth;
    SetWindowSize(t, width, height);
    ScaleTextLines(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
    w.enlargeWindowItem.caption = u"窓を縮小(&W)";
  } else {
    // Shrinking wipes everything painted on the background, the progress segments included.
    w.PaintRect({0, 0, w.window.width, w.window.height, Color::ButtonFace()});
    if (s.choices.keyDisplayEnlarged) {
      SetWindowSize(t, kEnlargedKeysWidth, kEnlargedKeysHeight);
    } else {
      SetWindowSize(t, s.geometry.baseWidth, s.geometry.baseHeight);
    }
    ScaleTextLines(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
    w.enlargeWindowItem.caption = u"窓を拡大(&W)";
  }
  // Layout follows the final size; ApplyInputMethod runs after it.
  LayoutMainWindow(w, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  ApplyInputMethod(t);
}

void ApplyKeyDisplaySize(TrainerCore& t) {
  MainWindowModel& w = t.window;
  const TrainerState& s = t.state;
  if (s.choices.keyDisplayEnlarged) {
    const double minHeight = s.choices.windowEnlarged ? kBothEnlargedHeight : kEnlargedKeysHeight;
    // The width and height only grow here, so a window already larger than the minimum keeps its
    // size.
    SetWindowSize(t, std::max(w.window.width, kEnlargedKeysWidth),
                  std::max(w.window.height, minHeight));
    w.enlargeKeysItem.caption = u"キー表示を縮小(&K)";
    // The factors are relative (2 here, 0.5 on shrinking), so enlarging and shrinking must
    // alternate for the labels to come back to their size.
    ScaleKeyDisplay(w, 2, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  } else {
    if (s.choices.windowEnlarged) {
      // Unlike ApplyWindowSize, this height has no extra 100 added to base plus band.
      SetWindowSize(t, 2 * s.geometry.baseWidth, s.geometry.baseHeight + s.geometry.textBandHeight);
    } else {
      SetWindowSize(t, s.geometry.baseWidth, s.geometry.baseHeight);
    }
    w.enlargeKeysItem.caption = u"キー表示を拡大(&K)";
    ScaleKeyDisplay(w, 0.5, s.choices.windowEnlarged, s.choices.keyDisplayEnlarged);
  }
}

void ToggleFingerOnly(TrainerCore& t) {
  // The caption is chosen from the value before the flip, so it names what the next click will do.
  t.window.fingerOnlyItem.caption =
      t.shared.fingerOnly ? u"指位置のみの表示に切替(&F)" : u"問題の表示を復活(&F)";
  t.shared.fingerOnly = !t.shared.fingerOnly;
}

}  // namespace pelko
