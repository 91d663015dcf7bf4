// KERNEL's global heap: every block is a segment of its own, reached by locking its handle.
#pragma once
#include <map>

#include "win16/memory/selector_table.h"
#include "win16/types.h"

namespace win16 {

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_MODIFY = 0x0080;
constexpr UINT GMEM_DISCARDABLE = 0x0100;
constexpr UINT GMEM_DDESHARE = 0x2000;
// What GlobalFlags tells besides the lock count in its low byte.
constexpr UINT GMEM_DISCARDED = 0x4000;

class GlobalHeap {
public:
    explicit GlobalHeap(SelectorTable& selectors) : selectors_(selectors) {}

    HGLOBAL Alloc(UINT flags, DWORD size);
    SEGPTR Lock(HGLOBAL block);
    BOOL Unlock(HGLOBAL block);
    HGLOBAL Free(HGLOBAL block);
    // The block at its new size, its contents kept (zero-filled beyond them); GMEM_MODIFY
    // changes only its flags. 0 when the handle is no block or the size does not fit.
    HGLOBAL ReAlloc(HGLOBAL block, DWORD size, UINT flags);
    DWORD Size(HGLOBAL block) const;
    // The block's handle and its selector from either of them: MAKELONG(handle, selector), or 0.
    DWORD Handle(WORD handleOrSelector) const;
    // The lock count in the low byte, GMEM_DISCARDABLE and GMEM_DDESHARE as allocated.
    UINT Flags(HGLOBAL block) const;
    WORD LockCount(WORD selector) const;
    bool IsBlock(WORD selector) const;
    size_t LiveBlocks() const { return blocks_.size(); }
    DWORD AllocatedBytes() const;

    // The next `count` allocations fail, so that callers' failure paths can be exercised.
    void FailNextAllocations(int count) { failuresPending_ = count; }

private:
    struct Block {
        WORD selector;
        WORD lockCount;
        UINT flags;
    };
    // A handle differs from its block's selector in the low bits, as in Windows 3.1.
    static HGLOBAL HandleOf(WORD selector) { return static_cast<HGLOBAL>(selector & ~1); }

    SelectorTable& selectors_;
    std::map<HGLOBAL, Block> blocks_;
    int failuresPending_ = 0;
};

// The Windows API over the current machine's heap.
HGLOBAL GlobalAlloc(UINT flags, DWORD size);
SEGPTR GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block);
DWORD GlobalSize(HGLOBAL block);
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD size, UINT flags);
DWORD GlobalHandle(WORD selector);
UINT GlobalFlags(HGLOBAL block);
// The room left for blocks; nothing is discardable here, so nothing is discarded or moved.
DWORD GlobalCompact(DWORD wanted);

}  // namespace win16
