// The properties and methods a form has in Visual Basic 3.0, which its own code names without
// "Me.": what the checker knows is the form's even where this host has not built it yet, so that
// such a name is a problem at its line and never a new variable.
#pragma once
#include <string_view>

namespace vbhost::basic {

bool IsVisualBasicFormMember(std::string_view name);

}  // namespace vbhost::basic
