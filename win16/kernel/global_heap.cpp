#include "win16/kernel/global_heap.h"

#include <algorithm>

#include "win16/kernel/system_info.h"
#include "win16/machine.h"

namespace win16 {

namespace {
constexpr DWORD kLargestBlock = 0x10000;  // a block is one segment
constexpr UINT kKeptFlags = GMEM_DISCARDABLE | GMEM_DDESHARE;

// Windows rounds a request up to 16 bytes; a zero-byte request still gets a block.
DWORD Rounded(DWORD size) { return size == 0 ? 16 : (size + 15) & ~DWORD{15}; }
}  // namespace

HGLOBAL GlobalHeap::Alloc(UINT flags, DWORD size) {
    // Every block is zero-filled and may move; nothing else of the flags changes what it is.
    if (failuresPending_ > 0) {
        --failuresPending_;
        return 0;
    }
    if (Rounded(size) > kLargestBlock) return 0;
    WORD selector = selectors_.Allocate(Rounded(size), "global block");
    if (selector == 0) return 0;
    HGLOBAL handle = HandleOf(selector);
    blocks_[handle] = Block{selector, 0, static_cast<UINT>(flags & kKeptFlags)};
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

HGLOBAL GlobalHeap::ReAlloc(HGLOBAL handle, DWORD size, UINT flags) {
    auto found = blocks_.find(handle);
    if (found == blocks_.end()) return 0;
    if (flags & GMEM_MODIFY) {
        found->second.flags = flags & kKeptFlags;
        return handle;
    }
    if (Rounded(size) > kLargestBlock) return 0;
    selectors_.Resize(found->second.selector, Rounded(size));
    return handle;
}

DWORD GlobalHeap::Handle(WORD handleOrSelector) const {
    auto found = blocks_.find(HandleOf(handleOrSelector));
    return found == blocks_.end() ? 0 : MAKELONG(found->first, found->second.selector);
}

UINT GlobalHeap::Flags(HGLOBAL handle) const {
    auto found = blocks_.find(handle);
    if (found == blocks_.end()) return 0;
    return static_cast<UINT>(found->second.flags | std::min<WORD>(found->second.lockCount, 0xFF));
}

WORD GlobalHeap::LockCount(WORD selector) const {
    auto found = blocks_.find(HandleOf(selector));
    return found == blocks_.end() ? 0 : found->second.lockCount;
}

bool GlobalHeap::IsBlock(WORD selector) const {
    auto found = blocks_.find(HandleOf(selector));
    return found != blocks_.end() && found->second.selector == selector;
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
HGLOBAL GlobalReAlloc(HGLOBAL block, DWORD size, UINT flags) {
    return Machine::Current().globalHeap().ReAlloc(block, size, flags);
}
DWORD GlobalHandle(WORD selector) { return Machine::Current().globalHeap().Handle(selector); }
UINT GlobalFlags(HGLOBAL block) { return Machine::Current().globalHeap().Flags(block); }
DWORD GlobalCompact(DWORD wanted) {
    (void)wanted;  // nothing to discard or move
    return GetFreeSpace(0);
}

}  // namespace win16
