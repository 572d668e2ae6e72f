#include "engine/judging.h"

#include <algorithm>
#include <array>

#include "data/key_table.h"
#include "engine/question_list.h"
#include "engine/run_lifecycle.h"
#include "engine/scoring.h"
#include "engine/stepping.h"
#include "data/text.h"
#include "engine/trainer.h"

namespace pelko {

namespace {

constexpr int kShift = 16;
constexpr int kEsc = 27;
constexpr int kImeProcessKey = 229;
constexpr int kKeyN = 78;
constexpr int kErrorLimit = 100;

// After a single n these keys cannot stand for the second n: a vowel, y or n itself would
// spell a different kana.
constexpr std::array<int, 7> kKeysAfterDoubleN = {65, 73, 85, 69, 79, 78, 89};

int StartKey(const TrainerState& s) {
  return s.kanaInput ? 70 : 83;
}

int EndKey(const TrainerState& s) {
  return s.kanaInput ? 54 : 69;
}

bool ShiftRow(int row) {
  const std::u16string_view code = KeyTable()[row].positionCode;
  return !code.empty() && code.front() == u's';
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
  s.pendingN = !s.kanaInput && s.modeIndex >= 2 && KeyTable()[s.expectedRow].keyCode == kKeyN;
  NextStep(t);
}

// Romaji words spell ん as "nn"; a single n before a consonant stands for it. True when the
// keystroke was taken as the key after a skipped second n.
bool SingleNAccepted(Trainer& t, int keyCode) {
  TrainerState& s = t.state;
  if (s.kanaInput || s.modeIndex < 2 || !s.pendingN || KeyTable()[s.expectedRow].keyCode != kKeyN ||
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
  const bool singleCharacter = s.kanaInput && s.modeIndex < 3;
  return static_cast<std::size_t>(singleCharacter ? s.charPos : s.questionNo);
}

void MarkLitLabelsRed(MainWindowModel& w) {
  const auto mark = [](auto& labels) {
    for (Element& e : labels) {
      if (e.backColor == colors::kBlue) {
        e.backColor = colors::kRed;
      }
    }
  };
  mark(w.lK);
  mark(w.rK);
  mark(w.lblShift);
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
  if (keyCode == kEsc && w.smSuspend.enabled) {
    StopRun(t);
    return;
  }
  s.keyActivity = true;
  if (keyCode == kShift) {
    s.shiftHeld = true;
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
  if (keyCode == kShift) {
    t.state.shiftHeld = false;
  }
}

void CountError(Trainer& t) {
  TrainerState& s = t.state;
  MainWindowModel& w = t.window;
  s.keyErrorCounted = true;
  ++s.errorCount;
  w.lblMessage.caption = u"エラー: " + ToU16(s.errorCount) + u" 回";
  if (s.errorCount == kErrorLimit) {
    StopRun(t);
    w.lblDisp.foreColor = Color::Rgb(0x800080);
    w.lblDisp.caption = u"間違えすぎで強制終了です。";
  }
}

}  // namespace pelko
