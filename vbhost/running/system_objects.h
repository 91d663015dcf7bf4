// The objects every program has besides its forms: Screen (Width and Height in twips, and the
// MousePointer a program sets while it is busy) and Clipboard (SetText, GetText, Clear, over the
// text that cut and paste share); Printer and App, which the program's surroundings keep.
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost {

bool IsSystemObject(std::string_view name);

// Screen.MousePointer is kept for the program to read back; 0 to 12, else error 380.
class ScreenObject {
public:
    basic::Scalar Get(std::string_view name) const;
    void Set(std::string_view name, const basic::Scalar& value);

private:
    int16_t mousePointer_ = 0;
};

basic::Scalar SystemObjectProperty(std::string_view object, std::string_view name);
void CallSystemObjectMethod(std::string_view object, std::string_view name, std::span<const basic::Scalar> arguments);

}  // namespace vbhost
