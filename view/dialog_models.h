// The models of the advice and records dialogs.
#pragma once

#include <array>
#include <string>

#include "view/element_model.h"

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

// The advice dialog as designed: its client size and font, the picture, the message inside its
// balloon and the OK button.
struct AdviceDialogDesign {
  Element form;
  Element girlPicture;  // the girl or the rabbit
  Element balloon;      // the rounded frame around the message
  Element lblMs;        // its font is the largest the message may be fitted down from
  Element cmdOK;
};
const AdviceDialogDesign& AdviceDialogLayout();

// The records dialog while it is open: the twelve best scores and a countdown to closing.
struct RecordsDialogModel {
  std::u16string caption = u"モード別最高記録◇Pelko";
  std::array<std::u16string, 12> modeNames;  // modeLabels: romaji modes 0..5, then kana modes 0..5
  std::array<std::u16string, 12> scores;     // lblS, in the same order
  std::u16string countdown = u"20";          // lblTm
  int countdownTicks = 0;
  bool timerEnabled = false;  // its inactivityTimer, every second
  // The confirmation box is waiting for an answer: the countdown holds still meanwhile.
  bool confirming = false;
  // Requests to the window system, taken when the view is brought in line.
  bool raiseRequest = false;
  bool focusCloseRequest = false;
};

// The records dialog as designed: its client size and font, and the places, fonts and
// captions of its parts. The texts that change while it is open are in the model above.
struct RecordsDialogDesign {
  Element form;                        // the dialog itself: its size and font
  std::array<Element, 2> Frame1;       // romaji input, then kana input
  std::array<Element, 12> modeLabels;  // inside their frame, in the order of the model's modeNames
  std::array<Element, 12> lblS;        // inside their frame, in the order of the model's scores
  Element lblTm;
  Element clearButton;
  Element cmdX;
};
const RecordsDialogDesign& RecordsDialogLayout();

}  // namespace pelko
