#pragma once

#include <cstdint>

namespace pelko {

class Trainer;

// The bar is two layers: finished segments painted on the window's background, and `shpBar`
// above them covering what is not finished yet.

// Whites out the previous run's segments and stretches `shpBar` over the whole bar again.
void InitProgressBar(Trainer& t);
// Fixes `segmentTop` and `segmentWidth` for the run about to start.
void SetSegmentGeometry(Trainer& t);
// Paints finished position `p` in the colour of its error count; 0 paints nothing.
void PaintProgressSegment(Trainer& t, std::int16_t p);

}  // namespace pelko
