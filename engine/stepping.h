// Moving a run from one expected key to the next.
#pragma once

namespace pelko {

class Trainer;

// Moves the run to its next expected key: the next character, the Enter that closes a
// question, the next question, or the end of the run.
void NextStep(Trainer& t);

// The key table row the next NextStep of a word or sentence will expect, found without
// moving: row 0 when the question's Enter is due.
int FollowingRow(const Trainer& t);

}  // namespace pelko
