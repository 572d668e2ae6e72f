#include "records/cp932.h"

#include <iconv.h>

#include <cerrno>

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

}  // namespace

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
    // Lead bytes of double-byte characters; every other byte stands alone.
    const bool lead = (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    const std::size_t len = (lead && i + 1 < bytes.size()) ? 2 : 1;
    if (!conv.Valid() || !conv.Convert(bytes.data() + i, len, utf8)) {
      utf8 += "\xEF\xBF\xBD";
    }
    i += len;
  }
  return Utf8ToU16(utf8);
}

}  // namespace pelko
