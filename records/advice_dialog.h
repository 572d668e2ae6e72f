#pragma once

#include "view/dialog_models.h"

namespace pelko {

class Platform;
class Trainer;
struct SharedValues;

// The group of messages that fits the comparison of this run with the previous one: its base
// (0, 5, …, 25) and whether the girl or the rabbit says it.
int ChooseAdviceBase(const SharedValues& values, bool& girl);

// Loading the dialog: draws the lucky number of message 5, then chooses the message.
AdviceDialogModel LoadAdviceDialog(const SharedValues& values, Platform& platform);

// Opens the dialog without waiting for it; the caller has disabled the main window.
void OpenAdviceDialog(Trainer& t);
// The pointer moved over the dialog's background.
void AdviceMouseMove(AdviceDialogModel& dialog);
// However the dialog is closed, the main window takes input again.
void CloseAdviceDialog(Trainer& t);

}  // namespace pelko
