#pragma once

namespace pelko {

class Trainer;

// The Click of the records command: opens the dialog, or only brings it to the front when it
// is open already (its countdown goes on, its scores are not refreshed).
void OpenRecordsDialog(Trainer& t);
// Every second: counts down, and closes the dialog at the 21st tick.
void RecordsTimerTick(Trainer& t);
// The Click of the clear button: asks, and on Yes sets every best score to 0 in memory.
void ClickRecordsClear(Trainer& t);
// However the dialog closes; its timer stops with it.
void CloseRecordsDialog(Trainer& t);

}  // namespace pelko
