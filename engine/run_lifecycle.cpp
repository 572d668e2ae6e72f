// The life of a run: armed, started, stopped or finished, and timed out.
#include "engine/run_lifecycle.h"

#include <cstdint>
#include <string_view>

#include "data/key_table.h"
#include "engine/guide.h"
#include "engine/scoring.h"
#include "engine/stepping.h"
#include "engine/trainer.h"
#include "view/key_guide.h"

namespace pelko {

namespace {

constexpr Color kPromptGrey = colors::kGrey;

// The prompts of the keys that start and end a run, in kana and in romaji input.
struct Prompts {
  std::u16string_view kana;
  std::u16string_view romaji;
};
constexpr Prompts kStartPrompts{u"「は」を押すと始まります。", u"sキーを押すと始まります。"};
constexpr Prompts kEndPrompts{u"「お」を押すと終わります。", u"eキーを押すと終わります。"};

void ShowPromptKey(Trainer& t, const Prompts& prompts, int row) {
  const bool kana = t.state.kanaInput;
  t.window.lblDisp.foreColor = kPromptGrey;
  t.window.lblDisp.caption = kana ? prompts.kana : prompts.romaji;
  t.state.expectedRow = static_cast<std::int16_t>(row);
}
constexpr Color kEnterPrompt = Color::Rgb(0xFF8080);

// The mode panel goes and the status line turns into the run's right-aligned line.
void LockControls(Trainer& t) {
  MainWindowModel& w = t.window;
  w.frMode.visible = false;
  w.lblStatus.alignment = Alignment::Right;
  w.lblStatus.caption.clear();
  w.mMode.enabled = false;
  w.smStart.enabled = false;
  w.smRK.enabled = false;
}

}  // namespace

void PrepareRun(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  LockControls(t);
  ShowKeyboard(w);
  w.mWinSize.enabled = true;
  s.touchCount = 0;
  s.errorCount = 0;
  s.charPos = 0;
  s.questionNo = 0;
  s.readingLen = 0;
  s.keyErrorCounted = false;
  s.pendingN = false;
  s.spellingActive = false;
  ShowPromptKey(t, kStartPrompts, StartKeyRow(s.kanaInput));
  ResetKeyGuide(t);
  InitProgressBar(t);
  ShowKeyGuide(t);
  s.startArmed = true;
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
  s.keyErrors.fill(0);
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
  ShowPromptKey(t, kEndPrompts, EndKeyRow(s.kanaInput));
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
