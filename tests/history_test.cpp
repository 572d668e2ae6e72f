// The history of runs: errors counted against the expected key, one record for each scored
// run, the file's lines read back whatever else they hold, and a failed write told once.
#include "engine/history.h"

#include <gtest/gtest.h>

#include <random>

#include "records/history.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

class History : public TrainerTest {
 protected:
  // Queues 20000 floats from mt19937 seeded with 11 before start-up, so the questions drawn are
  // the same on every run of the tests.
  void SetUp() override {
    std::mt19937 engine(11);
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    for (int i = 0; i < 20000; ++i) {
      platform.randoms.push_back(uniform(engine));
    }
    StartProgram();
  }

  // Arms the chosen input method and mode, then strikes that method's start key. The ASSERT makes
  // a later step fail at once if the run did not begin.
  void StartRun(bool kana, int mode) {
    Arm(kana, mode);
    trainer.KeyDown(KeyTable()[StartKeyRow(kana)].keyCode);
    ASSERT_EQ(s.run.phase, RunPhase::Running);
  }

  // A key that is surely wrong here: not the expected one, and not Shift or Esc.
  int WrongKey() const { return KeyTable()[s.run.expectedRow].keyCode == 'Q' ? 'P' : 'Q'; }

  // Each expected key comes 200 ticks after the last. The loop is capped at 5000 keys, so a run
  // that never leaves Running fails the ASSERT instead of hanging. The end key is struck once the
  // run awaits it.
  void FinishWithExpectedKeys() {
    for (int i = 0; i < 5000 && s.run.phase == RunPhase::Running; ++i) {
      platform.tick += 200;
      TypeExpected();
    }
    ASSERT_EQ(s.run.phase, RunPhase::AwaitingEndKey);
    trainer.KeyDown(KeyTable()[EndKeyRow(s.choices.kanaInput)].keyCode);
  }

  // Keeps only the lines ParseHistoryLine accepts, so the header line and any damaged line drop
  // out.
  std::vector<RunRecord> Records() {
    std::vector<RunRecord> records;
    platform.ReadHistory([&records](std::string_view line) {
      if (auto record = ParseHistoryLine(line)) {
        records.push_back(*record);
      }
    });
    return records;
  }
};

TEST_F(History, ErrorsCountOncePerPositionAgainstTheExpectedKey) {
  struct Case {
    const char* name;
    bool kana;
    int mode;
    bool waitForShift;  // strike expected keys until the guide asks for Shift
    int wrongKeys;      // struck at that one position
  };
  const Case cases[] = {
      {"KanaWrongKey", true, 0, false, 1},
      {"KanaRepeatedWrongKey", true, 0, false, 3},
      {"KanaShiftExpected", true, 0, true, 2},
      {"RomajiWrongKey", false, 0, false, 1},
      {"RomajiRepeatedWrongKey", false, 2, false, 4},
  };
  // Each case gets its own FakePlatform and Trainer with a copy of the fixture's randoms, so no
  // case sees another's errors. The input-method item is clicked only when the loaded choice
  // differs from the case's. The mode is picked by its offset from modeItem0.
  for (const Case& c : cases) {
    FakePlatform p;
    p.randoms = platform.randoms;
    Trainer t(p);
    t.Load();
    if (t.state.choices.kanaInput != c.kana) {
      t.MenuClick(MenuId::inputMethodItem);
    }
    t.MenuClick(static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + c.mode));
    t.ModeButtonKeyDown(c.mode, VK_RETURN);
    t.KeyDown(KeyTable()[StartKeyRow(c.kana)].keyCode);
    // This loop is bounded only by the run ending: it strikes expected keys until the guide wants
    // Shift.
    while (c.waitForShift && !t.state.run.shiftExpected && t.state.run.phase == RunPhase::Running) {
      t.KeyDown(KeyTable()[t.state.run.expectedRow].keyCode);
    }
    const int row = t.state.run.expectedRow;
    const int wrong = KeyTable()[row].keyCode == 'Q' ? 'P' : 'Q';
    // However many wrong strikes land on one position, 3 or 4 in the repeated cases, that row's
    // count must be 1. The sum over all rows must equal errorCount.
    for (int i = 0; i < c.wrongKeys; ++i) {
      t.KeyDown(wrong);
    }
    EXPECT_EQ(t.state.run.keyErrors[static_cast<std::size_t>(row)], 1) << c.name;
    int total = 0;
    for (std::int16_t n : t.state.run.keyErrors) {
      total += n;
    }
    EXPECT_EQ(total, t.state.run.errorCount) << c.name;
  }
}

