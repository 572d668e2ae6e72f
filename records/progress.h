// What the history says of a learner's progress: the runs for the chart, the errors by finger
// and row, the keys missed most. Reads records one at a time and keeps only what it shows.
#pragma once

#include <deque>

#include "records/history.h"
#include "view/progress_model.h"

namespace pelko {

// Where the key of a key table row is struck: its keyboard row (0 number row .. 3 bottom row,
// 4 thumb bar) and finger (0 left little .. 7 right little; -1 on the thumb bar).
struct FingerRow {
  int row = 0;
  int finger = 0;
};
FingerRow FingerRowOf(int keyRow);

// Collects, from records given oldest first, the last runs of one input method and mode for
// the chart and the last runs of the input method for the map.
class ProgressCollector {
 public:
  ProgressCollector(bool kanaInput, int mode) : kanaInput_(kanaInput), mode_(mode) {}
  void Add(RunRecord record);
  // Fills every text, point and cell of the model for the input method and mode collected.
  void Fill(ProgressDialogModel& model) const;

 private:
  bool kanaInput_;
  int mode_;
  std::deque<ChartPoint> chart_;
  std::deque<RunRecord> mapRuns_;
};

}  // namespace pelko
