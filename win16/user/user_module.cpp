#include "win16/user/user_module.h"

#include <string>

#include "win16/comm/comm_calls.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/text.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/module_exports.h"
#include "win16/user/ansi_characters.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/cursors.h"
#include "win16/user/keyboard.h"
#include "win16/user/menu_mode.h"
#include "win16/user/menus.h"
#include "win16/user/message_box.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/painting.h"
#include "win16/user/rectangles.h"
#include "win16/user/system_facts.h"
#include "win16/user/system_menu.h"
#include "win16/user/system_parameters.h"
#include "win16/user/system_resources.h"
#include "win16/user/timers.h"
#include "win16/user/win_help.h"
#include "win16/user/window_order.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// Entries whose Pascal form differs from the C++ one: texts as far pointers, points and
// rectangles passed by value or by address.
INT16 MessageBoxEntry(HWND owner, SEGPTR text, SEGPTR caption, UINT type) {
    return MessageBox(owner, TextAt(text), caption == 0 ? "Error" : TextAt(caption), type);
}

// A POINT by value: x in the low word.
POINT PointOf(DWORD point) { return {static_cast<INT16>(LOWORD(point)), static_cast<INT16>(HIWORD(point))}; }

HWND WindowFromPointEntry(DWORD point) { return WindowFromPoint(PointOf(point)); }
INT16 FrameRectEntry(HDC dc, SEGPTR rect, HBRUSH brush) { return FrameRect(dc, ReadRect(rect), brush); }
void InvertRectEntry(HDC dc, SEGPTR rect) { InvertRect(dc, ReadRect(rect)); }
BOOL IsCharAlphaEntry(BYTE c) { return IsCharAlpha(c); }
BOOL IsCharAlphaNumericEntry(BYTE c) { return IsCharAlphaNumeric(c); }
BOOL IsCharUpperEntry(BYTE c) { return IsCharUpper(c); }
BOOL IsCharLowerEntry(BYTE c) { return IsCharLower(c); }

}  // namespace

