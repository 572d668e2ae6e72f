// Drawing the key guide into the element model.
#include "view/key_guide.h"

#include <array>

namespace pelko {

namespace {

constexpr Color kRestKey = colors::kSilver;
constexpr Color kRestShift = Color::Rgb(0xFFFFC0);
// A label is lit exactly when its background is this blue.
constexpr Color kLit = colors::kBlue;
// Assigned from a string object rather than a literal: GCC 12 at -O2 takes the literal's
// replace path for a false -Wrestrict.
const std::u16string kLittleFinger = u"小";

void Light(Element& box, std::u16string_view caption) {
  box.caption = caption;
  box.backColor = kLit;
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

// The little-finger view: all twelve right boxes are the little finger's keys, with its own
// home key ; marked white.
void ShowLittleFingerHome(MainWindowModel& w) {
  w.rK[5].backColor = kRestKey;
  w.rK[1].backColor = colors::kWhite;
}

}  // namespace

void ShowKeyboard(MainWindowModel& w) {
  ShowRange(w.lK, 0, 3, true);
  ShowRange(w.rK, 4, 7, true);
  for (auto* group : {&w.lblLfin, &w.lblRfin, &w.lblShift, &w.lblKoyubi}) {
    ShowRange(*group, 0, 1, true);
  }
}

void HideKeyboard(MainWindowModel& w) {
  ShowRange(w.lK, 0, 8, false);
  ShowRange(w.rK, 0, 12, false);
  for (auto* group : {&w.lblLfin, &w.lblRfin, &w.lblShift, &w.lblKoyubi}) {
    ShowRange(*group, 0, 1, false);
  }
}

void RestKeyGuide(MainWindowModel& w, std::u16string_view defaultMessage) {
  w.lblMessage.foreColor = Color::ButtonText();
  w.lblMessage.caption = defaultMessage;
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

std::u16string_view FingerName(char16_t finger) {
  switch (finger) {
    case u'k':
      return kLittleFinger;
    case u'y':
      return u"薬";
    case u'n':
      return u"中";
    case u'h':
      return u"人";
    default:
      return {};
  }
}

void LightKey(MainWindowModel& w, const KeyPlace& place, std::u16string_view caption,
              std::u16string_view fingerName) {
  if (place.thumb) {
    SetPair(w.lblLfin, u"親");
    w.lK[8].backColor = kLit;
    w.lK[8].visible = true;
    return;
  }
  if (place.shift) {
    // Shift is struck by the other hand's little finger.
    Light(w.lblShift[place.hand == u'l' ? 1 : 0], u"Shift");
  }

  int slot = place.slot;
  if (place.hand == u'l') {
    if (slot > 3) {
      ShowRange(w.lK, 4, 7, true);
    }
    SetPair(w.lblLfin, fingerName);
    if (slot < static_cast<int>(w.lK.size())) {
      Light(w.lK[slot], caption);
    }
    return;
  }

  // The right middle and ring fingers share column D; the index finger's inner column is C.
  if (place.finger == u'n' || place.finger == u'y') {
    slot += 4;
  }
  if (slot < 4) {
    ShowRange(w.rK, 0, 3, true);
  }
  if (slot > 8) {
    ShowRange(w.rK, 8, 11, true);
  }
  if (place.finger == u'k') {
    ShowLittleFingerHome(w);
    ShowRange(w.rK, 0, 11, true);
    SetPair(w.lblKoyubi, kLittleFinger);
  } else {
    SetPair(w.lblRfin, fingerName);
  }
  if (slot < static_cast<int>(w.rK.size())) {
    Light(w.rK[slot], caption);
  }
}

void MarkLitLabelsRed(MainWindowModel& w) {
  const auto mark = [](auto& labels) {
    for (Element& e : labels) {
      if (e.backColor == kLit) {
        e.backColor = colors::kRed;
      }
    }
  };
  mark(w.lK);
  mark(w.rK);
  mark(w.lblShift);
}

void ShowEnterPrompt(MainWindowModel& w) {
  ShowLittleFingerHome(w);
  for (int i = 4; i <= 7; ++i) {
    w.rK[i].visible = false;
  }
  w.rK[1].visible = true;
  w.rK[5].visible = true;
  w.rK[8].visible = true;
  w.lblStatus.caption.clear();
  Element& enter = w.rK[12];
  enter.foreColor = colors::kWhite;
  enter.backColor = kLit;
  enter.caption = u"En";
  enter.visible = true;
  for (Element& name : w.lblKoyubi) {
    name.visible = true;
    name.caption = kLittleFinger;
  }
}

}  // namespace pelko
