// Converting to and from code page 932 with iconv.
#include "records/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <utility>

#include "data/text.h"

namespace pelko {

namespace {

// One converter per call keeps the functions reentrant; the files they serve are tiny.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (Valid()) {
      iconv_close(cd_);
    }
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts one unit of input; false when the input cannot be converted.
  bool Convert(const char* in, std::size_t inLen, std::string& out) {
    char buffer[16];
    char* inPtr = const_cast<char*>(in);
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &inPtr, &inLen, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLen != 0) {
      return false;
    }
    out.append(buffer, sizeof buffer - outLeft);
    return true;
  }

 private:
  iconv_t cd_;
};

bool IsTrailByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC);
}

bool IsSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Characters the code page stores as a look-alike that would read back as something else
// (the yen sign as a backslash, the overline as a tilde): their full-width forms survive.
constexpr std::pair<char16_t, char16_t> kPreferredForms[] = {
    {u'\u00A5', u'\uFFE5'},  // ¥ -> ￥
    {u'\u203E', u'\uFFE3'},  // ‾ -> ￣
};

}  // namespace

std::optional<std::u16string> Cp932Storable(std::u16string_view text) {
  Converter conv("CP932", "UTF-8");
  if (!conv.Valid()) {
    return std::nullopt;
  }
  std::u16string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(c);
      continue;
    }
    if (IsSurrogate(c)) {
      return std::nullopt;
    }
    const auto preferred = std::find_if(std::begin(kPreferredForms), std::end(kPreferredForms),
                                        [c](const auto& form) { return form.first == c; });
    if (preferred != std::end(kPreferredForms)) {
      out.push_back(preferred->second);
      continue;
    }
    const std::string utf8 = U16ToUtf8(std::u16string_view(&c, 1));
    std::string stored;
    if (!conv.Convert(utf8.data(), utf8.size(), stored)) {
      return std::nullopt;
    }
    // What the file gives back: the character itself, or the code page's own form of it
    // (the wave dash as a full-width tilde, the minus sign as a full-width hyphen-minus).
    out += FromCp932(stored);
  }
  return out;
}

std::string ToCp932(std::u16string_view text) {
  Converter conv("CP932", "UTF-8");
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      continue;
    }
    const std::string utf8 = U16ToUtf8(std::u16string_view(&c, 1));
    if (!conv.Valid() || !conv.Convert(utf8.data(), utf8.size(), out)) {
      out.push_back('?');
    }
  }
  return out;
}

std::u16string FromCp932(std::string_view bytes) {
  Converter conv("UTF-8", "CP932");
  std::string utf8;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      utf8.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // Lead bytes of double-byte characters; every other byte stands alone. A lead byte
    // without a byte that can follow it is a stray one: the byte after it, often an ASCII
    // character, is read on its own rather than swallowed.
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    const std::size_t len = (lead && i + 1 < bytes.size() && IsTrailByte(bytes[i + 1])) ? 2 : 1;
    if (!conv.Valid() || !conv.Convert(bytes.data() + i, len, utf8)) {
      utf8 += "\xEF\xBF\xBD";
    }
    i += len;
  }
  return Utf8ToU16(utf8);
}

}  // namespace pelko
