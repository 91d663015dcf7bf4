#include "tools/vudazo/form_directives.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <span>
#include <stdexcept>
#include <vector>

#include "tools/vudazo/outcome_format.h"
#include "tools/vudazo/terminal_text.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/property_value.h"
#include "vbhost/source_text.h"
#include "win16/gdi/gdi_system.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace cli {

namespace {

using win16::BYTE;

struct NamedKey {
    std::string_view name;
    BYTE code;
};

constexpr std::array kNamedKeys{
    NamedKey{"CapsLock", win16::VK_CAPITAL},
    NamedKey{"NumLock", win16::VK_NUMLOCK},
    NamedKey{"ScrollLock", win16::VK_SCROLL},
    NamedKey{"Insert", win16::VK_INSERT},
    NamedKey{"Delete", win16::VK_DELETE},
    NamedKey{"Enter", win16::VK_RETURN},
    NamedKey{"Backspace", win16::VK_BACK},
    NamedKey{"Tab", win16::VK_TAB},
    NamedKey{"Escape", win16::VK_ESCAPE},
    NamedKey{"Space", win16::VK_SPACE},
    NamedKey{"Left", win16::VK_LEFT},
    NamedKey{"Right", win16::VK_RIGHT},
    NamedKey{"Up", win16::VK_UP},
    NamedKey{"Down", win16::VK_DOWN},
    NamedKey{"Home", win16::VK_HOME},
    NamedKey{"End", win16::VK_END},
    NamedKey{"PageUp", win16::VK_PRIOR},
    NamedKey{"PageDown", win16::VK_NEXT},
    NamedKey{"Shift", win16::VK_SHIFT},
    NamedKey{"Ctrl", win16::VK_CONTROL},
    NamedKey{"Alt", win16::VK_MENU},
};

void Expect(std::span<const std::string> words, size_t count, const char* usage) {
    if (words.size() != count) throw std::invalid_argument(std::string("usage: ") + usage);
}

win16::INT16 Pixel(const std::string& text) {
    int value = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || value < -32768 || value > 32767)
        throw std::invalid_argument("'" + text + "' is not a pixel coordinate");
    return static_cast<win16::INT16>(value);
}

// A point of the control's client area (a graphical control's own area) on the screen.
win16::POINT ScreenPoint(Session& session, const std::string& control, const std::string& x, const std::string& y) {
    vbhost::Forms& forms = session.host.forms();
    return forms.ScreenPoint(forms.Get(control), win16::POINT{Pixel(x), Pixel(y)});
}

void PressAndRelease(BYTE key) {
    win16::PressKey(key);
    win16::ReleaseKey(key);
    win16::DispatchWaitingMessages();
}

// "Shift+Left", "Ctrl+Shift+Home": the keys before the last are held while the last is pressed.
void PressChord(const std::string& chord) {
    std::vector<BYTE> held;
    size_t start = 0;
    for (size_t plus; (plus = chord.find('+', start)) != std::string::npos && plus + 1 < chord.size(); start = plus + 1)
        held.push_back(KeyCodeOf(chord.substr(start, plus - start)));
    BYTE key = KeyCodeOf(chord.substr(start));
    for (BYTE modifier : held) win16::PressKey(modifier);
    win16::PressKey(key);
    win16::ReleaseKey(key);
    for (auto modifier = held.rbegin(); modifier != held.rend(); ++modifier) win16::ReleaseKey(*modifier);
    win16::DispatchWaitingMessages();
}

void Focus(Session& session, const std::string& control) {
    win16::SetFocus(session.host.forms().Get(control).window);
    win16::DispatchWaitingMessages();
}

// A character code 0 to 255: decimal, 0xHH or &HHH.
BYTE CharacterCode(const std::string& text) {
    std::string_view digits = text;
    int base = 10;
    if (digits.starts_with("0x") || digits.starts_with("0X") || digits.starts_with("&H") || digits.starts_with("&h")) {
        digits.remove_prefix(2);
        base = 16;
    }
    unsigned value = 0;
    auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (digits.empty() || parsed.ec != std::errc{} || parsed.ptr != digits.data() + digits.size() || value > 0xFF)
        throw std::invalid_argument("'" + text + "' is not a character code from 0 to 255");
    return static_cast<BYTE>(value);
}

// WM_CHAR as TranslateMessage posts it, for a byte that no key of the keyboard types.
void SendCharacter(Session& session, const std::string& control, BYTE code) {
    Focus(session, control);
    win16::PostMessage(session.host.forms().Get(control).window, win16::WM_CHAR, code, 1);
    win16::DispatchWaitingMessages();
}

void Type(Session& session, const std::string& control, const std::string& text) {
    Focus(session, control);
    for (char character : text) {
        const win16::INT16 scan = win16::VkKeyScan(static_cast<BYTE>(character));
        if (scan < 0) throw std::invalid_argument(std::string("no key types the character '") + character + "'");
        const auto key = static_cast<BYTE>(scan & 0xFF);
        const bool shifted = (scan & 0x100) != 0;
        if (shifted) win16::PressKey(win16::VK_SHIFT);
        PressAndRelease(key);
        if (shifted) {
            win16::ReleaseKey(win16::VK_SHIFT);
            win16::DispatchWaitingMessages();
        }
    }
}

void Click(win16::POINT at, win16::MouseButton button = win16::MouseButton::Left, int times = 1) {
    win16::MoveMouse(at);
    for (int i = 0; i < times; ++i) {
        win16::PressMouseButton(at, button);
        win16::ReleaseMouseButton(at, button);
    }
    win16::DispatchWaitingMessages();
}

