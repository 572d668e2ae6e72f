#pragma once

#include <cstdint>
#include <string_view>

namespace pelko {

class Trainer;

// The grade letter of a best test score above 0: a step every 5 points from 15 to 50.
std::u16string_view Grade(std::int32_t score);

// Name, grade and best test score of this session, and the input method's word.
void UpdateTitleBar(Trainer& t);

}  // namespace pelko
