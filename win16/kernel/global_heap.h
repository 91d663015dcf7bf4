// KERNEL's global heap: every block is a segment of its own, reached by locking its handle.
#pragma once
#include <map>

#include "win16/memory/selector_table.h"
#include "win16/types.h"

namespace win16 {

constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;

class GlobalHeap {
public:
    explicit GlobalHeap(SelectorTable& selectors) : selectors_(selectors) {}

    HGLOBAL Alloc(UINT flags, DWORD size);
    SEGPTR Lock(HGLOBAL block);
    BOOL Unlock(HGLOBAL block);
    HGLOBAL Free(HGLOBAL block);
    DWORD Size(HGLOBAL block) const;
    size_t LiveBlocks() const { return blocks_.size(); }
    DWORD AllocatedBytes() const;

    // The next `count` allocations fail, so that callers' failure paths can be exercised.
    void FailNextAllocations(int count) { failuresPending_ = count; }

private:
    struct Block {
        WORD selector;
        WORD lockCount;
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

}  // namespace win16
