// The main window's layout: every element placed from the window's and the elements' sizes.
#pragma once

#include "view/main_window_model.h"

namespace pelko {

// Places every element from the current element sizes, the keyboard centred on the window.
void LayoutMainWindow(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged);

// Enforces the minimum size, fits the widths to the window, keeps the score figures in the
// lower right corner and lays the window out again.
void FitToWindow(MainWindowModel& w, bool windowEnlarged, bool keyDisplayEnlarged);

}  // namespace pelko
