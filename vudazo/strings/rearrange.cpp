#include <algorithm>

#include "vbapi/host_services.h"
#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

// Where a working block cannot be had, a string result is empty and a String variable keeps its
// contents.

HostString REVERSESTR(SEGPTR text) {
    WORD length = TextSize(text);
    if (length == 0) return HostCreateString(text, 0);
    WorkingBlock block(length);
    if (!block.allocated()) return HostCreateString(text, 0);
    auto source = win16::FarBytes(text, length);
    std::reverse_copy(source.begin(), source.end(), block.bytes().begin());
    return HostCreateString(block.address(), length);
}

void SWAPSTR(HostString first, HostString second) {
    WORD savedLength = HostStringLength(second);
    SEGPTR secondCharacters = HostDerefString(second);
    WorkingBlock saved(savedLength);
    if (!saved.allocated()) return;
    auto source = win16::FarBytes(secondCharacters, savedLength);
    std::copy(source.begin(), source.end(), saved.bytes().begin());
    // The characters' address lasts only until the next host call, so it is asked for last.
    WORD firstLength = HostStringLength(first);
    SetStringVariable(second, HostDerefString(first), firstLength);
    SetStringVariable(first, saved.address(), savedLength);
}

INT16 XLATE(HostString text, SEGPTR table) {
    WORD length = HostStringLength(text);
    SEGPTR characters = HostDerefString(text);
    if (length == 0) return -1;
    auto codes = TextBytes(table);
    if (codes.empty()) return -1;
    for (BYTE& c : win16::FarBytes(characters, length)) {
        // A code the table has no character for stays as it is.
        if (c < codes.size()) c = codes[c];
    }
    return 0;
}

HostString LASTNFIRST(SEGPTR name) {
    auto characters = TextBytes(name);
    auto length = static_cast<WORD>(characters.size());
    auto isNotSpace = [](BYTE c) { return c != ' '; };
    auto lastNonSpace = std::find_if(characters.rbegin(), characters.rend(), isNotSpace);
    auto separator = std::find(lastNonSpace, characters.rend(), BYTE{' '});
    // An empty name, spaces only or a single word has no parts to exchange: it comes back as it is.
    if (separator == characters.rend()) return HostCreateString(name, length);
    auto firstPartLength = static_cast<WORD>(characters.rend() - separator - 1);
    auto lastPartLength = static_cast<WORD>(length - firstPartLength - 1);
    auto resultLength = static_cast<WORD>(length + 1);
    WorkingBlock block(resultLength);
    if (!block.allocated()) return HostCreateString(name, 0);
    auto source = win16::FarBytes(name, length);
    auto out = std::copy_n(source.begin() + firstPartLength + 1, lastPartLength, block.bytes().begin());
    *out++ = ',';
    *out++ = ' ';
    std::copy_n(source.begin(), firstPartLength, out);
    return HostCreateString(block.address(), resultLength);
}

HostString DECIBIN(INT16 value) {
    constexpr WORD kDigits = 16;
    win16::StackLocal buffer(kDigits);
    auto digits = win16::FarBytes(buffer.address(), kDigits);
    // Zero and negative values give sixteen zero digits.
    WORD bits = value > 0 ? static_cast<WORD>(value) : WORD{0};
    for (size_t i = kDigits; i-- > 0; bits = static_cast<WORD>(bits >> 1)) digits[i] = (bits & 1) != 0 ? '1' : '0';
    return HostCreateString(buffer.address(), kDigits);
}

}  // namespace vudazo
