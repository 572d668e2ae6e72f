// Code page 932 (Shift_JIS), the settings file's encoding, through iconv.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pelko {

// Shift_JIS as Windows writes it (code page 932). A character the code page lacks becomes
// "?", as Windows' own conversion does.
std::string ToCp932(std::u16string_view text);
// The text as the code page will give it back: each character as itself or as the code page's
// own form of it (〜 as ～, − as －, ¥ as ￥). Nothing when a character has no place in the
// code page at all.
std::optional<std::u16string> Cp932Storable(std::u16string_view text);
// Bytes that are not valid code page 932 become U+FFFD; the conversion never fails.
std::u16string FromCp932(std::string_view bytes);

}  // namespace pelko
