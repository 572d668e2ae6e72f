// Qt key events to the Windows virtual-key codes the core judges.
#pragma once

#include <cstdint>

#include "data/key_codes.h"

class QKeyEvent;

namespace pelko {

// The Windows virtual-key code of a physical key on a JIS keyboard, by its Linux evdev code.
int VirtualKeyFromEvdev(std::uint32_t evdev);

// The fallback where no scan code exists: by Qt key, JIS-shifted symbols back to their key.
int VirtualKeyFromQtKey(int qtKey);

// Judges the scan code when the platform delivers XKB keycodes (evdev + 8), else the Qt key.
int VirtualKeyFor(const QKeyEvent& event, bool scanCodesAreXkb);

}  // namespace pelko
