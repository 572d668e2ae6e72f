// Drawing the progress bar into the element model.
#include "view/progress_bar.h"

namespace pelko {

namespace {

constexpr double kSegmentHeight = 120;
constexpr Color kNoError = Color::Rgb(0xC0FFFF);
constexpr Color kOneError = Color::Rgb(0xFFFF00);

}  // namespace

float SegmentTop(const MainWindowModel& w) {
  return static_cast<float>(w.progressBar.top + 2);
}

SegmentGeometry SegmentGeometryFor(const MainWindowModel& w, int segments) {
  const double span = w.progressBar.width - 16;
  return {.top = SegmentTop(w), .width = static_cast<float>(span / segments)};
}

void ClearProgressBar(MainWindowModel& w, float segmentTop) {
  w.progressBar.left = 0;
  w.progressBar.width = w.window.width - 90;
  // Stops short of the bar's right end; what lies beyond is covered by `progressBar` until the
  // new run paints over it.
  w.PaintRect({.left = 4,
               .top = segmentTop,
               .right = w.progressBar.width - 148,
               .bottom = segmentTop + kSegmentHeight,
               .color = colors::kWhite});
}

Color SegmentColor(int errors, bool oneErrorIsBad) {
  const Color color = errors == 0 ? kNoError : (errors == 1 ? kOneError : colors::kRed);
  if (oneErrorIsBad && color == kOneError) {
    return colors::kRed;
  }
  return color;
}

void PaintSegment(MainWindowModel& w, int p, SegmentGeometry geometry, Color color) {
  const double left = 4 + (p - 1) * static_cast<double>(geometry.width);
  const double right = 4 + p * static_cast<double>(geometry.width);
  w.PaintRect({.left = left,
               .top = geometry.top,
               .right = right,
               .bottom = geometry.top + kSegmentHeight,
               .color = color});
  w.progressBar.left = right;
  w.progressBar.width -= geometry.width;
}

}  // namespace pelko
