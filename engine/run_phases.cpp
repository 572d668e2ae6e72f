// Applying a row of the phase table to the main window.
#include "engine/run_phases.h"

#include "engine/scoring.h"

namespace pelko {

static_assert(
    [] {
      for (std::size_t i = 0; i < kPhaseTable.size(); ++i) {
        if (static_cast<std::size_t>(kPhaseTable[i].phase) != i) {
          return false;
        }
      }
      return true;
    }(),
    "the phase table lists the phases in their order");

void EnterPhase(TrainerCore& t, RunPhase phase) {
  const PhaseRules& rules = RulesOf(phase);
  MainWindowModel& w = t.window;
  t.state.run.phase = phase;
  w.inactivityTimer.enabled = rules.inactivityTimer;
  w.modePanel.visible = rules.modePanel;
  w.stopItem.enabled = rules.stopCommand;
  w.modeMenu.enabled = rules.modeCommands;
  w.startItem.enabled = rules.modeCommands;
  w.inputMethodItem.enabled = rules.modeCommands;
  w.displayMenu.enabled = rules.displayMenu;
  Element& status = w.statusLine;
  switch (rules.status) {
    case StatusLine::Instructions:
      status.foreColor = Color::ButtonText();
      status.alignment = Alignment::Left;
      status.caption = t.state.defaultStatus;
      // Enter prepares a run only from a mode button, and the status line promises that
      // Enter starts the next one.
      w.focusRequest = FocusTarget::SelectedModeButton;
      break;
    case StatusLine::Empty:
      status.alignment = Alignment::Right;
      status.caption.clear();
      break;
    case StatusLine::Reading:
      // Each step writes the rest of the reading; until the first, the line stays empty.
      status.alignment = Alignment::Right;
      break;
    case StatusLine::RecordLine:
      status.alignment = Alignment::Right;
      status.caption = RecordLine(t.state.run.figures->touchRate, t.state.run.figures->errors);
      break;
  }
}

}  // namespace pelko
