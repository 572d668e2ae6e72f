#include "engine/run_lifecycle.h"

#include <cstdint>
#include <string_view>

#include "engine/scoring.h"
#include "engine/stepping.h"
#include "engine/trainer.h"
#include "view/key_guide.h"
#include "view/progress_bar.h"

namespace pelko {

namespace {

constexpr Color kPromptGrey = colors::kGrey;

// A key that starts or ends a run: its prompt and its fixed key table row.
struct PromptKey {
  std::u16string_view prompt;
  std::int16_t row;
};

// は and お in kana input, S and E in romaji input.
constexpr PromptKey kKanaStart{u"「は」を押すと始まります。", 26};
constexpr PromptKey kRomajiStart{u"sキーを押すと始まります。", 20};
constexpr PromptKey kKanaEnd{u"「お」を押すと終わります。", 5};
constexpr PromptKey kRomajiEnd{u"eキーを押すと終わります。", 2};

void ShowPromptKey(Trainer& t, const PromptKey& kana, const PromptKey& romaji) {
  const PromptKey& key = t.state.kanaInput ? kana : romaji;
  t.window.lblDisp.foreColor = kPromptGrey;
  t.window.lblDisp.caption = key.prompt;
  t.state.expectedRow = key.row;
}
constexpr Color kEnterPrompt = Color::Rgb(0xFF8080);

}  // namespace

void PrepareRun(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  LockControls(t);
  ShowKeyboard(t);
  w.mWinSize.enabled = true;
  s.touchCount = 0;
  s.errorCount = 0;
  s.charPos = 0;
  s.questionNo = 0;
  s.readingLen = 0;
  s.keyErrorCounted = false;
  s.pendingN = false;
  ShowPromptKey(t, kKanaStart, kRomajiStart);
  ResetKeyGuide(t);
  InitProgressBar(t);
  ShowKeyGuide(t);
  s.startArmed = true;
}

void LockControls(Trainer& t) {
  MainWindowModel& w = t.window;
  w.frMode.visible = false;
  w.lblStatus.alignment = Alignment::Right;
  w.lblStatus.caption.clear();
  w.mMode.enabled = false;
  w.smStart.enabled = false;
  w.smRK.enabled = false;
}

void UnlockControls(Trainer& t) {
  MainWindowModel& w = t.window;
  w.frMode.visible = true;
  w.lblStatus.foreColor = Color::ButtonText();
  w.lblStatus.alignment = Alignment::Left;
  w.lblStatus.caption = t.state.defaultStatus;
  w.mMode.enabled = true;
  w.smStart.enabled = true;
  w.smRK.enabled = true;
  // Enter prepares a run only from a mode button, and the status line promises that Enter
  // starts the next one.
  w.focusRequest = FocusTarget::SelectedModeButton;
}

void StartRun(Trainer& t) {
  TrainerState& s = t.state;
  s.questionErrors.assign(static_cast<std::size_t>(s.questionCount) + 1, 0);
  t.window.Timer1.enabled = true;
  s.enterPromptDue = false;
  t.window.mWinSize.enabled = false;
  SetSegmentGeometry(t);
  s.startTick = t.platform.TickCount();
  NextStep(t);
}

void StopRun(Trainer& t) {
  t.state.judging = false;
  t.state.stopped = true;
  FinishRun(t);
}

void FinishRun(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  w.Timer1.enabled = false;
  MeasureRun(t);
  ShowPromptKey(t, kKanaEnd, kRomajiEnd);
  ResetKeyGuide(t);
  ShowKeyGuide(t);
  w.lblMessage.caption = u"おつかれさまでした。";
  w.lblStatus.caption = RecordLine(s.touchRate, s.errorCount);
  s.endArmed = true;
}

void ShowQuestionText(Trainer& t, std::u16string_view text) {
  Element& disp = t.window.lblDisp;
  // White on the label's white background: only the key guide is left to type from.
  disp.foreColor = t.shared.fingerOnly ? colors::kWhite : colors::kBlack;
  disp.caption = text;
  if (text == u"Enter") {
    disp.foreColor = kEnterPrompt;
  }
}

void InactivityTick(Trainer& t) {
  TrainerState& s = t.state;
  if (s.keyActivity) {
    s.keyActivity = false;
    return;
  }
  s.judging = false;
  s.stopped = true;
  t.window.Timer1.enabled = false;
  ResetKeyGuide(t);
  s.penalisedRate = 0;
  t.shared.skipAdvice = true;
  ScoreRun(t);
  t.window.lblDisp.foreColor = kPromptGrey;
  t.window.lblDisp.caption = u"タイムアウト...　Enterで再開";
}

}  // namespace pelko
