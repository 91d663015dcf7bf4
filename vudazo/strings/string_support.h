// What the string functions share: a text's characters, the working block of global memory a
// result is built in, and replacing a String variable's contents.
#pragma once
#include <array>
#include <span>

#include "vudazo/frame/types.h"

namespace vudazo {

// The string functions' case folding, a lookup per character: a to z as A to Z, every other
// code (those from 128 up included) as it is.
inline constexpr std::array<BYTE, 256> kAsciiUpperCase = [] {
    std::array<BYTE, 256> folded{};
    for (size_t c = 0; c < folded.size(); ++c) folded[c] = static_cast<BYTE>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return folded;
}();

// The length of a zero-terminated text, taken as unsigned: a text may fill most of a 64 KB
// segment.
WORD TextSize(SEGPTR text);
// The characters of a zero-terminated text, without the zero.
std::span<BYTE> TextBytes(SEGPTR text);

// A moveable global block, allocated and locked for the length of one call, unlocked and freed
// when it goes out of scope. A failed allocation leaves it without an address.
class WorkingBlock {
public:
    explicit WorkingBlock(WORD size);
    ~WorkingBlock();
    WorkingBlock(const WorkingBlock&) = delete;
    WorkingBlock& operator=(const WorkingBlock&) = delete;

    bool allocated() const { return address_ != 0; }
    SEGPTR address() const { return address_; }
    // Taken afresh after any call that may move memory.
    std::span<BYTE> bytes() const;

private:
    win16::HGLOBAL handle_;
    WORD size_;
    SEGPTR address_ = 0;
};

// Replaces the contents of the String variable `variable` designates. The host wants the far
// address of a variable that holds the HostString, so a copy of it is put on the caller's stack.
INT16 SetStringVariable(HostString variable, SEGPTR characters, WORD length);

}  // namespace vudazo
