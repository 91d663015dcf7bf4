// USER's character functions over the Windows (ANSI) character set, code page 1252: accented
// letters are letters and have a case. Each is a lookup in a table of all 256 codes, so that
// the text functions built on them cost no call per character.
#pragma once
#include <array>

#include "win16/types.h"

namespace win16 {

struct AnsiCharacterTables {
    std::array<BYTE, 256> upper;
    std::array<BYTE, 256> lower;
    std::array<bool, 256> isUpper;
    std::array<bool, 256> isLower;
};

constexpr AnsiCharacterTables MakeAnsiCharacterTables() {
    AnsiCharacterTables tables{};
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<BYTE>(code);
        BYTE upper = c;
        if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) upper = static_cast<BYTE>(c - 0x20);
        else if (c == 0x9A || c == 0x9C || c == 0x9E) upper = static_cast<BYTE>(c - 0x10);
        else if (c == 0xFF) upper = 0x9F;
        BYTE lower = c;
        if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) lower = static_cast<BYTE>(c + 0x20);
        else if (c == 0x8A || c == 0x8C || c == 0x8E) lower = static_cast<BYTE>(c + 0x10);
        else if (c == 0x9F) lower = 0xFF;
        // Lower-case letters that have no upper-case form in the character set (f with hook,
        // the ordinal indicators, micro sign, sharp s).
        const bool uncasedLower = c == 0x83 || c == 0xAA || c == 0xB5 || c == 0xBA || c == 0xDF;
        tables.upper[code] = upper;
        tables.lower[code] = lower;
        tables.isUpper[code] = lower != c;
        tables.isLower[code] = upper != c || uncasedLower;
    }
    return tables;
}

inline constexpr AnsiCharacterTables kAnsiCharacters = MakeAnsiCharacterTables();

// The other case of a letter that has one; every other character as it is.
constexpr BYTE AnsiUpperChar(BYTE c) { return kAnsiCharacters.upper[c]; }
constexpr BYTE AnsiLowerChar(BYTE c) { return kAnsiCharacters.lower[c]; }

constexpr BOOL IsCharUpper(BYTE c) { return kAnsiCharacters.isUpper[c] ? 1 : 0; }
constexpr BOOL IsCharLower(BYTE c) { return kAnsiCharacters.isLower[c] ? 1 : 0; }
constexpr BOOL IsCharAlpha(BYTE c) { return kAnsiCharacters.isUpper[c] || kAnsiCharacters.isLower[c] ? 1 : 0; }
constexpr BOOL IsCharAlphaNumeric(BYTE c) { return IsCharAlpha(c) != 0 || (c >= '0' && c <= '9') ? 1 : 0; }

// With a selector word of 0 the low byte of the offset is a single character, and the result
// carries its converted form the same way; otherwise the zero-terminated text is converted in
// place and its pointer returned.
SEGPTR AnsiUpper(SEGPTR text);
SEGPTR AnsiLower(SEGPTR text);

}  // namespace win16
