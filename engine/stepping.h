// Moving a run from one expected key to the next.
#pragma once

#include <cstdint>

namespace pelko {

struct TrainerCore;

enum class StepOutcome : std::uint8_t { NextKeyShown, RunComplete };

// Moves the run to its next expected key and shows it: the next character, the Enter that
// closes a question, or the next question. Past the last question it shows nothing and says
// the run is complete; ending it is the caller's.
StepOutcome NextStep(TrainerCore& t);

// Sets the row the run expects, and whether Shift must be held for it.
void ExpectRow(TrainerCore& t, int row);

// The key table row the next NextStep of a word or sentence will expect, found without
// moving: row 0 when the question's Enter is due.
int FollowingRow(const TrainerCore& t);

}  // namespace pelko
