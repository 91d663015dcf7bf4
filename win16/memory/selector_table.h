// The local descriptor table: every segment that a far pointer can name, with its limit.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "win16/memory/zeroed_bytes.h"
#include "win16/types.h"

namespace win16 {

class SelectorTable {
public:
    // A new zero-filled segment of `size` bytes (1 to 65536); the limit is size - 1.
    WORD Allocate(DWORD size, std::string owner);
    // A second selector for `size` bytes (at least 1) of the segment `target` from `base` on:
    // the same memory under a limit of its own, so that an access past those bytes faults. It is
    // freed with its target, or when the target is resized. 0 when the bytes do not lie within
    // the target or no descriptor is free.
    WORD AllocateAlias(WORD target, DWORD base, DWORD size);
    // Points an alias at other bytes of its target (what it stands for moved or changed size).
    void MoveAlias(WORD alias, DWORD base, DWORD size);
    void Free(WORD selector);
    // Grows or shrinks a segment, keeping its contents (a moveable block being reallocated).
    void Resize(WORD selector, DWORD size);
    bool IsValid(WORD selector) const;
    DWORD Size(WORD selector) const;
    size_t LiveSegments() const;

    // A segment with memory of its own (aliases are left out), for walking the heap.
    struct SegmentFacts {
        WORD selector;
        DWORD size;
        std::string_view owner;  // what it was allocated for
    };
    // The first such segment after `selector` in selector order (0: the first of all).
    std::optional<SegmentFacts> NextSegment(WORD selector) const;

    // Checked access: `length` bytes from `pointer` must lie within the segment's limit.
    std::span<BYTE> Bytes(SEGPTR pointer, DWORD length) {
        // Every access of the machine comes here; a plain segment is answered without a call.
        const WORD selector = SELECTOROF(pointer);
        const WORD offset = OFFSETOF(pointer);
        if ((selector & 7) == 7 && IndexOf(selector) < segments_.size()) {
            Segment& segment = segments_[IndexOf(selector)];
            if (segment.plain && offset + static_cast<size_t>(length) <= segment.bytes.size())
                return {segment.bytes.data() + offset, length};
        }
        return Lookup(pointer, length).subspan(offset, length);
    }
    // From `pointer` to the segment's limit.
    std::span<BYTE> BytesToLimit(SEGPTR pointer);

    // Runs on the segment's whole contents before every access to it, so that a segment that
    // mirrors live state (the BIOS tick count) is current whenever it is read.
    using AccessHook = std::function<void(std::span<BYTE> contents)>;
    void SetAccessHook(WORD selector, AccessHook hook);

private:
    struct Segment {
        ZeroedBytes bytes;  // an alias has none of its own
        std::string owner;
        bool present = false;
        bool plain = false;  // present, no alias and no access hook: its bytes are all there is
        AccessHook beforeAccess;
        WORD aliasTarget = 0;
        DWORD aliasBase = 0;
        DWORD aliasSize = 0;
        std::vector<WORD> aliases;
    };
    size_t NewIndex();
    void FreeAliasesOf(Segment& segment);
    // What the segment's selector reaches, after its access hook has run.
    std::span<BYTE> Contents(Segment& segment);
    std::span<BYTE> Lookup(SEGPTR pointer, DWORD length);
    static size_t IndexOf(WORD selector) { return selector >> 3; }
    static WORD SelectorOf(size_t index) { return static_cast<WORD>((index << 3) | 7); }

    // The first descriptors are the system's own, as in Windows, so that selectors (and the
    // instance handles that are data selectors) are never below 32, the loader's error codes.
    static constexpr size_t kFirstIndex = 32;
    static constexpr size_t kNoIndex = 0;
    std::vector<Segment> segments_ = std::vector<Segment>(kFirstIndex);
    std::vector<size_t> freeIndices_;
};

}  // namespace win16
