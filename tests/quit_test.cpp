// Quitting: the close command, the close box and a failed write of the settings file.
#include <gtest/gtest.h>

#include "support/trainer_fixture.h"

namespace pelko::testing {
namespace {

using Quit = TrainerTest;

// The settings written after a fresh start: the mode index, eight flags, the quoted registered
// name and twelve best scores, each line ending in CR LF.
constexpr char kDefaultFile[] =
    "5\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n"
    "\"\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";

TEST_F(Quit, CloseCommandEndsAtOnceWithoutWritingTheFile) {
  StartProgram();
  platform.file = "old contents";
  // The quit item ends the program once, without writing.
  trainer.MenuClick(MenuId::quitItem);
  EXPECT_EQ(platform.endCount, 1);
  EXPECT_TRUE(trainer.Ended());
  // Whatever arrives after the end is not handled: closing does not write.
  trainer.Unload();
  trainer.MenuClick(MenuId::inputMethodItem);
  EXPECT_EQ(platform.writeCount, 0);
  EXPECT_EQ(platform.file, "old contents");
  EXPECT_EQ(w.window.caption, u"Pelmo");
}

TEST_F(Quit, ClosingTheWindowWritesTheFile) {
  StartProgram();
  // Unload turns the inactivity timer off before it writes the file.
  w.inactivityTimer.enabled = true;
  trainer.Unload();
  EXPECT_FALSE(w.inactivityTimer.enabled);
  EXPECT_EQ(platform.writeCount, 1);
  EXPECT_EQ(platform.file, kDefaultFile);
  EXPECT_EQ(platform.endCount, 0);
}

TEST_F(Quit, NameAndScoresAreWrittenInShiftJis) {
  StartProgram();
  s.choices.registeredName = u"山田 花子, 3年";
  s.choices.kanaInput = true;
  s.choices.modeIndex = 3;
  s.choices.spellingSwitches = {true, false, false, true, false};
  // The twelve scores are written column by column: BestScores[5][0] is the sixth score and
  // BestScores[0][1] the seventh.
  trainer.shared.BestScores[5][0] = 37;
  trainer.shared.BestScores[0][1] = -4;
  trainer.Unload();
  const std::string expected =
      "3\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n"
      "\"\x8E\x52\x93\x63 \x89\xD4\x8E\x71, 3\x94\x4E\"\r\n"
      "0\r\n0\r\n0\r\n0\r\n0\r\n37\r\n-4\r\n0\r\n0\r\n0\r\n0\r\n0\r\n";
  EXPECT_EQ(platform.file, expected);
}

TEST_F(Quit, AFailedWriteIsReportedAndEndsTheProgram) {
  StartProgram();
  // A failed write shows one critical box and then ends the program, whereas a successful close
  // leaves endCount at 0.
  platform.writeFails = true;
  trainer.Unload();
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].text, u"設定・記録をバックアップできませんでした。");
  EXPECT_EQ(platform.messageBoxes[0].title, u"書込エラー");
  EXPECT_EQ(platform.messageBoxes[0].icon, MessageIcon::Critical);
  EXPECT_EQ(platform.endCount, 1);
}

}  // namespace
}  // namespace pelko::testing
