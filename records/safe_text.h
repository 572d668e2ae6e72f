// Text from files that others may have written, made safe for where it goes next: a terminal,
// a spreadsheet.
#pragma once

#include <string>
#include <string_view>

namespace pelko {

// The text with every character a terminal would act on shown as an escape instead: C0 and C1
// controls and DEL as \xNN (ESC as \x1B), and the invisible characters that reorder or break
// a line (bidirectional overrides and isolates, line and paragraph separators) as \u{NNNN}.
// Everything else, kanji and kana included, is kept.
std::u16string VisibleText(std::u16string_view text);

// Bytes that should be UTF-8, such as a folder's name: each byte that is not part of valid UTF-8
// (a Shift_JIS name) is shown as \xNN, and the rest as VisibleText shows it.
std::u16string VisibleBytes(std::string_view bytes);

// A spreadsheet runs a cell that begins with =, +, -, @, a tab or a carriage return as a
// formula; such a cell gets a leading apostrophe, as spreadsheet makers recommend.
std::string SpreadsheetSafe(std::string_view cell);

// The same for a cell the program reads back: a cell that already begins with an apostrophe gets
// one more, so that dropping one leading apostrophe on reading gives back exactly the text.
std::string SpreadsheetSafeReversible(std::string_view cell);
std::string_view WithoutSpreadsheetGuard(std::string_view cell);

// Bytes such as a folder's name as one word a shell reads back exactly: in single quotes, or,
// when they hold a control character, a reordering character or bytes that are not UTF-8, in
// $'...' with those bytes as \xNN, so that pasting the command into a terminal runs nothing
// else and names the same folder.
std::u16string ShellWord(std::string_view bytes);

}  // namespace pelko
