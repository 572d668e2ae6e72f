// The main window's elements and menus as designed.
#include "view/main_window_model.h"

#include <string>
#include <utility>

namespace pelko {

namespace {

Element Label(double left, double top, double width, double height, double fontSize) {
  Element e;
  e.kind = ElementKind::Label;
  e.left = left;
  e.top = top;
  e.width = width;
  e.height = height;
  e.fontSize = fontSize;
  return e;
}

// A key box of the guide: bordered, centred, bold, hidden until a run is prepared.
Element KeyBox(double width, Color back) {
  Element e = Label(0, 0, width, 375, 15.75);
  e.bold = true;
  e.border = true;
  e.alignment = Alignment::Center;
  e.backColor = back;
  e.foreColor = colors::kBlack;
  e.visible = false;
  return e;
}

Element FingerName() {
  Element e = Label(0, 0, 495, 375, 20.25);
  e.transparent = true;
  e.alignment = Alignment::Center;
  e.visible = false;
  return e;
}

MenuItem Item(MenuId id, std::u16string caption) {
  MenuItem item;
  item.id = id;
  item.caption = std::move(caption);
  return item;
}

MenuId Offset(MenuId first, int i) {
  return static_cast<MenuId>(static_cast<int>(first) + i);
}

}  // namespace

MainWindowModel::MainWindowModel() {
  window.caption = u"Pelko";
  window.left = 540;
  window.top = 1215;
  window.width = 7125;
  window.height = 3690;

  Timer1.enabled = false;
  Timer1.intervalMs = 60000;

  PicR = Label(5520, 3360, 375, 375, 9);
  PicR.kind = ElementKind::PictureHolder;
  PicR.visible = false;
  PicR.pictureSlot = kRabbitPicture;
  PicA = Label(6120, 3360, 375, 375, 9);
  PicA.kind = ElementKind::PictureHolder;
  PicA.visible = false;
  PicA.pictureSlot = kGirlPicture;

  textName = Label(3480, 480, 3375, 330, 12);
  textName.kind = ElementKind::TextBox;
  textName.caption = u"ここに氏名を入力し、Enter。";
  textName.maxLength = 20;
  textName.visible = false;
  textName.backColor = colors::kWhite;
  textName.foreColor = colors::kBlack;

  frMode = Label(120, 1320, 3375, 1815, 9);
  frMode.kind = ElementKind::Frame;
  frMode.caption = u"練習材料の種類";

  for (int i = 0; i < 6; ++i) {
    Element& opt = optMode[i];
    opt = Label(120, 240 + 240.0 * i, (i == 2 || i == 5) ? 3135 : 2655, 255, 9);
    opt.kind = ElementKind::OptionButton;
  }
  optMode[5].selected = true;

  for (int i = 0; i < 5; ++i) {
    ImgA[i] = Label(6600, 3240 - 480.0 * i, 480, 480, 9);
    ImgA[i].kind = ElementKind::Image;
    ImgA[i].visible = false;
  }

  for (int i = 0; i < 8; ++i) {
    lK[i] = KeyBox(495, Color::Rgb(0xE0E0E0));
  }
  lK[1].backColor = Color::Rgb(0xF2F2F2);
  lK[8] = KeyBox(975, colors::kWhite);
  for (int i = 0; i < 13; ++i) {
    rK[i] = KeyBox(495, Color::Rgb(0xE0E0E0));
  }
  rK[12].caption = u"En";
  rK[12].fontName = u"Arial Narrow";
  rK[12].fontSize = 14.25;
  for (Element& shift : lblShift) {
    shift = KeyBox(855, Color::Rgb(0xFFFFC0));
    shift.bold = false;
    shift.fontName = u"Arial";
  }
  for (int i = 0; i < 2; ++i) {
    lblLfin[i] = FingerName();
    lblRfin[i] = FingerName();
    lblKoyubi[i] = FingerName();
  }

  lblMessage = Label(80, 3360, 3135, 255, 9.75);
  lblMessage.caption = u"エラーは2秒のペナルティ";
  lblMessage.transparent = true;
  lblStatus = Label(120, 120, 6855, 255, 11.25);
  lblStatus.caption = u"Enterで開始　Escで中止　Ctrl+Wで終了　全角入力モードだと動かない";
  lblStatus.transparent = true;
  lblDisp = Label(0, 360, 6975, 580, 24);
  lblDisp.caption = u"Pelko";
  lblDisp.border = true;
  lblDisp.alignment = Alignment::Center;
  lblDisp.backColor = colors::kWhite;
  lblDisp.foreColor = colors::kBlack;
  shpBar = Label(0, 960, 6975, 135, 9);
  shpBar.kind = ElementKind::Shape;
  shpBar.backColor = colors::kWhite;
  shpBar.foreColor = colors::kSilver;  // the border

  mMenu = Item(MenuId::mMenu, u"制御(&C)");
  smRK = Item(MenuId::smRK, u"");
  smHenko = Item(MenuId::smHenko, u"ローマ字入力方法の変更(&R)");
  const std::array<std::u16string, 5> henko = {u"sha to sya", u"ji to zi", u"cha to tya",
                                               u"fu to hu", u"la to xa"};
  for (int i = 0; i < 5; ++i) {
    ssmHenko[i] = Item(Offset(MenuId::ssmHenko0, i), henko[i]);
    smHenko.children.push_back(&ssmHenko[i]);
  }
  hrHenko = Item(MenuId::hrHenko, u"-");
  smAnySpelling = Item(MenuId::smAnySpelling, u"どの書き方でも受け付ける(&G)");
  smAnySpelling.checkable = true;
  smHenko.children.push_back(&hrHenko);
  smHenko.children.push_back(&smAnySpelling);
  hr1 = Item(MenuId::hr1, u"-");
  smStart = Item(MenuId::smStart, u"開始(&S)  Enter");
  smSuspend = Item(MenuId::smSuspend, u"中止(&Q)  Esc");
  hr0 = Item(MenuId::hr0, u"-");
  smClose = Item(MenuId::smClose, u"終了(&X)");
  smClose.ctrlWShortcut = true;
  mMenu.children = {&smRK, &smHenko, &hr1, &smStart, &smSuspend, &hr0, &smClose};

  mMode = Item(MenuId::mMode, u"練習材料の種類(&M)");
  for (int i = 0; i < 6; ++i) {
    smMode[i] = Item(Offset(MenuId::smMode0, i), u"");
    mMode.children.push_back(&smMode[i]);
  }
  smMode[5].checked = true;

  mWinSize = Item(MenuId::mWinSize, u"表示・氏名登録(&V)");
  smHyoji = Item(MenuId::smHyoji, u"窓を拡大(&W)");
  smKeyDispSize = Item(MenuId::smKeyDispSize, u"キー表示を拡大(&K)");
  hr02b = Item(MenuId::hr02b, u"-");
  smOnlyFin = Item(MenuId::smOnlyFin, u"指位置のみの表示に切替(&F)");
  hr03 = Item(MenuId::hr03, u"-");
  smName = Item(MenuId::smName, u"氏名登録(&N)");
  mWinSize.children = {&smHyoji, &smKeyDispSize, &hr02b, &smOnlyFin, &hr03, &smName};

  mHelp = Item(MenuId::mHelp, u"ヘルプ・情報(&H)");
  smHelp = Item(MenuId::smHelp, u"Pelkoの使い方(&H)");
  smScore = Item(MenuId::smScore, u"スコアの出しかた(&S)");
  smProduct = Item(MenuId::smProduct, u"製品情報(&P)");
  hr03a = Item(MenuId::hr03a, u"-");
  smPorim = Item(MenuId::smPorim, u"ポリムとうさぎの秘密(&A)");
  smFqa = Item(MenuId::smFqa, u"iFAQ(&F)");
  hr03b = Item(MenuId::hr03b, u"-");
  smRecord = Item(MenuId::smRecord, u"過去の記録(&R)");
  smProgress = Item(MenuId::smProgress, u"成績の推移(&G)");
  mHelp.children = {&smHelp, &smScore, &smProduct, &hr03a,     &smPorim,
                    &smFqa,  &hr03b,   &smRecord,  &smProgress};

  menuBar = {&mMenu, &mMode, &mWinSize, &mHelp};
}

void MainWindowModel::PaintRect(const FilledRect& rect) {
  // What lies wholly under the new fill can never show again; dropping it keeps the list as
  // short as what is visible, run after run.
  std::erase_if(background, [&rect](const FilledRect& old) {
    return old.left >= rect.left && old.top >= rect.top && old.right <= rect.right &&
           old.bottom <= rect.bottom;
  });
  background.push_back(rect);
}

std::vector<NamedElement> ElementList(MainWindowModel& m) {
  static const std::array<std::string, 6> kOpt = {"optMode(0)", "optMode(1)", "optMode(2)",
                                                  "optMode(3)", "optMode(4)", "optMode(5)"};
  static const auto kIndexed = [] {
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
      names.push_back("ImgA(" + std::to_string(i) + ")");
    for (int i = 0; i < 9; ++i)
      names.push_back("lK(" + std::to_string(i) + ")");
    for (int i = 0; i < 13; ++i)
      names.push_back("rK(" + std::to_string(i) + ")");
    for (const char* base : {"lblShift", "lblLfin", "lblRfin", "lblKoyubi"}) {
      for (int i = 0; i < 2; ++i)
        names.push_back(std::string(base) + "(" + std::to_string(i) + ")");
    }
    return names;
  }();
  std::vector<NamedElement> list = {
      {"PicR", &m.PicR}, {"PicA", &m.PicA}, {"textName", &m.textName}, {"frMode", &m.frMode}};
  for (int i = 0; i < 6; ++i)
    list.push_back({kOpt[i], &m.optMode[i]});
  std::size_t n = 0;
  for (Element& e : m.ImgA)
    list.push_back({kIndexed[n++], &e});
  for (Element& e : m.lK)
    list.push_back({kIndexed[n++], &e});
  for (Element& e : m.rK)
    list.push_back({kIndexed[n++], &e});
  for (auto* group : {&m.lblShift, &m.lblLfin, &m.lblRfin, &m.lblKoyubi}) {
    for (Element& e : *group)
      list.push_back({kIndexed[n++], &e});
  }
  list.push_back({"lblMessage", &m.lblMessage});
  list.push_back({"lblStatus", &m.lblStatus});
  list.push_back({"lblDisp", &m.lblDisp});
  list.push_back({"shpBar", &m.shpBar});
  return list;
}

void SelectModeButton(MainWindowModel& w, int index) {
  for (int i = 0; i < static_cast<int>(w.optMode.size()); ++i) {
    w.optMode[i].selected = (i == index);
  }
}

}  // namespace pelko
