// The records dialog's logic: the best score of every mode and the countdown to closing.
#pragma once

#include "records/shared_values.h"
#include "view/dialog_models.h"

namespace pelko {

// The dialog as it opens: every mode's name and best score, its countdown running.
RecordsDialogModel LoadRecordsDialog(const BestScoreTable& bestScores);
// Brings the shown scores in line with `bestScores`.
void ShowRecordScores(RecordsDialogModel& dialog, const BestScoreTable& bestScores);
// One second of the countdown; false when its time is up and the dialog must close.
bool CountDown(RecordsDialogModel& dialog);

}  // namespace pelko
