// Drawing the score figures into the element model.
#include "view/score_figures.h"

#include <algorithm>

namespace pelko {

void ShowScoreFigures(MainWindowModel& w, std::int32_t score) {
  if (score < 5) {
    return;
  }
  // The score is divided into tens and a leftover five: 37 shows girls in slots 0 to 2 and a
  // rabbit in slot 3. The rabbit needs a score below 50, so slot `girls` is at most 4.
  const int girls = std::min(score / 10, 5);
  const bool rabbit = score < 50 && score % 10 >= 5;
  for (int i = 0; i < girls; ++i) {
    w.figureImages[i].pictureSlot = w.girlPicture.pictureSlot;
    w.figureImages[i].visible = true;
  }
  if (rabbit) {
    w.figureImages[girls].pictureSlot = w.rabbitPicture.pictureSlot;
    w.figureImages[girls].visible = true;
  }
}

}  // namespace pelko
