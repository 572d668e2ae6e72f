// Placing the main window's elements for its size.
#include "view/layout.h"

namespace pelko {

namespace {

// These are the floors FitToWindow applies; the enlarged width floor is twice the plain one.
constexpr double kMinWidth = 7125;
constexpr double kMinEnlargedWidth = 14250;
constexpr double kMinHeight = 4500;

// Stacks everything below the display line: progress bar, upper finger names, four key rows, then
// the thumb key and lower finger names.
void PlaceVertically(MainWindowModel& w) {
  w.progressBar.top = w.displayLine.top + w.displayLine.height + 1;
  const double t0 = w.displayLine.top + w.displayLine.height + w.progressBar.height + 200;
  w.modePanel.top = t0 + 25;
  w.leftFingerLabels[1].top = t0;
  w.rightFingerLabels[1].top = t0;
  w.littleFingerLabels[1].top = t0;
  const double t1 = t0 + w.leftFingerLabels[1].height + 20;

  // From the number row down: index 7 and 3 in the number row, 4 and 0 in the bottom row.
  double offset = 0;
  // Each pass places one row of both hands, from the number row down. With keys h high, the tops
  // are t1, t1 + h + 2, t1 + 2(h + 2) and t1 + 3(h + 2), and every row's height is taken from
  // leftKeys[i].
  for (int i = 7; i >= 4; --i) {
    w.leftKeys[i].top = t1 + offset;
    w.rightKeys[i].top = t1 + offset;
    w.leftKeys[i - 4].top = t1 + offset;
    w.rightKeys[i - 4].top = t1 + offset;
    offset += w.leftKeys[i].height + 2;
  }
  w.leftKeys[8].top = w.leftKeys[4].top + w.leftKeys[4].height + 20;
  // The extra right boxes keep the same spacing: 10 and 11 in the number row, 9 one row down, and
  // 8 with the Enter box 12 in the third row.
  w.rightKeys[11].top = t1;
  w.rightKeys[10].top = t1;
  w.rightKeys[9].top = t1 + w.rightKeys[10].height + 2;
  w.rightKeys[8].top = t1 + 2 * (w.rightKeys[10].height + 2);
  w.rightKeys[12].top = w.rightKeys[8].top;

  const double lowerNames = w.leftKeys[0].top + w.leftKeys[0].height + 20;
  w.leftFingerLabels[0].top = lowerNames;
  w.rightFingerLabels[0].top = lowerNames;
  w.littleFingerLabels[0].top = lowerNames;
  w.shiftLabels[0].top = w.leftKeys[0].top;
  w.shiftLabels[1].top = w.leftKeys[0].top;
}

// The rows are staggered like a keyboard's: each lies further right than the row above it.
void PlaceHorizontally(MainWindowModel& w) {
  const double middle = w.window.width / 2;
  const double r = w.leftKeys[0].width;

  // Left box 4 ends exactly at the middle, and rows going up shift left by 0.5, 0.25 and 0.6 key
  // widths. The right side mirrors this, so every row has a 1.35 r gap between the hands. With r =
  // 495, box 7 starts at middle - 1163.25.
  w.leftKeys[4].left = middle - r;
  w.leftKeys[5].left = w.leftKeys[4].left - 0.5 * r;
  w.leftKeys[6].left = w.leftKeys[5].left - 0.25 * r;
  w.leftKeys[7].left = w.leftKeys[6].left - 0.6 * r;
  w.leftKeys[8].left = middle - w.leftKeys[8].width / 2;
  for (int i = 0; i <= 3; ++i) {
    w.leftKeys[i].left = w.leftKeys[i + 4].left - r - 2;
  }
  w.shiftLabels[0].left = w.leftKeys[0].left - w.shiftLabels[0].width - 20;

  w.rightKeys[3].left = middle;
  w.rightKeys[2].left = w.rightKeys[3].left + 0.6 * r;
  w.rightKeys[1].left = w.rightKeys[2].left + 0.25 * r;
  w.rightKeys[0].left = w.rightKeys[1].left + 0.5 * r;
  for (int i = 4; i <= 7; ++i) {
    w.rightKeys[i].left = w.rightKeys[i - 4].left + r + 2;
  }
  // Boxes 8, 9 and 10 sit beside 5, 6 and 7, extending the lower three rows outwards.
  for (int i = 8; i <= 10; ++i) {
    w.rightKeys[i].left = w.rightKeys[i - 3].left + r + 2;
  }
  w.rightKeys[11].left = w.rightKeys[10].left + r + 2;
  w.rightKeys[12].left = w.rightKeys[8].left + r + 2;
  w.shiftLabels[1].left = w.rightKeys[4].left + r + 20;

  w.littleFingerLabels[0].left = w.rightKeys[0].left;
  w.littleFingerLabels[1].left = w.rightKeys[3].left;
  w.leftFingerLabels[0].left = w.leftKeys[0].left;
  w.leftFingerLabels[1].left = w.leftKeys[3].left;
  w.rightFingerLabels[0].left = w.rightKeys[4].left;
  w.rightFingerLabels[1].left = w.rightKeys[7].left;
}

}  // namespace

void LayoutMainWindow(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged) {
  PlaceVertically(w);
  PlaceHorizontally(w);

  // k counts message-line heights below the lower finger names: 0 with only the window enlarged, 2
  // with only the keys enlarged, and 1 with neither or both.
  int k = 1;
  if (windowEnlarged && !keyDisplayEnlarged) {
    k = 0;
  } else if (keyDisplayEnlarged && !windowEnlarged) {
    k = 2;
  }
  w.messageLine.top = w.littleFingerLabels[0].top + k * w.messageLine.height;
  w.nameBox.top = w.progressBar.top + w.progressBar.height + 100;
  w.nameBox.left = w.window.width - w.nameBox.width - 100;
}

// The floors are applied first because the widths, the figure images and the middle used by
// LayoutMainWindow all read the clamped size.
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
  w.displayLine.width = width;
  w.progressBar.width = width - 90;
  w.statusLine.width = width - 360;
  for (int i = 0; i < 5; ++i) {
    w.figureImages[i].left = width - 690;
    // Figure images stack upwards 480 apart; at the 4500 minimum height, image 0's top is 3270 and
    // image 4's is 1350.
    w.figureImages[i].top = w.window.height - 1230 - 480.0 * i;
  }
  LayoutMainWindow(w, windowEnlarged, keyDisplayEnlarged);
}

}  // namespace pelko
