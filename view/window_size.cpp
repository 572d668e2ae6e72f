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
    w.displayLine.top += w.statusLine.height;
  } else {
    w.displayLine.top -= w.statusLine.height / 2;
    f = 0.5;
  }
  for (Element* e : {&w.statusLine, &w.displayLine, &w.messageLine}) {
    e->height *= f;
    e->fontSize *= f;
  }
  w.messageLine.width *= f;
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

// The reference size is read before the loops, because leftKeys(0) is itself rescaled within them.
void ScaleKeyDisplay(MainWindowModel& w, double f, bool windowEnlarged, bool keyDisplayEnlarged) {
  // Every box takes the size of leftKeys(0), measured before anything changes.
  const double h = w.leftKeys[0].height * f;
  const double width = w.leftKeys[0].width * f;
  for (int i = 0; i < 2; ++i) {
    w.shiftLabels[i].height = h;
    w.shiftLabels[i].width *= f;
    w.shiftLabels[i].fontSize *= f;
    Scale(w.leftFingerLabels[i], f);
    Scale(w.rightFingerLabels[i], f);
    Scale(w.littleFingerLabels[i], f);
  }
  for (int i = 0; i <= 7; ++i) {
    w.leftKeys[i].height = h;
    w.leftKeys[i].width = width;
    w.leftKeys[i].fontSize *= f;
  }
  // leftKeys(8) keeps its own width; only its height is scaled.
  w.leftKeys[8].height *= f;
  for (Element& key : w.rightKeys) {
    key.height = h;
    key.width = width;
    key.fontSize *= f;
  }
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

}  // namespace pelko
