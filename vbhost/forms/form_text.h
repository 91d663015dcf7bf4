// A form description written as Visual Basic 3.0's Save As Text wrote it:
//
//   VERSION 2.00
//   Begin Form Form1
//      BorderStyle     =   3  'Fixed Double
//      Caption         =   "Form1"
//      ...
//   End
//
// Properties in alphabetical order, names padded to 16 characters, a True or False or a named
// value followed by its name. A form's Client and Scale sizes and a picture box's Scale sizes,
// which Visual Basic works out from the window, are added as it added them on a VGA screen.
#pragma once
#include <string>

#include "vbhost/forms/form_file.h"

namespace vbhost {

// The form and its code, lines ending CR LF.
std::string FormText(const FormFile& form);

// The properties of a parsed text form that Visual Basic works out rather than keeps.
bool IsWorkedOutProperty(const ControlBlock& block, std::string_view property, bool isForm);

}  // namespace vbhost
