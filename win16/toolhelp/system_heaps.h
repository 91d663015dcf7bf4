// TOOLHELP's accounts of the system: what is free of USER's and GDI's heaps, of the memory
// manager's pages, and how long Windows has run.
#pragma once
#include "win16/types.h"

namespace win16 {

// Each fills its record and returns 1, or returns 0 for a wrong dwSize.
BOOL SystemHeapInfo(SEGPTR sysHeapInfo);
BOOL MemManInfo(SEGPTR memManInfo);
BOOL TimerCount(SEGPTR timerInfo);

}  // namespace win16