// Pressed at the first point, moved through the others, let go at the last.
void Drag(std::span<const win16::POINT> path) {
    win16::MoveMouse(path.front());
    win16::PressMouseButton(path.front());
    win16::DispatchWaitingMessages();
    for (win16::POINT at : path.subspan(1)) {
        win16::MoveMouse(at);
        win16::DispatchWaitingMessages();
    }
    win16::ReleaseMouseButton(path.back());
    win16::DispatchWaitingMessages();
}

// CONTROL.PROPERTY
std::pair<vbhost::Control*, win16::WORD> PropertyOf(Session& session, const std::string& text) {
    size_t dot = text.find('.');
    if (dot == std::string::npos) throw std::invalid_argument("expected CONTROL.PROPERTY, not " + text);
    vbhost::Control& control = session.host.forms().Get(text.substr(0, dot));
    return {&control, session.host.forms().PropertyNumber(control, text.substr(dot + 1))};
}

std::string Get(Session& session, const std::string& text, bool json) {
    auto [control, number] = PropertyOf(session, text);
    vbhost::PropertyValue value = session.host.forms().GetProperty(*control, number);
    if (const int32_t* numeric = std::get_if<int32_t>(&value)) return FormatValue(text, vbhost::Value{*numeric}, json);
    return FormatValue(text, vbhost::Value{std::get<std::string>(value)}, json);
}

void Set(Session& session, const std::string& text, const std::string& value) {
    auto [control, number] = PropertyOf(session, text);
    const vbhost::PropertyEntry& property = control->controlClass->properties[number];
    session.host.forms().SetProperty(*control, number,
                                     vbhost::ParsePropertyValue(property, value, vbhost::ValueSyntax::Plain));
    win16::DispatchWaitingMessages();
}

}  // namespace

std::chrono::milliseconds MillisecondsOf(const std::string& text) {
    long long value = 0;
    auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size() || value < 0)
        throw std::invalid_argument("'" + text + "' is not a number of milliseconds");
    return std::chrono::milliseconds(value);
}

BYTE KeyCodeOf(const std::string& name) {
    for (const NamedKey& key : kNamedKeys)
        if (vbhost::SameName(name, key.name)) return key.code;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<BYTE>(std::toupper(static_cast<unsigned char>(name[0])));
    // A mark is the key that types it unshifted: "-" ",".
    if (name.size() == 1)
        if (const win16::INT16 scan = win16::VkKeyScan(static_cast<BYTE>(name[0])); scan != -1 && (scan & 0xFF00) == 0)
            return static_cast<BYTE>(scan);
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        int number = 0;
        auto parsed = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (parsed.ec == std::errc{} && parsed.ptr == name.data() + name.size() && number >= 1 && number <= 12)
            return static_cast<BYTE>(win16::VK_F1 + number - 1);
    }
    throw std::invalid_argument("no key is named " + name);
}

std::optional<std::string> RunFormDirective(Session& session, std::span<const std::string> words, bool json) {
    const std::string& directive = words.front();
    if (vbhost::SameName(directive, ":key")) {
        Expect(words, 2, ":key NAME");
        PressChord(words[1]);
    } else if (vbhost::SameName(directive, ":keydown")) {
        Expect(words, 2, ":keydown NAME");
        win16::PressKey(KeyCodeOf(words[1]));
        win16::DispatchWaitingMessages();
    } else if (vbhost::SameName(directive, ":keyup")) {
        Expect(words, 2, ":keyup NAME");
        win16::ReleaseKey(KeyCodeOf(words[1]));
        win16::DispatchWaitingMessages();
    } else if (vbhost::SameName(directive, ":char")) {
        Expect(words, 3, ":char CONTROL CODE");
        SendCharacter(session, words[1], CharacterCode(words[2]));
    } else if (vbhost::SameName(directive, ":type")) {
        Expect(words, 3, ":type CONTROL TEXT");
        Type(session, words[1], FromTerminal(words[2]));
    } else if (vbhost::SameName(directive, ":click")) {
        Expect(words, 4, ":click CONTROL X Y");
        Click(ScreenPoint(session, words[1], words[2], words[3]));
    } else if (vbhost::SameName(directive, ":rclick")) {
        Expect(words, 4, ":rclick CONTROL X Y");
        Click(ScreenPoint(session, words[1], words[2], words[3]), win16::MouseButton::Right);
    } else if (vbhost::SameName(directive, ":dblclick")) {
        Expect(words, 4, ":dblclick CONTROL X Y");
        Click(ScreenPoint(session, words[1], words[2], words[3]), win16::MouseButton::Left, 2);
    } else if (vbhost::SameName(directive, ":drag")) {
        if (words.size() < 6 || words.size() % 2 != 0)
            throw std::invalid_argument("usage: :drag CONTROL X1 Y1 X2 Y2 [X Y]...");
        std::vector<win16::POINT> path;
        for (size_t at = 2; at < words.size(); at += 2)
            path.push_back(ScreenPoint(session, words[1], words[at], words[at + 1]));
        Drag(path);
    } else if (vbhost::SameName(directive, ":set")) {
        Expect(words, 3, ":set CONTROL.PROPERTY VALUE");
        Set(session, words[1], FromTerminal(words[2]));
    } else if (vbhost::SameName(directive, ":get")) {
        Expect(words, 2, ":get CONTROL.PROPERTY");
        return Get(session, words[1], json);
    } else if (vbhost::SameName(directive, ":wait")) {
        Expect(words, 2, ":wait MS");
        session.RunFor(MillisecondsOf(words[1]));
    } else if (vbhost::SameName(directive, ":shot")) {
        Expect(words, 2, ":shot FILE.png");
        win16::DispatchWaitingMessages();
        session.machine.gdi().WriteScreenPng(words[1]);
    } else {
        return std::nullopt;
    }
    return std::string();
}

}  // namespace cli
