#pragma once

namespace pelko {

class Trainer;

// Shows `sessionBestScore` as the column of small figures in the lower right corner.
void ShowScoreFigures(Trainer& t);

}  // namespace pelko
