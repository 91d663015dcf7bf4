#include "win16/user/rectangles.h"

#include "win16/gdi/device_contexts.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

INT16 Wrapped(int value) { return static_cast<INT16>(value); }

BOOL Result(SEGPTR destination, const RECT& rect) {
    bool empty = RectIsEmpty(rect);
    WriteRect(destination, empty ? RECT{} : rect);
    return empty ? 0 : 1;
}

}  // namespace

void SetRect(SEGPTR rect, INT16 left, INT16 top, INT16 right, INT16 bottom) {
    WriteRect(rect, {left, top, right, bottom});
}
void SetRectEmpty(SEGPTR rect) { WriteRect(rect, {}); }
void CopyRect(SEGPTR destination, SEGPTR source) { WriteRect(destination, ReadRect(source)); }
BOOL IsRectEmpty(SEGPTR rect) { return RectIsEmpty(ReadRect(rect)) ? 1 : 0; }
BOOL EqualRect(SEGPTR first, SEGPTR second) { return ReadRect(first) == ReadRect(second) ? 1 : 0; }

BOOL PtInRect(SEGPTR rect, DWORD point) {
    return RectContains(ReadRect(rect), {static_cast<INT16>(LOWORD(point)), static_cast<INT16>(HIWORD(point))}) ? 1 : 0;
}

void OffsetRect(SEGPTR rect, INT16 dx, INT16 dy) { WriteRect(rect, OffsetRectBy(ReadRect(rect), dx, dy)); }

void InflateRect(SEGPTR rect, INT16 dx, INT16 dy) {
    RECT r = ReadRect(rect);
    WriteRect(rect, {Wrapped(r.left - dx), Wrapped(r.top - dy), Wrapped(r.right + dx), Wrapped(r.bottom + dy)});
}

BOOL IntersectRect(SEGPTR destination, SEGPTR first, SEGPTR second) {
    return Result(destination, IntersectRects(ReadRect(first), ReadRect(second)));
}

BOOL UnionRect(SEGPTR destination, SEGPTR first, SEGPTR second) {
    return Result(destination, UnionRects(ReadRect(first), ReadRect(second)));
}

}  // namespace win16
