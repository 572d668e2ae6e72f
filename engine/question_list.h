// Drawing a run's questions.
#pragma once

namespace pelko {

class Trainer;

// Draws the run's questions for the current mode and input method, then starts the run.
void BuildQuestionList(Trainer& t);

}  // namespace pelko
