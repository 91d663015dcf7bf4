// SendKeys' text as the keys a person presses: each character by the key that types it, ~ for
// Enter, + ^ % holding Shift, Ctrl or Alt over the next key or a group in parentheses, and keys
// in braces ({ENTER}, {TAB}, {F5}, {LEFT}, {+} for a plus sign, {X 3} for three of them).
#pragma once
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace vbhost {

struct KeyStroke {
    win16::BYTE key = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

// Raises error 5 for a text that names no key.
std::vector<KeyStroke> ParseSendKeys(std::string_view text);
// Into the machine's input, as presses and releases with the keys held around them.
void PressKeyStrokes(const std::vector<KeyStroke>& strokes);

}  // namespace vbhost
