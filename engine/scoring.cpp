// Measuring and scoring a run: its figures, best scores, advice and the score line.
#include "engine/scoring.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "data/modes.h"
#include "data/text.h"
#include "engine/dialogs.h"
#include "engine/history.h"
#include "engine/name_registration.h"
#include "engine/trainer_state.h"
#include "view/score_figures.h"

namespace pelko {

namespace {

constexpr double kKanaFactor = 1.6;
constexpr double kSecondsPerError = 2;

// Whole numbers are rounded to the nearest, halves to the even neighbour; the default
// floating-point rounding mode does exactly that.
std::int32_t RoundHalfEven(double value) {
  return static_cast<std::int32_t>(std::nearbyint(value));
}

}  // namespace

RunFigures MeasureRun(const Run& run, std::int32_t now, RunEnding ending) {
  RunFigures figures{.ending = ending,
                     .touches = run.touchCount,
                     .errors = run.errorCount,
                     .keyErrors = run.keyErrors};
  figures.seconds = (static_cast<double>(now) - run.startTick) / 1000;
  figures.penalisedSeconds = figures.seconds + kSecondsPerError * run.errorCount;
  // A run that took no measurable time has no speed to claim: both rates are 0, so it can
  // neither divide by zero nor set an absurd best.
  if (figures.seconds <= 0) {
    return figures;
  }
  figures.touchRate = static_cast<float>(run.touchCount / figures.seconds);
  figures.penalisedRate = static_cast<float>(run.touchCount / figures.penalisedSeconds);
  return figures;
}

RunFigures TimedOutFigures(const Run& run) {
  return {.ending = RunEnding::TimedOut,
          .touches = run.touchCount,
          .errors = run.errorCount,
          .keyErrors = run.keyErrors};
}

std::u16string RateText(float rate) {
  const double value = std::fabs(static_cast<double>(rate));
  if (value == 0 || !std::isfinite(value)) {
    return u"0";
  }
  // "d.dddddde±x": the seven significant digits and the decimal exponent.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", value);
  const std::string_view text(buffer);
  std::string digits;
  digits += text[0];
  digits += text.substr(2, 6);
  const int exponent = std::atoi(buffer + 9);

  std::string integer;
  std::string fraction;
  if (exponent < 0) {
    fraction = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    const auto split = static_cast<std::size_t>(exponent + 1);
    if (split >= digits.size()) {
      integer = digits + std::string(split - digits.size(), '0');
    } else {
      integer = digits.substr(0, split);
      fraction = digits.substr(split);
    }
  }
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string out = integer;
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return std::u16string(out.begin(), out.end());
}

std::u16string RecordLine(float touchRate, int errorCount) {
  std::u16string line = u"今の記録： ";
  line += RateText(touchRate).substr(0, 3);
  line += u"タッチ／秒　エラー";
  line += ToU16(errorCount);
  line += u"回";
  return line;
}

void ScoreRun(TrainerCore& t, RunFigures& figures) {
  TrainerState& s = t.state;
  SharedValues& shared = t.shared;
  figures.score = RoundHalfEven(static_cast<double>(figures.penalisedRate) * 10);
  // A stopped or timed-out run is shown its plain score and sets no best.
  if (figures.ending == RunEnding::Completed) {
    if (s.choices.kanaInput) {
      figures.score = RoundHalfEven(figures.score * kKanaFactor);
    }
    KeepRunInHistory(t, figures);
    std::int32_t& best =
        shared.BestScores[s.choices.modeIndex][InputMethodIndex(s.choices.kanaInput)];
    if (best < figures.score) {
      best = figures.score;
    }
    if (s.sessionBestScore < figures.score && s.choices.modeIndex == kTestMode) {
      s.sessionBestScore = figures.score;
      shared.newBestFlag = true;
      ShowScoreFigures(t.window, s.sessionBestScore);
    }
  }
  shared.currentSpeed = figures.touchRate;
  if (figures.touches > 0) {
    shared.currentErrorRate =
        static_cast<float>(static_cast<double>(figures.errors) / figures.touches);
  }
  // A run left to time out is no measure of the learner: it moves no advice value on.
  if (figures.ending != RunEnding::TimedOut) {
    if (shared.previousSpeed > 0 && figures.touches > 0) {
      // The dialog reads the advice values as it opens, before they move on below.
      t.window.window.enabled = false;
      OpenAdviceDialog(t);
    }
    shared.newBestFlag = false;
    shared.previousErrorRate = shared.currentErrorRate;
    shared.previousSpeed = shared.currentSpeed;
  }
  UpdateTitleBar(t);
}

void ShowScore(TrainerCore& t, std::int32_t score) {
  MainWindowModel& w = t.window;
  w.displayLine.foreColor = Color::Rgb(0x000080);
  w.displayLine.caption = u"今のスコア: " + ToU16(score);
  if (t.state.sessionBestScore > 0) {
    w.displayLine.foreColor = colors::kRed;
    w.messageLine.caption = u"最高記録：" + ToU16(t.state.sessionBestScore);
  }
}

}  // namespace pelko
