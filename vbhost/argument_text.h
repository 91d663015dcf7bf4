// Values written as text, as a person types them for a call or a Dim: Integer and Long in decimal
// or &H hex, Single, Double and Currency in decimal, strings with \xHH for any byte and \\ for a
// backslash, [a,b,...] for an array's elements, {} or {Field=value,...} for a record.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "vbhost/types.h"
#include "vbhost/value.h"

namespace vbhost {

// Throws std::invalid_argument naming what did not parse.
Value ParseValueText(std::string_view text, const TypeRef& type);
std::string DecodeStringText(std::string_view text);
// The elements of "[a,b,c]" (commas inside brackets or braces do not split).
std::vector<std::string> SplitList(std::string_view text);
bool IsListText(std::string_view text);
bool IsIntegerText(std::string_view text);

}  // namespace vbhost
