// The practice modes of the two input methods: their captions and what sets each apart.
#pragma once

#include <string_view>

namespace pelko {

inline constexpr int kModeCount = 6;
// The sentences of both input methods: the only mode whose best counts for the title bar.
inline constexpr int kTestMode = 5;
// Kana mode 2 ends after 50 positions, however long its list is.
inline constexpr int kKanaMode2Positions = 50;

// The caption of practice mode `index` (0..5) in kana or romaji input.
std::u16string_view ModeCaption(bool kanaInput, int index);
// The access key that the mode's menu item adds to its caption.
std::u16string_view ModeAccessKey(int index);

// Kana modes 0..2, where each question is one key table row.
constexpr bool SingleCharacterMode(bool kanaInput, int modeIndex) {
  return kanaInput && modeIndex < 3;
}

// Kana mode 2, which practises the index fingers and the right little finger.
constexpr bool FingerDrillMode(bool kanaInput, int modeIndex) {
  return kanaInput && modeIndex == 2;
}

// Romaji modes 2..5, words and sentences, where a single n may stand for ん.
constexpr bool RomajiWordMode(bool kanaInput, int modeIndex) {
  return !kanaInput && modeIndex >= 2;
}

// Romaji modes 0..2, the short drills, where a single error marks a question as a bad one.
constexpr bool ShortRomajiDrill(bool kanaInput, int modeIndex) {
  return !kanaInput && modeIndex < 3;
}

// The index of an input method in the tables kept for both: 0 romaji, 1 kana.
constexpr int InputMethodIndex(bool kanaInput) {
  return kanaInput ? 1 : 0;
}

}  // namespace pelko
