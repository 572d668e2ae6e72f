#include "engine/stepping.h"

#include <string>

#include "data/key_table.h"
#include "engine/run_lifecycle.h"
#include "engine/trainer.h"
#include "view/key_guide.h"
#include "view/progress_bar.h"

namespace pelko {

namespace {

constexpr int kKanaMode2Positions = 50;
constexpr int kFirstSmallKana = 47;
constexpr int kLastSmallKana = 55;
constexpr Color kEnterBack = colors::kBlue;
// Assigned from a string object rather than a literal: GCC 12 at -O2 takes the literal's
// replace path for a false -Wrestrict.
const std::u16string kLittleFinger = u"小";

bool SingleCharacterMode(const TrainerState& s) {
  return s.kanaInput && s.modeIndex < 3;
}

const std::u16string& CurrentReading(const TrainerState& s) {
  const MaterialRow& row = s.material[s.questionList[s.questionNo]];
  return s.kanaInput ? row.reading : row.romaji;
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
bool ThinnedOut(std::u16string_view code) {
  if (code.size() < 3) {
    return false;
  }
  const char16_t finger = code[code.size() - 2];
  const char16_t hand = code.front();
  return finger == u'n' || finger == u'y' || (finger == u'k' && hand == u'l');
}

void ShowEnterPrompt(Trainer& t) {
  MainWindowModel& w = t.window;
  TrainerState& s = t.state;
  w.rK[5].backColor = colors::kSilver;
  w.rK[1].backColor = colors::kWhite;
  ShowQuestionText(t, u"Enter");
  for (int i = 4; i <= 7; ++i) {
    w.rK[i].visible = false;
  }
  w.rK[1].visible = true;
  w.rK[5].visible = true;
  w.rK[8].visible = true;
  w.lblStatus.caption.clear();
  Element& enter = w.rK[12];
  enter.foreColor = colors::kWhite;
  enter.backColor = kEnterBack;
  enter.caption = u"En";
  enter.visible = true;
  for (Element& name : w.lblKoyubi) {
    name.visible = true;
    name.caption = kLittleFinger;
  }
  s.expectedRow = 0;
  s.enterPromptDue = false;
  s.judging = true;
}

}  // namespace

void NextStep(Trainer& t) {
  TrainerState& s = t.state;
  ResetKeyGuide(t);
  const std::int16_t p = s.charPos;
  ++s.charPos;
  if (!SingleCharacterMode(s)) {
    NextKey(t);
    return;
  }
  PaintProgressSegment(t, p);
  NextKanaChar(t);
}

void NextKanaChar(Trainer& t) {
  TrainerState& s = t.state;
  if (s.charPos > s.questionCount || (s.modeIndex == 2 && s.charPos > kKanaMode2Positions)) {
    FinishRun(t);
    return;
  }
  s.expectedRow = s.questionList[s.charPos];
  const KeyRow& row = KeyTable()[s.expectedRow];
  if (s.modeIndex == 2) {
    // Drawn for every question, so the sequence of draws does not depend on the keys.
    const float r = t.platform.NextRandom();
    if (ThinnedOut(row.positionCode) && r < 0.5f) {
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

void NextKey(Trainer& t) {
  TrainerState& s = t.state;
  if (s.charPos > s.readingLen) {
    if (s.enterPromptDue) {
      ShowEnterPrompt(t);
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

int FollowingRow(const Trainer& t) {
  const TrainerState& s = t.state;
  if (s.charPos + 1 > s.readingLen) {
    return s.enterPromptDue ? 0 : s.expectedRow;
  }
  const int row = RowForCharacter(s, s.charPos + 1);
  return row >= 0 ? row : s.expectedRow;
}

}  // namespace pelko
