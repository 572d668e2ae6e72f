#include "engine/run_lifecycle.h"

#include "engine/trainer.h"

namespace pelko {

void PrepareRun(Trainer&) {}

}  // namespace pelko
