// The values the main window shares with its dialogs.
#pragma once

#include <array>
#include <cstdint>

namespace pelko {

// Best score by mode 0..5 and input method (0 romaji, 1 kana).
using BestScoreTable = std::array<std::array<std::int32_t, 2>, 6>;

// Values the main window shares with the advice, records and progress dialogs, one instance
// for the program.
struct SharedValues {
  float previousSpeed = 0;
  float previousErrorRate = 0;
  float currentSpeed = 0;
  float currentErrorRate = 0;
  bool newBestFlag = false;
  bool fingerOnly = false;
  BestScoreTable BestScores{};
};

}  // namespace pelko
