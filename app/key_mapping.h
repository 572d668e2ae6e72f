#pragma once

#include <cstdint>

class QKeyEvent;

namespace pelko {

// Any code the key table does not hold: such keys are judged wrong, never ignored.
inline constexpr int kUnmappedKey = 255;
inline constexpr int kShiftKey = 16;
// What Windows reports while an input method processes a key.
inline constexpr int kImeProcessKey = 229;

// The Windows virtual-key code of a physical key on a JIS keyboard, by its Linux evdev code.
int VirtualKeyFromEvdev(std::uint32_t evdev);

// The fallback where no scan code exists: by Qt key, JIS-shifted symbols back to their key.
int VirtualKeyFromQtKey(int qtKey);

// Judges the scan code when the platform delivers XKB keycodes (evdev + 8), else the Qt key.
int VirtualKeyFor(const QKeyEvent& event, bool scanCodesAreXkb);

}  // namespace pelko
