// Format$: a value written by a picture. Numeric pictures use 0 and # for digits, . for the
// point, , for thousands (or, just before the point, for a scale of a thousand), % for a
// percentage, E- E+ e- e+ for an exponent, "text" and \c for literal characters; up to three
// sections, for positive, negative and zero values, split by ;. Date pictures read the number as
// a date serial: d dd ddd dddd ddddd dddddd, w ww, m mm mmm mmmm, q, y yy yyyy, h hh, n nn, s ss,
// ttttt, c, and AM/PM am/pm A/P a/p AMPM for a twelve-hour clock. Dates and times are written as
// Windows' United States settings write them (12/31/92, Thursday, December 31, 1992, 1:05:30 PM).
#pragma once
#include <string>
#include <string_view>

#include "vbhost/basic/scalar.h"

namespace vbhost::basic {

// Format and Format$: a number or a date by its picture or a named format ("Currency", "Long
// Date", "Yes/No", ...); a text by @ & < > ! (a text that reads as a number or a date by the
// other pictures); with no picture a number as Str$ writes it without the blank, a date as
// General Date. Empty and Null give "".
std::string FormatValue(const Scalar& value, std::string_view picture);
// A number by a numeric or date picture.
std::string FormatDouble(double value, std::string_view picture);

}  // namespace vbhost::basic
