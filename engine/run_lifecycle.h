// The life of a run: preparing, starting, stopping, finishing, timing out.
#pragma once

#include <string_view>

namespace pelko {

class Trainer;

// Arms a run: the mode controls are locked and the start key is lit.
void PrepareRun(Trainer& t);

// The mode panel comes back, with the keyboard focus on the selected mode.
void UnlockControls(Trainer& t);

// Starts the clock and the inactivity timer and shows the first question.
void StartRun(Trainer& t);
// Ends a run early; it still waits for the end key and is scored without a best.
void StopRun(Trainer& t);
// Measures the run, shows the record line and lights the end key.
void FinishRun(Trainer& t);

// A question or the Enter prompt on the display line; invisible in finger-only display.
void ShowQuestionText(Trainer& t, std::u16string_view text);

// The tick of `Timer1`: a run without a judged keystroke since the previous tick ends with
// score 0, without the end key and without advice.
void InactivityTick(Trainer& t);

}  // namespace pelko
