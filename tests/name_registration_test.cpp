#include "engine/name_registration.h"

#include <gtest/gtest.h>

#include "records/title_bar.h"
#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using NameRegistration = TrainerTest;

TEST(TitleBar, GradesStepEveryFivePoints) {
  struct Case {
    int score;
    std::u16string_view grade;
  };
  const Case cases[] = {{1, u"D"},   {14, u"D"},  {15, u"C"},  {19, u"C"}, {20, u"B"},
                        {25, u"A"},  {30, u"S"},  {35, u"SS"}, {40, u"X"}, {45, u"XX"},
                        {49, u"XX"}, {50, u"神"}, {120, u"神"}};
  for (const Case& c : cases) {
    EXPECT_EQ(Grade(c.score), c.grade) << c.score;
  }
}

TEST_F(NameRegistration, TheTitleShowsNameGradeScoreAndMethod) {
  StartProgram();
  struct Case {
    std::u16string name;
    int best;
    bool kana;
    std::u16string_view title;
  };
  const Case cases[] = {
      {u"", 0, false, u"Pelmo"},
      {u"", 0, true, u"Pelna"},
      {u"山田", 0, false, u"山田 Pelmo"},
      {u"", 37, false, u"SS 37 Pelmo"},
      {u"山田", 37, true, u"山田 SS 37 Pelna"},
  };
  for (const Case& c : cases) {
    s.registeredName = c.name;
    s.sessionBestScore = c.best;
    s.kanaInput = c.kana;
    UpdateTitleBar(trainer);
    EXPECT_EQ(w.window.caption, c.title);
  }
}

TEST_F(NameRegistration, EnterRegistersTheTrimmedName) {
  StartProgram();
  trainer.MenuClick(MenuId::smName);
  EXPECT_TRUE(w.textName.visible);
  EXPECT_EQ(w.textName.caption, u"ここに氏名を入力し、Enter。");
  EXPECT_EQ(w.focusRequest, FocusTarget::NameBox);
  EXPECT_EQ(w.lblDisp.caption, u"氏名を入れたら Enterで確定↓");

  trainer.NameBoxEnter(u"  山田　花子　");
  EXPECT_EQ(s.registeredName, u"山田　花子");
  EXPECT_EQ(w.window.caption, u"山田　花子 Pelmo");
  EXPECT_FALSE(w.textName.visible);
  EXPECT_EQ(w.lblDisp.caption, u"ローマ字Pelvo");

  // The box keeps what was typed for the next opening.
  trainer.MenuClick(MenuId::smName);
  EXPECT_EQ(w.textName.caption, u"  山田　花子　");
  trainer.NameBoxEnter(u"   ");
  EXPECT_EQ(s.registeredName, u"");
  EXPECT_EQ(w.window.caption, u"Pelmo");
}

TEST_F(NameRegistration, ADoubleQuoteIsRefusedAndTheBoxStaysOpen) {
  StartProgram();
  trainer.MenuClick(MenuId::smName);
  w.focusRequest = FocusTarget::None;
  trainer.NameBoxEnter(u"ab\"c");
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].title, u"\"の禁止");
  EXPECT_EQ(platform.messageBoxes[0].text, u"ダブルクォーテーションマークは使用しないでください。");
  EXPECT_EQ(platform.messageBoxes[0].icon, MessageIcon::Critical);
  EXPECT_TRUE(w.textName.visible);
  EXPECT_EQ(w.focusRequest, FocusTarget::NameBox);  // selected again
  EXPECT_EQ(s.registeredName, u"");
  EXPECT_EQ(w.lblDisp.caption, u"氏名を入れたら Enterで確定↓");

  trainer.NameBoxEnter(u"abc");
  EXPECT_EQ(s.registeredName, u"abc");
}

TEST_F(NameRegistration, ChoosingTheCommandAgainKeepsWhatTheBoxCovered) {
  StartProgram();
  trainer.MenuClick(MenuId::smName);
  trainer.MenuClick(MenuId::smName);
  trainer.NameBoxEnter(u"x");
  EXPECT_EQ(w.lblDisp.caption, u"ローマ字Pelvo");
}

TEST_F(NameRegistration, ARunPreparedMeanwhileKeepsItsDisplayLine) {
  StartProgram();
  trainer.MenuClick(MenuId::smName);
  trainer.MenuClick(MenuId::smStart);
  trainer.NameBoxEnter(u"x");
  EXPECT_EQ(w.lblDisp.caption, u"sキーを押すと始まります。");
  EXPECT_EQ(w.window.caption, u"x Pelmo");
}

}  // namespace
}  // namespace pelko::testing
