// The grades and the title bar's text.
#include "records/title_bar.h"

#include <array>

#include "data/text.h"

namespace pelko {

std::u16string_view Grade(std::int32_t score) {
  constexpr std::array<std::u16string_view, 9> kGrades = {u"D",  u"C", u"B",  u"A", u"S",
                                                          u"SS", u"X", u"XX", u"神"};
  if (score < 15) {
    return kGrades[0];
  }
  if (score >= 50) {
    return kGrades[8];
  }
  // Each grade spans five points: 15 to 19 gives index 1 (C), 20 to 24 gives B, and 45 to 49 gives
  // index 7 (XX).
  return kGrades[(score - 15) / 5 + 1];
}

std::u16string TitleBarText(std::u16string_view registeredName, std::int32_t sessionBestScore,
                            bool kanaInput) {
  std::u16string caption(registeredName);
  if (!caption.empty()) {
    caption += u' ';
  }
  // A score of 0 or below leaves out grade and score; 37 with a name gives "Name SS 37 Pelmo".
  if (sessionBestScore > 0) {
    caption += Grade(sessionBestScore);
    caption += u' ';
    caption += ToU16(sessionBestScore);
    caption += u' ';
  }
  caption += kanaInput ? u"Pelna" : u"Pelmo";
  return caption;
}

}  // namespace pelko
