// Format$: a number written by a picture. Numeric pictures use 0 and # for digits, . for the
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

std::string FormatNumber(const Scalar& number, std::string_view picture);

}  // namespace vbhost::basic
