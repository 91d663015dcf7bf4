#include "win16/kernel/lstr.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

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

std::string TextAt(SEGPTR text) {
    if (text == 0) return {};
    auto characters = TerminatedText(text);
    return std::string(characters.begin(), characters.end());
}

size_t CopyTextTo(SEGPTR buffer, std::string_view text, size_t room) {
    if (room == 0) return 0;
    size_t length = std::min(text.size(), room - 1);
    auto target = FarBytes(buffer, static_cast<DWORD>(length + 1));
    std::copy_n(text.begin(), length, target.begin());
    target[length] = 0;
    return length;
}

INT16 lstrlen(SEGPTR text) { return static_cast<INT16>(TerminatedText(text).size()); }

INT16 lstrcmp(SEGPTR first, SEGPTR second) {
    return Compare(first, second, [](BYTE c) { return c; });
}

INT16 lstrcmpi(SEGPTR first, SEGPTR second) {
    return Compare(first, second, [](BYTE c) { return AnsiUpperChar(c); });
}

namespace {

// Copies at most `length` characters of the source and a zero; the source is read before a
// byte is written, so that overlapping texts arrive as they were.
SEGPTR CopyText(SEGPTR destination, SEGPTR source, size_t length) {
    auto rest = FarBytesToLimit(source);
    auto scanned = rest.first(std::min(length, rest.size()));
    auto zero = std::find(scanned.begin(), scanned.end(), BYTE{0});
    if (zero == scanned.end() && scanned.size() < length) TerminatedText(source);  // faults: no zero
    std::string copy(scanned.begin(), zero);
    auto target = FarBytes(destination, static_cast<DWORD>(copy.size() + 1));
    std::copy(copy.begin(), copy.end(), target.begin());
    target[copy.size()] = 0;
    return destination;
}

}  // namespace

SEGPTR lstrcpy(SEGPTR destination, SEGPTR source) { return CopyText(destination, source, SIZE_MAX); }

SEGPTR lstrcat(SEGPTR destination, SEGPTR source) {
    auto end = FarAdvance(destination, static_cast<WORD>(TerminatedText(destination).size()));
    CopyText(end, source, SIZE_MAX);
    return destination;
}

SEGPTR lstrcpyn(SEGPTR destination, SEGPTR source, INT16 count) {
    if (count <= 0) return destination;
    return CopyText(destination, source, static_cast<size_t>(count - 1));
}

}  // namespace win16
