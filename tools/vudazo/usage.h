// What `vudazo --help` prints.
#pragma once
#include <string_view>

namespace cli {

std::string_view UsageText();

}  // namespace cli
