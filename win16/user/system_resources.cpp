#include "win16/user/system_resources.h"

#include <algorithm>

#include "win16/gdi/gdi_system.h"
#include "win16/machine.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

constexpr DWORD kHeapBytes = 0x10000;
// What Windows 3.1 takes of each heap for itself (its desktop, menus, stock objects, fonts).
constexpr DWORD kUserOwnBytes = 14000;
constexpr DWORD kGdiOwnBytes = 9000;
constexpr DWORD kWindowBytes = 90;
constexpr DWORD kClassBytes = 40;
constexpr DWORD kObjectBytes = 40;
constexpr DWORD kContextBytes = 130;

WORD PercentFree(DWORD used) {
    return static_cast<WORD>(used >= kHeapBytes ? 0 : (kHeapBytes - used) * 100 / kHeapBytes);
}

}  // namespace

FreeResources FreeSystemResources() {
    Machine& machine = Machine::Current();
    User& user = machine.user();
    Gdi& gdi = machine.gdi();
    DWORD userUsed = kUserOwnBytes + static_cast<DWORD>(user.windows().count()) * kWindowBytes +
                     static_cast<DWORD>(user.classes().count()) * kClassBytes;
    DWORD gdiUsed = kGdiOwnBytes + static_cast<DWORD>(gdi.LiveObjects()) * kObjectBytes +
                    static_cast<DWORD>(gdi.contexts().count()) * kContextBytes;
    return {PercentFree(userUsed), PercentFree(gdiUsed)};
}

UINT GetFreeSystemResources(UINT type) {
    FreeResources free = FreeSystemResources();
    switch (type) {
    case GFSR_GDIRESOURCES: return free.gdiPercent;
    case GFSR_USERRESOURCES: return free.userPercent;
    default: return std::min(free.userPercent, free.gdiPercent);
    }
}

}  // namespace win16
