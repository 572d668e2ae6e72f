// The advice dialog's logic: which message fits the comparison of two runs.
#pragma once

#include "records/shared_values.h"
#include "view/dialog_models.h"

namespace pelko {

// The group of messages that fits the comparison of this run with the previous one: its base
// (0, 5, …, 25) and whether the girl or the rabbit says it.
int ChooseAdviceBase(const SharedValues& values, bool& girl);

// The two random numbers loading the dialog draws, in the order it draws them: the lucky
// number of message 5, then the message within its group. Each is 0 <= r < 1.
struct AdviceDraws {
  float lucky = 0;
  float message = 0;
};

// Loading the dialog: the lucky number, then the message.
AdviceDialogModel LoadAdviceDialog(const SharedValues& values, AdviceDraws draws);

// The pointer moved over the dialog's background.
void AdviceMouseMove(AdviceDialogModel& dialog);

}  // namespace pelko
