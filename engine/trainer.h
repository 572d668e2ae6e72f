// The trainer: the main window's state, element model and event handlers.
#pragma once

#include <string>

#include "engine/core_events.h"
#include "engine/platform.h"
#include "engine/trainer_state.h"

namespace pelko {

// The main window's logic: its state, its element model and its event handlers. Each handler
// hands its event to the subsystem it concerns.
class Trainer : public CoreEvents, public TrainerCore {
 public:
  explicit Trainer(Platform& platformSeam) : TrainerCore(platformSeam) {}

  void Load() override;
  bool Ended() const override { return ended; }
  bool KeysJudged() const override;
  void KeyDown(int keyCode) override;
  void KeyUp(int keyCode) override;
  void ModeButtonClick(int index) override;
  void ModeButtonKeyDown(int index, int keyCode) override;
  void MenuClick(MenuId id) override;
  void NameBoxEnter(const std::u16string& text) override;
  void InactivityTimerTick() override;
  void Resize(double width, double height) override;
  void Unload() override;
  void AdviceMouseMove() override;
  void AdviceDialogClosed() override;
  void RecordsTimerTick() override;
  void RecordsClearClick() override;
  void RecordsDialogClosed() override;
  void ProgressSelect(bool kanaInput, int mode) override;
  void ProgressDialogClosed() override;
};

}  // namespace pelko
