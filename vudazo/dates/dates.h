// Calendar arithmetic.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

LONG JULIAN(INT16 month, INT16 day, INT16 year);
INT16 JULIANCVT(LONG dayNumber, SEGPTR month, SEGPTR day, SEGPTR year);
INT16 ZELLERDAY(INT16 month, INT16 day, INT16 year);

// For months 1 to 12 and years from 1; the day is a count of days, so day 0 is the last of the
// month before.
LONG DateToDayNumber(INT16 month, INT16 day, INT16 year);
// False for day numbers of 1721423 and below, and above 13689325 (31 December 32767), whose year
// does not fit an Integer.
bool DayNumberToDate(LONG dayNumber, INT16& month, INT16& day, INT16& year);
bool IsGregorianLeapYear(INT16 year);

}  // namespace vudazo
