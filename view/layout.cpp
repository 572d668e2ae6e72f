// Placing the main window's elements for its size.
#include "view/layout.h"

namespace pelko {

namespace {

constexpr double kMinWidth = 7125;
constexpr double kMinEnlargedWidth = 14250;
constexpr double kMinHeight = 4500;

void PlaceVertically(MainWindowModel& w) {
  w.shpBar.top = w.lblDisp.top + w.lblDisp.height + 1;
  const double t0 = w.lblDisp.top + w.lblDisp.height + w.shpBar.height + 200;
  w.frMode.top = t0 + 25;
  w.lblLfin[1].top = t0;
  w.lblRfin[1].top = t0;
  w.lblKoyubi[1].top = t0;
  const double t1 = t0 + w.lblLfin[1].height + 20;

  // From the number row down: index 7 and 3 in the number row, 4 and 0 in the bottom row.
  double offset = 0;
  for (int i = 7; i >= 4; --i) {
    w.lK[i].top = t1 + offset;
    w.rK[i].top = t1 + offset;
    w.lK[i - 4].top = t1 + offset;
    w.rK[i - 4].top = t1 + offset;
    offset += w.lK[i].height + 2;
  }
  w.lK[8].top = w.lK[4].top + w.lK[4].height + 20;
  w.rK[11].top = t1;
  w.rK[10].top = t1;
  w.rK[9].top = t1 + w.rK[10].height + 2;
  w.rK[8].top = t1 + 2 * (w.rK[10].height + 2);
  w.rK[12].top = w.rK[8].top;

  const double lowerNames = w.lK[0].top + w.lK[0].height + 20;
  w.lblLfin[0].top = lowerNames;
  w.lblRfin[0].top = lowerNames;
  w.lblKoyubi[0].top = lowerNames;
  w.lblShift[0].top = w.lK[0].top;
  w.lblShift[1].top = w.lK[0].top;
}

// The rows are staggered like a keyboard's: each lies further right than the row above it.
void PlaceHorizontally(MainWindowModel& w) {
  const double middle = w.window.width / 2;
  const double r = w.lK[0].width;

  w.lK[4].left = middle - r;
  w.lK[5].left = w.lK[4].left - 0.5 * r;
  w.lK[6].left = w.lK[5].left - 0.25 * r;
  w.lK[7].left = w.lK[6].left - 0.6 * r;
  w.lK[8].left = middle - w.lK[8].width / 2;
  for (int i = 0; i <= 3; ++i) {
    w.lK[i].left = w.lK[i + 4].left - r - 2;
  }
  w.lblShift[0].left = w.lK[0].left - w.lblShift[0].width - 20;

  w.rK[3].left = middle;
  w.rK[2].left = w.rK[3].left + 0.6 * r;
  w.rK[1].left = w.rK[2].left + 0.25 * r;
  w.rK[0].left = w.rK[1].left + 0.5 * r;
  for (int i = 4; i <= 7; ++i) {
    w.rK[i].left = w.rK[i - 4].left + r + 2;
  }
  for (int i = 8; i <= 10; ++i) {
    w.rK[i].left = w.rK[i - 3].left + r + 2;
  }
  w.rK[11].left = w.rK[10].left + r + 2;
  w.rK[12].left = w.rK[8].left + r + 2;
  w.lblShift[1].left = w.rK[4].left + r + 20;

  w.lblKoyubi[0].left = w.rK[0].left;
  w.lblKoyubi[1].left = w.rK[3].left;
  w.lblLfin[0].left = w.lK[0].left;
  w.lblLfin[1].left = w.lK[3].left;
  w.lblRfin[0].left = w.rK[4].left;
  w.lblRfin[1].left = w.rK[7].left;
}

}  // namespace

void LayoutMainWindow(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged) {
  PlaceVertically(w);
  PlaceHorizontally(w);

  int k = 1;
  if (windowEnlarged && !keyDisplayEnlarged) {
    k = 0;
  } else if (keyDisplayEnlarged && !windowEnlarged) {
    k = 2;
  }
  w.lblMessage.top = w.lblKoyubi[0].top + k * w.lblMessage.height;
  w.textName.top = w.shpBar.top + w.shpBar.height + 100;
  w.textName.left = w.window.width - w.textName.width - 100;
}

void FitToWindow(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged) {
  if (w.window.width < kMinWidth) {
    w.window.width = kMinWidth;
  }
  if (windowEnlarged && w.window.width < kMinEnlargedWidth) {
    w.window.width = kMinEnlargedWidth;
  }
  if (w.window.height < kMinHeight) {
    w.window.height = kMinHeight;
  }
  const double width = w.window.width;
  w.lblDisp.width = width;
  w.shpBar.width = width - 90;
  w.lblStatus.width = width - 360;
  for (int i = 0; i < 5; ++i) {
    w.ImgA[i].left = width - 690;
    w.ImgA[i].top = w.window.height - 1230 - 480.0 * i;
  }
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

}  // namespace pelko
