#include <algorithm>

#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

constexpr BYTE kWildcard = '?';

constexpr BYTE FoldCase(BYTE c) { return c >= 'a' && c <= 'z' ? static_cast<BYTE>(c - 32) : c; }

constexpr bool Matches(BYTE patternCharacter, BYTE textCharacter) {
    return patternCharacter == kWildcard || FoldCase(patternCharacter) == FoldCase(textCharacter);
}

}  // namespace

INT16 INSTRI(INT16 start, SEGPTR text, SEGPTR pattern) {
    auto wanted = TextBytes(pattern);
    auto within = TextBytes(text);
    if (wanted.empty() || within.empty()) return 0;
    // A negative number of characters to pass over finds nothing, as a start beyond the end does.
    if (start < 0) return 0;
    auto skipped = static_cast<size_t>(start);
    if (skipped > within.size() || wanted.size() > within.size() - skipped) return 0;
    for (size_t p = skipped; p < within.size(); ++p) {
        if (!Matches(wanted[0], within[p])) continue;
        if (within.size() - p < wanted.size()) return 0;
        if (std::equal(wanted.begin(), wanted.end(), within.subspan(p).begin(), Matches))
            return static_cast<INT16>(p - skipped + 1);
    }
    return 0;
}

INT16 RINSTR(SEGPTR text, SEGPTR character) {
    auto within = TextBytes(text);
    // An empty second text's first character is its terminating zero.
    BYTE wanted = win16::FarReadByte(character);
    if (within.empty() || wanted == 0) return 0;
    auto found = std::find(within.rbegin(), within.rend(), wanted);
    if (found == within.rend()) return 0;
    // Counted from the end: the last character is 1.
    return static_cast<INT16>(found - within.rbegin() + 1);
}

}  // namespace vudazo
