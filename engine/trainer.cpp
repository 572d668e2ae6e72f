// The main window's event handlers, each handing its event to the subsystem it concerns.
#include "engine/trainer.h"

#include <optional>
#include <string>

#include "data/key_codes.h"
#include "data/material.h"
#include "data/modes.h"
#include "data/romaji_variants.h"
#include "engine/dialogs.h"
#include "engine/display_menu.h"
#include "engine/history.h"
#include "engine/judging.h"
#include "engine/mode_menus.h"
#include "engine/name_registration.h"
#include "engine/run_lifecycle.h"
#include "engine/run_phases.h"
#include "engine/settings.h"
#include "help/help_texts.h"
#include "records/advice_dialog.h"

namespace pelko {

namespace {

int IndexIn(MenuId id, MenuId first, int count) {
  const int index = static_cast<int>(id) - static_cast<int>(first);
  return (index >= 0 && index < count) ? index : -1;
}

// Shows the item's text in a message box with the information icon and an OK button.
void ShowHelpBox(Platform& platform, MenuId item) {
  const std::optional<HelpBox> box = HelpBoxFor(item);
  if (!box) {
    return;
  }
  platform.ShowMessageBox({.text = box->text, .title = box->title});
}

}  // namespace

void Trainer::Load() {
  if (platform.AnotherInstanceRunning()) {
    platform.ShowMessageBox({.text = u"このソフトは二重起動しないでください。",
                             .title = u"二重起動禁止",
                             .icon = MessageIcon::Critical});
    EndProgram();
    return;
  }
  const LoadedSettings settings = LoadSettings(*this);
  LoadPreferences(*this);
  TakeStartupMeasurements(*this);
  state.choices.modeIndex = kTestMode;
  state.defaultMessage = u"エラーは2秒のペナルティ";
  state.defaultStatus = u"Enterで開始　Escで中止　Ctrl+Wで終了　全角入力モードだと動かない";
  for (Element& key : window.leftKeys) {
    key.caption.clear();
  }
  for (int i = 0; i <= 11; ++i) {
    window.rightKeys[i].caption.clear();
  }
  EnterPhase(*this, RunPhase::Idle);
  ApplySettings(*this, settings);
  ApplyInputMethod(*this);
  // The key table is constant data; the material is filled now and only its romaji changes.
  state.material = LoadMaterial();
  ApplyRomajiVariants(*this, kSpellingGroupCount);
  window.focusRequest = FocusTarget::SelectedModeButton;
}

bool Trainer::KeysJudged() const {
  return !ended && RulesOf(state.run.phase).judgesKeys;
}

void Trainer::KeyDown(int keyCode) {
  if (ended) {
    return;
  }
  JudgeKeyDown(*this, keyCode);
}

void Trainer::KeyUp(int keyCode) {
  if (ended) {
    return;
  }
  JudgeKeyUp(*this, keyCode);
}

void Trainer::ModeButtonClick(int index) {
  if (ended) {
    return;
  }
  // The window system has already moved the selection to the clicked button.
  SelectModeButton(window, index);
  ChooseMode(*this, index);
}

void Trainer::ModeButtonKeyDown(int, int keyCode) {
  if (ended || keyCode != VK_RETURN) {
    return;
  }
  PrepareRun(*this);
}

void Trainer::MenuClick(MenuId id) {
  if (ended) {
    return;
  }
  if (const int mode = IndexIn(id, MenuId::modeItem0, kModeCount); mode >= 0) {
    ChooseModeFromMenu(*this, mode);
    // The arrow keys then move on from the mode just chosen.
    window.focusRequest = FocusTarget::SelectedModeButton;
    return;
  }
  if (const int henko = IndexIn(id, MenuId::spellingItem0, kSpellingGroupCount); henko >= 0) {
    ToggleSpellingSwitch(*this, henko);
    return;
  }
  switch (id) {
    case MenuId::inputMethodItem:
      ToggleInputMethod(*this);
      break;
    case MenuId::smAnySpelling:
      ToggleAnySpelling(*this);
      break;
    case MenuId::startItem:
      PrepareRun(*this);
      break;
    case MenuId::stopItem:
      // Stop does what Esc does: it ends a run in progress. Prepared, the run has not started;
      // awaiting the end key, it has already ended. Acting there would leave the start and
      // the end key armed at once, or measure a run a second time.
      if (state.run.phase == RunPhase::Running) {
        StopRun(*this);
      }
      break;
    case MenuId::fingerOnlyItem:
      ToggleFingerOnly(*this);
      break;
    case MenuId::nameItem:
      OpenNameBox(*this);
      break;
    case MenuId::enlargeWindowItem:
      ToggleWindowEnlarged(*this);
      break;
    case MenuId::enlargeKeysItem:
      ToggleKeysEnlarged(*this);
      break;
    case MenuId::howToUseItem:
    case MenuId::scoringHelpItem:
    case MenuId::productItem:
    case MenuId::secretItem:
    case MenuId::faqItem:
      ShowHelpBox(platform, id);
      break;
    case MenuId::recordsItem:
      OpenRecordsDialog(*this);
      break;
    case MenuId::progressItem:
      OpenProgressDialog(*this);
      break;
    case MenuId::quitItem:
      EndProgram();
      break;
    default:
      break;
  }
}

void Trainer::NameBoxEnter(const std::u16string& text) {
  if (ended || !window.nameBox.visible) {
    return;
  }
  ConfirmName(*this, text);
}

void Trainer::InactivityTimerTick() {
  // A disabled timer never ticks; a tick already queued when the run ended is dropped.
  if (ended || !window.inactivityTimer.enabled) {
    return;
  }
  InactivityTick(*this);
}

void Trainer::Resize(double width, double height) {
  if (ended) {
    return;
  }
  window.window.width = width;
  window.window.height = height;
  ResizeMainWindow(*this);
}

void Trainer::Unload() {
  if (ended) {
    return;
  }
  SavePreferences(*this);
  SaveSettings(*this);
}

void Trainer::AdviceMouseMove() {
  if (ended || !window.adviceDialog) {
    return;
  }
  pelko::AdviceMouseMove(*window.adviceDialog);
}

void Trainer::AdviceDialogClosed() {
  if (ended || !window.adviceDialog) {
    return;
  }
  CloseAdviceDialog(*this);
}

void Trainer::RecordsTimerTick() {
  if (ended) {
    return;
  }
  pelko::RecordsTimerTick(*this);
}

void Trainer::RecordsClearClick() {
  if (ended) {
    return;
  }
  ClickRecordsClear(*this);
}

void Trainer::RecordsDialogClosed() {
  if (ended) {
    return;
  }
  CloseRecordsDialog(*this);
}

void Trainer::ProgressSelect(bool kanaInput, int mode) {
  if (ended) {
    return;
  }
  SelectProgress(*this, kanaInput, mode);
}

void Trainer::ProgressDialogClosed() {
  if (ended) {
    return;
  }
  CloseProgressDialog(*this);
}

}  // namespace pelko
