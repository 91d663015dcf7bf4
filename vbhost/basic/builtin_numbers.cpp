// Numbers: Abs Atn CCur CDbl CInt CLng CSng Cos Exp Fix Int Log Rnd Sgn Sin Sqr Tan QBColor RGB.
#include <cmath>

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/runtime.h"
#include "vbhost/basic/variant_values.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

double Number(Arguments arguments) { return std::get<double>(arguments[0]); }

Scalar Abs(Runtime&, Arguments arguments) {
    return std::visit(
        [](const auto& value) -> Scalar {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Date>) return Date{std::fabs(value.serial)};
            else if constexpr (!std::is_arithmetic_v<T> && !std::is_same_v<T, Currency>)
                Raise(ErrorNumber::kTypeMismatch);
            else if constexpr (std::is_same_v<T, Currency>) return value.scaled < 0 ? arithmetic::Negate(value) : value;
            else return value < 0 ? arithmetic::Negate(value) : value;
        },
        arguments[0]);
}

// Int rounds down, Fix towards zero; each keeps its argument's type.
template <bool down>
Scalar WholePart(Runtime&, Arguments arguments) {
    return std::visit(
        [](const auto& value) -> Scalar {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Date>) {
                return Date{down ? std::floor(value.serial) : std::trunc(value.serial)};
            } else if constexpr (!std::is_arithmetic_v<T> && !std::is_same_v<T, Currency>) {
                Raise(ErrorNumber::kTypeMismatch);
            } else if constexpr (std::is_same_v<T, Currency>) {
                int64_t whole = value.scaled / 10000 * 10000;
                if (down && value.scaled < whole) whole -= 10000;
                return Currency{whole};
            } else if constexpr (std::is_floating_point_v<T>) {
                return static_cast<T>(down ? std::floor(value) : std::trunc(value));
            } else {
                return value;
            }
        },
        arguments[0]);
}

Scalar Sgn(Runtime&, Arguments arguments) {
    double value = ToDouble(arguments[0]);
    return static_cast<int16_t>(value > 0 ? 1 : (value < 0 ? -1 : 0));
}

Scalar Atn(Runtime&, Arguments arguments) { return std::atan(Number(arguments)); }
Scalar Cos(Runtime&, Arguments arguments) { return std::cos(Number(arguments)); }
Scalar Sin(Runtime&, Arguments arguments) { return std::sin(Number(arguments)); }
Scalar Tan(Runtime&, Arguments arguments) { return std::tan(Number(arguments)); }
Scalar Exp(Runtime&, Arguments arguments) { return arithmetic::CheckedDouble(std::exp(Number(arguments))); }

Scalar Log(Runtime&, Arguments arguments) {
    if (Number(arguments) <= 0) Raise(ErrorNumber::kIllegalFunctionCall);
    return std::log(Number(arguments));
}

Scalar Sqr(Runtime&, Arguments arguments) {
    if (Number(arguments) < 0) Raise(ErrorNumber::kIllegalFunctionCall);
    return std::sqrt(Number(arguments));
}

// CInt and its kin take a text that reads as a number too, as Visual Basic 2.0 and 3.0 do.
template <ValueKind kind>
Scalar Converted(Runtime&, Arguments arguments) {
    return VariantConvertTo(arguments[0], kind);
}

// Rnd, Rnd(positive): the next number; Rnd(0): the last again; Rnd(negative): reseeded.
Scalar Rnd(Runtime& runtime, Arguments arguments) {
    if (arguments.empty()) return runtime.random.Next();
    float argument = std::get<float>(arguments[0]);
    if (argument < 0) return runtime.random.Reseeded(argument);
    if (argument == 0) return runtime.random.Last();
    return runtime.random.Next();
}

// The sixteen colours of the text screen, as RGB values.
Scalar QBColor(Runtime&, Arguments arguments) {
    static constexpr int32_t kColours[] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    int16_t colour = std::get<int16_t>(arguments[0]);
    if (colour < 0 || colour > 15) Raise(ErrorNumber::kIllegalFunctionCall);
    return kColours[colour];
}

// Red in the low byte; a part above 255 counts as 255.
Scalar RGB(Runtime&, Arguments arguments) {
    int32_t colour = 0;
    for (size_t part = 0; part < 3; ++part) {
        int16_t value = std::get<int16_t>(arguments[part]);
        if (value < 0) Raise(ErrorNumber::kIllegalFunctionCall);
        colour |= int32_t{std::min<int16_t>(value, 255)} << (8 * part);
    }
    return colour;
}

constexpr ValueKind I = ValueKind::Integer, L = ValueKind::Long, D = ValueKind::Double;

const Builtin kNumbers[] = {
    {"Abs", D, true, "N", Abs},
    {"Atn", D, false, "D", Atn},
    {"CCur", ValueKind::Currency, false, "V", Converted<ValueKind::Currency>},
    {"CDbl", D, false, "V", Converted<ValueKind::Double>},
    {"CInt", I, false, "V", Converted<ValueKind::Integer>},
    {"CLng", L, false, "V", Converted<ValueKind::Long>},
    {"CSng", ValueKind::Single, false, "V", Converted<ValueKind::Single>},
    {"Cos", D, false, "D", Cos},
    {"Exp", D, false, "D", Exp},
    {"Fix", D, true, "N", WholePart<false>},
    {"Int", D, true, "N", WholePart<true>},
    {"Log", D, false, "D", Log},
    {"Rnd", ValueKind::Single, false, "f", Rnd},
    {"Sgn", I, false, "N", Sgn},
    {"Sin", D, false, "D", Sin},
    {"Sqr", D, false, "D", Sqr},
    {"Tan", D, false, "D", Tan},
    {"QBColor", L, false, "I", QBColor},
    {"RGB", L, false, "III", RGB},
};

}  // namespace

std::span<const Builtin> NumberBuiltins() { return kNumbers; }

}  // namespace vbhost::basic
