// The host's strings. A HostString is a far pointer to a 2-byte slot; the slot holds the offset,
// in the same segment, of the body: a length word, the characters, and one zero byte that is not
// counted (so a ByVal String, passed as the address of the characters, ends where it should).
// Each string segment holds a block of slots and the bodies they point to, the empty strings all
// one; the slots of a String array lie side by side in one segment.
//
// A library may write into a string's segment through the far pointers it is handed, so the
// words in the segment are written for the library's sake but never read back: where each body
// lies and how long it is, the string space keeps to itself.
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vbapi/types.h"
#include "win16/memory/selector_table.h"
#include "win16/types.h"

namespace vbhost {

using vbapi::HostString;

class StringSpace {
public:
    explicit StringSpace(win16::SelectorTable& selectors) : selectors_(selectors) {}
    ~StringSpace();
    StringSpace(const StringSpace&) = delete;
    StringSpace& operator=(const StringSpace&) = delete;

    // A new string with the given characters, which may lie in the string space themselves; the
    // null HostString when there is no room.
    HostString Create(std::string_view characters);
    // `count` empty strings in consecutive slots (the elements of a String array).
    HostString CreateArray(win16::WORD count);
    // Replaces the characters (which may be the string's own); false (and the string unchanged)
    // when they do not fit.
    bool Set(HostString string, std::string_view characters);
    // The characters joined to the string's own, in place when its body is the last of its
    // segment and the segment has room; false (and the string unchanged) when they do not fit.
    bool Append(HostString string, std::string_view characters);
    void Release(HostString string);
    void ReleaseArray(HostString first, win16::WORD count);

    win16::WORD Length(HostString string);
    // Far address of the first character; valid until the next string is made or changed.
    win16::SEGPTR Characters(HostString string);
    // The characters and their zero byte through a selector of their own, whose limit ends at
    // that zero: nothing beyond them is reachable through it. It follows the string when it
    // moves or changes and lasts as long as the string; 0 when no selector is free.
    win16::SEGPTR GuardedCharacters(HostString string);
    std::string Read(HostString string);
    // The characters where they lie; valid until the next string is made or changed.
    std::string_view View(HostString string);
    bool IsString(HostString string) const;

private:
    struct Body {
        win16::WORD offset = 0;  // 0: the slot is free
        win16::WORD length = 0;
        win16::WORD alias = 0;  // the selector of GuardedCharacters, once asked for
    };
    // One 64 KB segment: slots from offset 0x10, then the bodies they point to.
    struct Segment {
        win16::WORD selector = 0;
        win16::WORD slotCount = 0;
        bool holdsArray = false;
        std::vector<win16::WORD> freeSlots;
        std::vector<Body> bodies;        // by slot number
        win16::DWORD top = 0;            // where the next body goes
        win16::DWORD liveBodyBytes = 0;  // what compaction would keep
        std::span<win16::BYTE> bytes;

        win16::WORD BodiesBegin() const;
        win16::WORD EmptyBody() const;
        win16::DWORD FirstBody() const;
        win16::WORD SlotOffset(win16::WORD index) const;
        Body& BodyAt(win16::WORD slot);
        const Body& BodyAt(win16::WORD slot) const;
        void Write16(win16::DWORD offset, win16::WORD value);
        bool IsLiveSlot(win16::WORD offset) const;
        bool Holds(std::string_view characters) const;
        win16::DWORD LiveBytes(win16::WORD excludedSlot) const;
        void Compact(win16::WORD excludedSlot, win16::SelectorTable& selectors);
        bool Store(win16::WORD slot, std::string_view characters, win16::SelectorTable& selectors);
        bool GrowInPlace(win16::WORD slot, std::string_view characters, win16::SelectorTable& selectors);
        // Puts the slot's body at `offset` in the segment, as the slot's record says it is.
        void Place(win16::WORD slot, win16::WORD offset, win16::SelectorTable& selectors);
    };
    Segment* Find(win16::WORD selector) const;
    // The segment and slot of a live string; GeneralProtectionFault for anything else.
    std::pair<Segment*, win16::WORD> LiveSlot(HostString string) const;
    Segment& SegmentFor(bool forArray, win16::WORD slots, win16::DWORD bodyBytes);

    win16::SelectorTable& selectors_;
    std::vector<std::unique_ptr<Segment>> segments_;
};

}  // namespace vbhost
