// The run-time library: Visual Basic's own functions and the statements that take arguments as
// procedures do (Kill "X", Randomize 5, Beep). Each takes its arguments as Scalars of the kinds
// its parameter codes name:
//   i Integer, l Long, f Single, d Double, c Currency, t String, n a number of any kind (kept;
//   a Variant's as the number it holds), v any value, s any value as its text (a Variant's text);
// an upper-case code is required, a lower-case one may be left out (from the end). The functions
// Visual Basic 2.0 added without $ (Left, Mid, Format, Date, ...) give a Variant.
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
    bool statement = false;      // may stand as a statement although it gives a value (MsgBox)
    bool nullGivesNull = false;  // a Null first argument gives Null (Left, Trim, Str, ...)
    // The Double serial it gives is a Variant date in Visual Basic 2.0 and 3.0 (Now, DateSerial).
    bool givesDate = false;
};

// By name, as written: "Left$", "Left" (the Variant function), "Timer". The type character must
// be the function's own, or none; a $ function without a Variant form is found without its $ too,
// and so is every one where the Variant forms are not wanted (Visual Basic 1.0 had none).
const Builtin* FindBuiltin(std::string_view name, char suffix, bool variantForms = true);

std::span<const Builtin> StringBuiltins();
std::span<const Builtin> NumberBuiltins();
std::span<const Builtin> DateBuiltins();
std::span<const Builtin> FileBuiltins();
std::span<const Builtin> SystemBuiltins();
std::span<const Builtin> VariantBuiltins();
std::span<const Builtin> PictureBuiltins();

}  // namespace vbhost::basic
