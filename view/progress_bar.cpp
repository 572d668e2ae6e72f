#include "view/progress_bar.h"

#include "engine/trainer.h"

namespace pelko {

namespace {

constexpr double kSegmentHeight = 120;
constexpr Color kNoError = Color::Rgb(0xC0FFFF);
constexpr Color kOneError = Color::Rgb(0xFFFF00);

// Kana mode 2 ends after 50 positions, however long its list is.
constexpr int kKanaMode2Positions = 50;

}  // namespace

void InitProgressBar(Trainer& t) {
  MainWindowModel& w = t.window;
  w.shpBar.left = 0;
  w.shpBar.width = w.window.width - 90;
  t.state.segmentTop = static_cast<float>(w.shpBar.top + 2);
  // Stops short of the bar's right end; what lies beyond is covered by `shpBar` until the
  // new run paints over it.
  w.PaintRect({.left = 4,
               .top = t.state.segmentTop,
               .right = w.shpBar.width - 148,
               .bottom = t.state.segmentTop + kSegmentHeight,
               .color = colors::kWhite});
}

void SetSegmentGeometry(Trainer& t) {
  TrainerState& s = t.state;
  const double span = t.window.shpBar.width - 16;
  const int segments =
      (s.kanaInput && s.modeIndex == 2) ? kKanaMode2Positions : static_cast<int>(s.questionCount);
  s.segmentTop = static_cast<float>(t.window.shpBar.top + 2);
  s.segmentWidth = static_cast<float>(span / segments);
}

void PaintProgressSegment(Trainer& t, std::int16_t p) {
  if (p == 0) {
    return;
  }
  TrainerState& s = t.state;
  const int errors = s.questionErrors[p];
  s.segmentColor = errors == 0 ? kNoError : (errors == 1 ? kOneError : colors::kRed);
  // In the short romaji drills a single error already marks the question as a bad one.
  if (!s.kanaInput && s.modeIndex < 3 && s.segmentColor == kOneError) {
    s.segmentColor = colors::kRed;
  }
  const double left = 4 + (p - 1) * static_cast<double>(s.segmentWidth);
  const double right = 4 + p * static_cast<double>(s.segmentWidth);
  t.window.PaintRect({.left = left,
                      .top = s.segmentTop,
                      .right = right,
                      .bottom = s.segmentTop + kSegmentHeight,
                      .color = s.segmentColor});
  t.window.shpBar.left = right;
  t.window.shpBar.width -= s.segmentWidth;
}

}  // namespace pelko
