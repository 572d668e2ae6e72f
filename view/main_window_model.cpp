// The main window's elements and menus as designed.
#include "view/main_window_model.h"

#include <string>
#include <utility>

namespace pelko {

namespace {

// Builds an element of kind Label from a position, a size and a font size; the other helpers and
// the constructor start from it and then change the kind or the styling.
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
  // Left and top stay 0 here, so callers differ only in width and background colour; every key box
  // is 375 high with a 15.75 font.
  Element e = Label(0, 0, width, 375, 15.75);
  e.bold = true;
  e.border = true;
  e.alignment = Alignment::Center;
  e.backColor = back;
  e.foreColor = colors::kBlack;
  e.visible = false;
  return e;
}

// A finger name has the same width and height as an ordinary key box (495 by 375) but no border
// and a transparent background, and it starts hidden.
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

// Works only while the MenuId values of an array's items are consecutive:
// Offset(MenuId::modeItem0, 3) gives the value three past modeItem0, which must be the id of
// modeItems[3].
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

  // The inactivity timer starts switched off, with an interval of 60000 ms, which is one minute.
  inactivityTimer.enabled = false;
  inactivityTimer.intervalMs = 60000;

  // Both picture holders stay hidden; ShowScoreFigures copies their pictureSlot into figureImages,
  // so they act as the source of the two figure pictures.
  rabbitPicture = Label(5520, 3360, 375, 375, 9);
  rabbitPicture.kind = ElementKind::PictureHolder;
  rabbitPicture.visible = false;
  rabbitPicture.pictureSlot = kRabbitPicture;
  girlPicture = Label(6120, 3360, 375, 375, 9);
  girlPicture.kind = ElementKind::PictureHolder;
  girlPicture.visible = false;
  girlPicture.pictureSlot = kGirlPicture;

  nameBox = Label(3480, 480, 3375, 330, 12);
  nameBox.kind = ElementKind::TextBox;
  nameBox.caption = u"ここに氏名を入力し、Enter。";
  nameBox.maxLength = 20;
  nameBox.visible = false;
  nameBox.backColor = colors::kWhite;
  nameBox.foreColor = colors::kBlack;

  modePanel = Label(120, 1320, 3375, 1815, 9);
  modePanel.kind = ElementKind::Frame;
  modePanel.caption = u"練習材料の種類";

  // The buttons stand 240 apart starting at 240, so button 5 spans 1440 to 1695, inside the
  // panel's height of 1815; buttons 2 and 5 are 3135 wide and the others 2655.
  for (int i = 0; i < 6; ++i) {
    Element& opt = modeButtons[i];
    opt = Label(120, 240 + 240.0 * i, (i == 2 || i == 5) ? 3135 : 2655, 255, 9);
    opt.kind = ElementKind::OptionButton;
  }
  // Mode 5 starts selected, in step with modeItems[5].checked below.
  modeButtons[5].selected = true;

  // The column is built bottom-up: slot 0 sits at top 3240 and slot 4 at top 1320, each 480 high,
  // so the slots touch with no gaps. ShowScoreFigures fills them from index 0, so the figures grow
  // upward from the bottom.
  for (int i = 0; i < 5; ++i) {
    figureImages[i] = Label(6600, 3240 - 480.0 * i, 480, 480, 9);
    figureImages[i].kind = ElementKind::Image;
    figureImages[i].visible = false;
  }

  // Keys 0 to 7 share the grey box of width 495; ScaleKeyDisplay takes leftKeys(0) as the
  // reference size for all of them. leftKeys(8) is set apart as a white box 975 wide.
  for (int i = 0; i < 8; ++i) {
    leftKeys[i] = KeyBox(495, Color::Rgb(0xE0E0E0));
  }
  leftKeys[1].backColor = Color::Rgb(0xF2F2F2);
  leftKeys[8] = KeyBox(975, colors::kWhite);
  for (int i = 0; i < 13; ++i) {
    rightKeys[i] = KeyBox(495, Color::Rgb(0xE0E0E0));
  }
  // The last right key is the only one given a caption here, with a narrower font at 14.25.
  rightKeys[12].caption = u"En";
  rightKeys[12].fontName = u"Arial Narrow";
  rightKeys[12].fontSize = 14.25;
  // Shift labels are 855 wide on a pale yellow background and, unlike the other key boxes, not
  // bold.
  for (Element& shift : shiftLabels) {
    shift = KeyBox(855, Color::Rgb(0xFFFFC0));
    shift.bold = false;
    shift.fontName = u"Arial";
  }
  for (int i = 0; i < 2; ++i) {
    leftFingerLabels[i] = FingerName();
    rightFingerLabels[i] = FingerName();
    littleFingerLabels[i] = FingerName();
  }