TEST_F(History, AScoredRunIsKeptWithItsErrorsByKey) {
  trainer.MenuClick(MenuId::nameItem);
  // The name holds a comma, which must survive being written as a CSV field.
  trainer.NameBoxEnter(u"山田, 花子");
  StartRun(true, 0);
  const int firstRow = s.run.expectedRow;
  // A single wrong key at the first position, so keyErrors must come back as exactly {{firstRow,
  // 1}}.
  trainer.KeyDown(WrongKey());
  FinishWithExpectedKeys();

  const std::vector<RunRecord> records = Records();
  ASSERT_EQ(records.size(), 1u);
  const RunRecord& r = records[0];
  EXPECT_EQ(r.dateTime, platform.now);
  EXPECT_EQ(r.name, u"山田, 花子");
  EXPECT_TRUE(r.kanaInput);
  EXPECT_EQ(r.mode, 0);
  EXPECT_EQ(r.touches, s.run.touchCount);
  EXPECT_EQ(r.errors, 1);
  EXPECT_EQ(r.score, s.run.figures->score);
  EXPECT_EQ(r.keyErrors, (std::vector<std::pair<int, int>>{{firstRow, 1}}));
  // rfind at position 0 returns 0 only when the history begins with the header and its CR LF.
  EXPECT_EQ(platform.history.rfind(std::string(HistoryHeader()) + "\r\n", 0), 0u);
}

TEST_F(History, StoppedAndTimedOutRunsAreNotKept) {
  StartRun(false, 0);
  // Escape stops the run and the end key leaves it; the second run ends by two inactivity ticks.
  // Neither kind of ending may add a record.
  trainer.KeyDown(VK_ESCAPE);
  trainer.KeyDown(KeyTable()[EndKeyRow(false)].keyCode);
  StartRun(false, 0);
  trainer.InactivityTimerTick();
  trainer.InactivityTimerTick();
  ASSERT_NE(s.run.phase, RunPhase::Running);
  EXPECT_TRUE(Records().empty());
}

// With every history write failing, two scored runs give one warning box, not two. The best score
// is still kept, Unload still writes settings once, and the program is not ended.
TEST_F(History, AFailedWriteIsToldOnceAndLosesNothingElse) {
  platform.historyFails = true;
  for (int run = 0; run < 2; ++run) {
    StartRun(true, 0);
    FinishWithExpectedKeys();
  }
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].title, u"履歴の書込");
  EXPECT_EQ(platform.messageBoxes[0].icon, MessageIcon::Warning);
  EXPECT_GT(trainer.shared.BestScores[0][1], 0);
  trainer.Unload();
  EXPECT_EQ(platform.writeCount, 1);
  EXPECT_EQ(platform.endCount, 0);
}

TEST(HistoryLines, ReadBackWhateverElseTheFileHolds) {
  RunRecord record;
  record.dateTime = "2026-12-13T09:41:05";
  record.name = u"\"Ann\", 2年";
  record.mode = 5;
  record.touches = 240;
  // 61.25 is exact in binary, so only its text form could alter it on the round trip.
  record.seconds = 61.25;
  record.touchesPerSecond = 3.918;
  record.errors = 2;
  record.score = 37;
  record.keyErrors = {{2, 1}, {95, 1}};
  const std::string line = FormatHistoryLine(record);
  ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
  const std::optional<RunRecord> back = ParseHistoryLine(line);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->name, record.name);
  EXPECT_EQ(back->keyErrors, record.keyErrors);
  EXPECT_DOUBLE_EQ(back->seconds, 61.25);

  // The good line without its CR LF; each damaged row below is built from it or beside it.
  // NotADate replaces the first 19 characters, the length of "2026-12-13T09:41:05".
  const std::string good = line.substr(0, line.size() - 2);
  struct Case {
    const char* name;
    std::string line;
  };
  const Case damaged[] = {
      {"Header", std::string(HistoryHeader())},
      {"Empty", ""},
      {"CutShort", good.substr(0, good.size() / 2)},
      {"ExtraColumn", good + ",x"},
      {"NotADate", "yesterday" + good.substr(19)},
      {"UnknownInput", "2026-12-13T09:41:05,a,qwerty,5,1,1,1,0,1,"},
      {"ModeOutOfRange", "2026-12-13T09:41:05,a,kana,6,1,1,1,0,1,"},
      {"NegativeTouches", "2026-12-13T09:41:05,a,kana,5,-1,1,1,0,1,"},
      {"OpenQuote", "2026-12-13T09:41:05,\"a,kana,5,1,1,1,0,1,"},
      {"KeyRowOutOfRange", "2026-12-13T09:41:05,a,kana,5,1,1,1,0,1,96:1"},
      {"KeyErrorsNotPairs", "2026-12-13T09:41:05,a,kana,5,1,1,1,0,1,3"},
      {"ForeignFile", "\x89PNG\r\n\x1a\n"},
  };
  // Mode 6 and key row 96 must be refused, though mode 5 and row 95 were accepted in the round
  // trip above.
  for (const Case& c : damaged) {
    EXPECT_FALSE(ParseHistoryLine(c.line).has_value()) << c.name;
  }
}

}  // namespace
}  // namespace pelko::testing
