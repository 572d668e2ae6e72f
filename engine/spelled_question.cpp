// Following the learner's spelling through a question.
#include "engine/spelled_question.h"

#include <cstdint>
#include <optional>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "data/modes.h"
#include "engine/stepping.h"
#include "engine/trainer.h"

namespace pelko {

void BeginSpelledQuestion(Trainer& t, const MaterialRow& question) {
  TrainerState& s = t.state;
  s.spellingActive = false;
  if (!s.anySpelling || !RomajiWordMode(s.kanaInput, s.modeIndex)) {
    return;
  }
  // English rows have no reading; they are typed as written.
  std::optional<SpellingPlan> plan = PlanSpellings(question.reading, question.romaji);
  if (!plan) {
    return;
  }
  s.spellingActive = true;
  s.spellingPlan = std::move(*plan);
  s.spellingCursor = StartSpelling(s.spellingPlan);
  s.spelledLine = question.romaji;
}

bool TakeSpelledKey(Trainer& t, int keyCode) {
  TrainerState& s = t.state;
  if (keyCode == VK_RETURN) {
    if (!SpellingComplete(s.spellingPlan, s.spellingCursor)) {
      return false;
    }
    // A last single n: the line ends where the typing did and the question's Enter is due,
    // so the Enter taken is the question's Enter, counted as it always is.
    s.spelledLine.resize(static_cast<std::size_t>(s.charPos - 1));
    s.readingLen = static_cast<std::int16_t>(s.spelledLine.size());
    NextStep(t);
    return true;
  }
  const char16_t c = TypedCharOf(keyCode, s.shiftHeld);
  if (c == u'\0' || !AdvanceSpelling(s.spellingPlan, s.spellingCursor, c)) {
    return false;
  }
  s.spelledLine.resize(static_cast<std::size_t>(s.charPos - 1));
  s.spelledLine += c;
  AppendRemainder(s.spellingPlan, s.spellingCursor, s.spelledLine);
  s.readingLen = static_cast<std::int16_t>(s.spelledLine.size());
  return true;
}

}  // namespace pelko
