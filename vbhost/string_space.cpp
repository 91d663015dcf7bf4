#include "vbhost/string_space.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "win16/faults.h"

namespace vbhost {

using win16::BYTE;
using win16::DWORD;
using win16::SEGPTR;
using win16::WORD;

namespace {
constexpr DWORD kSegmentSize = 0x10000;
constexpr WORD kFirstSlot = 0x10;
constexpr WORD kSlotsPerSharedSegment = 512;
// A body: length word, characters, the uncounted zero byte; kept at even offsets.
DWORD BodySize(DWORD length) { return (2 + length + 1 + 1) & ~DWORD{1}; }
// Every empty string of a segment shares one body, the first: an array of empty strings costs
// its slots alone, as a program's large String arrays of the time need.
DWORD LiveSize(WORD length) { return length == 0 ? 0 : BodySize(length); }
}  // namespace

WORD StringSpace::Segment::BodiesBegin() const { return static_cast<WORD>(kFirstSlot + 2 * slotCount); }
WORD StringSpace::Segment::EmptyBody() const { return BodiesBegin(); }
DWORD StringSpace::Segment::FirstBody() const { return EmptyBody() + BodySize(0); }
WORD StringSpace::Segment::SlotOffset(WORD index) const { return static_cast<WORD>(kFirstSlot + 2 * index); }
StringSpace::Body& StringSpace::Segment::BodyAt(WORD slot) { return bodies[(slot - kFirstSlot) / 2]; }
const StringSpace::Body& StringSpace::Segment::BodyAt(WORD slot) const { return bodies[(slot - kFirstSlot) / 2]; }
void StringSpace::Segment::Write16(DWORD offset, WORD value) {
    bytes[offset] = static_cast<BYTE>(value);
    bytes[offset + 1] = static_cast<BYTE>(value >> 8);
}
bool StringSpace::Segment::IsLiveSlot(WORD offset) const {
    return offset >= kFirstSlot && offset < BodiesBegin() && (offset - kFirstSlot) % 2 == 0 &&
           BodyAt(offset).offset != 0;
}
bool StringSpace::Segment::Holds(std::string_view characters) const {
    auto* first = reinterpret_cast<const BYTE*>(characters.data());
    return std::greater_equal<>()(first, bytes.data()) && std::less<>()(first, bytes.data() + bytes.size());
}
DWORD StringSpace::Segment::LiveBytes(WORD excludedSlot) const {
    bool excludedIsLive = excludedSlot != 0 && BodyAt(excludedSlot).offset != 0;
    return FirstBody() + liveBodyBytes - (excludedIsLive ? LiveSize(BodyAt(excludedSlot).length) : 0);
}
void StringSpace::Segment::Place(WORD slot, WORD offset, win16::SelectorTable& selectors) {
    Body& body = BodyAt(slot);
    body.offset = offset;
    Write16(slot, offset);
    Write16(offset, body.length);
    bytes[offset + 2u + body.length] = 0;
    if (body.alias != 0) selectors.MoveAlias(body.alias, offset + 2u, body.length + 1u);
}
// Moves every live body down to close the gaps, leaving `excludedSlot`'s body out. The length
// words and zero bytes are written afresh, whatever a library wrote over them.
void StringSpace::Segment::Compact(WORD excludedSlot, win16::SelectorTable& selectors) {
    std::vector<std::pair<WORD, WORD>> live;  // body offset, slot offset
    for (WORD index = 0; index < slotCount; ++index) {
        WORD slot = SlotOffset(index);
        if (slot != excludedSlot && BodyAt(slot).offset != 0 && BodyAt(slot).length != 0)
            live.emplace_back(BodyAt(slot).offset, slot);
    }
    std::sort(live.begin(), live.end());
    DWORD next = FirstBody();
    for (auto [offset, slot] : live) {
        const WORD length = BodyAt(slot).length;
        std::memmove(bytes.data() + next + 2, bytes.data() + offset + 2, length);
        Place(slot, static_cast<WORD>(next), selectors);
        next += BodySize(length);
    }
    top = next;
}
// Gives the slot a new body with the characters; false when they cannot fit.
bool StringSpace::Segment::Store(WORD slot, std::string_view characters, win16::SelectorTable& selectors) {
    if (characters.size() > 0xFFFF) return false;
    Body& body = BodyAt(slot);
    if (characters.empty()) {
        liveBodyBytes -= body.offset != 0 ? LiveSize(body.length) : 0;
        body.length = 0;
        Place(slot, EmptyBody(), selectors);
        return true;
    }
    DWORD size = BodySize(static_cast<DWORD>(characters.size()));
    // A text no longer than the one the body held stays where it is: no new body, no compaction.
    if (body.offset != 0 && body.length != 0 && size <= BodySize(body.length)) {
        std::memmove(bytes.data() + body.offset + 2, characters.data(), characters.size());
        liveBodyBytes -= BodySize(body.length) - size;
        body.length = static_cast<WORD>(characters.size());
        Place(slot, body.offset, selectors);
        return true;
    }
    if (top + size > kSegmentSize) {
        if (LiveBytes(slot) + size > kSegmentSize) return false;
        // Compaction moves the bodies, the characters' own among them.
        if (Holds(characters)) {
            const std::string saved(characters);
            return Store(slot, saved, selectors);
        }
        Compact(slot, selectors);
    }
    liveBodyBytes = liveBodyBytes - (body.offset != 0 ? LiveSize(body.length) : 0) + size;
    // Past every live body, so the characters, wherever they lie, are still there to copy.
    const auto offset = static_cast<WORD>(top);
    if (!characters.empty()) std::memcpy(bytes.data() + offset + 2, characters.data(), characters.size());
    body.length = static_cast<WORD>(characters.size());
    Place(slot, offset, selectors);
    top += size;
    return true;
}

// The body is the last of the segment, and its own (not the shared empty one): the characters go
// after its own.
bool StringSpace::Segment::GrowInPlace(WORD slot, std::string_view characters, win16::SelectorTable& selectors) {
    Body& body = BodyAt(slot);
    const DWORD length = body.length + static_cast<DWORD>(characters.size());
    if (body.length == 0 || length > 0xFFFF || body.offset + BodySize(body.length) != top ||
        body.offset + BodySize(length) > kSegmentSize)
        return false;
    // The characters lie below the end of the body, if in the segment at all: nothing they
    // cover is written.
    std::memmove(bytes.data() + body.offset + 2 + body.length, characters.data(), characters.size());
    liveBodyBytes += BodySize(length) - BodySize(body.length);
    body.length = static_cast<WORD>(length);
    Place(slot, body.offset, selectors);
    top = body.offset + BodySize(length);
    return true;
}

StringSpace::~StringSpace() {
    for (auto& segment : segments_) selectors_.Free(segment->selector);
}

// A string array, even of one element, gets a segment of its own: its slots are all its segment's.
StringSpace::Segment& StringSpace::SegmentFor(bool forArray, WORD slots, DWORD bodyBytes) {
    if (!forArray) {
        for (auto& segment : segments_)
            if (!segment->holdsArray && !segment->freeSlots.empty() &&
                segment->LiveBytes(0) + bodyBytes <= kSegmentSize)
                return *segment;
    }
    auto segment = std::make_unique<Segment>();
    segment->slotCount = forArray ? slots : kSlotsPerSharedSegment;
    segment->holdsArray = forArray;
    segment->selector = selectors_.Allocate(kSegmentSize, forArray ? "string array" : "strings");
    if (segment->selector == 0) throw std::runtime_error("out of selectors for strings");
    segment->bytes = selectors_.Bytes(win16::MAKESEGPTR(segment->selector, 0), kSegmentSize);
    segment->bodies.resize(segment->slotCount);
    segment->top = segment->FirstBody();
    for (WORD index = segment->slotCount; index > 0; --index)
        segment->freeSlots.push_back(segment->SlotOffset(static_cast<WORD>(index - 1)));
    segments_.push_back(std::move(segment));
    return *segments_.back();
}

HostString StringSpace::Create(std::string_view characters) {
    DWORD size = BodySize(static_cast<DWORD>(characters.size()));
    if (characters.size() > 0xFFFF || size + kFirstSlot + 2 * kSlotsPerSharedSegment + BodySize(0) > kSegmentSize)
        return {};
    Segment& segment = SegmentFor(false, 1, size);
    WORD slot = segment.freeSlots.back();
    if (!segment.Store(slot, characters, selectors_)) return {};
    segment.freeSlots.pop_back();
    return vbapi::StringAtSlot(win16::MAKESEGPTR(segment.selector, slot));
}

HostString StringSpace::CreateArray(WORD count) {
    if (count == 0 || kFirstSlot + 2u * count + BodySize(0) > kSegmentSize) return {};
    Segment& segment = SegmentFor(true, count, 0);
    for (WORD index = 0; index < count; ++index) segment.Store(segment.SlotOffset(index), {}, selectors_);
    segment.freeSlots.clear();
    return vbapi::StringAtSlot(win16::MAKESEGPTR(segment.selector, kFirstSlot));
}

bool StringSpace::Set(HostString string, std::string_view characters) {
    const SEGPTR slot = vbapi::SlotAddress(string);
    Segment* segment = Find(win16::SELECTOROF(slot));
    if (segment == nullptr || !segment->IsLiveSlot(win16::OFFSETOF(slot))) return false;
    return segment->Store(win16::OFFSETOF(slot), characters, selectors_);
}

bool StringSpace::Append(HostString string, std::string_view characters) {
    const SEGPTR slot = vbapi::SlotAddress(string);
    Segment* segment = Find(win16::SELECTOROF(slot));
    if (segment == nullptr || !segment->IsLiveSlot(win16::OFFSETOF(slot))) return false;
    if (characters.empty() || segment->GrowInPlace(win16::OFFSETOF(slot), characters, selectors_)) return true;
    const Body& body = segment->BodyAt(win16::OFFSETOF(slot));
    if (body.length + characters.size() > 0xFFFF) return false;
    std::string joined(reinterpret_cast<const char*>(segment->bytes.data() + body.offset + 2), body.length);
    joined += characters;
    return segment->Store(win16::OFFSETOF(slot), joined, selectors_);
}

void StringSpace::Release(HostString string) {
    const SEGPTR slot = vbapi::SlotAddress(string);
    Segment* segment = Find(win16::SELECTOROF(slot));
    if (segment == nullptr || segment->holdsArray || !segment->IsLiveSlot(win16::OFFSETOF(slot))) return;
    Body& body = segment->BodyAt(win16::OFFSETOF(slot));
    segment->liveBodyBytes -= LiveSize(body.length);
    selectors_.Free(body.alias);
    body = Body{};
    segment->Write16(win16::OFFSETOF(slot), 0);
    segment->freeSlots.push_back(win16::OFFSETOF(slot));
}

void StringSpace::ReleaseArray(HostString first, WORD count) {
    (void)count;  // an array owns its whole segment
    auto found = std::find_if(segments_.begin(), segments_.end(), [&](const auto& segment) {
        return segment->selector == win16::SELECTOROF(vbapi::SlotAddress(first));
    });
    if (found == segments_.end() || !(*found)->holdsArray) return;
    selectors_.Free((*found)->selector);  // and the aliases of its strings with it
    segments_.erase(found);
}

bool StringSpace::IsString(HostString string) const {
    const SEGPTR slot = vbapi::SlotAddress(string);
    Segment* segment = Find(win16::SELECTOROF(slot));
    return segment != nullptr && segment->IsLiveSlot(win16::OFFSETOF(slot));
}

std::pair<StringSpace::Segment*, WORD> StringSpace::LiveSlot(HostString string) const {
    const SEGPTR slot = vbapi::SlotAddress(string);
    Segment* segment = Find(win16::SELECTOROF(slot));
    if (segment == nullptr || !segment->IsLiveSlot(win16::OFFSETOF(slot)))
        throw win16::GeneralProtectionFault(slot, 2, "not a string of the host");
    return {segment, win16::OFFSETOF(slot)};
}

WORD StringSpace::Length(HostString string) {
    auto [segment, slot] = LiveSlot(string);
    return segment->BodyAt(slot).length;
}

SEGPTR StringSpace::Characters(HostString string) {
    auto [segment, slot] = LiveSlot(string);
    return win16::MAKESEGPTR(segment->selector, static_cast<WORD>(segment->BodyAt(slot).offset + 2));
}

SEGPTR StringSpace::GuardedCharacters(HostString string) {
    auto [segment, slot] = LiveSlot(string);
    Body& body = segment->BodyAt(slot);
    if (body.alias == 0) body.alias = selectors_.AllocateAlias(segment->selector, body.offset + 2u, body.length + 1u);
    return win16::MAKESEGPTR(body.alias, 0);
}

std::string StringSpace::Read(HostString string) {
    auto [segment, slot] = LiveSlot(string);
    const Body& body = segment->BodyAt(slot);
    return std::string(reinterpret_cast<const char*>(segment->bytes.data() + body.offset + 2), body.length);
}

std::string_view StringSpace::View(HostString string) {
    auto [segment, slot] = LiveSlot(string);
    const Body& body = segment->BodyAt(slot);
    return {reinterpret_cast<const char*>(segment->bytes.data() + body.offset + 2), body.length};
}

StringSpace::Segment* StringSpace::Find(WORD selector) const {
    for (const auto& segment : segments_)
        if (segment->selector == selector) return segment.get();
    return nullptr;
}

}  // namespace vbhost
