#pragma once

namespace pelko {

class Trainer;

// Arms a run: the mode controls are locked and the start key is lit.
void PrepareRun(Trainer& t);

}  // namespace pelko