  // These three text lines are the ones ScaleTextLines doubles or halves when the window size is
  // switched.
  messageLine = Label(80, 3360, 3135, 255, 9.75);
  messageLine.caption = u"エラーは2秒のペナルティ";
  messageLine.transparent = true;
  statusLine = Label(120, 120, 6855, 255, 11.25);
  statusLine.caption = u"Enterで開始　Escで中止　Ctrl+Wで終了　全角入力モードだと動かない";
  statusLine.transparent = true;
  displayLine = Label(0, 360, 6975, 580, 24);
  displayLine.caption = u"Pelko";
  displayLine.border = true;
  displayLine.alignment = Alignment::Center;
  displayLine.backColor = colors::kWhite;
  displayLine.foreColor = colors::kBlack;
  // The bar's top layer: PaintSegment paints finished segments on the background underneath it and
  // moves this shape's left edge past each one.
  progressBar = Label(0, 960, 6975, 135, 9);
  progressBar.kind = ElementKind::Shape;
  progressBar.backColor = colors::kWhite;
  progressBar.foreColor = colors::kSilver;  // the border

  // Every children entry and every menuBar slot points at a member of this object, so a copy would
  // still point into the original; the deleted copy operations prevent such copies.
  mainMenu = Item(MenuId::mainMenu, u"制御(&C)");
  inputMethodItem = Item(MenuId::inputMethodItem, u"");
  spellingMenu = Item(MenuId::spellingMenu, u"ローマ字入力方法の変更(&R)");
  const std::array<std::u16string, 5> henko = {u"sha to sya", u"ji to zi", u"cha to tya",
                                               u"fu to hu", u"la to xa"};
  // The five spelling items take consecutive ids from spellingItem0; the separator and the
  // checkable any-spelling item follow them in the same submenu.
  for (int i = 0; i < 5; ++i) {
    spellingItems[i] = Item(Offset(MenuId::spellingItem0, i), henko[i]);
    spellingMenu.children.push_back(&spellingItems[i]);
  }
  // A caption of "-" marks an item as a separator, here and for every other separator below.
  spellingSeparator = Item(MenuId::spellingSeparator, u"-");
  smAnySpelling = Item(MenuId::smAnySpelling, u"どの書き方でも受け付ける(&G)");
  smAnySpelling.checkable = true;
  spellingMenu.children.push_back(&spellingSeparator);
  spellingMenu.children.push_back(&smAnySpelling);
  mainSeparator1 = Item(MenuId::mainSeparator1, u"-");
  startItem = Item(MenuId::startItem, u"開始(&S)  Enter");
  stopItem = Item(MenuId::stopItem, u"中止(&Q)  Esc");
  mainSeparator2 = Item(MenuId::mainSeparator2, u"-");
  quitItem = Item(MenuId::quitItem, u"終了(&X)");
  quitItem.ctrlWShortcut = true;
  mainMenu.children = {&inputMethodItem, &spellingMenu,   &mainSeparator1, &startItem,
                       &stopItem,        &mainSeparator2, &quitItem};

  modeMenu = Item(MenuId::modeMenu, u"練習材料の種類(&M)");
  // Mode items start without captions. Item 5 is checked, matching modeButtons(5), which starts
  // selected.
  for (int i = 0; i < 6; ++i) {
    modeItems[i] = Item(Offset(MenuId::modeItem0, i), u"");
    modeMenu.children.push_back(&modeItems[i]);
  }
  modeItems[5].checked = true;

  displayMenu = Item(MenuId::displayMenu, u"表示・氏名登録(&V)");
  enlargeWindowItem = Item(MenuId::enlargeWindowItem, u"窓を拡大(&W)");
  enlargeKeysItem = Item(MenuId::enlargeKeysItem, u"キー表示を拡大(&K)");
  displaySeparator1 = Item(MenuId::displaySeparator1, u"-");
  fingerOnlyItem = Item(MenuId::fingerOnlyItem, u"指位置のみの表示に切替(&F)");
  displaySeparator2 = Item(MenuId::displaySeparator2, u"-");
  nameItem = Item(MenuId::nameItem, u"氏名登録(&N)");
  displayMenu.children = {&enlargeWindowItem, &enlargeKeysItem,   &displaySeparator1,
                          &fingerOnlyItem,    &displaySeparator2, &nameItem};