ModuleDefinition UserModuleDefinition() {
    ModuleDefinition module;
    module.name = "USER";
    module.fileName = "USER.EXE";
    module.exports = {
        Export<&MessageBoxEntry>("MessageBox", 1),
        Export<&SetTimer>("SetTimer", 10),
        Export<&KillTimer>("KillTimer", 12),
        Export<&GetTickCount>("GetTickCount", 13),
        Export<&GetCurrentTime>("GetCurrentTime", 15),
        Export<static_cast<void (*)(SEGPTR)>(&GetCursorPos)>("GetCursorPos", 17),
        Export<&SetCapture>("SetCapture", 18),
        Export<&ReleaseCapture>("ReleaseCapture", 19),
        Export<&GetDoubleClickTime>("GetDoubleClickTime", 21),
        Export<&SetFocus>("SetFocus", 22),
        Export<&GetFocus>("GetFocus", 23),
        Export<static_cast<void (*)(HWND, SEGPTR)>(&ClientToScreen)>("ClientToScreen", 28),
        Export<static_cast<void (*)(HWND, SEGPTR)>(&ScreenToClient)>("ScreenToClient", 29),
        Export<&WindowFromPointEntry>("WindowFromPoint", 30),
        Export<&IsIconic>("IsIconic", 31),
        Export<static_cast<void (*)(HWND, SEGPTR)>(&GetWindowRect)>("GetWindowRect", 32),
        Export<static_cast<void (*)(HWND, SEGPTR)>(&GetClientRect)>("GetClientRect", 33),
        Export<&EnableWindow>("EnableWindow", 34),
        Export<&IsWindowEnabled>("IsWindowEnabled", 35),
        Export<static_cast<INT16 (*)(HWND, SEGPTR, INT16)>(&GetWindowText)>("GetWindowText", 36),
        Export<static_cast<void (*)(HWND, SEGPTR)>(&SetWindowText)>("SetWindowText", 37),
        Export<&GetWindowTextLength>("GetWindowTextLength", 38),
        Export<&ShowWindow>("ShowWindow", 42),
        Export<&BringWindowToTop>("BringWindowToTop", 45),
        Export<&GetParent>("GetParent", 46),
        Export<&IsWindow>("IsWindow", 47),
        Export<&IsChild>("IsChild", 48),
        Export<&IsWindowVisible>("IsWindowVisible", 49),
        Export<&FindWindow>("FindWindow", 50),
        Export<&MoveWindow>("MoveWindow", 56),
        Export<static_cast<INT16 (*)(HWND, SEGPTR, INT16)>(&GetClassName)>("GetClassName", 58),
        Export<&SetActiveWindow>("SetActiveWindow", 59),
        Export<&GetActiveWindow>("GetActiveWindow", 60),
        Export<&SetScrollPos>("SetScrollPos", 62),
        Export<&GetScrollPos>("GetScrollPos", 63),
        Export<&SetScrollRange>("SetScrollRange", 64),
        Export<static_cast<void (*)(HWND, INT16, SEGPTR, SEGPTR)>(&GetScrollRange)>("GetScrollRange", 65),
        Export<&GetDC>("GetDC", 66),
        Export<&GetWindowDC>("GetWindowDC", 67),
        Export<&ReleaseDC>("ReleaseDC", 68),
        Export<&SetCursor>("SetCursor", 69),
        Export<&SetCursorPos>("SetCursorPos", 70),
        Export<&ShowCursor>("ShowCursor", 71),
        Export<&SetRect>("SetRect", 72),
        Export<&SetRectEmpty>("SetRectEmpty", 73),
        Export<&CopyRect>("CopyRect", 74),
        Export<&IsRectEmpty>("IsRectEmpty", 75),
        Export<&PtInRect>("PtInRect", 76),
        Export<&OffsetRect>("OffsetRect", 77),
        Export<&InflateRect>("InflateRect", 78),
        Export<&IntersectRect>("IntersectRect", 79),
        Export<&UnionRect>("UnionRect", 80),
        Export<static_cast<INT16 (*)(HDC, SEGPTR, HBRUSH)>(&FillRect)>("FillRect", 81),
        Export<&InvertRectEntry>("InvertRect", 82),
        Export<&FrameRectEntry>("FrameRect", 83),
        Export<static_cast<INT16 (*)(HDC, SEGPTR, INT16, SEGPTR, WORD)>(&DrawText)>("DrawText", 85),
        Export<&GetDlgItem>("GetDlgItem", 91),
        Export<&MessageBeep>("MessageBeep", 104),
        Export<&FlashWindow>("FlashWindow", 105),
        Export<&GetKeyState>("GetKeyState", 106),
        Export<static_cast<BOOL (*)(SEGPTR, HWND, UINT, UINT, UINT)>(&PeekMessage)>("PeekMessage", 109),
        Export<&PostMessage>("PostMessage", 110),
        Export<&SendMessage>("SendMessage", 111),
        Export<&WaitMessage>("WaitMessage", 112),
        Export<&UpdateWindow>("UpdateWindow", 124),
        Export<static_cast<void (*)(HWND, SEGPTR, BOOL)>(&InvalidateRect)>("InvalidateRect", 125),
        Export<&ValidateRect>("ValidateRect", 127),
        Export<&GetWindowWord>("GetWindowWord", 133),
        Export<&SetWindowWord>("SetWindowWord", 134),
        Export<&GetWindowLong>("GetWindowLong", 135),
        Export<&SetWindowLong>("SetWindowLong", 136),
        Export<&CreateMenu>("CreateMenu", 151),
        Export<&DestroyMenu>("DestroyMenu", 152),
        Export<&CheckMenuItem>("CheckMenuItem", 154),
        Export<&EnableMenuItem>("EnableMenuItem", 155),
        Export<&GetSystemMenu>("GetSystemMenu", 156),
        Export<&GetMenu>("GetMenu", 157),
        Export<&SetMenu>("SetMenu", 158),
        Export<&GetSubMenu>("GetSubMenu", 159),
        Export<&DrawMenuBar>("DrawMenuBar", 160),
        Export<static_cast<INT16 (*)(HMENU, UINT, SEGPTR, INT16, UINT)>(&GetMenuString)>("GetMenuString", 161),
        Export<&HiliteMenuItem>("HiliteMenuItem", 162),
        Export<&WinHelp>("WinHelp", 171),
        Export<&LoadCursor>("LoadCursor", 173),
        Export<&GetSystemMetrics>("GetSystemMetrics", 179),
        Export<&GetSysColor>("GetSysColor", 180),
        Export<&OpenComm>("OpenComm", 200),
        Export<&SetCommState>("SetCommState", 201),
        Export<&GetCommState>("GetCommState", 202),
        Export<&GetCommError>("GetCommError", 203),
        Export<&ReadComm>("ReadComm", 204),
        Export<&WriteComm>("WriteComm", 205),
        Export<&TransmitCommChar>("TransmitCommChar", 206),
        Export<&CloseComm>("CloseComm", 207),
        Export<&SetCommEventMask>("SetCommEventMask", 208),
        Export<&GetCommEventMask>("GetCommEventMask", 209),
        Export<&SetCommBreak>("SetCommBreak", 210),
        Export<&ClearCommBreak>("ClearCommBreak", 211),
        Export<&UngetCommChar>("UngetCommChar", 212),
        Export<&BuildCommDCB>("BuildCommDCB", 213),
        Export<&EscapeCommFunction>("EscapeCommFunction", 214),
        Export<&FlushComm>("FlushComm", 215),
        Export<&GetKeyboardState>("GetKeyboardState", 222),
        Export<&SetKeyboardState>("SetKeyboardState", 223),
        Export<&GetTopWindow>("GetTopWindow", 229),
        Export<&GetNextWindow>("GetNextWindow", 230),
        Export<&SetWindowPos>("SetWindowPos", 232),
        Export<&GetCapture>("GetCapture", 236),
        Export<&GetCursor>("GetCursor", 247),
        Export<&GetAsyncKeyState>("GetAsyncKeyState", 249),
        Export<&GetMenuState>("GetMenuState", 250),
        Export<&GetWindow>("GetWindow", 262),
        Export<&GetMenuItemCount>("GetMenuItemCount", 263),
        Export<&GetMenuItemID>("GetMenuItemID", 264),
        Export<&IsZoomed>("IsZoomed", 272),
        Export<&GetDlgCtrlID>("GetDlgCtrlID", 277),
        Export<&GetFreeSystemResources>("GetFreeSystemResources", 284),
        Export<&GetDesktopWindow>("GetDesktopWindow", 286),
        Export<static_cast<BOOL (*)(HMENU, UINT, UINT, WORD, SEGPTR)>(&InsertMenu)>("InsertMenu", 410),
        Export<static_cast<BOOL (*)(HMENU, UINT, WORD, SEGPTR)>(&AppendMenu)>("AppendMenu", 411),
        Export<&RemoveMenu>("RemoveMenu", 412),
        Export<&DeleteMenu>("DeleteMenu", 413),
        Export<static_cast<BOOL (*)(HMENU, UINT, UINT, WORD, SEGPTR)>(&ModifyMenu)>("ModifyMenu", 414),
        Export<&CreatePopupMenu>("CreatePopupMenu", 415),
        Export<&TrackPopupMenu>("TrackPopupMenu", 416),
        Export<&lstrcmp>("lstrcmp", 430),
        Export<&AnsiUpper>("AnsiUpper", 431),
        Export<&AnsiLower>("AnsiLower", 432),
        Export<&IsCharAlphaEntry>("IsCharAlpha", 433),
        Export<&IsCharAlphaNumericEntry>("IsCharAlphaNumeric", 434),
        Export<&IsCharUpperEntry>("IsCharUpper", 435),
        Export<&IsCharLowerEntry>("IsCharLower", 436),
        Export<&lstrcmpi>("lstrcmpi", 471),
        Export<&SystemParametersInfo>("SystemParametersInfo", 483),
    };
    return module;
}

}  // namespace win16
