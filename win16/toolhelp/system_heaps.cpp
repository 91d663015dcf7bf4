#include "win16/toolhelp/system_heaps.h"

#include "win16/kernel/system_info.h"
#include "win16/machine.h"
#include "win16/toolhelp/toolhelp_records.h"
#include "win16/user/system_facts.h"
#include "win16/user/system_resources.h"

namespace win16 {

namespace {
constexpr DWORD kPageSize = 4096;
}  // namespace

BOOL SystemHeapInfo(SEGPTR sysHeapInfo) {
    std::optional<SYSHEAPINFO> info = SizedRecord<SYSHEAPINFO>(sysHeapInfo);
    if (!info) return 0;
    const Loader& loader = Machine::Current().loader();
    FreeResources free = FreeSystemResources();
    auto heapOf = [&loader](const char* module) {
        std::optional<ModuleFacts> facts = loader.Facts(loader.ModuleHandle(module));
        return facts ? facts->instance : HANDLE{0};
    };
    *info = SYSHEAPINFO{info->dwSize, free.userPercent, free.gdiPercent, heapOf("USER"), heapOf("GDI")};
    FarWriteRecord(sysHeapInfo, *info);
    return 1;
}

BOOL MemManInfo(SEGPTR memManInfo) {
    std::optional<MEMMANINFO> info = SizedRecord<MEMMANINFO>(memManInfo);
    if (!info) return 0;
    DWORD free = GetFreeSpace(0);
    DWORD totalPages = Machine::Current().configuration().windows.globalMemory / kPageSize;
    DWORD freePages = free / kPageSize;
    *info = MEMMANINFO{info->dwSize,
                       free,
                       freePages,
                       freePages,
                       totalPages,
                       totalPages,
                       freePages,
                       totalPages,
                       freePages,
                       0,
                       static_cast<WORD>(kPageSize)};
    FarWriteRecord(memManInfo, *info);
    return 1;
}

BOOL TimerCount(SEGPTR timerInfo) {
    std::optional<TIMERINFO> info = SizedRecord<TIMERINFO>(timerInfo);
    if (!info) return 0;
    DWORD milliseconds = GetTickCount();
    *info = TIMERINFO{info->dwSize, milliseconds, milliseconds};
    FarWriteRecord(timerInfo, *info);
    return 1;
}

}  // namespace win16
