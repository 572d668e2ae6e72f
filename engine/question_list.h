// Drawing a run's questions.
#pragma once

namespace pelko {

struct TrainerCore;

// Draws the run's questions for the current mode and input method.
void BuildQuestionList(TrainerCore& t);

}  // namespace pelko
