// The Like operator's patterns: ? one character, * any run of characters, # one digit, [abc] and
// [a-z] one of a list or range, [!abc] one not of it; any other character itself (without regard
// to case under Option Compare Text). A [ that is never closed is error 93.
#pragma once
#include <string_view>

#include "vbhost/basic/operators.h"

namespace vbhost::basic {

bool MatchesPattern(std::string_view text, std::string_view pattern, CompareMode mode);

}  // namespace vbhost::basic
