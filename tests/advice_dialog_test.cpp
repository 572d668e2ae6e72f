// The advice dialog: the comparison, the draw, the messages, and closing.
#include "records/advice_dialog.h"

#include <gtest/gtest.h>

#include "engine/dialogs.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace pelko::testing {
namespace {

// Each case sets the four rates and the new-best flag and expects the message group's base number
// and whether the girl's picture is chosen.
TEST(AdviceDialog, TheComparisonChoosesTheGroup) {
  struct Case {
    const char* name;
    float previousSpeed, currentSpeed, previousErrorRate, currentErrorRate;
    bool newBest;
    int base;
    bool girl;
  };
  // The last two cases lie exactly on the limits, a speed gain of 0.2 and an error-rate rise of
  // 0.03, and both must still count as no change.
  const Case cases[] = {
      {"NoChange", 3.0f, 3.0f, 0.1f, 0.1f, false, 25, false},
      {"SpeedUp", 3.0f, 3.3f, 0.1f, 0.1f, false, 0, true},
      {"SpeedDown", 3.0f, 2.7f, 0.1f, 0.1f, false, 10, false},
      {"AccuracyUp", 3.0f, 3.0f, 0.1f, 0.05f, false, 5, true},
      {"FasterButLessAccurate", 3.0f, 3.3f, 0.1f, 0.15f, false, 15, false},
      {"SlowerButMoreAccurate", 3.0f, 2.5f, 0.2f, 0.1f, false, 5, true},
      {"NewBestWhileSlower", 3.0f, 2.5f, 0.1f, 0.1f, true, 20, true},
      {"ExactlyPointTwoFasterIsNoChange", 2.0f, 2.2f, 0.1f, 0.1f, false, 25, false},
      {"ExactlyPointZeroThreeIsNoChange", 2.0f, 2.0f, 0.0f, 0.03f, false, 25, false},
  };
  for (const Case& c : cases) {
    SharedValues v;
    v.previousSpeed = c.previousSpeed;
    v.currentSpeed = c.currentSpeed;
    v.previousErrorRate = c.previousErrorRate;
    v.currentErrorRate = c.currentErrorRate;
    v.newBestFlag = c.newBest;
    // `girl` starts as the opposite of the expected value, so the test sees that ChooseAdviceBase
    // writes it.
    bool girl = !c.girl;
    EXPECT_EQ(ChooseAdviceBase(v, girl), c.base) << c.name;
    EXPECT_EQ(girl, c.girl) << c.name;
  }
}

TEST(AdviceDialog, TheDrawFavoursTheMiddleMessages) {
  struct Case {
    const char* name;
    float r;
    int number;
  };
  // 25 + r * 4 + 1 with halves to even: 26.5 gives 26, 27.5 gives 28, 28.5 gives 28 and
  // 29.5 gives 30, so the first and last message each have an eighth of the range.
  const Case cases[] = {
      {"Lowest", 0.0f, 26},      {"HalfToEvenDown", 0.125f, 26}, {"Second", 0.126f, 27},
      {"SecondTop", 0.374f, 27}, {"HalfToEvenUp", 0.375f, 28},   {"ThirdTop", 0.625f, 28},
      {"Fourth", 0.626f, 29},    {"FourthTop", 0.874f, 29},      {"HalfToEvenLast", 0.875f, 30},
      {"Highest", 0.99f, 30},
  };
  for (const Case& c : cases) {
    // The lucky number is drawn first.
    const AdviceDialogModel dialog =
        LoadAdviceDialog(SharedValues{}, {.lucky = 0.5f, .message = c.r});
    EXPECT_EQ(dialog.adviceNumber, c.number) << c.name;
    // Default shared values pick the no-change group, which shows the rabbit.
    EXPECT_EQ(dialog.pictureSlot, kRabbitPicture);
  }
}

TEST(AdviceDialog, MessagesAsWritten) {
  struct Case {
    const char* name;
    float speedUp;
    float errorDrop;
    bool newBest;
    float lucky, r;
    std::u16string_view message, caption;
  };
  // Messages are compared as exact text, with CR LF breaks, full-width spaces and backslashes, so
  // any change in encoding or escaping shows up.
  const Case cases[] = {
      {"LuckyNumber", 1, 0, false, 0.99f, 0.99f,
       u"速い速い。進歩してる。これできっと、何もかもうまくいくと思うわδ_δ"
       u"　ラッキーナンバーは、マイナス8。",
       u"メッセージ"},
      {"GreekDrawingIsTheGirlsPrize", 0, 0, true, 0, 0,
       u"  νζξξι じぶんの\r\n  ζσ  σζι 絵かいて\r\n  ξ  θ `ξζ　　 みたよ。\r\n"
       u"ξζ     ζ ξ　　　どう？",
       u"ポリム賞！"},
      {"TwoLines", 0, 0, true, 0, 0.99f,
       u"ハイスコアが出た～！\r\nハイスコアが出たら、ときどき「ポリム賞」がもらえるの。"
       u"これからもがんばって！",
       u"メッセージ"},
      {"Backslashes", 0, 0.1f, false, 0, 0.75f,
       u"すばらしいわ。前より正確に打てたみたい。一万円くれたら、タイピングが上達する巻物をあげる "
       u"(\\v\\)",
       u"メッセージ"},
  };
  for (const Case& c : cases) {
    SharedValues v;
    // Speed 2 and error rate 0.2 are fixed; each case moves them by speedUp and errorDrop, so 1
    // means faster and 0.1 means more accurate.
    v.previousSpeed = 2;
    v.currentSpeed = 2 + c.speedUp;
    v.previousErrorRate = 0.2f;
    v.currentErrorRate = 0.2f - c.errorDrop;
    v.newBestFlag = c.newBest;
    const AdviceDialogModel dialog = LoadAdviceDialog(v, {.lucky = c.lucky, .message = c.r});
    EXPECT_EQ(dialog.message, c.message) << c.name;
    EXPECT_EQ(dialog.caption, c.caption) << c.name;
  }
}

TEST(AdviceDialog, MovingThePointerReplacesTheMessageAndClosingGivesInputBack) {
  FakePlatform platform;
  Trainer trainer(platform);
  // The main window is disabled beforehand so that the test can see closing the dialog enable it
  // again.
  trainer.window.window.enabled = false;
  OpenAdviceDialog(trainer);
  ASSERT_TRUE(trainer.window.adviceDialog);
  // Moving the pointer over the dialog replaces whatever message was drawn with the fixed advice
  // text.
  trainer.AdviceMouseMove();
  EXPECT_EQ(
      trainer.window.adviceDialog->message,
      u"☆アドバイス☆\r\nこのウィンドウは Enterキーで消せるよ。\r\nネズミになんて触らないで。");
  trainer.AdviceDialogClosed();
  EXPECT_FALSE(trainer.window.adviceDialog);
  EXPECT_TRUE(trainer.window.window.enabled);
}

}  // namespace
}  // namespace pelko::testing
