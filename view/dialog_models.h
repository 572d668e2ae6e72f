#pragma once

#include <string>

namespace pelko {

inline constexpr int kGirlPicture = 0;
inline constexpr int kRabbitPicture = 1;

// The advice dialog while it is open: rebuilt at every opening.
struct AdviceDialogModel {
  std::u16string caption = u"メッセージ";
  int pictureSlot = kRabbitPicture;
  std::u16string message;  // lblMs; line breaks are CR LF
  int adviceNumber = 0;    // 1..30
};

}  // namespace pelko
