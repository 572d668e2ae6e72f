#include "view/key_guide.h"

#include <string_view>

#include "data/key_table.h"
#include "engine/trainer.h"

namespace pelko {

namespace {

constexpr Color kRestKey = colors::kSilver;
constexpr Color kRestShift = Color::Rgb(0xFFFFC0);

void Light(Element& box, std::u16string_view caption) {
  box.caption = caption;
  box.backColor = colors::kBlue;
  box.foreColor = colors::kWhite;
}

void SetPair(std::array<Element, 2>& labels, std::u16string_view caption) {
  for (Element& e : labels) {
    e.caption = caption;
  }
}

void ShowRange(auto& boxes, int first, int last, bool visible) {
  for (int i = first; i <= last; ++i) {
    boxes[i].visible = visible;
  }
}

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') {
    return c - u'0';
  }
  if (c >= u'a' && c <= u'f') {
    return c - u'a' + 10;
  }
  if (c >= u'A' && c <= u'F') {
    return c - u'A' + 10;
  }
  return 0;
}

}  // namespace

void ShowKeyboard(Trainer& t) {
  MainWindowModel& w = t.window;
  ShowRange(w.lK, 0, 3, true);
  ShowRange(w.rK, 4, 7, true);
  for (auto* group : {&w.lblLfin, &w.lblRfin, &w.lblShift, &w.lblKoyubi}) {
    ShowRange(*group, 0, 1, true);
  }
  w.smSuspend.enabled = true;
}

void HideKeyboard(Trainer& t) {
  MainWindowModel& w = t.window;
  ShowRange(w.lK, 0, 8, false);
  ShowRange(w.rK, 0, 12, false);
  for (auto* group : {&w.lblLfin, &w.lblRfin, &w.lblShift, &w.lblKoyubi}) {
    ShowRange(*group, 0, 1, false);
  }
  w.smSuspend.enabled = false;
}

void ResetKeyGuide(Trainer& t) {
  MainWindowModel& w = t.window;
  w.lblMessage.foreColor = Color::ButtonText();
  w.lblMessage.caption = t.state.defaultMessage;
  t.state.judging = false;
  t.state.shiftExpected = false;
  for (Element& shift : w.lblShift) {
    shift.caption.clear();
    shift.backColor = kRestShift;
  }
  SetPair(w.lblLfin, {});
  SetPair(w.lblRfin, {});
  SetPair(w.lblKoyubi, {});
  for (int i = 0; i <= 7; ++i) {
    w.lK[i].caption.clear();
    w.lK[i].backColor = kRestKey;
  }
  // The home keys of the index fingers stay white so the hands can find their place by eye.
  w.lK[1].backColor = colors::kWhite;
  w.lK[8].backColor = colors::kWhite;
  for (Element& key : w.rK) {
    key.caption.clear();
    key.backColor = kRestKey;
    key.visible = false;
  }
  w.rK[5].backColor = colors::kWhite;
  ShowRange(w.lK, 4, 8, false);
  ShowRange(w.rK, 4, 7, true);
}

void SetFingerName(Trainer& t, char16_t finger) {
  switch (finger) {
    case u'k':
      t.state.fingerName = u"小";
      break;
    case u'y':
      t.state.fingerName = u"薬";
      break;
    case u'n':
      t.state.fingerName = u"中";
      break;
    case u'h':
      t.state.fingerName = u"人";
      break;
    default:
      break;
  }
}

void ShowKeyGuide(Trainer& t) {
  MainWindowModel& w = t.window;
  const KeyRow& row = KeyTable()[t.state.expectedRow];
  std::u16string_view code = row.positionCode;

  if (!code.empty() && code.front() == u'o') {
    SetPair(w.lblLfin, u"親");
    w.lK[8].backColor = colors::kBlue;
    w.lK[8].visible = true;
    return;
  }
  if (!code.empty() && code.front() == u's') {
    t.state.shiftExpected = true;
    code.remove_prefix(1);
    // Shift is struck by the other hand's little finger.
    const bool leftHandKey = !code.empty() && code.front() == u'l';
    Light(w.lblShift[leftHandKey ? 1 : 0], u"Shift");
  }

  int slot = code.empty() ? 0 : HexDigit(code.back());
  const char16_t hand = code.size() > 0 ? code[0] : u'\0';
  const char16_t finger = code.size() > 1 ? code[1] : u'\0';
  SetFingerName(t, finger);
  const std::u16string_view caption = t.state.kanaInput ? row.kana : row.keyLabel;

  if (hand == u'l') {
    if (slot > 3) {
      ShowRange(w.lK, 4, 7, true);
    }
    SetPair(w.lblLfin, t.state.fingerName);
    if (slot < static_cast<int>(w.lK.size())) {
      Light(w.lK[slot], caption);
    }
    return;
  }

  // The right middle and ring fingers share column D; the index finger's inner column is C.
  if (finger == u'n' || finger == u'y') {
    slot += 4;
  }
  if (slot < 4) {
    ShowRange(w.rK, 0, 3, true);
  }
  if (slot > 8) {
    ShowRange(w.rK, 8, 11, true);
  }
  if (finger == u'k') {
    // The little-finger view: all twelve right boxes are the little finger's keys, with its
    // own home key ; marked white.
    w.rK[5].backColor = kRestKey;
    w.rK[1].backColor = colors::kWhite;
    ShowRange(w.rK, 0, 11, true);
    SetPair(w.lblKoyubi, u"小");
  } else {
    SetPair(w.lblRfin, t.state.fingerName);
  }
  if (slot < static_cast<int>(w.rK.size())) {
    Light(w.rK[slot], caption);
  }
}

void ClickSmOnlyFin(Trainer& t) {
  t.window.smOnlyFin.caption =
      t.shared.fingerOnly ? u"指位置のみの表示に切替(&F)" : u"問題の表示を復活(&F)";
  t.shared.fingerOnly = !t.shared.fingerOnly;
}

}  // namespace pelko
