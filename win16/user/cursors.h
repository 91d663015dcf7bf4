// The mouse cursor's shape: the stock cursors LoadCursor gives (a stock cursor's handle is its
// number, IDC_ARROW and on), the one SetCursor shows, which the live window takes, and
// WM_SETCURSOR, sent to the window under the mouse for each of its messages: by default a
// child's parent is asked first, then the class's cursor shows in the client area, a sizing arrow
// on a sizing border and the arrow elsewhere.
#pragma once
#include "win16/types.h"

namespace win16 {

using HCURSOR = HANDLE;

constexpr UINT WM_SETCURSOR = 0x0020;

constexpr WORD IDC_ARROW = 32512;
constexpr WORD IDC_IBEAM = 32513;
constexpr WORD IDC_WAIT = 32514;
constexpr WORD IDC_CROSS = 32515;
constexpr WORD IDC_UPARROW = 32516;
constexpr WORD IDC_SIZE = 32640;
constexpr WORD IDC_ICON = 32641;
constexpr WORD IDC_SIZENWSE = 32642;
constexpr WORD IDC_SIZENESW = 32643;
constexpr WORD IDC_SIZEWE = 32644;
constexpr WORD IDC_SIZENS = 32645;
// Not among Windows 3.1's own; later versions number it so, and Visual Basic draws its No Drop.
constexpr WORD IDC_NO = 32648;

// Only the stock cursors: 0 for a cursor of a module's resources, which this USER keeps none of.
HCURSOR LoadCursor(HINSTANCE instance, SEGPTR name);
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// Sends WM_SETCURSOR for a mouse message at a hit-test code of the window.
void AskForCursor(HWND window, UINT hit, UINT mouseMessage);
// DefWindowProc's answer: TRUE when the parent set the cursor.
LRESULT DefaultSetCursor(HWND window, WPARAM wParam, LPARAM lParam);

}  // namespace win16
