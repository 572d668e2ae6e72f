// The phase table: what each phase of a run allows, in one place.
#pragma once

#include "engine/trainer_state.h"

namespace pelko {

// What the status line says in a phase.
enum class StatusLine : std::uint8_t {
  Instructions,  // the keys that start, stop and quit, left-aligned
  Empty,         // right-aligned, as a run's line is
  Reading,       // the rest of the question's reading, shrinking from the left
  RecordLine,    // the run's touches per second and errors
};

// A row of the phase table. Keys: which the run takes. The rest: the inactivity timer, the
// mode panel, and which menu commands are enabled.
struct PhaseRules {
  RunPhase phase;
  bool takesStartKey;
  bool judgesKeys;
  bool takesEndKey;
  bool inactivityTimer;
  bool modePanel;
  bool stopCommand;
  bool modeCommands;  // the mode menu, the start command and the input method's switch
  bool displayMenu;   // the display and name menu; resizing the window
  StatusLine status;
};

// clang-format off
inline constexpr std::array<PhaseRules, 5> kPhaseTable{{
  //                          start  judged end    timer  panel  stop   modes  display status
  {RunPhase::Idle,           false, false, false, false, true,  false, true,  true,  StatusLine::Instructions},
  {RunPhase::Prepared,       true,  false, false, false, false, true,  false, true,  StatusLine::Empty},
  {RunPhase::Running,        false, true,  false, true,  false, true,  false, false, StatusLine::Reading},
  {RunPhase::AwaitingEndKey, false, false, true,  false, false, true,  false, false, StatusLine::RecordLine},
  {RunPhase::Scored,         false, false, false, false, true,  false, true,  false, StatusLine::Instructions},
}};
// clang-format on

constexpr const PhaseRules& RulesOf(RunPhase phase) {
  return kPhaseTable[static_cast<std::size_t>(phase)];
}

// Moves the run into `phase` and brings the timer, the mode panel, the menus and the status
// line in line with its row. The record line is written from the run's figures.
void EnterPhase(TrainerCore& t, RunPhase phase);

}  // namespace pelko
