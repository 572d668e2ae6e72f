// Opening, driving and closing the advice and records dialogs.
#pragma once

namespace pelko {

struct TrainerCore;

// Opens the advice dialog without waiting for it; the caller has disabled the main window.
void OpenAdviceDialog(TrainerCore& t);
// However the advice dialog is closed, the main window takes input again.
void CloseAdviceDialog(TrainerCore& t);

// The Click of the records command: opens the dialog, or only brings it to the front when it
// is open already (its countdown goes on, its scores are not refreshed).
void OpenRecordsDialog(TrainerCore& t);
// Every second: counts down, and closes the dialog at the 21st tick.
void RecordsTimerTick(TrainerCore& t);
// The Click of the clear button: asks, and on Yes sets every best score to 0 in memory.
void ClickRecordsClear(TrainerCore& t);
// However the dialog closes; its timer stops with it.
void CloseRecordsDialog(TrainerCore& t);

}  // namespace pelko
