// MessageBox: a modal dialog box with the text, an icon and the buttons the type asks for,
// answered with the mouse or the keyboard as every modal dialog is (modal_dialog.h); Escape
// answers Cancel where the box has it.
#pragma once
#include <span>
#include <string_view>

#include "win16/types.h"
#include "win16/user/message_box_icons.h"

namespace win16 {

constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;

constexpr INT16 IDOK = 1;
constexpr INT16 IDCANCEL = 2;
constexpr INT16 IDABORT = 3;
constexpr INT16 IDRETRY = 4;
constexpr INT16 IDIGNORE = 5;
constexpr INT16 IDYES = 6;
constexpr INT16 IDNO = 7;

struct MessageBoxButton {
    INT16 id;
    std::string_view caption;
};

// The buttons of the type, left to right (an unknown type has OK alone).
std::span<const MessageBoxButton> MessageBoxButtons(UINT type);
// MB_DEFBUTTON's button, or the first where the box has fewer.
INT16 DefaultMessageBoxButton(UINT type);
// Cancel where the box has it, OK for a box of OK alone; 0: Escape does nothing.
INT16 MessageBoxEscapeAnswer(UINT type);

// The id of the button pressed. Waits for input with WaitMessage.
INT16 MessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

}  // namespace win16
