// The sizes of the two display switches and the scaling of the elements they change.
#pragma once

#include "view/main_window_model.h"

namespace pelko {

// Element sizes only ever change by a factor of 2 or 0.5, so any number of toggles comes back
// exactly to where it started.

// The window's size with the key display enlarged; the screen must be this high to allow it.
inline constexpr double kEnlargedKeysWidth = 10800;
inline constexpr double kEnlargedKeysHeight = 6735;
// The least height with both the window and the key display enlarged.
inline constexpr double kBothEnlargedHeight = 7735;

// Doubles (window enlarged) or halves the three text lines, then lays the window out.
void ScaleTextLines(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged);
// Scales every key guide label by `factor`, then lays the window out.
void ScaleKeyDisplay(MainWindowModel& w, double factor, bool windowEnlarged,
                     bool keyDisplayEnlarged);

}  // namespace pelko
