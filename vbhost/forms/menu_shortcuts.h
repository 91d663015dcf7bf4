// A menu's Shortcut as the form file writes it, ^ for Ctrl, + for Shift, % for Alt before a letter
// or a key in braces (^O, {F5}, +^{F2}, ^{INSERT}, +{DEL}, %{BKSP}), and as the menu shows it
// (Ctrl+O, F5, Shift+Ctrl+F2, Ctrl+Ins, Shift+Del, Alt+Bksp).
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "win16/types.h"

namespace vbhost {

struct ShortcutKey {
    win16::BYTE key = 0;  // the virtual key
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool operator==(const ShortcutKey&) const = default;
};

// None for an empty text or one that names no key a menu can take.
std::optional<ShortcutKey> ParseShortcut(std::string_view text);
std::string ShortcutText(const ShortcutKey& key);

}  // namespace vbhost
