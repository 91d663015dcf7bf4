// A running program's script reads and assigns properties as the program's code does:
//   :get CONTROL.PROPERTY        Text1.SelText, List1.List(2), Form1.Caption
//   :set CONTROL.PROPERTY VALUE  a text for a text property, else a number
// where CONTROL is a control ("Option1(2)" for an element of a control array) or a form.
#pragma once
#include <span>
#include <string>

#include "vbhost/forms/forms.h"
#include "vbhost/running/program_surroundings.h"

namespace cli {

// What :get prints (nothing for :set). Throws std::invalid_argument for a line that is wrong,
// naming the program's error for a property it refused.
std::string RunPropertyDirective(vbhost::Forms& forms, vbhost::ProgramSurroundings& surroundings,
                                 std::span<const std::string> words, bool json);

}  // namespace cli
