// The progress window's model: the chart of scores over time, the finger-and-row map of
// errors and the keys missed most, for one input method and mode.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "view/element_model.h"

namespace pelko {

inline constexpr int kMapRows = 5;     // number row, top, home, bottom, thumb bar
inline constexpr int kMapFingers = 8;  // left little finger .. right little finger
inline constexpr int kChartRuns = 100;
inline constexpr int kMapRuns = 20;

struct ChartPoint {
  std::string dateTime;  // ISO 8601, local time
  int score = 0;
  double touchesPerSecond = 0;
};

struct MapCell {
  std::u16string text;  // the error rate written in the cell, "" where nothing was missed
  Color back = colors::kWhite;
};

struct ProgressDialogModel {
  std::u16string caption = u"成績の推移◇Pelko";
  bool kanaInput = false;
  int mode = 5;
  std::array<std::u16string, 2> inputNames;  // romaji, kana
  std::array<std::u16string, 6> modeNames;   // of the input method shown
  // The chart: oldest run first; empty shows the sentence instead.
  std::vector<ChartPoint> points;
  int bestScore = 0;
  std::u16string chartEmpty;
  std::u16string chartTitle;
  // The map: rows from the number row down to the thumb bar, columns from the left little
  // finger to the right little finger. The thumb bar is one cell across all fingers.
  std::u16string mapTitle;
  std::array<std::u16string_view, kMapRows> rowNames;
  std::array<std::u16string_view, kMapFingers> fingerNames;
  std::array<std::array<MapCell, kMapFingers>, kMapRows> cells;
  std::u16string mapSentence;
  std::u16string missedTitle;
  std::vector<std::u16string> missedKeys;  // up to ten, most missed first
  // Counts every refill, so the view redraws only what has changed.
  int revision = 0;
  // A request to the window system, taken when the view is brought in line.
  bool raiseRequest = false;
};

}  // namespace pelko
