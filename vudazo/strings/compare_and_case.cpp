#include "vbapi/host_services.h"
#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

INT16 STRCMPI(SEGPTR first, SEGPTR second) {
    // The operands go to lstrcmpi the other way round.
    return win16::lstrcmpi(second, first);
}

HostString PCASE(SEGPTR text) {
    WORD length = TextSize(text);
    if (length == 0) return HostCreateString(text, 0);
    WorkingBlock block(length);
    // Without a working block the result is an empty string.
    if (!block.allocated()) return HostCreateString(text, 0);
    auto source = win16::FarBytes(text, length);
    auto result = block.bytes();
    // A word starts after a space (and at the start); a space stays a space in upper case.
    bool atWordStart = true;
    for (size_t i = 0; i < length; ++i) {
        const BYTE c = source[i];
        result[i] = atWordStart ? kAsciiUpperCase[c] : c;
        atWordStart = c == ' ';
    }
    return HostCreateString(block.address(), length);
}

}  // namespace vudazo
