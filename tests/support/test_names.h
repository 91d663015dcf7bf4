// Readable names for the cases of parameterised suites. gtest takes only letters, digits and '_',
// every name of a suite must differ, and ctest lists them, so none may change from run to run.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A text as a name: letters and digits as they stand, a byte above 127 as xHH, every run of other
// characters one '_' ("call --json MAXI" gives "call_json_MAXI"); an empty text is "Empty".
std::string TestName(std::string_view text);
// Words joined by spaces, as a name.
std::string TestName(const std::vector<std::string>& words);
// Two upper-case hex digits.
std::string ByteInHex(uint8_t byte);

// The name generator of suites whose cases carry their own `name`.
struct NameOfCase {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return info.param.name;
    }
};

// The name generator of suites whose cases say `what` they are, in words.
struct NameOfWhat {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return TestName(info.param.what);
    }
};
