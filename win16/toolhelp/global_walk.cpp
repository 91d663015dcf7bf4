#include "win16/toolhelp/global_walk.h"

#include "win16/kernel/global_heap.h"
#include "win16/kernel/system_info.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/toolhelp/toolhelp_records.h"

namespace win16 {

namespace {

// Linear addresses: each descriptor's memory in a 64 KB slot of its own, above 2 GB as in
// Windows' enhanced mode.
constexpr DWORD kLinearBase = 0x80000000;
constexpr DWORD kAfterTheLast = 0xFFFFFFFF;

#pragma pack(push, 1)
struct GLOBALINFO {
    DWORD dwSize;
    WORD wcItems;
    WORD wcItemsFree;
    WORD wcItemsLRU;
};
#pragma pack(pop)
static_assert(sizeof(GLOBALINFO) == 10);

// The segments that are no block of the heap: a window onto the machine's own memory.
bool IsHeapBlock(const SelectorTable::SegmentFacts& segment) { return segment.owner != "__0000H"; }

std::optional<SelectorTable::SegmentFacts> NextBlock(SelectorTable& selectors, WORD after) {
    std::optional<SelectorTable::SegmentFacts> segment = selectors.NextSegment(after);
    while (segment && !IsHeapBlock(*segment)) segment = selectors.NextSegment(segment->selector);
    return segment;
}

// What KERNEL knows of a block: whose it is and what for.
void Describe(Machine& machine, const SelectorTable::SegmentFacts& segment, GLOBALENTRY& entry) {
    const Loader& loader = machine.loader();
    HMODULE program = 0;
    if (const Task* task = machine.tasks().Find(machine.tasks().current())) program = task->module;
    entry.dwAddress = kLinearBase + (static_cast<DWORD>(segment.selector >> 3) << 16);
    entry.dwBlockSize = segment.size;
    entry.hBlock = segment.selector;  // fixed: the handle is the selector
    entry.wcLock = entry.wcPageLock = entry.wFlags = 0;
    entry.wHeapPresent = 0;
    entry.hOwner = program;
    entry.wType = GT_DATA;
    entry.wData = 0;
    for (const ModuleFacts& module : loader.Modules()) {
        if (segment.selector == module.module) {
            entry.hOwner = module.module;
            entry.wType = GT_MODULE;
        } else if (segment.selector == module.instance) {
            entry.hOwner = module.module;
            entry.wType = GT_DGROUP;
            entry.wHeapPresent = 1;
            entry.wData = 1;  // the module's first data segment
        }
    }
    for (const Task& task : machine.tasks().tasks())
        if (segment.selector == task.handle) {
            entry.hOwner = task.module;
            entry.wType = GT_TASK;
        }
    GlobalHeap& heap = machine.globalHeap();
    if (heap.IsBlock(segment.selector)) {
        entry.hBlock = LOWORD(heap.Handle(segment.selector));
        entry.wcLock = heap.LockCount(segment.selector);
    }
    if (segment.owner == "thunks") {
        entry.hOwner = loader.ModuleHandle("KERNEL");
        entry.wType = GT_CODE;
        entry.wData = 1;
    }
    if (segment.owner == "program segment prefix") entry.wFlags = GF_PDB_OWNER;
}

BOOL FillBlock(SEGPTR globalEntry, GLOBALENTRY& entry, const SelectorTable::SegmentFacts& segment) {
    Describe(Machine::Current(), segment, entry);
    entry.dwNext = segment.selector;
    FarWriteRecord(globalEntry, entry);
    return 1;
}

BOOL FillFree(SEGPTR globalEntry, GLOBALENTRY& entry) {
    entry.dwAddress = kLinearBase;
    entry.dwBlockSize = GetFreeSpace(0);
    entry.hBlock = entry.wcLock = entry.wcPageLock = entry.wFlags = 0;
    entry.wHeapPresent = 0;
    entry.hOwner = 0;
    entry.wType = GT_FREE;
    entry.wData = 0;
    entry.dwNext = kAfterTheLast;
    FarWriteRecord(globalEntry, entry);
    return 1;
}

// The block after the selector `after` (0: the first), then the free block.
BOOL FillAfter(SEGPTR globalEntry, GLOBALENTRY& entry, DWORD after, WORD flags) {
    if (after == kAfterTheLast || flags == GLOBAL_LRU) return 0;
    if (flags == GLOBAL_FREE) return after == 0 ? FillFree(globalEntry, entry) : 0;
    std::optional<SelectorTable::SegmentFacts> next = NextBlock(Machine::Current().selectors(), LOWORD(after));
    return next ? FillBlock(globalEntry, entry, *next) : FillFree(globalEntry, entry);
}

}  // namespace

BOOL GlobalFirst(SEGPTR globalEntry, WORD flags) {
    std::optional<GLOBALENTRY> entry = SizedRecord<GLOBALENTRY>(globalEntry);
    return entry ? FillAfter(globalEntry, *entry, 0, flags) : 0;
}

BOOL GlobalNext(SEGPTR globalEntry, WORD flags) {
    std::optional<GLOBALENTRY> entry = SizedRecord<GLOBALENTRY>(globalEntry);
    return entry && entry->dwNext != 0 ? FillAfter(globalEntry, *entry, entry->dwNext, flags) : 0;
}

BOOL GlobalEntryHandle(SEGPTR globalEntry, HANDLE block) {
    std::optional<GLOBALENTRY> entry = SizedRecord<GLOBALENTRY>(globalEntry);
    Machine& machine = Machine::Current();
    WORD selector = GlobalHandleToSel(block);
    if (!entry || selector == 0) return 0;
    for (auto segment = NextBlock(machine.selectors(), 0); segment;
         segment = NextBlock(machine.selectors(), segment->selector))
        if (segment->selector == selector) return FillBlock(globalEntry, *entry, *segment);
    return 0;
}

BOOL GlobalInfo(SEGPTR globalInfo) {
    std::optional<GLOBALINFO> info = SizedRecord<GLOBALINFO>(globalInfo);
    if (!info) return 0;
    SelectorTable& selectors = Machine::Current().selectors();
    WORD blocks = 0;
    for (auto segment = NextBlock(selectors, 0); segment; segment = NextBlock(selectors, segment->selector)) ++blocks;
    *info = GLOBALINFO{info->dwSize, static_cast<WORD>(blocks + 1), 1, 0};
    FarWriteRecord(globalInfo, *info);
    return 1;
}

WORD GlobalHandleToSel(HGLOBAL block) {
    Machine& machine = Machine::Current();
    if (DWORD handle = machine.globalHeap().Handle(block)) return HIWORD(handle);
    return machine.selectors().IsValid(block) ? block : 0;
}

}  // namespace win16
