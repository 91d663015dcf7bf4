// Where windows lie among each other: SetWindowPos's moves, sizes and order (HWND_TOPMOST
// keeping a window above all others), bringing one to the top, finding one by its class and
// title, and the relations between windows that programs ask about.
#pragma once
#include "win16/types.h"

namespace win16 {

constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = static_cast<HWND>(-1);
constexpr HWND HWND_NOTOPMOST = static_cast<HWND>(-2);

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// Moves and sizes the window (SWP_NOMOVE and SWP_NOSIZE keep what they name), puts it above the
// window `insertAfter` names or at the top or bottom, shows or hides it, and activates a
// top-level window unless SWP_NOACTIVATE says not to. 0 for a window that is none.
BOOL SetWindowPos(HWND window, HWND insertAfter, INT16 x, INT16 y, INT16 width, INT16 height, UINT flags);
void BringWindowToTop(HWND window);
// The topmost top-level window of the class and title (a null one matches any); 0 for none.
HWND FindWindow(SEGPTR className, SEGPTR title);
HWND GetDesktopWindow();
BOOL IsChild(HWND parent, HWND window);
INT16 GetDlgCtrlID(HWND window);
HWND GetTopWindow(HWND window);
HWND GetNextWindow(HWND window, UINT direction);

}  // namespace win16
