// The title bar's text: name, grade and best test score, and the input method's word.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pelko {

// The grade letter of a best test score above 0: a step every 5 points from 15 to 50.
std::u16string_view Grade(std::int32_t score);

// Name, grade and best test score of this session, and the input method's word.
std::u16string TitleBarText(std::u16string_view registeredName, std::int32_t sessionBestScore,
                            bool kanaInput);

}  // namespace pelko
