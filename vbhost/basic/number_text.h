// Numbers as Visual Basic writes and reads them. Str$ and Print show a Single with up to seven
// significant digits and a Double with up to fifteen, in fixed point when that many digits hold
// it and otherwise as 1.234568E+07; no zero before the point (.5); Str$ puts a blank before a
// number that is not negative. Val reads as much of a text as makes a number.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

// The digits without the leading blank: "-1.5", ".5", "1E+20", "12345".
std::string NumberText(const Scalar& number);
// Str$: a blank or the minus sign, then the digits.
std::string StrText(const Scalar& number);
// Floating values with a chosen number of significant digits (7 or 15).
std::string FloatingText(double value, int significantDigits);

// Val: blanks, tabs and line feeds anywhere are skipped; &H and &O prefixes read hex and octal
// (as an Integer when four digits or fewer, unless a & follows); the number ends at the first
// character that cannot continue it. No number at all is 0; one beyond a Double is error 6.
double ParseVal(std::string_view text);

// The number a text is as a whole, as a Variant reads it: blanks around it, a sign, a $ before
// the digits, commas among the whole digits, a point, an exponent; or &H and &O. None when any
// of it is not part of the number.
std::optional<double> NumberOfText(std::string_view text);

}  // namespace vbhost::basic
