// Measuring and scoring a run.
#pragma once

#include <string>

namespace pelko {

class Trainer;

// The measures of the run that has just ended, from `startTick` to now.
void MeasureRun(Trainer& t);

// A rate as the record line writes it: 7 significant digits, no trailing zeros or point, no
// zero before the point (0.75 gives ".75").
std::u16string RateText(float rate);

// "今の記録： 2.3タッチ／秒　エラー3回": the first three characters of the rate's text.
std::u16string RecordLine(float touchRate, int errorCount);

// The end key's (or the timeout's) scoring: best scores, advice values, title bar, ShowScore.
void ScoreRun(Trainer& t);

}  // namespace pelko
