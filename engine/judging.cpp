// Judging every key-down of the main window against the key the run expects.
#include "engine/judging.h"

#include <algorithm>
#include <array>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "data/modes.h"
#include "data/text.h"
#include "engine/question_list.h"
#include "engine/run_lifecycle.h"
#include "engine/scoring.h"
#include "engine/spelled_question.h"
#include "engine/stepping.h"
#include "engine/trainer.h"
#include "view/key_guide.h"

namespace pelko {

namespace {

constexpr int kErrorLimit = 100;

// After a single n these keys cannot stand for the second n: a vowel, y or n itself would
// spell a different kana.
constexpr std::array<int, 7> kKeysAfterDoubleN = {VK_A, VK_I, VK_U, VK_E, VK_O, VK_N, VK_Y};

int StartKey(const TrainerState& s) {
  return KeyTable()[StartKeyRow(s.kanaInput)].keyCode;
}

int EndKey(const TrainerState& s) {
  return KeyTable()[EndKeyRow(s.kanaInput)].keyCode;
}

bool ShiftRow(int row) {
  return PlaceOf(KeyTable()[row]).shift;
}

bool Matches(const TrainerState& s, int row, bool shiftExpected, int keyCode) {
  return s.shiftHeld == shiftExpected && keyCode == KeyTable()[row].keyCode;
}

void AcceptKey(Trainer& t) {
  TrainerState& s = t.state;
  s.keyErrorCounted = false;
  if (s.expectedRow != 0) {
    ++s.touchCount;
  }
  s.pendingN =
      RomajiWordMode(s.kanaInput, s.modeIndex) && KeyTable()[s.expectedRow].keyCode == VK_N;
  NextStep(t);
}

// Romaji words spell ん as "nn"; a single n before a consonant stands for it. True when the
// keystroke was taken as the key after a skipped second n.
bool SingleNAccepted(Trainer& t, int keyCode) {
  TrainerState& s = t.state;
  if (!RomajiWordMode(s.kanaInput, s.modeIndex) || !s.pendingN ||
      KeyTable()[s.expectedRow].keyCode != VK_N ||
      std::ranges::find(kKeysAfterDoubleN, keyCode) != kKeysAfterDoubleN.end()) {
    return false;
  }
  // Tested against the key after the n before anything moves, so a mismatch leaves the
  // question exactly as it was, the Enter prompt still due.
  const int following = FollowingRow(t);
  if (!Matches(s, following, ShiftRow(following), keyCode)) {
    return false;
  }
  NextStep(t);
  s.keyErrorCounted = false;
  if (s.expectedRow != 0) {
    ++s.touchCount;
  }
  s.pendingN = false;
  NextStep(t);
  return true;
}

std::size_t QuestionIndex(const TrainerState& s) {
  return static_cast<std::size_t>(SingleCharacterMode(s.kanaInput, s.modeIndex) ? s.charPos
                                                                                : s.questionNo);
}

// Counts one error; the 100th stops the run.
void CountError(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  s.keyErrorCounted = true;
  ++s.errorCount;
  ++s.keyErrors[static_cast<std::size_t>(s.expectedRow)];
  w.lblMessage.caption = u"エラー: " + ToU16(s.errorCount) + u" 回";
  if (s.errorCount == kErrorLimit) {
    StopRun(t);
    w.lblDisp.foreColor = Color::Rgb(0x800080);
    w.lblDisp.caption = u"間違えすぎで強制終了です。";
  }
}

void RejectKey(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  w.lblMessage.foreColor = colors::kRed;
  if (s.keyErrorCounted) {
    w.lblMessage.caption = t.platform.NextRandom() * 2 < 1 ? u"冷静に！" : u"違う！";
    return;
  }
  ++s.questionErrors[QuestionIndex(s)];
  MarkLitLabelsRed(w);
  CountError(t);
}

}  // namespace

void JudgeKeyDown(Trainer& t, int keyCode) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  if (s.startArmed && keyCode == StartKey(s)) {
    s.startArmed = false;
    BuildQuestionList(t);
    return;
  }
  if (s.endArmed && keyCode == EndKey(s)) {
    s.endArmed = false;
    ScoreRun(t);
    return;
  }
  if (keyCode == kImeProcessKey) {
    w.lblMessage.foreColor = colors::kRed;
    w.lblMessage.caption = u"日本語入力モードでは動きません。";
    return;
  }
  if (!s.judging) {
    return;
  }
  w.lblMessage.foreColor = Color::ButtonFace();
  w.lblMessage.caption.clear();
  if (keyCode == VK_ESCAPE && w.smSuspend.enabled) {
    StopRun(t);
    return;
  }
  s.keyActivity = true;
  if (keyCode == VK_SHIFT) {
    s.shiftHeld = true;
    return;
  }
  // While a spelled question waits for its Enter, Enter is judged as always.
  if (s.spellingActive && s.expectedRow != 0) {
    if (TakeSpelledKey(t, keyCode)) {
      AcceptKey(t);
      return;
    }
    RejectKey(t);
    return;
  }
  if (Matches(s, s.expectedRow, s.shiftExpected, keyCode)) {
    AcceptKey(t);
    return;
  }
  if (SingleNAccepted(t, keyCode)) {
    return;
  }
  RejectKey(t);
}

void JudgeKeyUp(Trainer& t, int keyCode) {
  if (keyCode == VK_SHIFT) {
    t.state.shiftHeld = false;
  }
}

}  // namespace pelko
