// The life of a run: each move from one phase to the next.
#pragma once

namespace pelko {

struct TrainerCore;

// Idle or Scored to Prepared: the mode controls are locked and the start key is lit.
void PrepareRun(TrainerCore& t);
// The start key: draws the questions, starts the clock and the inactivity timer and shows the
// first question.
void StartRun(TrainerCore& t);
// A correct key: the run moves on to its next key, or ends when that was its last.
void AdvanceRun(TrainerCore& t);
// Esc, the stop command or the 100th error: the run ends early; it still waits for the end
// key and is scored without a best.
void StopRun(TrainerCore& t);
// The end key: the run is scored and the mode panel comes back.
void ScoreFinishedRun(TrainerCore& t);
// The tick of the inactivity timer: a run without a judged keystroke since the previous tick
// ends with score 0, without the end key and without advice.
void InactivityTick(TrainerCore& t);

}  // namespace pelko
