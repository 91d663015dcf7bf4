#include "win16/memory/selector_table.h"

#include <algorithm>

#include "win16/faults.h"

namespace win16 {

namespace {
constexpr DWORD kMaximumSegment = 0x10000;
constexpr size_t kMaximumSelectors = 8192;  // what a descriptor table holds
}  // namespace

size_t SelectorTable::NewIndex() {
    if (!freeIndices_.empty()) {
        size_t index = freeIndices_.back();
        freeIndices_.pop_back();
        return index;
    }
    if (segments_.size() >= kMaximumSelectors) return kNoIndex;
    segments_.emplace_back();
    return segments_.size() - 1;
}

WORD SelectorTable::Allocate(DWORD size, std::string owner) {
    if (size == 0 || size > kMaximumSegment) return 0;
    size_t index = NewIndex();
    if (index == kNoIndex) return 0;
    Segment& segment = segments_[index];
    segment.bytes.Assign(size);
    segment.owner = std::move(owner);
    segment.present = true;
    segment.plain = true;
    return SelectorOf(index);
}

WORD SelectorTable::AllocateAlias(WORD target, DWORD base, DWORD size) {
    if (!IsValid(target) || segments_[IndexOf(target)].aliasTarget != 0) return 0;
    if (size == 0 || base + size > segments_[IndexOf(target)].bytes.size()) return 0;
    size_t index = NewIndex();
    if (index == kNoIndex) return 0;
    // Taken again: a new index may have grown the table.
    Segment& original = segments_[IndexOf(target)];
    Segment& alias = segments_[index];
    alias.owner = original.owner;
    alias.present = true;
    alias.aliasTarget = target;
    alias.aliasBase = base;
    alias.aliasSize = size;
    original.aliases.push_back(SelectorOf(index));
    return SelectorOf(index);
}

void SelectorTable::MoveAlias(WORD alias, DWORD base, DWORD size) {
    if (!IsValid(alias)) return;
    Segment& segment = segments_[IndexOf(alias)];
    if (segment.aliasTarget == 0 || size == 0 || base + size > segments_[IndexOf(segment.aliasTarget)].bytes.size())
        return;
    segment.aliasBase = base;
    segment.aliasSize = size;
}

void SelectorTable::FreeAliasesOf(Segment& segment) {
    std::vector<WORD> aliases = std::move(segment.aliases);
    for (WORD alias : aliases) Free(alias);
}

void SelectorTable::Free(WORD selector) {
    if (!IsValid(selector)) return;
    Segment& segment = segments_[IndexOf(selector)];
    if (segment.aliasTarget != 0) std::erase(segments_[IndexOf(segment.aliasTarget)].aliases, selector);
    FreeAliasesOf(segment);
    segments_[IndexOf(selector)] = Segment{};
    freeIndices_.push_back(IndexOf(selector));
}

void SelectorTable::Resize(WORD selector, DWORD size) {
    if (!IsValid(selector) || size == 0 || size > kMaximumSegment) return;
    Segment& segment = segments_[IndexOf(selector)];
    if (segment.aliasTarget != 0) return;
    FreeAliasesOf(segment);
    segment.bytes.Resize(size);
}

void SelectorTable::SetAccessHook(WORD selector, AccessHook hook) {
    if (!IsValid(selector) || segments_[IndexOf(selector)].aliasTarget != 0) return;
    Segment& segment = segments_[IndexOf(selector)];
    segment.beforeAccess = std::move(hook);
    segment.plain = !segment.beforeAccess;
}

bool SelectorTable::IsValid(WORD selector) const {
    size_t index = IndexOf(selector);
    return (selector & 7) == 7 && index >= kFirstIndex && index < segments_.size() && segments_[index].present;
}

DWORD SelectorTable::Size(WORD selector) const {
    if (!IsValid(selector)) return 0;
    const Segment& segment = segments_[IndexOf(selector)];
    return segment.aliasTarget != 0 ? segment.aliasSize : static_cast<DWORD>(segment.bytes.size());
}

std::optional<SelectorTable::SegmentFacts> SelectorTable::NextSegment(WORD selector) const {
    for (size_t index = selector == 0 ? kFirstIndex : IndexOf(selector) + 1; index < segments_.size(); ++index) {
        const Segment& segment = segments_[index];
        if (segment.present && segment.aliasTarget == 0)
            return SegmentFacts{SelectorOf(index), static_cast<DWORD>(segment.bytes.size()), segment.owner};
    }
    return std::nullopt;
}

size_t SelectorTable::LiveSegments() const { return segments_.size() - kFirstIndex - freeIndices_.size(); }

std::span<BYTE> SelectorTable::Contents(Segment& segment) {
    if (segment.aliasTarget == 0) {
        if (segment.beforeAccess) segment.beforeAccess(segment.bytes);
        return segment.bytes;
    }
    return Contents(segments_[IndexOf(segment.aliasTarget)]).subspan(segment.aliasBase, segment.aliasSize);
}

std::span<BYTE> SelectorTable::Lookup(SEGPTR pointer, DWORD length) {
    WORD selector = SELECTOROF(pointer);
    if (!IsValid(selector)) throw GeneralProtectionFault(pointer, length, "invalid selector");
    Segment& segment = segments_[IndexOf(selector)];
    if (static_cast<DWORD>(OFFSETOF(pointer)) + length > Size(selector))
        throw GeneralProtectionFault(pointer, length, "beyond the limit of segment " + segment.owner);
    return Contents(segment);
}

std::span<BYTE> SelectorTable::BytesToLimit(SEGPTR pointer) { return Lookup(pointer, 1).subspan(OFFSETOF(pointer)); }

}  // namespace win16
