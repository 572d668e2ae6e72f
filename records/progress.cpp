// What the history says of a learner's progress: the runs for the chart, the errors by finger
// and row, the keys missed most. Reads records one at a time and keeps only what it shows.
#include "records/progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/key_table.h"
#include "data/modes.h"
#include "data/text.h"

namespace pelko {

namespace {

constexpr std::array<std::u16string_view, kMapRows> kRowNames = {u"数字段", u"上段", u"中段",
                                                                 u"下段", u"親指"};
constexpr std::array<std::u16string_view, kMapFingers> kFingerNames = {
    u"左小指", u"左薬指", u"左中指", u"左人差し指", u"右人差し指", u"右中指", u"右薬指", u"右小指"};
constexpr int kThumbBar = 4;
constexpr std::size_t kMissedKeys = 10;

// Slots 0..7 of a finger run bottom, home, top and number row, twice (the index fingers' and
// the right little finger's second column); the right little finger's third and fourth
// columns follow as 8 home, 9 top, 10 and 11 number row.
int KeyboardRowOfSlot(int slot) {
  constexpr std::array<int, 12> kRows = {3, 2, 1, 0, 3, 2, 1, 0, 2, 1, 0, 0};
  return slot >= 0 && slot < static_cast<int>(kRows.size()) ? kRows[static_cast<std::size_t>(slot)]
                                                            : 2;
}

// The map's columns run from the left little finger to the right little finger.
int FingerIndex(Hand hand, Finger finger) {
  // Enter has no place code; it counts as the right little finger's.
  if (hand == Hand::None || finger < Finger::Little || finger > Finger::Index) {
    return kMapFingers - 1;
  }
  const int fromTheLittle = static_cast<int>(finger) - static_cast<int>(Finger::Little);
  return hand == Hand::Left ? fromTheLittle : kMapFingers - 1 - fromTheLittle;
}

// 1.25 as "1.3%": one decimal, as the cells have room for.
std::u16string Percent(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f%%", value);
  return Utf8ToU16(buffer);
}

// From white through to a strong red as the rate nears the worst cell's.
Color Heat(double share) {
  const auto fade =
      static_cast<std::uint32_t>(std::lround(255 - 175 * std::clamp(share, 0.0, 1.0)));
  return Color::Rgb(0xFF0000 | (fade << 8) | fade);
}

// What the learner was to type on the key: the kana in kana input, the letter or sign in
// romaji input.
std::u16string KeyCharacter(int keyRow, bool kanaInput) {
  const KeyRow& key = KeyTable()[static_cast<std::size_t>(keyRow)];
  if (key.keyCode == 13) {
    return u"Enter";
  }
  if (key.keyCode == 32) {
    return u"スペース";
  }
  if (kanaInput && !key.kana.empty()) {
    return std::u16string(key.kana);
  }
  return std::u16string(key.typedChar);
}

std::u16string PlaceName(FingerRow place) {
  if (place.row == kThumbBar) {
    return u"親指";
  }
  return std::u16string(kFingerNames[static_cast<std::size_t>(place.finger)]) + u"の" +
         std::u16string(kRowNames[static_cast<std::size_t>(place.row)]);
}

}  // namespace

FingerRow FingerRowOf(int keyRow) {
  const KeyPlace& place = PlaceOfRow(keyRow);
  if (place.finger == Finger::Thumb) {
    return {kThumbBar, -1};
  }
  if (place.hand == Hand::None) {
    return {2, kMapFingers - 1};  // Enter: the right little finger, home row
  }
  return {KeyboardRowOfSlot(place.slot), FingerIndex(place.hand, place.finger)};
}

void ProgressCollector::Add(RunRecord record) {
  if (record.kanaInput != kanaInput_) {
    return;
  }
  if (record.mode == mode_) {
    chart_.push_back({record.dateTime, record.score, record.touchesPerSecond});
    if (chart_.size() > kChartRuns) {
      chart_.pop_front();
    }
  }
  mapRuns_.push_back(std::move(record));
  if (mapRuns_.size() > kMapRuns) {
    mapRuns_.pop_front();
  }
}

void ProgressCollector::Fill(ProgressDialogModel& m) const {
  m.kanaInput = kanaInput_;
  m.mode = mode_;
  m.inputNames = {u"ローマ字入力", u"かな入力"};
  for (int i = 0; i < kModeCount; ++i) {
    m.modeNames[static_cast<std::size_t>(i)] = std::u16string(ModeCaption(kanaInput_, i));
  }
  m.rowNames = kRowNames;
  m.fingerNames = kFingerNames;

  m.points.assign(chart_.begin(), chart_.end());
  m.bestScore = 0;
  for (const ChartPoint& p : m.points) {
    m.bestScore = std::max(m.bestScore, p.score);
  }
  m.chartTitle = u"スコアと1秒あたりのタッチ数（最近" + ToU16(kChartRuns) + u"回まで）";
  m.chartEmpty = m.points.empty()
                     ? u"このモードの記録はまだありません。練習を終えると、ここにスコアの"
                       u"グラフが出ます。"
                     : u"";

  // Errors per key and per cell, over the last runs of the input method.
  std::array<int, kKeyRowCount> keyErrors{};
  long long touches = 0;
  for (const RunRecord& run : mapRuns_) {
    touches += run.touches;
    for (const auto& [row, count] : run.keyErrors) {
      keyErrors[static_cast<std::size_t>(row)] += count;
    }
  }
  std::array<std::array<int, kMapFingers>, kMapRows> cellErrors{};
  for (int row = 0; row < kKeyRowCount; ++row) {
    const FingerRow place = FingerRowOf(row);
    const int finger = place.row == kThumbBar ? 0 : place.finger;
    cellErrors[static_cast<std::size_t>(place.row)][static_cast<std::size_t>(finger)] +=
        keyErrors[static_cast<std::size_t>(row)];
  }
  int worst = 0;
  FingerRow worstPlace;
  for (int r = 0; r < kMapRows; ++r) {
    for (int f = 0; f < kMapFingers; ++f) {
      if (cellErrors[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)] > worst) {
        worst = cellErrors[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)];
        worstPlace = {r, f};
      }
    }
  }
  for (int r = 0; r < kMapRows; ++r) {
    for (int f = 0; f < kMapFingers; ++f) {
      const int errors = cellErrors[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)];
      MapCell& cell = m.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)];
      cell = MapCell{};
      if (errors > 0 && touches > 0) {
        // Errors per hundred keys typed: the cells of the map add up to the overall error rate.
        cell.text = Percent(100.0 * errors / static_cast<double>(touches));
        cell.back = Heat(static_cast<double>(errors) / worst);
      }
    }
  }
  m.mapTitle = std::u16string(m.inputNames[kanaInput_ ? 1 : 0]) + u"の指と段ごとのエラー率（最近" +
               ToU16(kMapRuns) + u"回の練習、100タッチあたり）";
  if (mapRuns_.empty()) {
    m.mapSentence = u"まだ記録がありません。";
  } else if (worst == 0) {
    m.mapSentence = u"最近の練習でエラーはありません。";
  } else {
    m.mapSentence =
        u"エラーがいちばん多いのは " + PlaceName(worstPlace) + u"（" + ToU16(worst) + u"回）です。";
  }

  std::vector<int> rows;
  for (int row = 0; row < kKeyRowCount; ++row) {
    if (keyErrors[static_cast<std::size_t>(row)] > 0) {
      rows.push_back(row);
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [&keyErrors](int a, int b) {
    return keyErrors[static_cast<std::size_t>(a)] > keyErrors[static_cast<std::size_t>(b)];
  });
  if (rows.size() > kMissedKeys) {
    rows.resize(kMissedKeys);
  }
  m.missedTitle = u"よく間違えるキー";
  m.missedKeys.clear();
  for (int row : rows) {
    m.missedKeys.push_back(KeyCharacter(row, kanaInput_) + u"　" + PlaceName(FingerRowOf(row)) +
                           u"　" + ToU16(keyErrors[static_cast<std::size_t>(row)]) + u"回");
  }
}

}  // namespace pelko
