// The fixture of the trainer's tests: a trainer after start-up on a fake platform.
#pragma once

#include <gtest/gtest.h>

#include "data/key_codes.h"
#include "data/key_table.h"
#include "engine/trainer.h"
#include "support/fake_platform.h"
#include "support/row_name.h"

namespace pelko::testing {

// A trainer after start-up, with the window shown once at its designed size, as the window
// system does when the program starts.
class TrainerTest : public ::testing::Test {
 protected:
  void StartProgram() {
    trainer.Load();
    trainer.Resize(trainer.window.window.width, trainer.window.window.height);
  }

  // Chooses the input method and mode, and prepares a run with Enter on the mode button.
  void Arm(bool kana, int mode) {
    if (s.choices.kanaInput != kana) {
      trainer.MenuClick(MenuId::inputMethodItem);
    }
    trainer.MenuClick(static_cast<MenuId>(static_cast<int>(MenuId::modeItem0) + mode));
    trainer.ModeButtonKeyDown(mode, VK_RETURN);
  }

  // Strikes the key the guide asks for, with Shift held where it asks for Shift.
  void TypeExpected() {
    const bool shift = s.run.shiftExpected;
    if (shift) {
      trainer.KeyDown(VK_SHIFT);
    }
    trainer.KeyDown(KeyTable()[s.run.expectedRow].keyCode);
    if (shift) {
      trainer.KeyUp(VK_SHIFT);
    }
  }

  FakePlatform platform;
  Trainer trainer{platform};
  MainWindowModel& w = trainer.window;
  TrainerState& s = trainer.state;
};

// The keyboard stands centred on the window, and every row is staggered by 1.35 key widths at
// the middle.
inline void ExpectKeyboardCentred(const MainWindowModel& w) {
  const double middle = w.window.width / 2;
  const double r = w.leftKeys[0].width;
  EXPECT_DOUBLE_EQ(w.leftKeys[4].left + w.leftKeys[4].width, middle);
  EXPECT_DOUBLE_EQ(w.rightKeys[3].left, middle);
  for (int row = 0; row < 4; ++row) {
    EXPECT_NEAR(w.rightKeys[row].left - (w.leftKeys[row + 4].left + r), 1.35 * r, 1e-9) << row;
  }
}

}  // namespace pelko::testing
