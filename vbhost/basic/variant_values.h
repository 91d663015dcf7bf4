// Visual Basic's Variant: the type it reports, and how what it holds turns into a number, a text
// or a date. A Variant is looser than a typed value: a text that reads as a number is that number
// (error 13 when it does not), a number turns into its text, Empty is 0 or "", a date is its
// serial or its General Date text; Null where a value is needed is error 94.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

// VarType: 0 Empty, 1 Null, 2 Integer, 3 Long, 4 Single, 5 Double, 6 Currency, 7 Date, 8 String.
int16_t VarTypeOf(const Scalar& value);

// The serial of a text that reads as a date, a time, or a date and a time.
std::optional<double> DateOfText(std::string_view text);

int16_t VariantToInteger(const Scalar& value);
int32_t VariantToLong(const Scalar& value);
float VariantToSingle(const Scalar& value);
double VariantToDouble(const Scalar& value);
Currency VariantToCurrency(const Scalar& value);
// CStr: a number as Str$ writes it but without the blank, a date as General Date, "" for Empty.
std::string VariantToText(const Scalar& value);
// CVDate: a number as a serial, or a text that reads as a date.
Date VariantToDate(const Scalar& value);
// The value of that kind (one of the nine a Scalar holds), by the Variant's rules.
Scalar VariantConvertTo(const Scalar& value, ValueKind kind);

// A number a Variant's arithmetic works with: the value itself, a text's number as a Double,
// Empty as the Integer 0; a date stays a date. Error 13 for a text that is no number.
Scalar NumericOfVariant(const Scalar& value);

}  // namespace vbhost::basic
