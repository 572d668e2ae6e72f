// The life of a run: prepared, started, advanced, stopped or finished, scored, timed out.
#include "engine/run_lifecycle.h"

#include <cstdint>

#include "data/key_table.h"
#include "engine/guide.h"
#include "engine/question_list.h"
#include "engine/run_phases.h"
#include "engine/scoring.h"
#include "engine/stepping.h"
#include "engine/trainer_state.h"
#include "view/key_guide.h"

namespace pelko {

namespace {

// Measures the run, shows the record line and lights the end key.
void FinishRun(TrainerCore& t, RunEnding ending) {
  Run& run = t.state.run;
  run.figures = MeasureRun(run, t.platform.TickCount(), ending);
  ShowEndPrompt(t);
  ExpectRow(t, EndKeyRow(t.state.choices.kanaInput));
  ResetKeyGuide(t);
  ShowKeyGuide(t);
  t.window.messageLine.caption = u"おつかれさまでした。";
  EnterPhase(t, RunPhase::AwaitingEndKey);
}

// The guide goes and the mode panel comes back, the score on the display line.
void ShowScoreAndUnlock(TrainerCore& t, RunFigures& figures) {
  ScoreRun(t, figures);
  ShowScore(t, figures.score);
  HideKeyboard(t.window);
  EnterPhase(t, RunPhase::Scored);
}

}  // namespace

void PrepareRun(TrainerCore& t) {
  MainWindowModel& w = t.window;
  t.state.run = Run{};
  EnterPhase(t, RunPhase::Prepared);
  ShowKeyboard(w);
  ShowStartPrompt(t);
  ExpectRow(t, StartKeyRow(t.state.choices.kanaInput));
  ResetKeyGuide(t);
  InitProgressBar(t);
  ShowKeyGuide(t);
}

void StartRun(TrainerCore& t) {
  Run& run = t.state.run;
  BuildQuestionList(t);
  run.questionErrors.assign(static_cast<std::size_t>(run.questionCount) + 1, 0);
  EnterPhase(t, RunPhase::Running);
  SetSegmentGeometry(t);
  run.startTick = t.platform.TickCount();
  AdvanceRun(t);
}

void AdvanceRun(TrainerCore& t) {
  if (NextStep(t) == StepOutcome::RunComplete) {
    FinishRun(t, RunEnding::Completed);
  }
}

void StopRun(TrainerCore& t) {
  FinishRun(t, RunEnding::Stopped);
}

void ScoreFinishedRun(TrainerCore& t) {
  ShowScoreAndUnlock(t, *t.state.run.figures);
}

void InactivityTick(TrainerCore& t) {
  TrainerState& s = t.state;
  if (s.keyActivity) {
    s.keyActivity = false;
    return;
  }
  ResetKeyGuide(t);
  s.run.figures = TimedOutFigures(s.run);
  ShowScoreAndUnlock(t, *s.run.figures);
  t.window.displayLine.foreColor = colors::kGrey;
  t.window.displayLine.caption = u"タイムアウト...　Enterで再開";
}

}  // namespace pelko
