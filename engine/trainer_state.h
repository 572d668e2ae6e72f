// engine/, the core's top layer: the trainer's state, every decision, the event handlers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/key_table.h"
#include "data/material.h"
#include "data/romaji_spellings.h"
#include "data/romaji_variants.h"
#include "records/shared_values.h"

namespace pelko {

// The main window's variables. They start as zero, false or empty and are changed only by the
// window's own event handling.
struct TrainerState {
  std::uint8_t modeIndex = 0;
  bool kanaInput = false;
  double elapsedSeconds = 0;
  double penalisedSeconds = 0;
  float touchRate = 0;
  float penalisedRate = 0;
  MaterialTable material;
  SpellingSwitches spellingSwitches{};
  std::int16_t charPos = 0;
  std::int16_t questionNo = 0;
  std::int16_t readingLen = 0;
  bool enterPromptDue = false;
  bool judging = false;
  std::int16_t expectedRow = 0;
  bool shiftExpected = false;
  bool shiftHeld = false;
  std::vector<std::int16_t> questionList;  // 0..questionCount; element 0 unused
  std::vector<bool> usedRows;
  std::u16string fingerName;
  std::int16_t questionCount = 0;
  std::int32_t startTick = 0;
  std::int16_t touchCount = 0;
  std::int32_t score = 0;
  std::int32_t sessionBestScore = 0;
  std::u16string defaultMessage;
  std::u16string defaultStatus;
  std::int16_t errorCount = 0;
  // The run's errors by the key that was expected (its key table row), counted as errorCount
  // is: once per position.
  std::array<std::int16_t, kKeyRowCount> keyErrors{};
  // A failed write of the history is told once a session, not after every run.
  bool historyFailureShown = false;
  bool keyErrorCounted = false;
  bool stopped = false;
  bool windowEnlarged = false;
  bool keyDisplayEnlarged = false;
  float textBandHeight = 0;
  float baseHeight = 0;
  float baseWidth = 0;
  std::vector<std::int16_t> questionErrors;  // 0..questionCount
  bool startArmed = false;
  bool endArmed = false;
  float acceptedHeight = 0;
  float acceptedWidth = 0;
  std::u16string registeredName;
  bool keyActivity = false;
  std::u16string savedDisplayText;
  float segmentTop = 0;
  float segmentWidth = 0;
  bool pendingN = false;
  // Any standard spelling is accepted in romaji words and sentences: a preference kept apart
  // from the settings file.
  bool anySpelling = false;
  // The question now typed follows the learner's spelling: `spelledLine` is what was typed
  // followed by the rest as proposed, and stands in for the row's romaji.
  bool spellingActive = false;
  SpellingPlan spellingPlan;
  SpellingCursor spellingCursor;
  std::u16string spelledLine;
};

}  // namespace pelko
