#include <algorithm>

#include "vudazo/strings/string_support.h"
#include "vudazo/strings/strings.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"

namespace vudazo {

namespace {

// An empty text's first character is its terminating zero.
BYTE FirstCharacter(SEGPTR text) { return win16::FarReadByte(text); }

constexpr bool IsAsciiLetter(BYTE c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsAsciiDigit(BYTE c) { return c >= '0' && c <= '9'; }
constexpr bool IsPrintableAscii(BYTE c) { return c >= 32 && c <= 126; }
constexpr bool IsAsciiLetterOrDigit(BYTE c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }

// True when the text is not empty and every character passes.
template <bool (*Passes)(BYTE)>
INT16 EveryCharacter(SEGPTR text) {
    auto characters = TextBytes(text);
    if (characters.empty()) return kFalse;
    return std::all_of(characters.begin(), characters.end(), Passes) ? kTrue : kFalse;
}

}  // namespace

INT16 ISCHARALPH(SEGPTR text) { return win16::IsCharAlpha(FirstCharacter(text)); }
INT16 ISCHARALNM(SEGPTR text) { return win16::IsCharAlphaNumeric(FirstCharacter(text)); }
INT16 ISCHARUPPR(SEGPTR text) { return win16::IsCharUpper(FirstCharacter(text)); }
INT16 ISCHARLOWR(SEGPTR text) { return win16::IsCharLower(FirstCharacter(text)); }

INT16 ISSTRALPH(SEGPTR text) { return EveryCharacter<IsAsciiLetter>(text); }
INT16 ISSTRTEXT(SEGPTR text) { return EveryCharacter<IsPrintableAscii>(text); }
INT16 ISSTRALNUM(SEGPTR text) { return EveryCharacter<IsAsciiLetterOrDigit>(text); }

}  // namespace vudazo
