// KERNEL's string functions over zero-terminated texts in far memory.
#pragma once
#include <span>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace win16 {

// The characters of a zero-terminated text, without its zero. A text whose zero does not come
// before its segment's limit raises GeneralProtectionFault.
std::span<BYTE> TerminatedText(SEGPTR text);
// The same as a string; a null pointer is an empty text.
std::string TextAt(SEGPTR text);
// Copies the text cut to `room` - 1 characters, and a zero; nothing for no room. The characters
// copied, without the zero.
size_t CopyTextTo(SEGPTR buffer, std::string_view text, size_t room);

INT16 lstrlen(SEGPTR text);
// Both return -1, 0 or 1. lstrcmp compares character codes; lstrcmpi compares them folded to
// upper case, so a letter equals its other case.
INT16 lstrcmp(SEGPTR first, SEGPTR second);
INT16 lstrcmpi(SEGPTR first, SEGPTR second);
// Each returns `destination`. lstrcpyn copies at most count - 1 characters and a zero.
SEGPTR lstrcpy(SEGPTR destination, SEGPTR source);
SEGPTR lstrcat(SEGPTR destination, SEGPTR source);
SEGPTR lstrcpyn(SEGPTR destination, SEGPTR source, INT16 count);

}  // namespace win16
