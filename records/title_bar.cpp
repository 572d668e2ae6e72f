#include "records/title_bar.h"

#include <array>

#include "data/text.h"
#include "engine/trainer.h"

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
  return kGrades[(score - 15) / 5 + 1];
}

void UpdateTitleBar(Trainer& t) {
  std::u16string caption = t.state.registeredName;
  if (!caption.empty()) {
    caption += u' ';
  }
  if (t.state.sessionBestScore > 0) {
    caption += Grade(t.state.sessionBestScore);
    caption += u' ';
    caption += ToU16(t.state.sessionBestScore);
    caption += u' ';
  }
  caption += t.state.kanaInput ? u"Pelna" : u"Pelmo";
  t.window.window.caption = caption;
}

}  // namespace pelko
