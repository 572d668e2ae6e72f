// What a run shows of its expected key: the key guide and the progress bar, with their state.
#pragma once

#include <cstdint>

namespace pelko {

class Trainer;

// Back to the rest state with the default message; the run stops judging and expects no
// Shift until the next key is shown.
void ResetKeyGuide(Trainer& t);
// Lights the key of `expectedRow` and names its finger; expects Shift where the row needs it.
// Never changes `expectedRow`, `judging` or the display line.
void ShowKeyGuide(Trainer& t);

// Whites out the previous run's segments and stretches `shpBar` over the whole bar again.
void InitProgressBar(Trainer& t);
// Fixes `segmentTop` and `segmentWidth` for the run about to start.
void SetSegmentGeometry(Trainer& t);
// Paints finished position `p` in the colour of its error count; 0 paints nothing.
void PaintProgressSegment(Trainer& t, std::int16_t p);

}  // namespace pelko
