// Judging every key-down of the main window against the key the run expects.
#include "engine/judging.h"

#include <algorithm>
#include <array>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "data/modes.h"
#include "data/text.h"
#include "engine/run_lifecycle.h"
#include "engine/run_phases.h"
#include "engine/spelled_question.h"
#include "engine/stepping.h"
#include "engine/trainer_state.h"
#include "view/key_guide.h"

namespace pelko {

namespace {

constexpr int kErrorLimit = 100;

// After a single n these keys cannot stand for the second n: a vowel, y or n itself would
// spell a different kana.
constexpr std::array<int, 7> kKeysAfterDoubleN = {VK_A, VK_I, VK_U, VK_E, VK_O, VK_N, VK_Y};

bool ShiftRow(int row) {
  return PlaceOfRow(row).shift;
}

bool Matches(const TrainerState& s, int row, bool shiftExpected, int keyCode) {
  return s.shiftHeld == shiftExpected && keyCode == KeyTable()[row].keyCode;
}

bool RomajiWords(const TrainerState& s) {
  return RomajiWordMode(s.choices.kanaInput, s.choices.modeIndex);
}

// A touch is a correct key of the question; the closing Enter is none.
void CountTouch(Run& run) {
  run.errorCountedHere = false;
  if (run.expectedRow != 0) {
    ++run.touchCount;
  }
}

void AcceptKey(TrainerCore& t) {
  Run& run = t.state.run;
  CountTouch(run);
  run.afterFirstN = RomajiWords(t.state) && KeyTable()[run.expectedRow].keyCode == VK_N;
  AdvanceRun(t);
}

// Romaji words spell ん as "nn"; a single n before a consonant stands for it. True when the
// keystroke was taken as the key after a skipped second n.
bool SingleNAccepted(TrainerCore& t, int keyCode) {
  TrainerState& s = t.state;
  Run& run = s.run;
  if (!RomajiWords(s) || !run.afterFirstN || KeyTable()[run.expectedRow].keyCode != VK_N ||
      std::ranges::find(kKeysAfterDoubleN, keyCode) != kKeysAfterDoubleN.end()) {
    return false;
  }
  // Tested against the key after the n before anything moves, so a mismatch leaves the
  // question exactly as it was, the Enter prompt still due.
  const int following = FollowingRow(t);
  if (!Matches(s, following, ShiftRow(following), keyCode)) {
    return false;
  }
  // The second n is passed over without a touch; the key is the one after it.
  AdvanceRun(t);
  CountTouch(run);
  run.afterFirstN = false;
  AdvanceRun(t);
  return true;
}

std::size_t QuestionIndex(const TrainerState& s) {
  return static_cast<std::size_t>(SingleCharacterMode(s.choices.kanaInput, s.choices.modeIndex)
                                      ? s.run.charPos
                                      : s.run.questionNo);
}

// Counts one error; the 100th stops the run.
void CountError(TrainerCore& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  s.run.errorCountedHere = true;
  ++s.run.errorCount;
  ++s.run.keyErrors[static_cast<std::size_t>(s.run.expectedRow)];
  w.messageLine.caption = u"エラー: " + ToU16(s.run.errorCount) + u" 回";
  if (s.run.errorCount == kErrorLimit) {
    StopRun(t);
    w.displayLine.foreColor = Color::Rgb(0x800080);
    w.displayLine.caption = u"間違えすぎで強制終了です。";
  }
}

void RejectKey(TrainerCore& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  w.messageLine.foreColor = colors::kRed;
  if (s.run.errorCountedHere) {
    w.messageLine.caption = t.platform.NextRandom() * 2 < 1 ? u"冷静に！" : u"違う！";
    return;
  }
  ++s.run.questionErrors[QuestionIndex(s)];
  MarkLitLabelsRed(w);
  CountError(t);
}

}  // namespace

void JudgeKeyDown(TrainerCore& t, int keyCode) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  const PhaseRules& rules = RulesOf(s.run.phase);
  const bool kana = s.choices.kanaInput;
  if (rules.takesStartKey && keyCode == KeyTable()[StartKeyRow(kana)].keyCode) {
    StartRun(t);
    return;
  }
  if (rules.takesEndKey && keyCode == KeyTable()[EndKeyRow(kana)].keyCode) {
    ScoreFinishedRun(t);
    return;
  }
  if (keyCode == kImeProcessKey) {
    w.messageLine.foreColor = colors::kRed;
    w.messageLine.caption = u"日本語入力モードでは動きません。";
    return;
  }
  if (!rules.judgesKeys) {
    return;
  }
  w.messageLine.foreColor = Color::ButtonFace();
  w.messageLine.caption.clear();
  if (keyCode == VK_ESCAPE && rules.stopCommand) {
    StopRun(t);
    return;
  }
  s.keyActivity = true;
  if (keyCode == VK_SHIFT) {
    s.shiftHeld = true;
    return;
  }
  // While a spelled question waits for its Enter, Enter is judged as always.
  if (s.run.spelled && s.run.expectedRow != 0) {
    if (keyCode == VK_RETURN && EndSpelledLineAtEnter(t)) {
      // The Enter taken is the question's Enter, counted as it always is.
      NextStep(t);
      AcceptKey(t);
      return;
    }
    if (TakeSpelledKey(t, keyCode)) {
      AcceptKey(t);
      return;
    }
    RejectKey(t);
    return;
  }
  if (Matches(s, s.run.expectedRow, s.run.shiftExpected, keyCode)) {
    AcceptKey(t);
    return;
  }
  if (SingleNAccepted(t, keyCode)) {
    return;
  }
  RejectKey(t);
}

void JudgeKeyUp(TrainerCore& t, int keyCode) {
  if (keyCode == VK_SHIFT) {
    t.state.shiftHeld = false;
  }
}

}  // namespace pelko
