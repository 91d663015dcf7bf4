#include <algorithm>
#include <span>

#include "vbapi/host_services.h"
#include "vudazo/system/system.h"
#include "win16/dos/dos.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

constexpr WORD kTailLength = 0x80;
constexpr WORD kTailCharacters = 0x81;
// The tail's characters and its carriage return fill the PSP from 81h to FFh.
constexpr BYTE kLongestTail = 0x7F;
constexpr BYTE kSpace = ' ';

struct CommandTail {
    SEGPTR start;  // the first character that is not a leading space
    std::span<const BYTE> characters;
};

// The running program's command tail from its PSP, without its leading spaces.
CommandTail GetCommandTail() {
    win16::CpuRegisters registers;
    registers.set_ah(0x62);
    win16::DOS3Call(registers);
    const BYTE length = std::min(win16::FarReadByte(win16::MAKESEGPTR(registers.bx, kTailLength)), kLongestTail);
    const SEGPTR characters = win16::MAKESEGPTR(registers.bx, kTailCharacters);
    std::span<const BYTE> tail = win16::FarBytes(characters, length);
    const auto leadingSpaces =
        static_cast<WORD>(std::ranges::find_if(tail, [](BYTE c) { return c != kSpace; }) - tail.begin());
    return {win16::FarAdvance(characters, leadingSpaces), tail.subspan(leadingSpaces)};
}

}  // namespace

// Every space between two arguments separates, so that "a  b" has the empty text between the two
// spaces as its second argument, as ARGVAR reads it; spaces at the end begin no argument.
INT16 ARGCNT() {
    const std::span<const BYTE> tail = GetCommandTail().characters;
    const auto lastNonSpace = std::ranges::find_if(tail.rbegin(), tail.rend(), [](BYTE c) { return c != kSpace; });
    if (lastNonSpace == tail.rend()) return 0;
    const auto arguments = tail.first(static_cast<size_t>(tail.rend() - lastNonSpace));
    return static_cast<INT16>(1 + std::ranges::count(arguments, kSpace));
}

// Arguments below 1 and beyond the last are empty.
HostString ARGVAR(INT16 n) {
    const CommandTail tail = GetCommandTail();
    const std::span<const BYTE> characters = tail.characters;
    if (n < 1) return HostCreateString(tail.start, 0);
    auto start = characters.begin();
    for (INT16 passed = 1; passed < n; ++passed) {
        start = std::find(start, characters.end(), kSpace);
        if (start == characters.end()) return HostCreateString(tail.start, 0);
        ++start;
    }
    const auto end = std::find(start, characters.end(), kSpace);
    const auto offset = static_cast<WORD>(start - characters.begin());
    return HostCreateString(win16::FarAdvance(tail.start, offset), static_cast<WORD>(end - start));
}

}  // namespace vudazo
