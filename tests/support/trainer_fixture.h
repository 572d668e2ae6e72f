#pragma once

#include <gtest/gtest.h>

#include "engine/trainer.h"
#include "support/fake_platform.h"

namespace pelko::testing {

// A trainer after start-up, with the window shown once at its designed size, as the window
// system does when the program starts.
class TrainerTest : public ::testing::Test {
 protected:
  void StartProgram() {
    trainer.Load();
    trainer.Resize(trainer.window.window.width, trainer.window.window.height);
  }

  FakePlatform platform;
  Trainer trainer{platform};
  MainWindowModel& w = trainer.window;
  TrainerState& s = trainer.state;
};

}  // namespace pelko::testing
