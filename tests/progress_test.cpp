// What the progress window shows, from small histories with known answers: the keys' fingers
// and rows, the chart's runs, the map's rates and the keys missed most.
#include "records/progress.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data/key_table.h"

namespace pelko {
namespace {

TEST(Progress, EveryKeyHasTheFingerAndRowTheGuideTeaches) {
  struct Case {
    const char* name;
    int keyRow;
    int row;
    int finger;
  };
  const Case cases[] = {
      {"A_LeftMiddleNumberRow", 1, 0, 2},      {"I_LeftMiddleTopRow", 2, 1, 2},
      {"Tsu_LeftLittleBottomRow", 18, 3, 0},   {"Ta_LeftLittleTopRow", 16, 1, 0},
      {"E_LeftIndexInnerNumber", 4, 0, 3},     {"Ku_RightIndexHomeRow", 8, 2, 4},
      {"Ke_RightLittleHomeRow", 9, 2, 7},      {"He_RightLittleNumberRow", 29, 0, 7},
      {"Enter_RightLittleHome", 0, 2, 7},      {"Space_ThumbBar", 95, 4, -1},
      {"ShiftedE_LeftMiddleTopRow", 64, 1, 2},
  };
  for (const Case& c : cases) {
    const FingerRow place = FingerRowOf(c.keyRow);
    EXPECT_EQ(place.row, c.row) << c.name;
    EXPECT_EQ(place.finger, c.finger) << c.name;
  }
  for (int row = 0; row < kKeyRowCount; ++row) {
    const FingerRow place = FingerRowOf(row);
    EXPECT_TRUE(place.row >= 0 && place.row < kMapRows) << row;
    EXPECT_TRUE(place.row == 4 ? place.finger == -1 : place.finger >= 0 && place.finger < 8) << row;
  }
}

RunRecord Record(int day, bool kana, int mode, int score, std::vector<std::pair<int, int>> errors) {
  char when[32];
  std::snprintf(when, sizeof when, "2026-%02d-%02dT10:00:00", 1 + day / 28, 1 + day % 28);
  RunRecord r;
  r.dateTime = when;
  r.kanaInput = kana;
  r.mode = mode;
  r.touches = 100;
  r.touchesPerSecond = 2.5;
  r.score = score;
  r.keyErrors = std::move(errors);
  return r;
}

TEST(Progress, TheMapAndTheMissedKeysSpeakOfFingersAndRows) {
  ProgressCollector collector(true, 5);
  collector.Add(Record(0, true, 5, 30, {{19, 2}}));          // て: left ring finger, top row
  collector.Add(Record(1, true, 0, 12, {{19, 1}, {1, 1}}));  // あ: left middle, number row
  collector.Add(Record(2, false, 5, 44, {{95, 9}}));         // romaji: another map
  collector.Add(Record(3, true, 5, 35, {}));
  ProgressDialogModel m;
  collector.Fill(m);

  ASSERT_EQ(m.points.size(), 2u);  // kana mode 5 only
  EXPECT_EQ(m.points[0].score, 30);
  EXPECT_EQ(m.bestScore, 35);
  EXPECT_TRUE(m.chartEmpty.empty());
  // Three kana runs of 100 touches: 3 errors on the ring finger's top row, 1 on the middle
  // finger's number row, per hundred touches.
  EXPECT_EQ(m.cells[1][1].text, u"1.0%");
  EXPECT_EQ(m.cells[0][2].text, u"0.3%");
  EXPECT_EQ(m.cells[4][0].text, u"");
  EXPECT_NE(m.cells[1][1].back, m.cells[0][2].back);
  EXPECT_EQ(m.cells[2][3].back, colors::kWhite);
  EXPECT_EQ(m.mapSentence, u"エラーがいちばん多いのは 左薬指の上段（3回）です。");
  EXPECT_EQ(m.missedKeys,
            (std::vector<std::u16string>{u"て　左薬指の上段　3回", u"あ　左中指の数字段　1回"}));
  EXPECT_EQ(m.modeNames[5], u"文（テスト用）");
}

TEST(Progress, OnlyTheLastRunsAreKept) {
  ProgressCollector collector(false, 2);
  for (int day = 0; day < 150; ++day) {
    // Only the first runs hold errors: the map looks at the last twenty alone.
    collector.Add(Record(
        day, false, 2, day,
        day < 130 ? std::vector<std::pair<int, int>>{{8, 1}} : std::vector<std::pair<int, int>>{}));
  }
  ProgressDialogModel m;
  collector.Fill(m);
  ASSERT_EQ(m.points.size(), static_cast<std::size_t>(kChartRuns));
  EXPECT_EQ(m.points.front().score, 50);
  EXPECT_EQ(m.points.back().score, 149);
  EXPECT_EQ(m.mapSentence, u"最近の練習でエラーはありません。");
  EXPECT_TRUE(m.missedKeys.empty());
}

TEST(Progress, AnEmptyHistorySaysSo) {
  ProgressDialogModel m;
  ProgressCollector(true, 3).Fill(m);
  EXPECT_TRUE(m.points.empty());
  EXPECT_FALSE(m.chartEmpty.empty());
  EXPECT_EQ(m.mapSentence, u"まだ記録がありません。");
}

TEST(Progress, TheTenKeysMissedMost) {
  ProgressCollector collector(true, 0);
  std::vector<std::pair<int, int>> errors;
  for (int row = 1; row <= 12; ++row) {
    errors.emplace_back(row, row);
  }
  collector.Add(Record(0, true, 0, 10, errors));
  ProgressDialogModel m;
  collector.Fill(m);
  ASSERT_EQ(m.missedKeys.size(), 10u);
  EXPECT_EQ(m.missedKeys.front(), u"し　左中指の中段　12回");
  EXPECT_EQ(m.missedKeys.back(), u"う　左人差し指の数字段　3回");
}

}  // namespace
}  // namespace pelko
