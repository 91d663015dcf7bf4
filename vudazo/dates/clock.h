// The current date and time from MS-DOS, and the BIOS tick count with six stopwatch slots.
#pragma once
#include "vudazo/frame/types.h"

namespace vudazo {

INT16 DOSDATE(SEGPTR month, SEGPTR day, SEGPTR year);
void DOSTIME(SEGPTR hour, SEGPTR minute, SEGPTR second);
INT16 DAYOFYR();

LONG SYSTICKS();
void TIMERTOGGLE(INT16 slot, INT16 start);
LONG TIMERELAPSED(INT16 slot);

}  // namespace vudazo
