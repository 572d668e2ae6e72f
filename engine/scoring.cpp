// Measuring and scoring a run: rates, best scores, advice and the score line.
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
#include "engine/run_lifecycle.h"
#include "engine/trainer.h"
#include "view/key_guide.h"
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

// The score on the display line; the guide goes and the mode panel comes back.
void ShowScore(Trainer& t) {
  MainWindowModel& w = t.window;
  w.lblDisp.foreColor = Color::Rgb(0x000080);
  w.lblDisp.caption = u"今のスコア: " + ToU16(t.state.score);
  if (t.state.sessionBestScore > 0) {
    w.lblDisp.foreColor = colors::kRed;
    w.lblMessage.caption = u"最高記録：" + ToU16(t.state.sessionBestScore);
  }
  HideKeyboard(w);
  UnlockControls(t);
}

}  // namespace

void MeasureRun(Trainer& t) {
  TrainerState& s = t.state;
  const std::int32_t now = t.platform.TickCount();
  s.elapsedSeconds = (static_cast<double>(now) - s.startTick) / 1000;
  s.penalisedSeconds = s.elapsedSeconds + kSecondsPerError * s.errorCount;
  // A run that took no measurable time has no speed to claim: both rates are 0, so it can
  // neither divide by zero nor set an absurd best.
  if (s.elapsedSeconds <= 0) {
    s.touchRate = 0;
    s.penalisedRate = 0;
    return;
  }
  s.touchRate = static_cast<float>(s.touchCount / s.elapsedSeconds);
  s.penalisedRate = static_cast<float>(s.touchCount / s.penalisedSeconds);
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

void ScoreRun(Trainer& t) {
  TrainerState& s = t.state;
  SharedValues& shared = t.shared;
  s.score = RoundHalfEven(static_cast<double>(s.penalisedRate) * 10);
  if (s.stopped) {
    // A stopped run is shown its plain score and sets no best.
    s.stopped = false;
  } else {
    if (s.kanaInput) {
      s.score = RoundHalfEven(s.score * kKanaFactor);
    }
    KeepRunInHistory(t);
    std::int32_t& best = shared.BestScores[s.modeIndex][InputMethodIndex(s.kanaInput)];
    if (best < s.score) {
      best = s.score;
    }
    if (s.sessionBestScore < s.score && s.modeIndex == kTestMode) {
      s.sessionBestScore = s.score;
      shared.newBestFlag = true;
      ShowScoreFigures(t.window, s.sessionBestScore);
    }
  }
  shared.currentSpeed = s.touchRate;
  if (s.touchCount > 0) {
    shared.currentErrorRate = static_cast<float>(static_cast<double>(s.errorCount) / s.touchCount);
  }
  if (shared.skipAdvice) {
    shared.skipAdvice = false;
  } else {
    if (shared.previousSpeed > 0 && s.touchCount > 0) {
      // The dialog reads the advice values as it opens, before they move on below.
      t.window.window.enabled = false;
      OpenAdviceDialog(t);
    }
    shared.newBestFlag = false;
    shared.previousErrorRate = shared.currentErrorRate;
    shared.previousSpeed = shared.currentSpeed;
  }
  UpdateTitleBar(t);
  ShowScore(t);
}

}  // namespace pelko
