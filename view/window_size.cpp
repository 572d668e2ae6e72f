#include "view/window_size.h"

#include "data/modes.h"
#include "engine/trainer.h"
#include "view/layout.h"

namespace pelko {

namespace {

constexpr double kEnlargedKeysWidth = 10800;
constexpr double kEnlargedKeysHeight = 6735;
constexpr double kBothEnlargedHeight = 7735;

void Scale(Element& e, double f) {
  e.width *= f;
  e.height *= f;
  e.fontSize *= f;
}

}  // namespace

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
    ScaleTextLines(t);
    w.smHyoji.caption = u"窓を縮小(&W)";
  } else {
    // Shrinking wipes everything painted on the background, the progress segments included.
    w.PaintRect({0, 0, w.window.width, w.window.height, Color::ButtonFace()});
    if (s.keyDisplayEnlarged) {
      SetWindowSize(t, kEnlargedKeysWidth, kEnlargedKeysHeight);
    } else {
      SetWindowSize(t, s.baseWidth, s.baseHeight);
    }
    ScaleTextLines(t);
    w.smHyoji.caption = u"窓を拡大(&W)";
  }
  LayoutMainWindow(t);
  ApplyInputMethod(t);
}

void ScaleTextLines(Trainer& t) {
  MainWindowModel& w = t.window;
  double f = 2;
  if (t.state.windowEnlarged) {
    w.lblDisp.top += w.lblStatus.height;
  } else {
    w.lblDisp.top -= w.lblStatus.height / 2;
    f = 0.5;
  }
  for (Element* e : {&w.lblStatus, &w.lblDisp, &w.lblMessage}) {
    e->height *= f;
    e->fontSize *= f;
  }
  w.lblMessage.width *= f;
  LayoutMainWindow(t);
}

void ApplyKeyDisplaySize(Trainer& t) {
  MainWindowModel& w = t.window;
  const TrainerState& s = t.state;
  if (s.keyDisplayEnlarged) {
    const double minHeight = s.windowEnlarged ? kBothEnlargedHeight : kEnlargedKeysHeight;
    SetWindowSize(t, std::max(w.window.width, kEnlargedKeysWidth),
                  std::max(w.window.height, minHeight));
    w.smKeyDispSize.caption = u"キー表示を縮小(&K)";
    ScaleKeyDisplay(t, 2);
  } else {
    if (s.windowEnlarged) {
      SetWindowSize(t, 2 * s.baseWidth, s.baseHeight + s.textBandHeight);
    } else {
      SetWindowSize(t, s.baseWidth, s.baseHeight);
    }
    w.smKeyDispSize.caption = u"キー表示を拡大(&K)";
    ScaleKeyDisplay(t, 0.5);
  }
}

void ScaleKeyDisplay(Trainer& t, double f) {
  MainWindowModel& w = t.window;
  // Every box takes the size of lK(0), measured before anything changes.
  const double h = w.lK[0].height * f;
  const double width = w.lK[0].width * f;
  for (int i = 0; i < 2; ++i) {
    w.lblShift[i].height = h;
    w.lblShift[i].width *= f;
    w.lblShift[i].fontSize *= f;
    Scale(w.lblLfin[i], f);
    Scale(w.lblRfin[i], f);
    Scale(w.lblKoyubi[i], f);
  }
  for (int i = 0; i <= 7; ++i) {
    w.lK[i].height = h;
    w.lK[i].width = width;
    w.lK[i].fontSize *= f;
  }
  w.lK[8].height *= f;
  for (Element& key : w.rK) {
    key.height = h;
    key.width = width;
    key.fontSize *= f;
  }
  LayoutMainWindow(t);
}

}  // namespace pelko
