#pragma once

#include <string>
#include <string_view>

namespace pelko {

// Shift_JIS as Windows writes it (code page 932). A character the code page lacks becomes
// "?", as Windows' own conversion does.
std::string ToCp932(std::u16string_view text);
// Bytes that are not valid code page 932 become U+FFFD; the conversion never fails.
std::u16string FromCp932(std::string_view bytes);

}  // namespace pelko
