// The number formats of Format, as Visual Basic's Format$ reads them: the named ones (General
// Number, Currency, Fixed, Standard, Percent, Yes/No, True/False, On/Off) and patterns of
// digit places (0 always shown, # where there is a digit), a decimal point, a thousands comma and
// %, with literal characters around them and up to three sections for positive, negative and zero
// values.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vbx::msmasked {

// Nothing for a text that is no number.
std::optional<std::string> FormatNumber(std::string_view text, std::string_view format);

}  // namespace vbx::msmasked
