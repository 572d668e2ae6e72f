// Judging the main window's key-downs and key-ups.
#pragma once

namespace pelko {

struct TrainerCore;

// Every key-down of the main window: the start and end keys, the input method's key, and
// during a run the judging of the key against the one expected.
void JudgeKeyDown(TrainerCore& t, int keyCode);

// Shift is tracked from its own key events only, never from an event's modifier flags.
void JudgeKeyUp(TrainerCore& t, int keyCode);

}  // namespace pelko
