// The records dialog: opening, countdown, clearing and closing.
#include "records/records_dialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using RecordsDialog = TrainerTest;

TEST_F(RecordsDialog, ShowsEveryBestScoreBesideItsMode) {
  StartProgram();
  // Dialog rows are numbered mode + 6 × column: BestScores[5][0] shows in row 5, [5][1] in row 11
  // and [1][1] in row 7; scores never set show 0.
  trainer.shared.BestScores[5][0] = 37;
  trainer.shared.BestScores[5][1] = 52;
  trainer.shared.BestScores[1][1] = -3;
  trainer.MenuClick(MenuId::recordsItem);
  ASSERT_TRUE(w.recordsDialog);
  const RecordsDialogModel& d = *w.recordsDialog;
  EXPECT_EQ(d.caption, u"モード別最高記録◇Pelko");
  EXPECT_EQ(d.countdown, u"20");
  EXPECT_EQ(d.modeNames[5], u"日本語文と英文");
  EXPECT_EQ(d.scores[5], u"37");
  EXPECT_EQ(d.modeNames[11], u"日本語文");
  EXPECT_EQ(d.scores[11], u"52");
  EXPECT_EQ(d.modeNames[7], u"１文字ランダム");
  EXPECT_EQ(d.scores[7], u"-3");
  EXPECT_EQ(d.scores[0], u"0");
  EXPECT_TRUE(d.timerEnabled);
}

TEST_F(RecordsDialog, CountsDownAndClosesAtTheTwentyFirstTick) {
  StartProgram();
  trainer.MenuClick(MenuId::recordsItem);
  // Each tick takes one from the countdown, giving 20 − 5 = 15 after five ticks; clicking the
  // records item at tick 10 leaves the count running.
  for (int tick = 1; tick <= 20; ++tick) {
    trainer.RecordsTimerTick();
    if (tick == 5) {
      EXPECT_EQ(w.recordsDialog->countdown, u"15");
    }
    if (tick == 10) {
      trainer.MenuClick(MenuId::recordsItem);  // only brings the dialog to the front
    }
  }
  ASSERT_TRUE(w.recordsDialog);
  EXPECT_EQ(w.recordsDialog->countdown, u"0");
  // The tick after the count reaches 0 closes the dialog, and opening it again restarts at 20.
  trainer.RecordsTimerTick();
  EXPECT_FALSE(w.recordsDialog);
  trainer.MenuClick(MenuId::recordsItem);
  EXPECT_EQ(w.recordsDialog->countdown, u"20");
}

// Answers as told, after letting the dialog's timer run on for longer than its countdown, as
// the window system's timers do while a box waits.
class SlowAnswer : public FakePlatform {
 public:
  // Thirty ticks while the box waits are more than the 21 that would close the dialog.
  MessageAnswer ShowMessageBox(const MessageBoxRequest& request) override {
    for (int i = 0; i < 30; ++i)
      whileWaiting();
    return FakePlatform::ShowMessageBox(request);
  }
  // Set by the test once the trainer exists; the default does nothing.
  std::function<void()> whileWaiting = [] {};
};

TEST(RecordsDialogClear, AsksAndClearsOnlyOnYes) {
  for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
    SlowAnswer platform;
    Trainer trainer(platform);
    trainer.Load();
    trainer.shared.BestScores[2][1] = 40;
    trainer.state.sessionBestScore = 40;
    trainer.MenuClick(MenuId::recordsItem);
    // Ticks start only after the dialog is open, as they would while the box is shown.
    platform.whileWaiting = [&trainer] { trainer.RecordsTimerTick(); };
    platform.answers = {answer};
    trainer.RecordsClearClick();

    ASSERT_EQ(platform.messageBoxes.size(), 1u);
    const MessageBoxRequest& box = platform.messageBoxes[0];
    EXPECT_EQ(box.title, u"記録のクリア");
    EXPECT_EQ(box.text, u"モード別記録を全てクリアしようとしています。\r\nほんとうにいいですか。");
    EXPECT_EQ(box.icon, MessageIcon::Warning);
    EXPECT_EQ(box.buttons, MessageButtons::YesNo);
    EXPECT_EQ(box.defaultAnswer, MessageAnswer::No);

    // The dialog must outlive the waiting box, and its countdown is back at 20 once the answer
    // comes.
    ASSERT_TRUE(trainer.window.recordsDialog) << "closed while the box was waiting";
    const bool cleared = answer == MessageAnswer::Yes;
    EXPECT_EQ(trainer.shared.BestScores[2][1], cleared ? 0 : 40);
    // BestScores[2][1] is row 2 + 6 = 8 of the dialog.
    EXPECT_EQ(trainer.window.recordsDialog->scores[8], cleared ? u"0" : u"40");
    EXPECT_EQ(trainer.window.recordsDialog->countdown, u"20");
    EXPECT_TRUE(trainer.window.recordsDialog->focusCloseRequest);
    // Clearing the records leaves the session's best score as it was.
    EXPECT_EQ(trainer.state.sessionBestScore, 40);

    trainer.RecordsDialogClosed();
    EXPECT_FALSE(trainer.window.recordsDialog);
    trainer.Unload();
    // The written file keeps the 40 only when the answer was No.
    EXPECT_EQ(platform.file->find("\r\n40\r\n") == std::string::npos, cleared);
  }
}

}  // namespace
}  // namespace pelko::testing
