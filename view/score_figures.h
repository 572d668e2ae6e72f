// The score figures: a best test score as small pictures in the lower right corner.
#pragma once

#include <cstdint>

#include "view/main_window_model.h"

namespace pelko {

// Shows a best test score as the column of small figures in the lower right corner: a girl
// for every ten points, a rabbit for five more. Slots only ever appear, since the score
// passed in never falls.
void ShowScoreFigures(MainWindowModel& w, std::int32_t score);

}  // namespace pelko
