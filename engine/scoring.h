// Measuring and scoring a run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/trainer_state.h"

namespace pelko {

// The figures of a run that ends now, at tick `now`.
RunFigures MeasureRun(const Run& run, std::int32_t now, RunEnding ending);
// A run left without a keystroke for a whole tick of the inactivity timer: its rates are 0.
RunFigures TimedOutFigures(const Run& run);

// A rate as the record line writes it: 7 significant digits, no trailing zeros or point, no
// zero before the point (0.75 gives ".75").
std::u16string RateText(float rate);

// "今の記録： 2.3タッチ／秒　エラー3回": the first three characters of the rate's text.
std::u16string RecordLine(float touchRate, int errorCount);

// Scores the run: its score into `figures`, then the best scores and the history (a completed
// run only), the advice values and the advice (not after a timeout), and the title bar.
void ScoreRun(TrainerCore& t, RunFigures& figures);
// The score on the display line, in red beside the best of the session once there is one.
void ShowScore(TrainerCore& t, std::int32_t score);

}  // namespace pelko
