// The objects every program has besides its forms: Screen (Width and Height in twips, and the
// MousePointer that the forms keep and show), Clipboard (SetText, GetText, Clear, over the text
// that cut and paste share); Printer and App, which the program's surroundings keep.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"
#include "vbhost/basic/surroundings.h"

namespace vbhost {

bool IsSystemObject(std::string_view name);
bool IsScreenMousePointer(const basic::ObjectName& object, std::string_view name);
// The pointer a value names, 0 (Default) to 12 (No Drop); error 380 for any other.
int16_t ScreenMousePointer(const basic::Scalar& value);
basic::Scalar SystemObjectProperty(std::string_view object, std::string_view name);
void CallSystemObjectMethod(std::string_view object, std::string_view name, std::span<const basic::Scalar> arguments);

}  // namespace vbhost
