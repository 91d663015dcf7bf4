// USER's rectangle functions over RECTs in the program's memory: four 16-bit coordinates, the
// right and bottom edges outside the rectangle.
#pragma once
#include "win16/types.h"

namespace win16 {

void SetRect(SEGPTR rect, INT16 left, INT16 top, INT16 right, INT16 bottom);
void SetRectEmpty(SEGPTR rect);
void CopyRect(SEGPTR destination, SEGPTR source);
BOOL IsRectEmpty(SEGPTR rect);
BOOL EqualRect(SEGPTR first, SEGPTR second);
// The point comes by value, x in the low word.
BOOL PtInRect(SEGPTR rect, DWORD point);
void OffsetRect(SEGPTR rect, INT16 dx, INT16 dy);
void InflateRect(SEGPTR rect, INT16 dx, INT16 dy);
// Both give the empty rectangle (0, 0, 0, 0) and 0 when the result is empty.
BOOL IntersectRect(SEGPTR destination, SEGPTR first, SEGPTR second);
BOOL UnionRect(SEGPTR destination, SEGPTR first, SEGPTR second);

}  // namespace win16
