#include "vudazo/numeric/numeric.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

// Word by word from the lowest address. A result below `count` always means that the areas
// differ: k when word k is the first to differ and differs in its low byte, k + 1 when it differs
// only in its high byte. A difference in the last word still gives `count`; a count of 0 or less
// compares nothing and gives 0.
INT16 MEMCOMPA(SEGPTR first, SEGPTR second, INT16 count) {
    if (count <= 0) return 0;
    const DWORD length = static_cast<DWORD>(count) * 2;
    const auto firstBytes = win16::FarBytes(first, length);
    const auto secondBytes = win16::FarBytes(second, length);
    const INT16 lastWord = static_cast<INT16>(count - 1);
    for (INT16 word = 0; word < lastWord; ++word) {
        const size_t low = 2 * static_cast<size_t>(word);
        if (firstBytes[low] != secondBytes[low]) return word;
        if (firstBytes[low + 1] != secondBytes[low + 1]) return static_cast<INT16>(word + 1);
    }
    return count;
}

}  // namespace vudazo
