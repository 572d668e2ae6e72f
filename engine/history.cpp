// The history of runs: each scored run kept, and the progress window that shows them.
#include "engine/history.h"

#include <optional>

#include "data/modes.h"
#include "engine/trainer_state.h"
#include "records/history.h"
#include "records/progress.h"

namespace pelko {

namespace {

// Every history line is read. Lines that ParseHistoryLine rejects are skipped, and the collector,
// built for this input method and mode, fills the model. The revision rises on each fill, even a
// repeated one.
void FillProgress(TrainerCore& t, ProgressDialogModel& model, bool kanaInput, int mode) {
  ProgressCollector collector(kanaInput, mode);
  t.platform.ReadHistory([&collector](std::string_view line) {
    if (std::optional<RunRecord> record = ParseHistoryLine(line)) {
      collector.Add(std::move(*record));
    }
  });
  collector.Fill(model);
  ++model.revision;
}

}  // namespace

void KeepRunInHistory(TrainerCore& t, const RunFigures& figures) {
  const LearnerChoices& p = t.state.choices;
  RunRecord record;
  record.dateTime = t.platform.LocalDateTime();
  record.name = p.registeredName;
  record.kanaInput = p.kanaInput;
  record.mode = p.modeIndex;
  record.touches = figures.touches;
  record.seconds = figures.seconds;
  record.touchesPerSecond = figures.touchRate;
  record.errors = figures.errors;
  record.score = figures.score;
  // Only rows with at least one error are stored, as (row, count) pairs in row order.
  for (int row = 0; row < kKeyRowCount; ++row) {
    if (const int count = figures.keyErrors[static_cast<std::size_t>(row)]; count > 0) {
      record.keyErrors.emplace_back(row, count);
    }
  }
  // A successful write returns at once. After a failure the message appears only while
  // historyFailureShown is false, and it stays true from then on.
  if (t.platform.AppendHistory(FormatHistoryLine(record)) || t.state.historyFailureShown) {
    return;
  }
  t.state.historyFailureShown = true;
  t.platform.ShowMessageBox(
      {.text = u"練習の履歴（成績の推移）を書き込めませんでした。\r\n"
               u"最高記録はこれまでどおり保存されます。この後の履歴も書き込めないときは、"
               u"記録の保存場所の空きと書込権限を確かめてください。",
       .title = u"履歴の書込",
       .icon = MessageIcon::Warning});
}

void OpenProgressDialog(TrainerCore& t) {
  std::optional<ProgressDialogModel>& open = t.window.progressDialog;
  if (open) {
    open->raiseRequest = true;
    return;
  }
  // A newly opened window also asks to be raised, and shows the input method and mode now chosen.
  open.emplace();
  open->raiseRequest = true;
  FillProgress(t, *open, t.state.choices.kanaInput, t.state.choices.modeIndex);
}

void SelectProgress(TrainerCore& t, bool kanaInput, int mode) {
  std::optional<ProgressDialogModel>& open = t.window.progressDialog;
  // A mode outside 0..kModeCount-1, or a window that is not open, leaves everything unchanged.
  if (!open || mode < 0 || mode >= kModeCount) {
    return;
  }
  FillProgress(t, *open, kanaInput, mode);
}

void CloseProgressDialog(TrainerCore& t) {
  t.window.progressDialog.reset();
}

}  // namespace pelko
