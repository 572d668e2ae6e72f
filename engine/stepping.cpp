// Moving a run from one expected key to the next.
#include "engine/stepping.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "data/key_table.h"
#include "data/modes.h"
#include "engine/guide.h"
#include "engine/spelled_question.h"
#include "engine/trainer_state.h"

namespace pelko {

namespace {

constexpr int kFirstSmallKana = 47;
constexpr int kLastSmallKana = 55;

const std::u16string& CurrentReading(const TrainerState& s) {
  const MaterialRow& row = s.material[s.run.questionList[s.run.questionNo]];
  if (s.choices.kanaInput) {
    return row.reading;
  }
  return s.run.spelled ? s.run.spelled->line : row.romaji;
}

// The last key table row for the character at 1-based `pos` of the reading, or -1 when no row
// matches (or the reading is shorter).
int RowForCharacter(const TrainerState& s, int pos) {
  const std::u16string& reading = CurrentReading(s);
  if (pos < 1 || pos > static_cast<int>(reading.size())) {
    return -1;
  }
  const char16_t c = reading[pos - 1];
  return s.choices.kanaInput ? LookupKanaRow(c) : LookupRomajiRow(c);
}

// Mode 2 practises the index fingers and the right little finger: keys of the middle and ring
// fingers and the unshifted keys of the left little finger come up only half as often.
bool ThinnedOut(int row) {
  const KeyPlace& place = PlaceOfRow(row);
  return place.finger == Finger::Middle || place.finger == Finger::Ring ||
         (place.finger == Finger::Little && place.hand == Hand::Left && !place.shift);
}

// The question's Enter is due: the guide shows the Enter key and the run expects row 0.
void PromptEnter(TrainerCore& t) {
  ShowQuestionText(t, u"Enter");
  ShowEnterKey(t);
  ExpectRow(t, 0);
  t.state.run.enterDue = false;
}

// The step of the single-character kana modes, where each question is one key table row.
StepOutcome NextKanaChar(TrainerCore& t) {
  Run& run = t.state.run;
  const LearnerChoices& p = t.state.choices;
  const bool drill = FingerDrillMode(p.kanaInput, p.modeIndex);
  // Keys thinned out are passed over, their segments painted as they go by.
  while (true) {
    const std::int16_t finished = run.charPos;
    ++run.charPos;
    PaintProgressSegment(t, finished);
    if (run.charPos > run.questionCount || (drill && run.charPos > kKanaMode2Positions)) {
      return StepOutcome::RunComplete;
    }
    run.expectedRow = run.questionList[run.charPos];
    // Drawn for every question, so the sequence of draws does not depend on the keys.
    if (drill && t.platform.NextRandom() < 0.5f && ThinnedOut(run.expectedRow)) {
      continue;
    }
    break;
  }
  std::u16string text(KeyTable()[run.expectedRow].kana);
  if (run.expectedRow >= kFirstSmallKana && run.expectedRow <= kLastSmallKana) {
    text = u"小さい「" + text + u"」";
  }
  ExpectRow(t, run.expectedRow);
  ShowQuestionText(t, text);
  ShowKeyGuide(t);
  return StepOutcome::NextKeyShown;
}

// The step of every other mode, where a question's reading is typed one key per character.
StepOutcome NextKey(TrainerCore& t) {
  TrainerState& s = t.state;
  Run& run = s.run;
  ++run.charPos;
  if (run.charPos > run.readingLen) {
    if (run.enterDue) {
      PromptEnter(t);
      return StepOutcome::NextKeyShown;
    }
    PaintProgressSegment(t, run.questionNo);
    ++run.questionNo;
    if (run.questionNo > run.questionCount) {
      return StepOutcome::RunComplete;
    }
    const MaterialRow& question = s.material[run.questionList[run.questionNo]];
    run.charPos = 1;
    BeginSpelledQuestion(t, question);
    run.readingLen = static_cast<std::int16_t>(CurrentReading(s).size());
    run.enterDue = true;
    ShowQuestionText(t, question.displayText);
  }
  if (const int row = RowForCharacter(s, run.charPos); row >= 0) {
    run.expectedRow = static_cast<std::int16_t>(row);
  }
  ExpectRow(t, run.expectedRow);
  ShowKeyGuide(t);
  if (!t.shared.fingerOnly) {
    // Right-aligned during a run, so the rest of the reading shrinks from the left.
    t.window.statusLine.caption =
        CurrentReading(s).substr(static_cast<std::size_t>(run.charPos - 1));
  }
  return StepOutcome::NextKeyShown;
}

}  // namespace

StepOutcome NextStep(TrainerCore& t) {
  ResetKeyGuide(t);
  const LearnerChoices& p = t.state.choices;
  if (SingleCharacterMode(p.kanaInput, p.modeIndex)) {
    return NextKanaChar(t);
  }
  return NextKey(t);
}

void ExpectRow(TrainerCore& t, int row) {
  t.state.run.expectedRow = static_cast<std::int16_t>(row);
  t.state.run.shiftExpected = PlaceOfRow(row).shift;
}

int FollowingRow(const TrainerCore& t) {
  const Run& run = t.state.run;
  if (run.charPos + 1 > run.readingLen) {
    return run.enterDue ? 0 : run.expectedRow;
  }
  const int row = RowForCharacter(t.state, run.charPos + 1);
  return row >= 0 ? row : run.expectedRow;
}

}  // namespace pelko
