#pragma once

#include <cstdint>

namespace pelko {

class Trainer;

// Shows a best test score as the column of small figures in the lower right corner: a girl
// for every ten points, a rabbit for five more. Slots only ever appear, since the score
// passed in never falls.
void ShowScoreFigures(Trainer& t, std::int32_t score);

}  // namespace pelko
