#pragma once

namespace pelko {

class Trainer;

// The two size switches of the display menu. Element sizes only ever change by a factor of 2
// or 0.5, so any number of toggles comes back exactly to where it started.
void ClickSmHyoji(Trainer& t);
void ClickSmKeyDispSize(Trainer& t);

// Brings the window size, the three text lines and the menu caption in line with
// windowEnlarged.
void ApplyWindowSize(Trainer& t);
// Brings the window size, the guide's labels and the menu caption in line with
// keyDisplayEnlarged.
void ApplyKeyDisplaySize(Trainer& t);

void ScaleTextLines(Trainer& t);
void ScaleKeyDisplay(Trainer& t, double factor);

}  // namespace pelko
