// The records dialog's mode names, scores and countdown.
#include "records/records_dialog.h"

#include <array>
#include <string_view>

#include "data/modes.h"
#include "data/text.h"

namespace pelko {

namespace {

// The number of CountDown calls before the dialog closes.
constexpr int kCountdownSeconds = 20;

constexpr std::array<std::u16string_view, 12> kModeNames = {
    u"五十音",         u"数字と記号",     u"日本語単語",     u"日単語と英単語",
    u"日本語文",       u"日本語文と英文", u"五十音",         u"１文字ランダム",
    u"負担大の指中心", u"シフトなし単語", u"シフトあり単語", u"日本語文"};

}  // namespace

RecordsDialogModel LoadRecordsDialog(const BestScoreTable& bestScores) {
  RecordsDialogModel dialog;
  // The countdown text stays unset until the first tick.
  dialog.countdownTicks = 0;
  for (int i = 0; i < 12; ++i) {
    dialog.modeNames[i] = kModeNames[i];
  }
  ShowRecordScores(dialog, bestScores);
  dialog.timerEnabled = true;
  dialog.raiseRequest = true;
  return dialog;
}

void ShowRecordScores(RecordsDialogModel& dialog, const BestScoreTable& bestScores) {
  // Romaji modes first, then kana modes.
  for (int i = 0; i < 12; ++i) {
    // Slot i shows mode i % kModeCount from score column i / kModeCount, so the first kModeCount
    // slots come from column 0.
    dialog.scores[i] = ToU16(bestScores[i % kModeCount][i / kModeCount]);
  }
}

// Tick 1 shows 19 and tick 20 shows 0. Tick 21 returns false and leaves the text at 0.
bool CountDown(RecordsDialogModel& dialog) {
  ++dialog.countdownTicks;
  if (dialog.countdownTicks > kCountdownSeconds) {
    return false;
  }
  dialog.countdown = ToU16(kCountdownSeconds - dialog.countdownTicks);
  return true;
}

}  // namespace pelko
