#pragma once

namespace pelko {

class Trainer;

// The key guide shows the row of the expected key and the finger that strikes it, never the
// key's place within the row. A label is lit exactly when its background is blue.

// The rest-state boxes appear and the stop command becomes available.
void ShowKeyboard(Trainer& t);
// Every guide label disappears and the stop command is disabled.
void HideKeyboard(Trainer& t);
// Back to the rest state; also restores the message line and clears `judging` and
// `shiftExpected`.
void ResetKeyGuide(Trainer& t);
// Lights the key of `expectedRow`; never changes `expectedRow`, `judging` or the display line.
void ShowKeyGuide(Trainer& t);
// A finger letter (k, y, n, h) to its name; any other letter keeps the previous name.
void SetFingerName(Trainer& t, char16_t finger);
// The menu item that hides the question so that only the guide is left to type from.
void ClickSmOnlyFin(Trainer& t);

}  // namespace pelko
