#include "data/modes.h"

#include <array>

#include "engine/trainer.h"
#include "records/title_bar.h"

namespace pelko {

namespace {

constexpr std::array<std::u16string_view, 6> kKanaModes = {
    u"1文字ずつ - 五十音順", u"1文字ずつ - ランダム", u"1文字ずつ - 人差し指と右小指中心",
    u"単語 - シフトなし",    u"単語 - シフトあり",    u"文（テスト用）"};
constexpr std::array<std::u16string_view, 6> kRomajiModes = {
    u"五十音",     u"数字と記号",
    u"日本語単語", u"日本語単語と英単語",
    u"日本語文",   u"日本語文と英文（テスト用）"};
constexpr std::array<std::u16string_view, 6> kAccessKeys = {u"(&A)", u"(&B)", u"(&C)",
                                                            u"(&D)", u"(&E)", u"(&F)"};

}  // namespace

std::u16string_view ModeCaption(bool kanaInput, int index) {
  return kanaInput ? kKanaModes[index] : kRomajiModes[index];
}

void ApplyInputMethod(Trainer& t) {
  MainWindowModel& w = t.window;
  const bool kana = t.state.kanaInput;
  w.lblDisp.foreColor = colors::kGrey;
  w.smRK.caption = kana ? u"ローマ字入力に変更(&I)" : u"かな入力に変更(&I)";
  w.lblDisp.caption = kana ? u"かなPelvo" : u"ローマ字Pelvo";
  for (int i = 0; i < 6; ++i) {
    w.optMode[i].caption = ModeCaption(kana, i);
  }
  w.smHenko.enabled = !kana;
  for (int i = 0; i < 6; ++i) {
    w.smMode[i].caption = w.optMode[i].caption;
    w.smMode[i].caption += kAccessKeys[i];
  }
  UpdateTitleBar(t);
}

void ClickSmRK(Trainer& t) {
  t.state.kanaInput = !t.state.kanaInput;
  ApplyInputMethod(t);
}

void ClickOptMode(Trainer& t, int index) {
  t.state.modeIndex = static_cast<std::uint8_t>(index);
  t.window.smMode[index].checked = true;
  UncheckOtherModeItems(t);
}

void ClickSmMode(Trainer& t, int index) {
  t.state.modeIndex = static_cast<std::uint8_t>(index);
  // Selecting an option button deselects its siblings and raises its Click, as the window
  // system does for a selection made by the program.
  for (int i = 0; i < 6; ++i) {
    t.window.optMode[i].selected = (i == index);
  }
  ClickOptMode(t, index);
  UncheckOtherModeItems(t);
}

void UncheckOtherModeItems(Trainer& t) {
  for (int i = 0; i < 6; ++i) {
    if (i != t.state.modeIndex) {
      t.window.smMode[i].checked = false;
    }
  }
}

}  // namespace pelko
