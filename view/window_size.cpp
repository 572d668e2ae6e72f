// Scaling the text lines and the key guide for the display switches.
#include "view/window_size.h"

#include "view/layout.h"

namespace pelko {

namespace {

void Scale(Element& e, double f) {
  e.width *= f;
  e.height *= f;
  e.fontSize *= f;
}

}  // namespace

void ScaleTextLines(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged) {
  double f = 2;
  if (windowEnlarged) {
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
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

void ScaleKeyDisplay(MainWindowModel& w, double f, bool windowEnlarged, bool keyDisplayEnlarged) {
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
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

}  // namespace pelko
