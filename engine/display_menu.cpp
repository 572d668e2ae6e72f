// The display menu's switches and the window's resizing, applied to the run's state.
#include "engine/display_menu.h"

#include <algorithm>

#include "engine/mode_menus.h"
#include "engine/trainer.h"
#include "view/layout.h"
#include "view/window_size.h"

namespace pelko {

void TakeStartupMeasurements(Trainer& t) {
  MainWindowModel& w = t.window;
  t.state.textBandHeight = static_cast<float>(w.lblDisp.height + w.lblStatus.height);
  t.state.baseHeight = static_cast<float>(w.window.height);
  t.state.baseWidth = static_cast<float>(w.window.width);
  const ScreenSize screen = t.platform.Screen();
  if (2.0 * t.state.baseWidth > screen.width) {
    w.smHyoji.enabled = false;
  }
  if (screen.height < kEnlargedKeysHeight) {
    w.smKeyDispSize.enabled = false;
  }
}

void ResizeMainWindow(Trainer& t) {
  MainWindowModel& w = t.window;
  TrainerState& s = t.state;
  if (!w.mWinSize.enabled) {
    w.window.width = s.acceptedWidth;
    w.window.height = s.acceptedHeight;
    return;
  }
  FitToWindow(w, s.windowEnlarged, s.keyDisplayEnlarged);
  s.acceptedWidth = static_cast<float>(w.window.width);
  s.acceptedHeight = static_cast<float>(w.window.height);
}

void SetWindowSize(Trainer& t, double width, double height) {
  t.window.window.width = width;
  t.window.window.height = height;
  ResizeMainWindow(t);
}

void ClickSmHyoji(Trainer& t) {
  t.state.windowEnlarged = !t.state.windowEnlarged;
  ApplyWindowSize(t);
}

void ClickSmKeyDispSize(Trainer& t) {
  t.state.keyDisplayEnlarged = !t.state.keyDisplayEnlarged;
  ApplyKeyDisplaySize(t);
}

void ApplyWindowSize(Trainer& t) {
  MainWindowModel& w = t.window;
  const TrainerState& s = t.state;
  double width = w.window.width;
  double height = w.window.height;
  if (s.windowEnlarged) {
    if (!s.keyDisplayEnlarged) {
      height = s.baseHeight + s.textBandHeight + 100;
    } else if (height < kBothEnlargedHeight) {
      height = kBothEnlargedHeight;
    }
    width = 2 * s.baseWidth;
    SetWindowSize(t, width, height);
    ScaleTextLines(w, s.windowEnlarged, s.keyDisplayEnlarged);
    w.smHyoji.caption = u"窓を縮小(&W)";
  } else {
    // Shrinking wipes everything painted on the background, the progress segments included.
    w.PaintRect({0, 0, w.window.width, w.window.height, Color::ButtonFace()});
    if (s.keyDisplayEnlarged) {
      SetWindowSize(t, kEnlargedKeysWidth, kEnlargedKeysHeight);
    } else {
      SetWindowSize(t, s.baseWidth, s.baseHeight);
    }
    ScaleTextLines(w, s.windowEnlarged, s.keyDisplayEnlarged);
    w.smHyoji.caption = u"窓を拡大(&W)";
  }
  LayoutMainWindow(w, s.windowEnlarged, s.keyDisplayEnlarged);
  ApplyInputMethod(t);
}

void ApplyKeyDisplaySize(Trainer& t) {
  MainWindowModel& w = t.window;
  const TrainerState& s = t.state;
  if (s.keyDisplayEnlarged) {
    const double minHeight = s.windowEnlarged ? kBothEnlargedHeight : kEnlargedKeysHeight;
    SetWindowSize(t, std::max(w.window.width, kEnlargedKeysWidth),
                  std::max(w.window.height, minHeight));
    w.smKeyDispSize.caption = u"キー表示を縮小(&K)";
    ScaleKeyDisplay(w, 2, s.windowEnlarged, s.keyDisplayEnlarged);
  } else {
    if (s.windowEnlarged) {
      SetWindowSize(t, 2 * s.baseWidth, s.baseHeight + s.textBandHeight);
    } else {
      SetWindowSize(t, s.baseWidth, s.baseHeight);
    }
    w.smKeyDispSize.caption = u"キー表示を拡大(&K)";
    ScaleKeyDisplay(w, 0.5, s.windowEnlarged, s.keyDisplayEnlarged);
  }
}

void ClickSmOnlyFin(Trainer& t) {
  t.window.smOnlyFin.caption =
      t.shared.fingerOnly ? u"指位置のみの表示に切替(&F)" : u"問題の表示を復活(&F)";
  t.shared.fingerOnly = !t.shared.fingerOnly;
}

}  // namespace pelko
