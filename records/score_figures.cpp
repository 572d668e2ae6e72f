/*
 * Sets the corner's picture slots from a score: one girl per ten points, at most five, in slots 0
 * upward, and below 50 a remainder of 5 or more puts a rabbit in the next slot. For example, 37
 * gives girls in slots 0 to 2 and a rabbit in slot 3; a score below 5 changes nothing.
 */
#include "records/score_figures.h"

#include <algorithm>

#include "engine/trainer.h"

namespace pelko {

void ShowScoreFigures(Trainer& t, std::int32_t score) {
  if (score < 5) {
    return;
  }
  const int girls = std::min(score / 10, 5);
  const bool rabbit = score < 50 && score % 10 >= 5;
  for (int i = 0; i < girls; ++i) {
    t.window.ImgA[i].pictureSlot = t.window.PicA.pictureSlot;
    t.window.ImgA[i].visible = true;
  }
  if (rabbit) {
    t.window.ImgA[girls].pictureSlot = t.window.PicR.pictureSlot;
    t.window.ImgA[girls].visible = true;
  }
}

}  // namespace pelko
