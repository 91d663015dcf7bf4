// Calendar arithmetic.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

LONG JULIAN(INT16 month, INT16 day, INT16 year);
INT16 JULIANCVT(LONG dayNumber, SEGPTR month, SEGPTR day, SEGPTR year);
INT16 ZELLERDAY(INT16 month, INT16 day, INT16 year);

LONG DateToDayNumber(INT16 month, INT16 day, INT16 year);
// False for day numbers of 1721423 and below.
bool DayNumberToDate(LONG dayNumber, INT16& month, INT16& day, INT16& year);
bool IsGregorianLeapYear(INT16 year);

}  // namespace vudazo
