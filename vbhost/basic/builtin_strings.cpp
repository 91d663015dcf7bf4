// Texts: Asc Chr$ Hex$ Oct$ InStr LCase$ UCase$ Left$ Right$ Mid$ Len LTrim$ RTrim$ Trim$ Space$
// String$ Str$ Val Format$ (and those without $, which give a Variant), and the record helpers
// CVI CVL CVS CVD MKI$ MKL$ MKS$ MKD$.
#include <cstring>

#include "vbhost/basic/arithmetic.h"
#include "vbhost/basic/builtins.h"
#include "vbhost/basic/format_picture.h"
#include "vbhost/basic/number_text.h"
#include "vbhost/basic/run_time_error.h"
#include "vbhost/basic/variant_values.h"
#include "vbhost/source_text.h"

namespace vbhost::basic {

namespace {

using Arguments = std::span<Scalar>;

const std::string& Text(Arguments arguments, size_t index) { return std::get<std::string>(arguments[index]); }
int32_t Count(Arguments arguments, size_t index) {
    int32_t count = std::get<int32_t>(arguments[index]);
    if (count < 0) Raise(ErrorNumber::kIllegalFunctionCall);
    return count;
}

Scalar Asc(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    if (text.empty()) Raise(ErrorNumber::kIllegalFunctionCall);
    return static_cast<int16_t>(static_cast<unsigned char>(text[0]));
}

Scalar Chr(Runtime&, Arguments arguments) {
    int16_t code = std::get<int16_t>(arguments[0]);
    if (code < 0 || code > 255) Raise(ErrorNumber::kIllegalFunctionCall);
    return std::string(1, static_cast<char>(code));
}

// Hex$ and Oct$ write an Integer in 16 bits and a Long in 32.
std::string InRadix(const Scalar& number, int bitsPerDigit) {
    uint32_t bits;
    if (KindOf(number) == ValueKind::Integer) {
        bits = static_cast<uint16_t>(std::get<int16_t>(number));
    } else {
        int32_t value = ToLong(number);
        bits = value >= -32768 && value <= 32767 && KindOf(number) != ValueKind::Long
                   ? static_cast<uint16_t>(static_cast<int16_t>(value))
                   : static_cast<uint32_t>(value);
    }
    const char* digits = "0123456789ABCDEF";
    std::string text;
    uint32_t mask = (1u << bitsPerDigit) - 1;
    do {
        text.insert(text.begin(), digits[bits & mask]);
        bits >>= bitsPerDigit;
    } while (bits != 0);
    return text;
}

Scalar Hex(Runtime&, Arguments arguments) { return InRadix(arguments[0], 4); }
Scalar Oct(Runtime&, Arguments arguments) { return InRadix(arguments[0], 3); }

// InStr(start, text, sought, compare): the checker fills in the start and the compare (the
// module's Option Compare) a program leaves out; compare 1 finds letters of either case.
Scalar InStr(Runtime&, Arguments arguments) {
    int32_t start = std::get<int32_t>(arguments[0]);
    if (start < 1) Raise(ErrorNumber::kIllegalFunctionCall);
    bool text = std::get<int16_t>(arguments[3]) != 0;
    std::string within = text ? UpperCase(Text(arguments, 1)) : Text(arguments, 1);
    std::string sought = text ? UpperCase(Text(arguments, 2)) : Text(arguments, 2);
    if (static_cast<size_t>(start) > within.size()) return int16_t{0};
    if (sought.empty()) return static_cast<int16_t>(start);
    size_t found = within.find(sought, static_cast<size_t>(start - 1));
    return static_cast<int16_t>(found == std::string::npos ? 0 : found + 1);
}

// StrComp(first, second, compare): -1, 0 or 1; Null when either is Null.
Scalar StrComp(Runtime&, Arguments arguments) {
    if (KindOf(arguments[0]) == ValueKind::Null || KindOf(arguments[1]) == ValueKind::Null) return Null{};
    CompareMode mode = std::get<int16_t>(arguments[2]) != 0 ? CompareMode::Text : CompareMode::Binary;
    return static_cast<int16_t>(arithmetic::Compare(VariantToText(arguments[0]), VariantToText(arguments[1]), mode));
}

Scalar LCase(Runtime&, Arguments arguments) { return LowerCase(Text(arguments, 0)); }
Scalar UCase(Runtime&, Arguments arguments) { return UpperCase(Text(arguments, 0)); }

Scalar Left(Runtime&, Arguments arguments) {
    return Text(arguments, 0).substr(0, static_cast<size_t>(Count(arguments, 1)));
}

Scalar Right(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    size_t count = std::min(text.size(), static_cast<size_t>(Count(arguments, 1)));
    return text.substr(text.size() - count);
}

Scalar Mid(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    int32_t start = std::get<int32_t>(arguments[1]);
    if (start < 1) Raise(ErrorNumber::kIllegalFunctionCall);
    size_t count = arguments.size() > 2 ? static_cast<size_t>(Count(arguments, 2)) : std::string::npos;
    if (static_cast<size_t>(start) > text.size()) return std::string();
    return text.substr(static_cast<size_t>(start - 1), count);
}

Scalar Len(Runtime&, Arguments arguments) { return static_cast<int32_t>(Text(arguments, 0).size()); }

Scalar LTrim(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

Scalar RTrim(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

Scalar Trim(Runtime& runtime, Arguments arguments) {
    Scalar left = LTrim(runtime, arguments);
    return RTrim(runtime, std::span<Scalar>(&left, 1));
}

Scalar Space(Runtime&, Arguments arguments) {
    int32_t count = Count(arguments, 0);
    if (count > 0xFFFF) Raise(ErrorNumber::kOutOfStringSpace);
    return std::string(static_cast<size_t>(count), ' ');
}

// String$(count, code or text)
Scalar StringOf(Runtime&, Arguments arguments) {
    int32_t count = Count(arguments, 0);
    if (count > 0xFFFF) Raise(ErrorNumber::kOutOfStringSpace);
    char character;
    if (KindOf(arguments[1]) == ValueKind::String) {
        const std::string& text = Text(arguments, 1);
        if (text.empty()) Raise(ErrorNumber::kIllegalFunctionCall);
        character = text[0];
    } else {
        int16_t code = ToInteger(arguments[1]);
        if (code < 0 || code > 255) Raise(ErrorNumber::kIllegalFunctionCall);
        character = static_cast<char>(code);
    }
    return std::string(static_cast<size_t>(count), character);
}

Scalar Str(Runtime&, Arguments arguments) { return StrText(arguments[0]); }
Scalar Val(Runtime&, Arguments arguments) { return ParseVal(Text(arguments, 0)); }

Scalar Format(Runtime&, Arguments arguments) {
    return FormatValue(arguments[0], arguments.size() > 1 ? Text(arguments, 1) : std::string());
}

// The bytes of a number as a text (MKI$ and its kin), and back (CVI ...): error 5 for too few.
template <typename T>
Scalar Unpacked(Runtime&, Arguments arguments) {
    const std::string& text = Text(arguments, 0);
    if (text.size() < sizeof(T)) Raise(ErrorNumber::kIllegalFunctionCall);
    T value;
    std::memcpy(&value, text.data(), sizeof value);
    return value;
}

template <typename T>
Scalar Packed(Runtime&, Arguments arguments) {
    T value = std::get<T>(arguments[0]);
    std::string text(sizeof value, '\0');
    std::memcpy(text.data(), &value, sizeof value);
    return text;
}

constexpr ValueKind I = ValueKind::Integer, L = ValueKind::Long, D = ValueKind::Double, S = ValueKind::String,
                    V = ValueKind::Variant;
constexpr bool kNullGivesNull = true;

const Builtin kStrings[] = {
    {"Chr", V, false, "I", Chr},
    {"Hex", V, false, "N", Hex, false, kNullGivesNull},
    {"Oct", V, false, "N", Oct, false, kNullGivesNull},
    {"LCase", V, false, "S", LCase, false, kNullGivesNull},
    {"UCase", V, false, "S", UCase, false, kNullGivesNull},
    {"Left", V, false, "SL", Left, false, kNullGivesNull},
    {"Right", V, false, "SL", Right, false, kNullGivesNull},
    {"Mid", V, false, "SLl", Mid, false, kNullGivesNull},
    {"LTrim", V, false, "S", LTrim, false, kNullGivesNull},
    {"RTrim", V, false, "S", RTrim, false, kNullGivesNull},
    {"Trim", V, false, "S", Trim, false, kNullGivesNull},
    {"Trim$", S, false, "T", Trim},
    {"Space", V, false, "L", Space},
    {"String", V, false, "LV", StringOf},
    {"Str", V, false, "N", Str, false, kNullGivesNull},
    {"Format", V, false, "Vt", Format},
    {"Asc", I, false, "T", Asc},
    {"Chr$", S, false, "I", Chr},
    {"Hex$", S, false, "N", Hex},
    {"Oct$", S, false, "N", Oct},
    {"InStr", I, false, "LSSI", InStr},
    {"StrComp", V, false, "VVI", StrComp},
    {"LCase$", S, false, "T", LCase},
    {"UCase$", S, false, "T", UCase},
    {"Left$", S, false, "TL", Left},
    {"Right$", S, false, "TL", Right},
    {"Mid$", S, false, "TLl", Mid},
    {"Len", L, false, "T", Len},
    {"LTrim$", S, false, "T", LTrim},
    {"RTrim$", S, false, "T", RTrim},
    {"Space$", S, false, "L", Space},
    {"String$", S, false, "LV", StringOf},
    {"Str$", S, false, "N", Str},
    {"Val", D, false, "T", Val},
    {"Format$", S, false, "Vt", Format},
    {"CVI", I, false, "T", Unpacked<int16_t>},
    {"CVL", L, false, "T", Unpacked<int32_t>},
    {"CVS", ValueKind::Single, false, "T", Unpacked<float>},
    {"CVD", D, false, "T", Unpacked<double>},
    {"MKI$", S, false, "I", Packed<int16_t>},
    {"MKL$", S, false, "L", Packed<int32_t>},
    {"MKS$", S, false, "F", Packed<float>},
    {"MKD$", S, false, "D", Packed<double>},
};

}  // namespace

std::span<const Builtin> StringBuiltins() { return kStrings; }

}  // namespace vbhost::basic
