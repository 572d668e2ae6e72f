// Following the learner's spelling through a question.
#include "engine/spelled_question.h"

#include <cstdint>
#include <optional>

#include "data/key_table.h"
#include "data/modes.h"
#include "engine/trainer_state.h"

namespace pelko {

void BeginSpelledQuestion(TrainerCore& t, const MaterialRow& question) {
  Run& run = t.state.run;
  const LearnerChoices& p = t.state.choices;
  run.spelled.reset();
  if (!p.anySpelling || !RomajiWordMode(p.kanaInput, p.modeIndex)) {
    return;
  }
  // English rows have no reading; they are typed as written.
  std::optional<SpellingPlan> plan = PlanSpellings(question.reading, question.romaji);
  if (!plan) {
    return;
  }
  run.spelled = SpelledQuestion{.plan = std::move(*plan), .cursor = {}, .line = question.romaji};
  run.spelled->cursor = StartSpelling(run.spelled->plan);
}

bool EndSpelledLineAtEnter(TrainerCore& t) {
  Run& run = t.state.run;
  SpelledQuestion& spelled = *run.spelled;
  if (!SpellingComplete(spelled.plan, spelled.cursor)) {
    return false;
  }
  // A last single n: the line ends where the typing did, so the question's Enter is due.
  spelled.line.resize(static_cast<std::size_t>(run.charPos - 1));
  run.readingLen = static_cast<std::int16_t>(spelled.line.size());
  return true;
}

bool TakeSpelledKey(TrainerCore& t, int keyCode) {
  Run& run = t.state.run;
  SpelledQuestion& spelled = *run.spelled;
  const char16_t c = TypedCharOf(keyCode, t.state.shiftHeld);
  if (c == u'\0' || !AdvanceSpelling(spelled.plan, spelled.cursor, c)) {
    return false;
  }
  spelled.line.resize(static_cast<std::size_t>(run.charPos - 1));
  spelled.line += c;
  AppendRemainder(spelled.plan, spelled.cursor, spelled.line);
  run.readingLen = static_cast<std::int16_t>(spelled.line.size());
  return true;
}

}  // namespace pelko
