// The run's key guide and progress bar: what the run decides, drawn by the view.
#include "engine/guide.h"

#include <string_view>

#include "data/key_table.h"
#include "data/modes.h"
#include "engine/trainer.h"
#include "view/key_guide.h"
#include "view/progress_bar.h"

namespace pelko {

void ResetKeyGuide(Trainer& t) {
  t.state.judging = false;
  t.state.shiftExpected = false;
  RestKeyGuide(t.window, t.state.defaultMessage);
}

void ShowKeyGuide(Trainer& t) {
  TrainerState& s = t.state;
  const KeyRow& row = KeyTable()[s.expectedRow];
  const KeyPlace place = PlaceOf(row);
  if (!place.thumb) {
    if (place.shift) {
      s.shiftExpected = true;
    }
    // A letter that names no finger keeps the previous name.
    if (const std::u16string_view name = FingerName(place.finger); !name.empty()) {
      s.fingerName = name;
    }
  }
  LightKey(t.window, place, s.kanaInput ? row.kana : row.keyLabel, s.fingerName);
}

void InitProgressBar(Trainer& t) {
  t.state.segmentTop = SegmentTop(t.window);
  ClearProgressBar(t.window, t.state.segmentTop);
}

void SetSegmentGeometry(Trainer& t) {
  TrainerState& s = t.state;
  const int segments = FingerDrillMode(s.kanaInput, s.modeIndex)
                           ? kKanaMode2Positions
                           : static_cast<int>(s.questionCount);
  const SegmentGeometry geometry = SegmentGeometryFor(t.window, segments);
  s.segmentTop = geometry.top;
  s.segmentWidth = geometry.width;
}

void PaintProgressSegment(Trainer& t, std::int16_t p) {
  if (p == 0) {
    return;
  }
  const TrainerState& s = t.state;
  // In the short romaji drills a single error already marks the question as a bad one.
  const Color color = SegmentColor(s.questionErrors[p], ShortRomajiDrill(s.kanaInput, s.modeIndex));
  PaintSegment(t.window, p, {.top = s.segmentTop, .width = s.segmentWidth}, color);
}

}  // namespace pelko
