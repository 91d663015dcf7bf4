// KERNEL's calls that steer the running task: its error mode, the non-local return of Catch and
// Throw, leaving it with FatalExit, and the debugging calls that the retail Windows ignores.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT SEM_FAILCRITICALERRORS = 0x0001;
constexpr UINT SEM_NOGPFAULTERRORBOX = 0x0002;
constexpr UINT SEM_NOOPENFILEERRORBOX = 0x8000;

constexpr WORD kCatchBufferBytes = 18;

// The flags before; 0 when no task runs.
UINT SetErrorMode(UINT mode);
// Keeps the caller's place in the buffer and returns 0.
INT16 Catch(SEGPTR catchBuffer);
// Would return from the Catch that filled the buffer a second time; a program's code cannot be
// resumed there, so the call ends the task's work as a fault.
void Throw(SEGPTR catchBuffer, INT16 result);
// Ends the task: a fault of the call that says the code.
void FatalExit(INT16 code);
void OutputDebugString(SEGPTR text);
void SwapRecording(WORD flag);

}  // namespace win16
