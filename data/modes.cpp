// Mode captions in both input methods.
#include "data/modes.h"

#include <array>

namespace pelko {

namespace {

// The kana captions, indexed by mode number 0..5, in the order the kana modes are numbered
// elsewhere.
constexpr std::array<std::u16string_view, kModeCount> kKanaModes = {
    u"1文字ずつ - 五十音順", u"1文字ずつ - ランダム", u"1文字ずつ - 人差し指と右小指中心",
    u"単語 - シフトなし",    u"単語 - シフトあり",    u"文（テスト用）"};
constexpr std::array<std::u16string_view, kModeCount> kRomajiModes = {
    u"五十音",     u"数字と記号",
    u"日本語単語", u"日本語単語と英単語",
    u"日本語文",   u"日本語文と英文（テスト用）"};
// One access key per mode index, shared by both input methods since their mode counts match.
constexpr std::array<std::u16string_view, kModeCount> kAccessKeys = {u"(&A)", u"(&B)", u"(&C)",
                                                                     u"(&D)", u"(&E)", u"(&F)"};

}  // namespace

std::u16string_view ModeCaption(bool kanaInput, int index) {
  // The index must lie in 0..5, because operator[] on std::array does not check its bounds.
  return kanaInput ? kKanaModes[index] : kRomajiModes[index];
}

std::u16string_view ModeAccessKey(int index) {
  return kAccessKeys[index];
}

}  // namespace pelko
