#include "win16/user/keyboard.h"

#include <algorithm>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

constexpr LPARAM kPreviouslyDown = 1 << 30;
constexpr LPARAM kAltHeld = 1 << 29;
constexpr LPARAM kReleasing = static_cast<LPARAM>(0x80000000);
constexpr WORD kTableSize = 256;

struct ShiftedPair {
    BYTE key;
    char plain;
    char shifted;
};

// The punctuation keys of the US layout.
constexpr ShiftedPair kPunctuation[] = {
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'}, {0xBE, '.', '>'},  {0xBF, '/', '?'},
    {0xC0, '`', '~'}, {0xDB, '[', '{'}, {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};

BYTE CharacterOfNamedKey(BYTE key) {
    switch (key) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE: return key;
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: return 0;
    }
}

Keyboard& KeyboardOfMachine() { return Machine::Current().user().keyboard(); }

LPARAM ScanCodeBits(WORD scanCode) {
    constexpr WORD kExtendedPrefix = 0xE0;
    constexpr LPARAM kExtendedKey = 1 << 24;
    LPARAM bits = static_cast<LPARAM>(scanCode & 0xFF) << 16;
    return (scanCode >> 8) == kExtendedPrefix ? bits | kExtendedKey : bits;
}

}  // namespace

INT16 Keyboard::KeyState(BYTE key) const {
    BYTE state = table_[key];
    return static_cast<INT16>(((state & kKeyDown) != 0 ? 0xFF80 : 0) | (state & kKeyToggled));
}

void Keyboard::Press(BYTE key) {
    if ((table_[key] & kKeyDown) == 0) table_[key] ^= kKeyToggled;
    table_[key] |= kKeyDown;
}

void Keyboard::Apply(const MSG& message) {
    const bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const bool buttonDown =
        message.message == WM_LBUTTONDOWN || message.message == WM_RBUTTONDOWN || message.message == WM_MBUTTONDOWN;
    if (keyDown && message.wParam == VK_MENU) altAlone_ = altAlone_ || (message.lParam & kPreviouslyDown) == 0;
    else if (keyDown || buttonDown) altAlone_ = false;
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: Press(static_cast<BYTE>(message.wParam)); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: table_[static_cast<BYTE>(message.wParam)] &= static_cast<BYTE>(~kKeyDown); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(VK_LBUTTON); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: Press(VK_RBUTTON); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: Press(VK_MBUTTON); break;
    case WM_LBUTTONUP: table_[VK_LBUTTON] &= static_cast<BYTE>(~kKeyDown); break;
    case WM_RBUTTONUP: table_[VK_RBUTTON] &= static_cast<BYTE>(~kKeyDown); break;
    case WM_MBUTTONUP: table_[VK_MBUTTON] &= static_cast<BYTE>(~kKeyDown); break;
    default: break;
    }
}

BYTE CharacterOfKey(BYTE key, const Keyboard::Table& table) {
    bool shift = (table[VK_SHIFT] & kKeyDown) != 0;
    bool control = (table[VK_CONTROL] & kKeyDown) != 0;
    bool capsLock = (table[VK_CAPITAL] & kKeyToggled) != 0;
    if (key >= 'A' && key <= 'Z') {
        if (control) return static_cast<BYTE>(key - 'A' + 1);
        return shift != capsLock ? key : static_cast<BYTE>(key + ('a' - 'A'));
    }
    if (BYTE named = CharacterOfNamedKey(key); named != 0) return named;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return static_cast<BYTE>('0' + (key - VK_NUMPAD0));
    if (control) return 0;
    if (key >= '0' && key <= '9') return shift ? static_cast<BYTE>(")!@#$%^&*("[key - '0']) : key;
    auto pair = std::ranges::find(kPunctuation, key, &ShiftedPair::key);
    if (pair == std::end(kPunctuation)) return 0;
    return static_cast<BYTE>(shift ? pair->shifted : pair->plain);
}

INT16 VkKeyScan(BYTE character) {
    Keyboard::Table table = KeyboardOfMachine().table();
    table[VK_CONTROL] = 0;
    for (const bool shifted : {false, true}) {
        table[VK_SHIFT] = shifted ? kKeyDown : 0;
        for (int key = 1; key < 0xFF; ++key)
            if (CharacterOfKey(static_cast<BYTE>(key), table) == character)
                return static_cast<INT16>(key | (shifted ? 0x100 : 0));
    }
    return -1;
}

INT16 GetKeyState(INT16 key) { return KeyboardOfMachine().KeyState(static_cast<BYTE>(key)); }

INT16 GetAsyncKeyState(INT16 key) {
    return static_cast<INT16>(KeyboardOfMachine().PhysicallyDown(static_cast<BYTE>(key)) ? 0x8000 : 0);
}

void GetKeyboardState(SEGPTR table) {
    auto bytes = FarBytes(table, kTableSize);
    std::ranges::copy(KeyboardOfMachine().table(), bytes.begin());
}

void SetKeyboardState(SEGPTR table) {
    auto bytes = FarBytes(table, kTableSize);
    std::ranges::copy(bytes, KeyboardOfMachine().table().begin());
}

HWND GetFocus() { return KeyboardOfMachine().focus(); }

HWND SetFocus(HWND window) {
    Keyboard& keyboard = KeyboardOfMachine();
    HWND previous = keyboard.focus();
    if (window != 0 && !IsWindow(window)) return 0;
    if (window == previous) return previous;
    keyboard.SetFocusWindow(window);
    if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, window, 0);
    if (window != 0 && keyboard.focus() == window) SendMessage(window, WM_SETFOCUS, previous, 0);
    return previous;
}

namespace {

// Keys pressed with Alt (without Ctrl), and F10, are the system's: they work menus and the
// window frame. With no window focused, keys go to the active window as the system's.
struct KeyTarget {
    HWND window;
    bool system;
};

KeyTarget TargetOfKey(const Keyboard& keyboard, BYTE key) {
    const bool alt = keyboard.PhysicallyDown(VK_MENU) && !keyboard.PhysicallyDown(VK_CONTROL);
    const HWND focus = keyboard.focus();
    const bool system = alt || key == VK_F10 || (key == VK_MENU && !keyboard.PhysicallyDown(VK_CONTROL));
    if (focus != 0) return {focus, system};
    return {GetActiveWindow(), true};
}

void PostKey(const KeyTarget& target, UINT plain, UINT system, BYTE key, LPARAM lParam) {
    const Keyboard& keyboard = KeyboardOfMachine();
    if (keyboard.PhysicallyDown(VK_MENU)) lParam |= kAltHeld;
    Machine::Current().user().queue().PostInput(
        MakeMessage(target.window, target.system ? system : plain, key, lParam));
}

}  // namespace

void PressKey(BYTE key, WORD scanCode) {
    Keyboard& keyboard = KeyboardOfMachine();
    LPARAM lParam = 1 | ScanCodeBits(scanCode) | (keyboard.PhysicallyDown(key) ? kPreviouslyDown : 0);
    keyboard.SetPhysicallyDown(key, true);
    PostKey(TargetOfKey(keyboard, key), WM_KEYDOWN, WM_SYSKEYDOWN, key, lParam);
}

void ReleaseKey(BYTE key, WORD scanCode) {
    Keyboard& keyboard = KeyboardOfMachine();
    const KeyTarget target = TargetOfKey(keyboard, key);
    keyboard.SetPhysicallyDown(key, false);
    LPARAM lParam = 1 | ScanCodeBits(scanCode) | kPreviouslyDown | kReleasing;
    PostKey(target, WM_KEYUP, WM_SYSKEYUP, key, lParam);
}

}  // namespace win16
