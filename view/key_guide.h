// The key guide: the rest state, the lit key of the expected row and the Enter prompt.
#pragma once

#include <string>
#include <string_view>

#include "data/key_table.h"
#include "view/main_window_model.h"

namespace pelko {

// The key guide shows the row of the expected key and the finger that strikes it, never the
// key's place within the row. A label is lit exactly when its background is blue.

// The rest-state boxes appear.
void ShowKeyboard(MainWindowModel& w);
// Every guide label disappears.
void HideKeyboard(MainWindowModel& w);
// Back to the rest state, the message line showing `defaultMessage`.
void RestKeyGuide(MainWindowModel& w, std::u16string_view defaultMessage);
// Lights the key at `place`, captioned with `caption`, and names the finger `fingerName`.
void LightKey(MainWindowModel& w, const KeyPlace& place, std::u16string_view caption,
              std::u16string_view fingerName);
// A wrong key: every lit label turns red.
void MarkLitLabelsRed(MainWindowModel& w);
// The Enter key and the little finger's keys around it; the display line is the caller's.
void ShowEnterPrompt(MainWindowModel& w);

// The name the guide gives a finger; empty for the thumb and for none.
std::u16string_view FingerName(Finger finger);

}  // namespace pelko
