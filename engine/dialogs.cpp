// The advice and records dialogs' handlers: what the trainer does as they open, tick, close.
#include "engine/dialogs.h"

#include <optional>

#include "engine/trainer_state.h"
#include "records/advice_dialog.h"
#include "records/records_dialog.h"

namespace pelko {

void OpenAdviceDialog(TrainerCore& t) {
  // Drawn one after the other: the order of the draws is part of the dialog's behaviour.
  const float lucky = t.platform.NextRandom();
  const float message = t.platform.NextRandom();
  t.window.adviceDialog = LoadAdviceDialog(t.shared, {.lucky = lucky, .message = message});
}

void CloseAdviceDialog(TrainerCore& t) {
  t.window.adviceDialog.reset();
  t.window.window.enabled = true;
  // The run is over and the mode panel shown: Enter on the selected mode starts the next.
  t.window.focusRequest = FocusTarget::SelectedModeButton;
}

void OpenRecordsDialog(TrainerCore& t) {
  std::optional<RecordsDialogModel>& open = t.window.recordsDialog;
  if (open) {
    open->raiseRequest = true;
    return;
  }
  open = LoadRecordsDialog(t.shared.BestScores);
}

void RecordsTimerTick(TrainerCore& t) {
  std::optional<RecordsDialogModel>& open = t.window.recordsDialog;
  if (!open || !open->timerEnabled || open->confirming) {
    return;
  }
  if (!CountDown(*open)) {
    CloseRecordsDialog(t);
  }
}

void ClickRecordsClear(TrainerCore& t) {
  if (!t.window.recordsDialog) {
    return;
  }
  t.window.recordsDialog->confirming = true;
  const MessageAnswer answer =
      t.platform.ShowMessageBox({.text = u"モード別記録を全てクリアしようとしています。\r\n"
                                         u"ほんとうにいいですか。",
                                 .title = u"記録のクリア",
                                 .icon = MessageIcon::Warning,
                                 .buttons = MessageButtons::YesNo,
                                 .defaultAnswer = MessageAnswer::No});
  std::optional<RecordsDialogModel>& open = t.window.recordsDialog;
  if (!open) {
    return;  // the program ended while the box was open
  }
  open->confirming = false;
  if (answer == MessageAnswer::Yes) {
    t.shared.BestScores = {};
    ShowRecordScores(*open, t.shared.BestScores);
  }
  open->focusCloseRequest = true;
}

void CloseRecordsDialog(TrainerCore& t) {
  t.window.recordsDialog.reset();
}

}  // namespace pelko
