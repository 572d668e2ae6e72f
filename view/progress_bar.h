// The progress bar: finished segments painted on the background, `progressBar` over the rest.
#pragma once

#include "view/main_window_model.h"

namespace pelko {

// The bar is two layers: finished segments painted on the window's background, and `progressBar`
// above them covering what is not finished yet.

// Where the segments of a run of `segments` positions lie.
struct SegmentGeometry {
  float top = 0;
  float width = 0;
};
float SegmentTop(const MainWindowModel& w);
SegmentGeometry SegmentGeometryFor(const MainWindowModel& w, int segments);

// Whites out the previous run's segments from `segmentTop` down and stretches `progressBar` over
// the whole bar again.
void ClearProgressBar(MainWindowModel& w, float segmentTop);

// The colour of a finished position by its error count; with `oneErrorIsBad` a single error
// already takes the colour of many.
Color SegmentColor(int errors, bool oneErrorIsBad);

// Paints finished position `p` (1-based) and moves `progressBar` off it.
void PaintSegment(MainWindowModel& w, int p, SegmentGeometry geometry, Color color);

}  // namespace pelko
