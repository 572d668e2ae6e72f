// The fixture files under tests/data, read whole.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace pelko::testing {

// The bytes of tests/data/<name>, exactly as stored; empty when the file is missing, which
// the test's expectations then report.
inline std::string TestData(std::string_view name) {
  std::ifstream in(std::string(PELKO_TEST_DATA_DIR) + "/" + std::string(name), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace pelko::testing
