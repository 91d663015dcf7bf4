// Variants: VarType IsEmpty IsNull IsNumeric IsDate CVar CStr CVDate, and IIf and Choose, which
// give one.
#include <cmath>

#include "vbhost/basic/builtins.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_operators.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

Scalar Truth(bool holds) { return static_cast<int16_t>(holds ? -1 : 0); }

Scalar VarType(Runtime&, Arguments arguments) { return VarTypeOf(arguments[0]); }
Scalar IsEmpty(Runtime&, Arguments arguments) { return Truth(KindOf(arguments[0]) == ValueKind::Empty); }
Scalar IsNull(Runtime&, Arguments arguments) { return Truth(KindOf(arguments[0]) == ValueKind::Null); }

// Empty counts as a number; a text must read as one whole; a date is none.
Scalar IsNumeric(Runtime&, Arguments arguments) {
    const Scalar& value = arguments[0];
    switch (KindOf(value)) {
    case ValueKind::Null:
    case ValueKind::Date: return Truth(false);
    case ValueKind::String: {
        try {
            return Truth(NumberOfText(std::get<std::string>(value)).has_value());
        } catch (const RuntimeError&) {
            return Truth(false);  // beyond a Double
        }
    }
    default: return Truth(true);
    }
}

Scalar IsDate(Runtime&, Arguments arguments) {
    const Scalar& value = arguments[0];
    if (KindOf(value) == ValueKind::Date) return Truth(true);
    if (KindOf(value) != ValueKind::String) return Truth(false);
    return Truth(DateOfText(std::get<std::string>(value)).has_value());
}

Scalar CVar(Runtime&, Arguments arguments) { return arguments[0]; }
Scalar CStr(Runtime&, Arguments arguments) { return VariantToText(arguments[0]); }
Scalar CVDate(Runtime&, Arguments arguments) {
    if (KindOf(arguments[0]) == ValueKind::Null) return Null{};
    return VariantToDate(arguments[0]);
}

// Both values are evaluated, as Visual Basic evaluates them; the condition picks one.
Scalar IIf(Runtime&, Arguments arguments) { return VariantTruth(arguments[0]) ? arguments[1] : arguments[2]; }

// Choose(index, first, ...): the index-th value, Null for an index beyond them.
Scalar Choose(Runtime&, Arguments arguments) {
    double index = std::nearbyint(VariantToDouble(arguments[0]));
    if (index < 1 || index >= static_cast<double>(arguments.size())) return Null{};
    return arguments[static_cast<size_t>(index)];
}

constexpr ValueKind I = ValueKind::Integer, V = ValueKind::Variant;

const Builtin kVariants[] = {
    {"VarType", I, false, "V", VarType},
    {"IsEmpty", I, false, "V", IsEmpty},
    {"IsNull", I, false, "V", IsNull},
    {"IsNumeric", I, false, "V", IsNumeric},
    {"IsDate", I, false, "V", IsDate},
    {"CVar", V, false, "V", CVar},
    {"CStr", ValueKind::String, false, "V", CStr},
    {"CVDate", V, false, "V", CVDate},
    {"IIf", V, false, "VVV", IIf},
    {"Choose", V, false, "VVvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv", Choose},
};

}  // namespace

std::span<const Builtin> VariantBuiltins() { return kVariants; }

}  // namespace vbhost::basic
