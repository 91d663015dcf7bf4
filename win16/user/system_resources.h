// The system resources: what is left of USER's and GDI's 64 KB heaps, which hold every window,
// window class, drawing object and device context. Windows itself takes its share first.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr UINT GFSR_SYSTEMRESOURCES = 0;
constexpr UINT GFSR_GDIRESOURCES = 1;
constexpr UINT GFSR_USERRESOURCES = 2;

struct FreeResources {
    WORD userPercent;
    WORD gdiPercent;
};
FreeResources FreeSystemResources();

// The percentage free of the heap `type` names; the lower of the two for GFSR_SYSTEMRESOURCES.
UINT GetFreeSystemResources(UINT type);

}  // namespace win16
