#include "records/records_dialog.h"

#include <array>
#include <string_view>

#include "data/text.h"
#include "engine/trainer.h"

namespace pelko {

namespace {

constexpr int kCountdownSeconds = 20;

constexpr std::array<std::u16string_view, 12> kModeNames = {
    u"五十音",         u"数字と記号",     u"日本語単語",     u"日単語と英単語",
    u"日本語文",       u"日本語文と英文", u"五十音",         u"１文字ランダム",
    u"負担大の指中心", u"シフトなし単語", u"シフトあり単語", u"日本語文"};

void ShowRecordScores(Trainer& t, RecordsDialogModel& dialog) {
  for (int i = 0; i < 12; ++i) {
    dialog.scores[i] = ToU16(t.shared.BestScores[i % 6][i / 6]);
  }
}

}  // namespace

void OpenRecordsDialog(Trainer& t) {
  std::optional<RecordsDialogModel>& open = t.window.recordsDialog;
  if (open) {
    open->raiseRequest = true;
    return;
  }
  RecordsDialogModel& dialog = open.emplace();
  dialog.countdownTicks = 0;
  for (int i = 0; i < 12; ++i) {
    dialog.modeNames[i] = kModeNames[i];
  }
  ShowRecordScores(t, dialog);
  dialog.timerEnabled = true;
  dialog.raiseRequest = true;
}

void RecordsTimerTick(Trainer& t) {
  std::optional<RecordsDialogModel>& open = t.window.recordsDialog;
  if (!open || !open->timerEnabled || open->confirming) {
    return;
  }
  ++open->countdownTicks;
  if (open->countdownTicks > kCountdownSeconds) {
    CloseRecordsDialog(t);
    return;
  }
  open->countdown = ToU16(kCountdownSeconds - open->countdownTicks);
}

void ClickRecordsClear(Trainer& t) {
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
    ShowRecordScores(t, *open);
  }
  open->focusCloseRequest = true;
}

void CloseRecordsDialog(Trainer& t) {
  t.window.recordsDialog.reset();
}

}  // namespace pelko
