// The run-time library: Visual Basic's own functions and the statements that take arguments as
// procedures do (Kill "X", Randomize 5, Beep). Each takes its arguments as Scalars of the kinds
// its parameter codes name:
//   i Integer, l Long, f Single, d Double, c Currency, t String, n a number of any kind (kept),
//   v a number or a string;
// an upper-case code is required, a lower-case one may be left out (from the end).
#pragma once
#include <span>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

class Runtime;

using BuiltinFunction = Scalar (*)(Runtime& runtime, std::span<Scalar> arguments);

struct Builtin {
    const char* name;        // as Visual Basic spells it, with $ for texts
    ValueKind result;        // None for a statement
    bool resultOfArgument;   // the result has the first argument's kind (Abs, Int, Fix)
    const char* parameters;  // codes, as above
    BuiltinFunction function;
    bool statement = false;  // may stand as a statement although it gives a value (MsgBox)
};

// By name, as written: "Left$", "left" (a string function without its $), "Timer". The type
// character must be the function's own, or none.
const Builtin* FindBuiltin(std::string_view name, char suffix);

std::span<const Builtin> StringBuiltins();
std::span<const Builtin> NumberBuiltins();
std::span<const Builtin> DateBuiltins();
std::span<const Builtin> FileBuiltins();
std::span<const Builtin> SystemBuiltins();
std::span<const Builtin> PictureBuiltins();

}  // namespace vbhost::basic
