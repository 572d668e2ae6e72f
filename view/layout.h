#pragma once

namespace pelko {

class Trainer;

// The window's measurements taken once at start-up, before any size operation, and the menu
// items the screen cannot take, disabled for the life of the program.
void TakeStartupMeasurements(Trainer& t);

// Places every element from the current element sizes, the keyboard centred on the window.
void LayoutMainWindow(Trainer& t);

// The window's Resize: undoes size changes while the display menu is disabled (from the start
// of a run until the next one is prepared), enforces the minimum size, fits the widths and
// keeps the score figures in the lower right corner.
void ResizeMainWindow(Trainer& t);

// Sets the window's outer size as an operation does; the resize handling runs at once.
void SetWindowSize(Trainer& t, double width, double height);

}  // namespace pelko
