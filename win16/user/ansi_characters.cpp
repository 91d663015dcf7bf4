#include "win16/user/ansi_characters.h"

#include "win16/kernel/lstr.h"

namespace win16 {

namespace {

// Lower-case letters that have no upper-case form in the character set (f with hook, the
// ordinal indicators, micro sign, sharp s).
bool IsUncasedLower(BYTE c) { return c == 0x83 || c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xDF; }

SEGPTR ConvertText(SEGPTR text, BYTE (*convert)(BYTE)) {
    if (SELECTOROF(text) == 0) return convert(static_cast<BYTE>(OFFSETOF(text)));
    for (BYTE& c : TerminatedText(text)) c = convert(c);
    return text;
}

}  // namespace

BYTE AnsiUpperChar(BYTE c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return static_cast<BYTE>(c - 0x20);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<BYTE>(c - 0x10);
    if (c == 0xFF) return 0x9F;
    return c;
}

BYTE AnsiLowerChar(BYTE c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return static_cast<BYTE>(c + 0x20);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<BYTE>(c + 0x10);
    if (c == 0x9F) return 0xFF;
    return c;
}

BOOL IsCharUpper(BYTE c) { return AnsiLowerChar(c) != c; }

BOOL IsCharLower(BYTE c) { return AnsiUpperChar(c) != c || IsUncasedLower(c); }

BOOL IsCharAlpha(BYTE c) { return IsCharUpper(c) || IsCharLower(c); }

BOOL IsCharAlphaNumeric(BYTE c) { return IsCharAlpha(c) || (c >= '0' && c <= '9'); }

SEGPTR AnsiUpper(SEGPTR text) { return ConvertText(text, AnsiUpperChar); }

SEGPTR AnsiLower(SEGPTR text) { return ConvertText(text, AnsiLowerChar); }

}  // namespace win16
