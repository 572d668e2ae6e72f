// The one way every window hands an event to the core.
#pragma once

#include <functional>

#include "engine/core_events.h"

namespace pelko {

// Runs a handler of the core unless the program has ended, then brings every widget in line
// with the model. The main window delivers its own events this way and hands the same to its
// dialogs, so no window can reach the core past the check or leave the widgets stale.
using DeliverEvent = std::function<void(const std::function<void(CoreEvents&)>&)>;

}  // namespace pelko
