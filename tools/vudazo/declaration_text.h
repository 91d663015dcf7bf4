// Visual Basic text of a parsed declaration.
#pragma once
#include <string>

#include "vbhost/declare.h"

namespace cli {

// "Function NAME(ByVal A As Integer, B As Long) As Integer" or "Sub NAME(...)".
std::string Signature(const vbhost::Declaration& declaration);
// The whole Declare statement, as a program's module holds it.
std::string DeclareStatement(const vbhost::Declaration& declaration);
std::string PassingName(vbhost::Passing passing);

}  // namespace cli
