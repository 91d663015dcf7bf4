#include "vbhost/forms/menu_shortcuts.h"

#include <array>
#include <cctype>
#include <charconv>

#include "vbhost/source_text.h"
#include "win16/user/keyboard.h"

namespace vbhost {

namespace {

struct NamedKey {
    std::string_view written;  // in braces in the form file
    std::string_view shown;
    win16::BYTE key;
};

constexpr std::array kNamedKeys{
    NamedKey{"INSERT", "Ins", win16::VK_INSERT},   NamedKey{"INS", "Ins", win16::VK_INSERT},
    NamedKey{"DELETE", "Del", win16::VK_DELETE},   NamedKey{"DEL", "Del", win16::VK_DELETE},
    NamedKey{"BACKSPACE", "Bksp", win16::VK_BACK}, NamedKey{"BKSP", "Bksp", win16::VK_BACK},
    NamedKey{"BS", "Bksp", win16::VK_BACK},
};

std::optional<win16::BYTE> KeyInBraces(std::string_view name) {
    for (const NamedKey& named : kNamedKeys)
        if (SameName(named.written, name)) return named.key;
    if (name.size() < 2 || std::toupper(static_cast<unsigned char>(name[0])) != 'F') return std::nullopt;
    int number = 0;
    auto parsed = std::from_chars(name.data() + 1, name.data() + name.size(), number);
    if (parsed.ec != std::errc{} || parsed.ptr != name.data() + name.size() || number < 1 || number > 12)
        return std::nullopt;
    return static_cast<win16::BYTE>(win16::VK_F1 + number - 1);
}

}  // namespace

std::optional<ShortcutKey> ParseShortcut(std::string_view text) {
    ShortcutKey key;
    size_t at = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '^') key.ctrl = true;
        else if (text[at] == '+') key.shift = true;
        else if (text[at] == '%') key.alt = true;
        else break;
    }
    std::string_view rest = text.substr(at);
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        key.key = static_cast<win16::BYTE>(std::toupper(static_cast<unsigned char>(rest[0])));
        return key;
    }
    if (rest.size() < 3 || rest.front() != '{' || rest.back() != '}') return std::nullopt;
    std::optional<win16::BYTE> named = KeyInBraces(rest.substr(1, rest.size() - 2));
    if (!named) return std::nullopt;
    key.key = *named;
    return key;
}

std::string ShortcutText(const ShortcutKey& key) {
    std::string text;
    if (key.shift) text += "Shift+";
    if (key.ctrl) text += "Ctrl+";
    if (key.alt) text += "Alt+";
    for (const NamedKey& named : kNamedKeys)
        if (named.key == key.key) return text + std::string(named.shown);
    if (key.key >= win16::VK_F1 && key.key <= win16::VK_F12)
        return text + "F" + std::to_string(key.key - win16::VK_F1 + 1);
    return text + static_cast<char>(key.key);
}

}  // namespace vbhost
