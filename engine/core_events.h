// The events the Qt layer hands to the core.
#pragma once

#include <string>

#include "view/element_model.h"

namespace pelko {

// The events the window system delivers to the main window, as plain values. The Qt layer
// talks to the core only through this interface.
class CoreEvents {
 public:
  virtual ~CoreEvents() = default;

  // The window's Load; afterwards Ended() tells whether the program must end at once.
  virtual void Load() = 0;
  virtual bool Ended() const = 0;
  // While a run is in progress every key belongs to the judge: no shortcut or access key may
  // take one. At any other time the menus' access keys work as on any desktop.
  virtual bool KeysJudged() const = 0;

  virtual void KeyDown(int keyCode) = 0;
  virtual void KeyUp(int keyCode) = 0;
  virtual void ModeButtonClick(int index) = 0;
  virtual void ModeButtonKeyDown(int index, int keyCode) = 0;
  virtual void MenuClick(MenuId id) = 0;
  // Enter in the name box, with the text it holds; other keys are the box's own editing.
  virtual void NameBoxEnter(const std::u16string& text) = 0;
  virtual void InactivityTimerTick() = 0;
  // The window's outer size changed, in twips.
  virtual void Resize(double width, double height) = 0;
  // The window is being closed through its close box.
  virtual void Unload() = 0;

  // The advice dialog: the pointer moved over its background; it was closed (its button,
  // Enter or its close box).
  virtual void AdviceMouseMove() = 0;
  virtual void AdviceDialogClosed() = 0;

  // The records dialog: its one-second timer, its clear button, its closing (its close
  // button, Enter or its close box).
  virtual void RecordsTimerTick() = 0;
  virtual void RecordsClearClick() = 0;
  virtual void RecordsDialogClosed() = 0;

  // The progress window: another input method or mode chosen in it; its closing (Esc, Enter
  // or its close box).
  virtual void ProgressSelect(bool kanaInput, int mode) = 0;
  virtual void ProgressDialogClosed() = 0;
};

}  // namespace pelko
