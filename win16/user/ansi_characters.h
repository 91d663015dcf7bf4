// USER's character functions over the Windows (ANSI) character set, code page 1252: accented
// letters are letters and have a case.
#pragma once
#include "win16/types.h"

namespace win16 {

BOOL IsCharAlpha(BYTE c);
BOOL IsCharAlphaNumeric(BYTE c);
BOOL IsCharUpper(BYTE c);
BOOL IsCharLower(BYTE c);

// With a selector word of 0 the low byte of the offset is a single character, and the result
// carries its converted form the same way; otherwise the zero-terminated text is converted in
// place and its pointer returned.
SEGPTR AnsiUpper(SEGPTR text);
SEGPTR AnsiLower(SEGPTR text);

// The other case of a letter that has one; every other character as it is.
BYTE AnsiUpperChar(BYTE c);
BYTE AnsiLowerChar(BYTE c);

}  // namespace win16
