// engine/, the core's top layer: the trainer's state, every decision, the event handlers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/key_table.h"
#include "data/material.h"
#include "data/romaji_spellings.h"
#include "data/romaji_variants.h"
#include "engine/platform.h"
#include "records/shared_values.h"
#include "view/main_window_model.h"

namespace pelko {

// The phases of a run, in the order a run goes through them. What each phase allows is its
// row of the phase table (engine/run_phases.h).
enum class RunPhase : std::uint8_t {
  Idle,            // no run yet since the program started
  Prepared,        // the start key is lit and waits
  Running,         // every key is judged against the one expected
  AwaitingEndKey,  // measured; the end key is lit and waits
  Scored,          // the score is shown; the next run is prepared from here
};

// How a run came to its end: only a completed run sets a best and is kept in the history,
// and a timed-out run gives no advice.
enum class RunEnding : std::uint8_t { Completed, Stopped, TimedOut };

// A finished run's figures, measured as it ends and scored when the end key is struck.
struct RunFigures {
  RunEnding ending = RunEnding::Completed;
  std::int16_t touches = 0;
  double seconds = 0;
  // With two seconds for each error.
  double penalisedSeconds = 0;
  float touchRate = 0;
  float penalisedRate = 0;
  std::int16_t errors = 0;
  // By the key that was expected (its key table row), counted as `errors` is: once per
  // position.
  std::array<std::int16_t, kKeyRowCount> keyErrors{};
  std::int32_t score = 0;
};

// A question typed in the learner's own spelling: `line` is what was typed followed by the
// rest as proposed, and stands in for the row's romaji.
struct SpelledQuestion {
  SpellingPlan plan;
  SpellingCursor cursor;
  std::u16string line;
};

// One run, from its preparing to its score: everything in it starts afresh with the next run.
struct Run {
  RunPhase phase = RunPhase::Idle;
  std::vector<std::int16_t> questionList;  // 0..questionCount; element 0 unused
  std::int16_t questionCount = 0;
  std::int16_t questionNo = 0;
  // 1-based position in the question's reading, or in the list in single-character modes.
  std::int16_t charPos = 0;
  std::int16_t readingLen = 0;
  // The Enter that closes the question is still to come after its last character.
  bool enterDue = false;
  std::int16_t expectedRow = 0;
  bool shiftExpected = false;
  // The key just accepted was the first n of a romaji word's "nn", which a consonant may
  // follow at once.
  bool afterFirstN = false;
  // An error was counted at the expected key: further wrong keys there only scold.
  bool errorCountedHere = false;
  // Set while the question is judged by the spellings of its reading.
  std::optional<SpelledQuestion> spelled;
  std::int32_t startTick = 0;
  std::int16_t touchCount = 0;
  std::int16_t errorCount = 0;
  std::array<std::int16_t, kKeyRowCount> keyErrors{};
  std::vector<std::int16_t> questionErrors;  // 0..questionCount
  // From the end of the run on.
  std::optional<RunFigures> figures;
};

// What the learner chose: kept in the settings file, any spelling in the preferences file.
struct LearnerChoices {
  std::uint8_t modeIndex = 0;
  bool kanaInput = false;
  SpellingSwitches spellingSwitches{};
  bool anySpelling = false;
  bool windowEnlarged = false;
  bool keyDisplayEnlarged = false;
  std::u16string registeredName;
};

// The window's measurements that its size switches and its resizing work from, in twips.
struct WindowGeometry {
  float textBandHeight = 0;
  float baseHeight = 0;
  float baseWidth = 0;
  float acceptedHeight = 0;
  float acceptedWidth = 0;
};

// What the key guide and the progress bar keep between two keys.
struct GuideState {
  // A key whose finger has no name keeps the previous name.
  std::u16string fingerName;
  float segmentTop = 0;
  float segmentWidth = 0;
};

// The main window's variables. They start as zero, false or empty and are changed only by the
// window's own event handling.
struct TrainerState {
  Run run;
  LearnerChoices choices;
  WindowGeometry geometry;
  GuideState guide;
  MaterialTable material;
  // Tracked from the key's own down and up, whatever the phase.
  bool shiftHeld = false;
  // A key was judged since the inactivity timer's previous tick.
  bool keyActivity = false;
  std::int32_t sessionBestScore = 0;
  std::u16string defaultMessage;
  std::u16string defaultStatus;
  // A failed write of the history is told once a session, not after every run.
  bool historyFailureShown = false;
  // What the name box covers on the display line, and the phase it covered it in.
  std::u16string savedDisplayText;
  RunPhase nameBoxOpenedIn = RunPhase::Idle;
};

// Everything the trainer's operations work on: the platform, the state, the values shared
// with the dialogs and the element model. Each operation is a free function over it, in the
// file of its subsystem.
struct TrainerCore {
  explicit TrainerCore(Platform& platformSeam) : platform(platformSeam) {}

  // Ends the program at once; every later event is ignored.
  void EndProgram() {
    ended = true;
    window.inactivityTimer.enabled = false;
    platform.EndProgram();
  }

  Platform& platform;
  TrainerState state;
  SharedValues shared;
  MainWindowModel window;
  bool ended = false;
};

}  // namespace pelko
