// USER's formatter: a subset of C's printf over far memory, with arguments laid out as a cdecl
// call pushes them (the first at the lowest address; a far pointer as offset word then selector
// word). Conversions: %d %i %u %x %X %c (one word), %ld %li %lu %lx %lX (two words, low first),
// %s (far pointer), %%; flags '-', '0' and '#', a width and a precision (for %s the most
// characters taken, for numbers the fewest digits).
#pragma once
#include <type_traits>

#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/types.h"

namespace win16 {

// The output, zero-terminated, is at most 1024 bytes; returns the characters written without the
// zero.
INT16 wvsprintf(SEGPTR output, SEGPTR format, SEGPTR arguments);

namespace wsprintf_detail {

template <typename Arg>
SEGPTR LayArgument(SEGPTR at, Arg value) {
    if constexpr (sizeof(Arg) == 2) {
        FarWriteWord(at, static_cast<WORD>(value));
        return FarAdvance(at, 2);
    } else {
        FarWriteDword(at, static_cast<DWORD>(value));
        return FarAdvance(at, 4);
    }
}

}  // namespace wsprintf_detail

// Lays the arguments out on the caller's stack as cdecl words and formats them. Pass WORD or
// INT16 for a one-word argument, DWORD, LONG or SEGPTR for a two-word one (a plain int literal
// is 32 bits here, so it takes two words).
template <typename... Args>
INT16 wsprintf(SEGPTR output, SEGPTR format, Args... args) {
    static_assert(((std::is_integral_v<Args> && (sizeof(Args) == 2 || sizeof(Args) == 4)) && ...),
                  "wsprintf arguments are one word (WORD, INT16) or two (DWORD, LONG, SEGPTR)");
    StackLocal arguments(static_cast<WORD>((0 + ... + sizeof(Args))));
    SEGPTR next = arguments.address();
    ((next = wsprintf_detail::LayArgument(next, args)), ...);
    (void)next;  // unused when there are no arguments
    return wvsprintf(output, format, arguments.address());
}

}  // namespace win16
