// The name box and the title bar that shows the registered name.
#include "engine/name_registration.h"

#include <optional>

#include "engine/trainer_state.h"
#include "records/cp932.h"
#include "records/title_bar.h"

namespace pelko {

namespace {

bool IsSpace(char16_t c) {
  return c == u' ' || c == u'\u3000';
}

// Each character of the text that the code page cannot hold, once, in the order typed; a
// character outside the Basic Multilingual Plane is one character, not two halves.
std::u16string CharactersNotStorable(std::u16string_view text) {
  std::u16string bad;
  for (std::size_t i = 0; i < text.size();) {
    const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    const std::u16string_view character = text.substr(i, pair ? 2 : 1);
    i += character.size();
    if (!Cp932Storable(character) && bad.find(character) == std::u16string::npos) {
      bad += character;
    }
  }
  return bad;
}

}  // namespace

void OpenNameBox(TrainerCore& t) {
  MainWindowModel& w = t.window;
  w.focusRequest = FocusTarget::NameBox;
  // Chosen again while the box is open, the command only brings the focus back: saving the
  // display line now would keep the box's own prompt instead of what it covered.
  if (w.nameBox.visible) {
    return;
  }
  w.nameBox.visible = true;
  t.state.savedDisplayText = w.displayLine.caption;
  t.state.nameBoxOpenedIn = t.state.run.phase;
  w.displayLine.caption = u"氏名を入れたら Enterで確定↓";
}

void ConfirmName(TrainerCore& t, const std::u16string& text) {
  MainWindowModel& w = t.window;
  w.nameBox.caption = text;
  if (text.find(u'"') != std::u16string::npos) {
    t.platform.ShowMessageBox({.text = u"ダブルクォーテーションマークは使用しないでください。",
                               .title = u"\"の禁止",
                               .icon = MessageIcon::Critical});
    w.focusRequest = FocusTarget::NameBox;
    return;
  }
  // The settings file holds code page 932 only: a character it cannot hold would come back
  // as something else at the next start, and one it holds in another form is shown in that
  // form at once, so the title bar never shows what the file will not give back.
  const std::optional<std::u16string> storable = Cp932Storable(text);
  if (!storable) {
    t.platform.ShowMessageBox({.text = u"「" + CharactersNotStorable(text) +
                                       u"」は氏名に使えない文字です。\r\n"
                                       u"別の文字に置き換えてください。",
                               .title = u"使えない文字",
                               .icon = MessageIcon::Critical});
    w.focusRequest = FocusTarget::NameBox;
    return;
  }
  w.nameBox.caption = *storable;
  // The box gives back what it covered, unless the run has moved on to another phase since it
  // opened: that phase owns the display line now.
  if (t.state.run.phase == t.state.nameBoxOpenedIn) {
    w.displayLine.caption = t.state.savedDisplayText;
  }
  t.state.choices.registeredName = TrimName(*storable);
  w.nameBox.visible = false;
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

void UpdateTitleBar(TrainerCore& t) {
  t.window.window.caption = TitleBarText(t.state.choices.registeredName, t.state.sessionBestScore,
                                         t.state.choices.kanaInput);
}

}  // namespace pelko
