// Names for the rows of parameterised tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace pelko::testing {

// A table row's test is named after the row, so that a failure names the row at once.
template <typename Case>
std::string RowName(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

}  // namespace pelko::testing
