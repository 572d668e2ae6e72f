#include "records/score_figures.h"

namespace pelko {

// FIXME: the figures are drawn by their own piece of work; the call is already in its place.
void ShowScoreFigures(Trainer&) {}

}  // namespace pelko
