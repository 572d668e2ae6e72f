// Text from files that others may have written, made safe for where it goes next: a terminal,
// a spreadsheet.
#include "records/safe_text.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "data/text.h"

namespace pelko {

namespace {

void AppendEscape(std::u16string& out, const char* format, unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, format, value);
  for (const char* c = buffer; *c != '\0'; ++c) {
    out += static_cast<char16_t>(*c);
  }
}

// Matches the invisible characters that change display order or break a line: the left-to-right
// and right-to-left marks, the line and paragraph separators with the embeddings and overrides
// (2028 to 202E), the isolates (2066 to 2069) and the Arabic letter mark.
bool Reorders(char16_t c) {
  return (c >= 0x200E && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069) || c == 0x061C;
}

// The length of the valid UTF-8 sequence at the start, 0 when it is not one: no overlong
// forms, no surrogates, nothing beyond U+10FFFF.
std::size_t ValidSequence(std::string_view bytes) {
  // Bytes are read as unsigned so that comparisons with 0x80 and above hold whatever the
  // signedness of char.
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  // The lead byte alone fixes the length; a lone continuation byte (80 to BF), C0, C1 (which would
  // only begin overlong forms) and F5 to FF give 0.
  const std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  // A sequence cut off by the end of the input counts as invalid, so its lead byte is escaped on
  // its own.
  if (length == 0 || length > bytes.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) {
      return 0;
    }
  }
  // The second byte's limits reject what the length check lets through: E0 below A0 and F0 below
  // 90 are overlong, ED from A0 up encodes a surrogate, and F4 from 90 up lies past U+10FFFF; for
  // example ED A0 80 gives 0.
  if (length >= 3) {
    const unsigned char second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90)) {
      return 0;
    }
  }
  return length;
}

// Only the first character decides, so "-5" is guarded just like "=SUM(A1)".
bool BeginsAFormula(std::string_view cell) {
  return !cell.empty() && std::string_view("=+-@\t\r").find(cell.front()) != std::string_view::npos;
}

}  // namespace

std::u16string VisibleText(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    // For example ESC (0x1B) becomes the four characters \x1B, and DEL becomes \x7F.
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      AppendEscape(out, "\\x%02X", c);
    } else if (Reorders(c)) {
      AppendEscape(out, "\\u{%04X}", c);
    } else {
      out += c;
    }
  }
  return out;
}

// Walks the bytes one valid sequence at a time; an invalid byte is escaped alone and the walk
// resumes at the next byte, so Shift_JIS bytes 82 A0 show as \x82\xA0 without swallowing what
// follows.
std::u16string VisibleBytes(std::string_view bytes) {
  std::u16string out;
  while (!bytes.empty()) {
    const std::size_t length = ValidSequence(bytes);
    if (length == 0) {
      AppendEscape(out, "\\x%02X", static_cast<unsigned char>(bytes.front()));
      bytes.remove_prefix(1);
      continue;
    }
    // Each valid sequence still goes through VisibleText, so a control character encoded as valid
    // UTF-8 is escaped too.
    out += VisibleText(Utf8ToU16(bytes.substr(0, length)));
    bytes.remove_prefix(length);
  }
  return out;
}

std::string SpreadsheetSafe(std::string_view cell) {
  return BeginsAFormula(cell) ? "'" + std::string(cell) : std::string(cell);
}

std::string SpreadsheetSafeReversible(std::string_view cell) {
  // A cell already led by an apostrophe gets one more, so that WithoutSpreadsheetGuard, which
  // drops exactly one, restores it: 'x is written as ''x and read back as 'x.
  return BeginsAFormula(cell) || (!cell.empty() && cell.front() == '\'') ? "'" + std::string(cell)
                                                                         : std::string(cell);
}

// Drops at most one leading apostrophe; a cell without one comes back unchanged.
std::string_view WithoutSpreadsheetGuard(std::string_view cell) {
  if (!cell.empty() && cell.front() == '\'') {
    cell.remove_prefix(1);
  }
  return cell;
}

std::u16string ShellWord(std::string_view bytes) {
  const std::u16string text = Utf8ToU16(bytes);
  // When nothing would be escaped, plain single quotes are enough; each apostrophe inside becomes
  // '\'' (close, escaped quote, reopen), so it's is written as 'it'\''s'.
  if (VisibleBytes(bytes) == text) {
    std::u16string out = u"'";
    for (const char16_t c : text) {
      out += c == u'\'' ? std::u16string(u"'\\''") : std::u16string(1, c);
    }
    return out + u"'";
  }
  std::u16string out = u"$'";
  while (!bytes.empty()) {
    // The max with 1 makes an invalid byte advance by exactly one, so it is escaped alone.
    const std::size_t length = std::max<std::size_t>(ValidSequence(bytes), 1);
    const std::string_view sequence = bytes.substr(0, length);
    const std::u16string shown = VisibleBytes(sequence);
    // A sequence whose shown form differs from its decoding holds something that would be escaped,
    // so every byte of it is written as \xNN, which $'...' turns back into the same bytes.
    if (shown != Utf8ToU16(sequence)) {
      for (const char b : sequence) {
        AppendEscape(out, "\\x%02X", static_cast<unsigned char>(b));
      }
    } else if (shown == u"'" || shown == u"\\") {
      out += u'\\';
      out += shown;
    } else {
      out += shown;
    }
    bytes.remove_prefix(length);
  }
  return out + u"'";
}

}  // namespace pelko
