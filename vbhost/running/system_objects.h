// The objects every program has besides its forms: Screen (Width and Height in twips) and
// Clipboard (SetText, GetText, Clear, over the text that cut and paste share); Printer and App,
// which the program's surroundings keep.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost {

bool IsSystemObject(std::string_view name);
basic::Scalar SystemObjectProperty(std::string_view object, std::string_view name);
void CallSystemObjectMethod(std::string_view object, std::string_view name, std::span<const basic::Scalar> arguments);

}  // namespace vbhost
