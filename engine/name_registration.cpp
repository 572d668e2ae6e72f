// The name box and the title bar that shows the registered name.
#include "engine/name_registration.h"

#include "engine/trainer.h"
#include "records/title_bar.h"

namespace pelko {

namespace {

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\u3000';
}

bool RunInProgress(const TrainerState& s) {
  return s.startArmed || s.judging || s.endArmed;
}

}  // namespace

void OpenNameBox(Trainer& t) {
  MainWindowModel& w = t.window;
  w.focusRequest = FocusTarget::NameBox;
  // Chosen again while the box is open, the command only brings the focus back: saving the
  // display line now would keep the box's own prompt instead of what it covered.
  if (w.textName.visible) {
    return;
  }
  w.textName.visible = true;
  t.state.savedDisplayText = w.lblDisp.caption;
  w.lblDisp.caption = u"氏名を入れたら Enterで確定↓";
}

void ConfirmName(Trainer& t, const std::u16string& text) {
  MainWindowModel& w = t.window;
  w.textName.caption = text;
  if (text.find(u'"') != std::u16string::npos) {
    t.platform.ShowMessageBox({.text = u"ダブルクォーテーションマークは使用しないでください。",
                               .title = u"\"の禁止",
                               .icon = MessageIcon::Critical});
    w.focusRequest = FocusTarget::NameBox;
    return;
  }
  // A run prepared while the box was open owns the display line now.
  if (!RunInProgress(t.state)) {
    w.lblDisp.caption = t.state.savedDisplayText;
  }
  t.state.registeredName = TrimName(text);
  w.textName.visible = false;
  UpdateTitleBar(t);
}

std::u16string TrimName(const std::u16string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsSpace(text[first])) {
    ++first;
  }
  while (last > first && IsSpace(text[last - 1])) {
    --last;
  }
  return text.substr(first, last - first);
}

void UpdateTitleBar(Trainer& t) {
  t.window.window.caption =
      TitleBarText(t.state.registeredName, t.state.sessionBestScore, t.state.kanaInput);
}

}  // namespace pelko
