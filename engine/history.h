// The history of runs: each scored run kept, and the progress window that shows them.
#pragma once

namespace pelko {

struct RunFigures;
struct TrainerCore;

// After a scored run: adds it to the history. A failed write is told once a session and never
// stops the run or the saving of the records.
void KeepRunInHistory(TrainerCore& t, const RunFigures& figures);

// The progress command: opens the window for the input method and mode now chosen, or brings
// it to the front when it is open.
void OpenProgressDialog(TrainerCore& t);
// Another input method or mode chosen inside the window.
void SelectProgress(TrainerCore& t, bool kanaInput, int mode);
void CloseProgressDialog(TrainerCore& t);

}  // namespace pelko
