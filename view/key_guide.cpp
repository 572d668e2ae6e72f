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
  w.rightKeys[5].backColor = kRestKey;
  w.rightKeys[1].backColor = colors::kWhite;
}

}  // namespace

void ShowKeyboard(MainWindowModel& w) {
  ShowRange(w.leftKeys, 0, 3, true);
  ShowRange(w.rightKeys, 4, 7, true);
  for (auto* group :
       {&w.leftFingerLabels, &w.rightFingerLabels, &w.shiftLabels, &w.littleFingerLabels}) {
    ShowRange(*group, 0, 1, true);
  }
}

void HideKeyboard(MainWindowModel& w) {
  ShowRange(w.leftKeys, 0, 8, false);
  ShowRange(w.rightKeys, 0, 12, false);
  for (auto* group :
       {&w.leftFingerLabels, &w.rightFingerLabels, &w.shiftLabels, &w.littleFingerLabels}) {
    ShowRange(*group, 0, 1, false);
  }
}

void RestKeyGuide(MainWindowModel& w, std::u16string_view defaultMessage) {
  w.messageLine.foreColor = Color::ButtonText();
  w.messageLine.caption = defaultMessage;
  for (Element& shift : w.shiftLabels) {
    shift.caption.clear();
    shift.backColor = kRestShift;
  }
  SetPair(w.leftFingerLabels, {});
  SetPair(w.rightFingerLabels, {});
  SetPair(w.littleFingerLabels, {});
  for (int i = 0; i <= 7; ++i) {
    w.leftKeys[i].caption.clear();
    w.leftKeys[i].backColor = kRestKey;
  }
  // The home keys of the index fingers stay white so the hands can find their place by eye.
  w.leftKeys[1].backColor = colors::kWhite;
  w.leftKeys[8].backColor = colors::kWhite;
  for (Element& key : w.rightKeys) {
    key.caption.clear();
    key.backColor = kRestKey;
    key.visible = false;
  }
  w.rightKeys[5].backColor = colors::kWhite;
  ShowRange(w.leftKeys, 4, 8, false);
  ShowRange(w.rightKeys, 4, 7, true);
}

std::u16string_view FingerName(Finger finger) {
  switch (finger) {
    case Finger::Little:
      return kLittleFinger;
    case Finger::Ring:
      return u"薬";
    case Finger::Middle:
      return u"中";
    case Finger::Index:
      return u"人";
    default:
      return {};
  }
}

void LightKey(MainWindowModel& w, const KeyPlace& place, std::u16string_view caption,
              std::u16string_view fingerName) {
  if (place.finger == Finger::Thumb) {
    SetPair(w.leftFingerLabels, u"親");
    w.leftKeys[8].backColor = kLit;
    w.leftKeys[8].visible = true;
    return;
  }
  if (place.shift) {
    // Shift is struck by the other hand's little finger.
    Light(w.shiftLabels[place.hand == Hand::Left ? 1 : 0], u"Shift");
  }

  int slot = place.slot;
  if (place.hand == Hand::Left) {
    if (slot > 3) {
      ShowRange(w.leftKeys, 4, 7, true);
    }
    SetPair(w.leftFingerLabels, fingerName);
    if (slot < static_cast<int>(w.leftKeys.size())) {
      Light(w.leftKeys[slot], caption);
    }
    return;
  }

  // The right middle and ring fingers share column D; the index finger's inner column is C.
  if (place.finger == Finger::Middle || place.finger == Finger::Ring) {
    slot += 4;
  }
  if (slot < 4) {
    ShowRange(w.rightKeys, 0, 3, true);
  }
  if (slot > 8) {
    ShowRange(w.rightKeys, 8, 11, true);
  }
  if (place.finger == Finger::Little) {
    ShowLittleFingerHome(w);
    ShowRange(w.rightKeys, 0, 11, true);
    SetPair(w.littleFingerLabels, kLittleFinger);
  } else {
    SetPair(w.rightFingerLabels, fingerName);
  }
  if (slot < static_cast<int>(w.rightKeys.size())) {
    Light(w.rightKeys[slot], caption);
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
  mark(w.leftKeys);
  mark(w.rightKeys);
  mark(w.shiftLabels);
}

void ShowEnterPrompt(MainWindowModel& w) {
  ShowLittleFingerHome(w);
  for (int i = 4; i <= 7; ++i) {
    w.rightKeys[i].visible = false;
  }
  w.rightKeys[1].visible = true;
  w.rightKeys[5].visible = true;
  w.rightKeys[8].visible = true;
  w.statusLine.caption.clear();
  Element& enter = w.rightKeys[12];
  enter.foreColor = colors::kWhite;
  enter.backColor = kLit;
  enter.caption = u"En";
  enter.visible = true;
  for (Element& name : w.littleFingerLabels) {
    name.visible = true;
    name.caption = kLittleFinger;
  }
}

}  // namespace pelko
