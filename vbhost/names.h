// Visual Basic's names and keywords compare without regard to case.
#pragma once
#include <string>
#include <string_view>

namespace vbhost {

bool SameName(std::string_view first, std::string_view second);
std::string UpperCase(std::string_view text);

}  // namespace vbhost
