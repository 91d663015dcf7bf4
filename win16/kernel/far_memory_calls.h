// KERNEL's functions over far memory as a program calls them: whether a pointer may be read or
// written, and copying between pointers. Every access is checked against the segments' limits.
#pragma once
#include "win16/types.h"

namespace win16 {

BOOL IsBadReadPtr(SEGPTR pointer, UINT count);
BOOL IsBadWritePtr(SEGPTR pointer, UINT count);
// Also when no zero comes within `most` characters inside the segment.
BOOL IsBadStringPtr(SEGPTR pointer, UINT most);
BOOL IsBadHugeReadPtr(SEGPTR pointer, DWORD count);
BOOL IsBadHugeWritePtr(SEGPTR pointer, DWORD count);
// Copies as memmove does: overlapping bytes arrive as they were.
void hmemcpy(SEGPTR destination, SEGPTR source, LONG count);

}  // namespace win16
