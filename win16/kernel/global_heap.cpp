#include "win16/kernel/global_heap.h"

#include "win16/machine.h"

namespace win16 {

HGLOBAL GlobalHeap::Alloc(UINT flags, DWORD size) {
    (void)flags;  // every block is zero-filled and may move; nothing else differs here
    if (failuresPending_ > 0) {
        --failuresPending_;
        return 0;
    }
    // Windows rounds the request up to 16 bytes; a zero-byte request still gets a block.
    DWORD rounded = size == 0 ? 16 : (size + 15) & ~DWORD{15};
    WORD selector = selectors_.Allocate(rounded, "global block");
    if (selector == 0) return 0;
    HGLOBAL handle = HandleOf(selector);
    blocks_[handle] = Block{selector, 0};
    return handle;
}

SEGPTR GlobalHeap::Lock(HGLOBAL handle) {
    auto found = blocks_.find(handle);
    if (found == blocks_.end()) return 0;
    ++found->second.lockCount;
    return MAKESEGPTR(found->second.selector, 0);
}

BOOL GlobalHeap::Unlock(HGLOBAL handle) {
    auto found = blocks_.find(handle);
    if (found == blocks_.end() || found->second.lockCount == 0) return 0;
    return --found->second.lockCount != 0;
}

HGLOBAL GlobalHeap::Free(HGLOBAL handle) {
    auto found = blocks_.find(handle);
    if (found == blocks_.end()) return handle;
    selectors_.Free(found->second.selector);
    blocks_.erase(found);
    return 0;
}

DWORD GlobalHeap::Size(HGLOBAL handle) const {
    auto found = blocks_.find(handle);
    return found == blocks_.end() ? 0 : selectors_.Size(found->second.selector);
}

DWORD GlobalHeap::AllocatedBytes() const {
    DWORD total = 0;
    for (const auto& [handle, block] : blocks_) total += selectors_.Size(block.selector);
    return total;
}

HGLOBAL GlobalAlloc(UINT flags, DWORD size) { return Machine::Current().globalHeap().Alloc(flags, size); }
SEGPTR GlobalLock(HGLOBAL block) { return Machine::Current().globalHeap().Lock(block); }
BOOL GlobalUnlock(HGLOBAL block) { return Machine::Current().globalHeap().Unlock(block); }
HGLOBAL GlobalFree(HGLOBAL block) { return Machine::Current().globalHeap().Free(block); }
DWORD GlobalSize(HGLOBAL block) { return Machine::Current().globalHeap().Size(block); }

}  // namespace win16
