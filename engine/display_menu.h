// The display menu's size and finger-only switches, and the window's own resizing.
#pragma once

namespace pelko {

struct TrainerCore;

// The window's measurements taken once at start-up, before any size operation, and the menu
// items the screen cannot take, disabled for the life of the program.
void TakeStartupMeasurements(TrainerCore& t);

// The window's Resize: undoes size changes while the display menu is disabled (from the start
// of a run until the next one is prepared); otherwise the window fits itself to the new size.
void ResizeMainWindow(TrainerCore& t);
// Sets the window's outer size as an operation does; the resize handling runs at once.
void SetWindowSize(TrainerCore& t, double width, double height);

// The two size switches of the display menu.
void ToggleWindowEnlarged(TrainerCore& t);
void ToggleKeysEnlarged(TrainerCore& t);
// Brings the window size, the three text lines and the menu caption in line with
// windowEnlarged.
void ApplyWindowSize(TrainerCore& t);
// Brings the window size, the guide's labels and the menu caption in line with
// keyDisplayEnlarged.
void ApplyKeyDisplaySize(TrainerCore& t);

// The menu item that hides the question so that only the guide is left to type from.
void ToggleFingerOnly(TrainerCore& t);

}  // namespace pelko
