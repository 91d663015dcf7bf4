#include "vudazo/forms/variables.h"

#include <utility>

#include "win16/memory/far_memory.h"

namespace vudazo {

// Both variables are checked before the first byte moves, so a bad one leaves both as they were.
// Byte by byte from the lowest address, as overlapping or identical variables expect.
void SwapBytes(SEGPTR first, SEGPTR second, WORD count) {
    const auto firstBytes = win16::FarBytes(first, count);
    const auto secondBytes = win16::FarBytes(second, count);
    for (WORD i = 0; i < count; ++i) std::swap(firstBytes[i], secondBytes[i]);
}

void SWAPI(SEGPTR first, SEGPTR second) { SwapBytes(first, second, 2); }
void SWAPL(SEGPTR first, SEGPTR second) { SwapBytes(first, second, 4); }
void SWAPS(SEGPTR first, SEGPTR second) { SwapBytes(first, second, 4); }
void SWAPD(SEGPTR first, SEGPTR second) { SwapBytes(first, second, 8); }
void SWAPC(SEGPTR first, SEGPTR second) { SwapBytes(first, second, 8); }

// The parts of the address itself; nothing is read there.
INT16 VARSEG(SEGPTR variable) { return static_cast<INT16>(win16::SELECTOROF(variable)); }
INT16 VARPTR(SEGPTR variable) { return static_cast<INT16>(win16::OFFSETOF(variable)); }

// An empty text's first character is its terminating zero.
INT16 ASCII(SEGPTR text) { return win16::FarReadByte(text); }

}  // namespace vudazo
