// The keyboard: the key-state table that GetKeyState reads, the input calls the host makes for
// a person pressing keys, and the focus window that key messages go to. As in Windows, the table
// follows the queue: a key's down and toggle bits change when its message is taken from the
// queue, so a program sees the state that belongs to the message in hand.
#pragma once
#include <array>

#include "win16/types.h"

namespace win16 {

struct MSG;

constexpr BYTE VK_LBUTTON = 0x01;
constexpr BYTE VK_RBUTTON = 0x02;
constexpr BYTE VK_MBUTTON = 0x04;
constexpr BYTE VK_BACK = 0x08;
constexpr BYTE VK_TAB = 0x09;
constexpr BYTE VK_RETURN = 0x0D;
constexpr BYTE VK_SHIFT = 0x10;
constexpr BYTE VK_CONTROL = 0x11;
constexpr BYTE VK_MENU = 0x12;
constexpr BYTE VK_CAPITAL = 0x14;
constexpr BYTE VK_ESCAPE = 0x1B;
constexpr BYTE VK_SPACE = 0x20;
constexpr BYTE VK_PRIOR = 0x21;
constexpr BYTE VK_NEXT = 0x22;
constexpr BYTE VK_END = 0x23;
constexpr BYTE VK_HOME = 0x24;
constexpr BYTE VK_LEFT = 0x25;
constexpr BYTE VK_UP = 0x26;
constexpr BYTE VK_RIGHT = 0x27;
constexpr BYTE VK_DOWN = 0x28;
constexpr BYTE VK_INSERT = 0x2D;
constexpr BYTE VK_DELETE = 0x2E;
constexpr BYTE VK_NUMPAD0 = 0x60;
constexpr BYTE VK_NUMPAD9 = 0x69;
constexpr BYTE VK_MULTIPLY = 0x6A;
constexpr BYTE VK_ADD = 0x6B;
constexpr BYTE VK_SUBTRACT = 0x6D;
constexpr BYTE VK_DECIMAL = 0x6E;
constexpr BYTE VK_DIVIDE = 0x6F;
constexpr BYTE VK_F1 = 0x70;
constexpr BYTE VK_F4 = 0x73;
constexpr BYTE VK_F10 = 0x79;
constexpr BYTE VK_F12 = 0x7B;
constexpr BYTE VK_NUMLOCK = 0x90;
constexpr BYTE VK_SCROLL = 0x91;

constexpr BYTE kKeyDown = 0x80;
constexpr BYTE kKeyToggled = 0x01;

class Keyboard {
public:
    using Table = std::array<BYTE, 256>;

    Table& table() { return table_; }
    INT16 KeyState(BYTE key) const;
    // Brings the table up to a key or button message taken from the queue: a press sets the
    // down bit and, unless the key was down already, flips the toggle bit.
    void Apply(const MSG& message);

    // Whether the key is held at this moment, whatever the queue holds.
    bool PhysicallyDown(BYTE key) const { return physical_[key]; }
    void SetPhysicallyDown(BYTE key, bool down) { physical_[key] = down; }

    HWND focus() const { return focus_; }
    void SetFocusWindow(HWND window) { focus_ = window; }

    // Alt went down and nothing else since: letting it go then enters the menu bar.
    bool altAlone() const { return altAlone_; }
    void ForgetAlt() { altAlone_ = false; }

private:
    void Press(BYTE key);
    Table table_{};
    std::array<bool, 256> physical_{};
    HWND focus_ = 0;
    bool altAlone_ = false;
};

// The character a key press makes with the shift, control and caps states of `table`; 0 for a
// key that makes none (US layout).
BYTE CharacterOfKey(BYTE key, const Keyboard::Table& table);

// The key that types a character with the lock keys as they are: the virtual key in the low byte,
// 1 in the high byte when Shift goes with it; -1 when no key types it.
INT16 VkKeyScan(BYTE character);

// The Windows API. Bit 15 of GetKeyState is the down bit (the result is negative while the key is
// held), bit 0 the toggle bit. The tables are far pointers to 256 bytes.
INT16 GetKeyState(INT16 key);
INT16 GetAsyncKeyState(INT16 key);
void GetKeyboardState(SEGPTR table);
void SetKeyboardState(SEGPTR table);
HWND SetFocus(HWND window);
HWND GetFocus();

// For the host: a person presses or lets go of a key. WM_KEYDOWN and WM_KEYUP go to the focus
// window through the input queue (holding a key down and pressing it again repeats it).
// `scanCode` is the PC keyboard's make code, 0xE0 in the high byte for a key of the extended
// set (the grey arrows, the right Ctrl and Alt); lParam carries it in bits 16 to 24.
void PressKey(BYTE key, WORD scanCode = 0);
void ReleaseKey(BYTE key, WORD scanCode = 0);

}  // namespace win16
