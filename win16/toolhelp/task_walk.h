// TOOLHELP's walk through the running tasks.
#pragma once
#include "win16/types.h"

namespace win16 {

// Each fills the TASKENTRY and returns 1, or returns 0 (no such task, a wrong dwSize).
BOOL TaskFirst(SEGPTR taskEntry);
BOOL TaskNext(SEGPTR taskEntry);
BOOL TaskFindHandle(SEGPTR taskEntry, HANDLE task);

}  // namespace win16
