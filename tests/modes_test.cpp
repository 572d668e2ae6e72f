// The input-method and mode menus and buttons.
#include <gtest/gtest.h>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using Modes = TrainerTest;

// Checks that exactly one of the six modes is chosen and that the state, the selected button and
// the checked menu item all name that mode.
void ExpectOnlyModeChosen(const MainWindowModel& w, const TrainerState& s, int mode) {
  EXPECT_EQ(s.choices.modeIndex, mode);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w.modeButtons[i].selected, i == mode) << i;
    EXPECT_EQ(w.modeItems[i].checked, i == mode) << i;
  }
}

TEST_F(Modes, CaptionsFollowTheInputMethod) {
  StartProgram();
  // In romaji, each button shows its menu caption without the accelerator, e.g. 五十音 + (&A) gives
  // 五十音(&A).
  const std::u16string romaji[] = {u"五十音(&A)",     u"数字と記号(&B)",
                                   u"日本語単語(&C)", u"日本語単語と英単語(&D)",
                                   u"日本語文(&E)",   u"日本語文と英文（テスト用）(&F)"};
  const std::u16string kana[] = {u"1文字ずつ - 五十音順(&A)",
                                 u"1文字ずつ - ランダム(&B)",
                                 u"1文字ずつ - 人差し指と右小指中心(&C)",
                                 u"単語 - シフトなし(&D)",
                                 u"単語 - シフトあり(&E)",
                                 u"文（テスト用）(&F)"};
  const std::u16string suffixes[] = {u"(&A)", u"(&B)", u"(&C)", u"(&D)", u"(&E)", u"(&F)"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w.modeItems[i].caption, romaji[i]);
    EXPECT_EQ(w.modeButtons[i].caption + suffixes[i], romaji[i]);
  }
  EXPECT_EQ(w.inputMethodItem.caption, u"かな入力に変更(&I)");

  // Switching to kana changes the six mode captions and the menu item's own caption. It also sets
  // the grey display line text and the Pelna title, and disables the spelling menu.
  trainer.MenuClick(MenuId::inputMethodItem);
  EXPECT_TRUE(s.choices.kanaInput);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(w.modeItems[i].caption, kana[i]);
  EXPECT_EQ(w.inputMethodItem.caption, u"ローマ字入力に変更(&I)");
  EXPECT_EQ(w.displayLine.caption, u"かなPelvo");
  EXPECT_EQ(w.displayLine.foreColor, colors::kGrey);
  EXPECT_EQ(w.window.caption, u"Pelna");
  EXPECT_FALSE(w.spellingMenu.enabled);

  // Switching back restores the romaji captions, the Pelmo title and the spelling menu.
  trainer.MenuClick(MenuId::inputMethodItem);
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(w.modeItems[i].caption, romaji[i]);
  EXPECT_EQ(w.displayLine.caption, u"ローマ字Pelvo");
  EXPECT_EQ(w.window.caption, u"Pelmo");
  EXPECT_TRUE(w.spellingMenu.enabled);
}

TEST_F(Modes, SwitchingTheInputMethodKeepsTheMode) {
  StartProgram();
  // Mode 2 is chosen in romaji, then the method switches, so the index survives and the button
  // takes the kana caption without its accelerator.
  trainer.ModeButtonClick(2);
  trainer.MenuClick(MenuId::inputMethodItem);
  ExpectOnlyModeChosen(w, s, 2);
  EXPECT_EQ(w.modeButtons[2].caption, u"1文字ずつ - 人差し指と右小指中心");
}

TEST_F(Modes, ButtonsAndMenuItemsAlwaysAgree) {
  StartProgram();
  // The program starts in mode 5.
  ExpectOnlyModeChosen(w, s, 5);
  trainer.ModeButtonClick(1);
  ExpectOnlyModeChosen(w, s, 1);
  trainer.MenuClick(MenuId::modeItem3);
  ExpectOnlyModeChosen(w, s, 3);
  // Clicking the already-checked item leaves it chosen rather than clearing it.
  trainer.MenuClick(MenuId::modeItem3);  // the mode already chosen
  ExpectOnlyModeChosen(w, s, 3);
  trainer.MenuClick(MenuId::modeItem0);
  ExpectOnlyModeChosen(w, s, 0);
}

}  // namespace
}  // namespace pelko::testing
