#include "win16/kernel/lstr.h"

#include <algorithm>
#include <cstring>

#include "win16/faults.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"

namespace win16 {

namespace {

INT16 Sign(int difference) { return static_cast<INT16>((difference > 0) - (difference < 0)); }

template <typename Fold>
INT16 Compare(SEGPTR first, SEGPTR second, Fold fold) {
    auto a = TerminatedText(first);
    auto b = TerminatedText(second);
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        int difference = fold(a[i]) - fold(b[i]);
        if (difference != 0) return Sign(difference);
    }
    // A text that is the beginning of the other sorts first.
    return Sign((a.size() > common) - (b.size() > common));
}

}  // namespace

std::span<BYTE> TerminatedText(SEGPTR text) {
    auto rest = FarBytesToLimit(text);
    const void* end = std::memchr(rest.data(), 0, rest.size());
    if (end == nullptr)
        throw GeneralProtectionFault(text, static_cast<DWORD>(rest.size() + 1), "text without a terminating zero");
    return rest.first(static_cast<size_t>(static_cast<const BYTE*>(end) - rest.data()));
}

INT16 lstrlen(SEGPTR text) { return static_cast<INT16>(TerminatedText(text).size()); }

INT16 lstrcmp(SEGPTR first, SEGPTR second) {
    return Compare(first, second, [](BYTE c) { return c; });
}

INT16 lstrcmpi(SEGPTR first, SEGPTR second) {
    return Compare(first, second, [](BYTE c) { return AnsiUpperChar(c); });
}

}  // namespace win16
