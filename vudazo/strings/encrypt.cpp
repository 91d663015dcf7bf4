#include <algorithm>

#include "vbapi/host_services.h"
#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/memory/far_memory.h"

namespace vudazo {

HostString ENCRYPTSTR(HostString text, SEGPTR key) {
    WORD length = HostStringLength(text);
    SEGPTR characters = HostDerefString(text);
    if (length == 0) return HostCreateString(characters, 0);
    WorkingBlock block(length);
    // Without a working block the result is an empty string.
    if (!block.allocated()) return HostCreateString(characters, 0);
    auto scrambled = block.bytes();
    auto source = win16::FarBytes(characters, length);
    std::copy(source.begin(), source.end(), scrambled.begin());
    auto keyCharacters = TextBytes(key);
    if (keyCharacters.empty()) return HostCreateString(key, 0);
    size_t j = 0;
    for (BYTE& c : scrambled) {
        if (j == keyCharacters.size()) j = 0;
        c = static_cast<BYTE>(c ^ keyCharacters[j++]);
    }
    return HostCreateString(block.address(), length);
}

}  // namespace vudazo