  helpMenu = Item(MenuId::helpMenu, u"ヘルプ・情報(&H)");
  howToUseItem = Item(MenuId::howToUseItem, u"Pelkoの使い方(&H)");
  scoringHelpItem = Item(MenuId::scoringHelpItem, u"スコアの出しかた(&S)");
  productItem = Item(MenuId::productItem, u"製品情報(&P)");
  helpSeparator1 = Item(MenuId::helpSeparator1, u"-");
  secretItem = Item(MenuId::secretItem, u"ポリムとうさぎの秘密(&A)");
  faqItem = Item(MenuId::faqItem, u"iFAQ(&F)");
  helpSeparator2 = Item(MenuId::helpSeparator2, u"-");
  recordsItem = Item(MenuId::recordsItem, u"過去の記録(&R)");
  progressItem = Item(MenuId::progressItem, u"成績の推移(&G)");
  helpMenu.children = {&howToUseItem, &scoringHelpItem, &productItem, &helpSeparator1, &secretItem,
                       &faqItem,      &helpSeparator2,  &recordsItem, &progressItem};

  // The top-level menus in the order they appear on the menu bar.
  menuBar = {&mainMenu, &modeMenu, &displayMenu, &helpMenu};
}

// Edges count as covered. For example, an old rect (4,100)-(200,220) under a new rect
// (4,100)-(500,220) is dropped, while an old rect that sticks out on any side stays. A repeat of
// the same rect replaces the earlier one. Appending keeps the list oldest first.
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
  // The names are static because the returned NamedElement entries hold string_views into them,
  // which must outlive the call.
  static const std::array<std::string, 6> kOpt = {"modeButtons(0)", "modeButtons(1)",
                                                  "modeButtons(2)", "modeButtons(3)",
                                                  "modeButtons(4)", "modeButtons(5)"};
  // Built once, in the same order as the loops below read it: 5 figure images, 9 left keys, 13
  // right keys, then 2 entries for each of the four label pairs, 35 names in all.
  static const auto kIndexed = [] {
    std::vector<std::string> names;
    for (int i = 0; i < 5; ++i)
      names.push_back("figureImages(" + std::to_string(i) + ")");
    for (int i = 0; i < 9; ++i)
      names.push_back("leftKeys(" + std::to_string(i) + ")");
    for (int i = 0; i < 13; ++i)
      names.push_back("rightKeys(" + std::to_string(i) + ")");
    for (const char* base :
         {"shiftLabels", "leftFingerLabels", "rightFingerLabels", "littleFingerLabels"}) {
      for (int i = 0; i < 2; ++i)
        names.push_back(std::string(base) + "(" + std::to_string(i) + ")");
    }
    return names;
  }();
  // Entries point into `m`, so the list is valid only while that model lives.
  std::vector<NamedElement> list = {{"rabbitPicture", &m.rabbitPicture},
                                    {"girlPicture", &m.girlPicture},
                                    {"nameBox", &m.nameBox},
                                    {"modePanel", &m.modePanel}};
  for (int i = 0; i < 6; ++i)
    list.push_back({kOpt[i], &m.modeButtons[i]});
  // `n` walks kIndexed in step with these loops, so the loops must visit the arrays in the order
  // in which the names were built.
  std::size_t n = 0;
  for (Element& e : m.figureImages)
    list.push_back({kIndexed[n++], &e});
  for (Element& e : m.leftKeys)
    list.push_back({kIndexed[n++], &e});
  for (Element& e : m.rightKeys)
    list.push_back({kIndexed[n++], &e});
  for (auto* group :
       {&m.shiftLabels, &m.leftFingerLabels, &m.rightFingerLabels, &m.littleFingerLabels}) {
    for (Element& e : *group)
      list.push_back({kIndexed[n++], &e});
  }
  // The four text lines come last, so they lie beneath every other element in the stacking order.
  list.push_back({"messageLine", &m.messageLine});
  list.push_back({"statusLine", &m.statusLine});
  list.push_back({"displayLine", &m.displayLine});
  list.push_back({"progressBar", &m.progressBar});
  return list;
}

// An index outside 0 to 5, such as -1 or 6, leaves every button deselected.
void SelectModeButton(MainWindowModel& w, int index) {
  for (int i = 0; i < static_cast<int>(w.modeButtons.size()); ++i) {
    w.modeButtons[i].selected = (i == index);
  }
}

}  // namespace pelko
