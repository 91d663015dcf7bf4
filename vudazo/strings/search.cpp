#include <algorithm>

#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

namespace {

constexpr BYTE kWildcard = '?';

constexpr bool Matches(BYTE patternCharacter, BYTE textCharacter) {
    return patternCharacter == kWildcard || kAsciiUpperCase[patternCharacter] == kAsciiUpperCase[textCharacter];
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
    // Beyond the last position where the whole pattern still fits, no candidate can match.
    const auto begin = within.begin() + static_cast<std::ptrdiff_t>(skipped);
    const auto end = within.end() - static_cast<std::ptrdiff_t>(wanted.size() - 1);
    const BYTE first = wanted[0];
    const BYTE foldedFirst = kAsciiUpperCase[first];
    auto isCandidate = [&](BYTE c) { return first == kWildcard || kAsciiUpperCase[c] == foldedFirst; };
    for (auto p = std::find_if(begin, end, isCandidate); p != end; p = std::find_if(p + 1, end, isCandidate))
        if (std::equal(wanted.begin() + 1, wanted.end(), p + 1, Matches)) return static_cast<INT16>(p - begin + 1);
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
