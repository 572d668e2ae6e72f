// Moving a run from one expected key to the next.
#include "engine/stepping.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "data/key_table.h"
#include "data/modes.h"
#include "engine/guide.h"
#include "engine/run_lifecycle.h"
#include "engine/spelled_question.h"
#include "engine/trainer.h"
#include "view/key_guide.h"

namespace pelko {

namespace {

constexpr int kFirstSmallKana = 47;
constexpr int kLastSmallKana = 55;

const std::u16string& CurrentReading(const TrainerState& s) {
  const MaterialRow& row = s.material[s.questionList[s.questionNo]];
  if (s.kanaInput) {
    return row.reading;
  }
  return s.spellingActive ? s.spelledLine : row.romaji;
}

// The last key table row for the character at 1-based `pos` of the reading, or -1 when no row
// matches (or the reading is shorter).
int RowForCharacter(const TrainerState& s, int pos) {
  const std::u16string& reading = CurrentReading(s);
  if (pos < 1 || pos > static_cast<int>(reading.size())) {
    return -1;
  }
  const char16_t c = reading[pos - 1];
  return s.kanaInput ? LookupKanaRow(c) : LookupRomajiRow(c);
}

// Mode 2 practises the index fingers and the right little finger: keys of the middle and ring
// fingers and the unshifted keys of the left little finger come up only half as often.
bool ThinnedOut(const KeyRow& row) {
  const KeyPlace place = PlaceOf(row);
  return place.finger == u'n' || place.finger == u'y' ||
         (place.finger == u'k' && place.hand == u'l' && !place.shift);
}

// The question's Enter is due: the guide shows the Enter key and the run expects row 0.
void PromptEnter(Trainer& t) {
  ShowQuestionText(t, u"Enter");
  ShowEnterPrompt(t.window);
  TrainerState& s = t.state;
  s.expectedRow = 0;
  s.enterPromptDue = false;
  s.judging = true;
}

// The step of the single-character kana modes, where each question is one key table row.
void NextKanaChar(Trainer& t) {
  TrainerState& s = t.state;
  if (s.charPos > s.questionCount ||
      (FingerDrillMode(s.kanaInput, s.modeIndex) && s.charPos > kKanaMode2Positions)) {
    FinishRun(t);
    return;
  }
  s.expectedRow = s.questionList[s.charPos];
  const KeyRow& row = KeyTable()[s.expectedRow];
  if (FingerDrillMode(s.kanaInput, s.modeIndex)) {
    // Drawn for every question, so the sequence of draws does not depend on the keys.
    const float r = t.platform.NextRandom();
    if (ThinnedOut(row) && r < 0.5f) {
      NextStep(t);
      return;
    }
  }
  std::u16string text(row.kana);
  if (s.expectedRow >= kFirstSmallKana && s.expectedRow <= kLastSmallKana) {
    text = u"小さい「" + text + u"」";
  }
  ShowQuestionText(t, text);
  ShowKeyGuide(t);
  s.judging = true;
}

// The step of every other mode, where a question's reading is typed one key per character.
void NextKey(Trainer& t) {
  TrainerState& s = t.state;
  if (s.charPos > s.readingLen) {
    if (s.enterPromptDue) {
      PromptEnter(t);
      return;
    }
    PaintProgressSegment(t, s.questionNo);
    ++s.questionNo;
    if (s.questionNo > s.questionCount) {
      FinishRun(t);
      return;
    }
    const MaterialRow& question = s.material[s.questionList[s.questionNo]];
    s.charPos = 1;
    BeginSpelledQuestion(t, question);
    s.readingLen = static_cast<std::int16_t>(CurrentReading(s).size());
    s.enterPromptDue = true;
    ShowQuestionText(t, question.displayText);
  }
  if (const int row = RowForCharacter(s, s.charPos); row >= 0) {
    s.expectedRow = static_cast<std::int16_t>(row);
  }
  ShowKeyGuide(t);
  if (!t.shared.fingerOnly) {
    // Right-aligned during a run, so the rest of the reading shrinks from the left.
    t.window.lblStatus.caption = CurrentReading(s).substr(static_cast<std::size_t>(s.charPos - 1));
  }
  s.judging = true;
}

}  // namespace

void NextStep(Trainer& t) {
  TrainerState& s = t.state;
  ResetKeyGuide(t);
  const std::int16_t p = s.charPos;
  ++s.charPos;
  if (!SingleCharacterMode(s.kanaInput, s.modeIndex)) {
    NextKey(t);
    return;
  }
  PaintProgressSegment(t, p);
  NextKanaChar(t);
}

int FollowingRow(const Trainer& t) {
  const TrainerState& s = t.state;
  if (s.charPos + 1 > s.readingLen) {
    return s.enterPromptDue ? 0 : s.expectedRow;
  }
  const int row = RowForCharacter(s, s.charPos + 1);
  return row >= 0 ? row : s.expectedRow;
}

}  // namespace pelko
