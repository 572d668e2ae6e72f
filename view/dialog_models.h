// The models of the two dialogs.
#pragma once

#include <array>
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

// The records dialog while it is open: the twelve best scores and a countdown to closing.
struct RecordsDialogModel {
  std::u16string caption = u"モード別最高記録◇Pelko";
  std::array<std::u16string, 12> modeNames;  // lblRM: romaji modes 0..5, then kana modes 0..5
  std::array<std::u16string, 12> scores;     // lblS, in the same order
  std::u16string countdown = u"20";          // lblTm
  int countdownTicks = 0;
  bool timerEnabled = false;  // its Timer1, every second
  // The confirmation box is waiting for an answer: the countdown holds still meanwhile.
  bool confirming = false;
  // Requests to the window system, taken when the view is brought in line.
  bool raiseRequest = false;
  bool focusCloseRequest = false;
};

}  // namespace pelko
