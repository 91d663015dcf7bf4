#include "win16/user/ansi_characters.h"

#include "win16/kernel/lstr.h"

namespace win16 {

namespace {

SEGPTR ConvertText(SEGPTR text, const std::array<BYTE, 256>& converted) {
    if (SELECTOROF(text) == 0) return converted[static_cast<BYTE>(OFFSETOF(text))];
    for (BYTE& c : TerminatedText(text)) c = converted[c];
    return text;
}

}  // namespace

SEGPTR AnsiUpper(SEGPTR text) { return ConvertText(text, kAnsiCharacters.upper); }

SEGPTR AnsiLower(SEGPTR text) { return ConvertText(text, kAnsiCharacters.lower); }

}  // namespace win16
