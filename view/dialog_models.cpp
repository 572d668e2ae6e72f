// The dialogs as designed.
#include "view/dialog_models.h"

namespace pelko {

namespace {

// A part's place, size and font; the dialog's view creates the widget that fits it.
Element Part(double left, double top, double width, double height, std::u16string_view fontName,
             double fontSize) {
  // Every other field keeps Element's defaults: a visible, enabled, left-aligned label until the
  // caller changes it.
  Element e;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.fontName = fontName;
  e.fontSize = fontSize;
  return e;
}

RecordsDialogDesign MakeRecordsDialogDesign() {
  // Row tops inside the frames: the romaji frame lists modes 0..5 downwards, the kana frame
  // upwards.
  constexpr std::array<double, 12> kRowTops = {480,  840,  1200, 1560, 1920, 2280,
                                               2280, 1920, 1560, 1200, 840,  480};
  RecordsDialogDesign d;
  d.form = Part(0, 0, 5490, 3585, u"MS UI Gothic", 12);
  for (int frame = 0; frame < 2; ++frame) {
    Element& f = d.Frame1[frame];
    // The frames are equal and side by side: the romaji frame ends at 120 + 2535 = 2655, and the
    // kana frame starts 225 further right.
    f = Part(frame == 0 ? 120 : 2880, 120, 2535, 2775, u"MS UI Gothic", 14.25);
    f.kind = ElementKind::Frame;
    f.caption = frame == 0 ? u"ローマ字入力" : u"かな入力";
  }
  for (int i = 0; i < 12; ++i) {
    // Label and score share row i's top. Their lefts lie inside the frame of their mode: indices
    // 0..5 romaji, 6..11 kana.
    d.modeLabels[i] = Part(120, kRowTops[i], 1815, 375, u"MS UI Gothic", 12);
    d.lblS[i] = Part(1920, kRowTops[i], 375, 375, u"Arial", 12);
    d.lblS[i].alignment = Alignment::Right;
  }
  d.lblTm = Part(120, 3120, 615, 375, u"Arial", 12);
  d.clearButton = Part(2880, 3000, 1455, 495, u"MS UI Gothic", 9.75);
  d.clearButton.caption = u"記録のクリア(&C)";
  d.cmdX = Part(4440, 3000, 975, 495, u"MS UI Gothic", 9.75);
  d.cmdX.caption = u"閉じる(&X)";
  return d;
}

AdviceDialogDesign MakeAdviceDialogDesign() {
  AdviceDialogDesign d;
  d.form = Part(0, 0, 3690, 1425, u"MS UI Gothic", 9);
  d.girlPicture = Part(120, 120, 615, 615, u"MS UI Gothic", 9);
  d.balloon = Part(840, 120, 2775, 1215, u"MS UI Gothic", 9);
  d.lblMs = Part(960, 240, 2535, 975, u"MS UI Gothic", 12);
  d.cmdOK = Part(120, 840, 615, 495, u"Arial", 12);
  d.cmdOK.caption = u"OK";
  return d;
}

}  // namespace

const RecordsDialogDesign& RecordsDialogLayout() {
  // The function-local static is built once, on the first call, and the returned reference stays
  // valid for the rest of the program.
  static const RecordsDialogDesign design = MakeRecordsDialogDesign();
  return design;
}

const AdviceDialogDesign& AdviceDialogLayout() {
  static const AdviceDialogDesign design = MakeAdviceDialogDesign();
  return design;
}

}  // namespace pelko
