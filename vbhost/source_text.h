// The text of a program as Visual Basic reads it: names and keywords compare without regard to
// case, and blanks around a word do not count.
#pragma once
#include <string>
#include <string_view>

namespace vbhost {

bool SameName(std::string_view first, std::string_view second);
// In the letters of the ANSI set.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
std::string_view Trim(std::string_view text);
// The text in double quotes as Visual Basic writes it in code and in form files, a quote in it
// doubled.
std::string QuotedText(std::string_view text);

}  // namespace vbhost
