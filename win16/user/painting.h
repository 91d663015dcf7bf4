// Painting: each window's update area (a bounding rectangle with a flag asking for the background
// to be erased), WM_PAINT's BeginPaint and EndPaint, and device contexts for a window's client
// area or whole rectangle. GDI draws; USER tells it where a window lies and how much of it shows.
#pragma once
#include <array>

#include "win16/types.h"

namespace win16 {

struct Window;

struct PAINTSTRUCT {
    HDC hdc = 0;
    BOOL fErase = 0;  // the background still needs erasing: WM_ERASEBKGND answered 0
    RECT rcPaint;
    BOOL fRestore = 0;
    BOOL fIncUpdate = 0;
    std::array<BYTE, 16> rgbReserved{};
};
constexpr WORD kPaintStructSize = 32;

// `rect`: a far pointer to a RECT in client coordinates, or 0 for the whole client area. A window
// without WS_CLIPCHILDREN passes the area on to the children that lie in it.
void InvalidateRect(HWND window, SEGPTR rect, BOOL erase);
void InvalidateRect(HWND window, const RECT& rect, BOOL erase);
// Validates the whole update area when `rect` is 0 or covers it.
void ValidateRect(HWND window, SEGPTR rect);
// Sends WM_PAINT now to the window and then to its descendants that have something to repaint.
void UpdateWindow(HWND window);

HDC BeginPaint(HWND window, SEGPTR paint);
HDC BeginPaint(HWND window, PAINTSTRUCT& paint);
BOOL EndPaint(HWND window, SEGPTR paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT& paint);

// Window 0 gives the whole screen.
HDC GetDC(HWND window);
// Its origin is the window rectangle's top left corner, so the frame can be drawn.
HDC GetWindowDC(HWND window);
INT16 ReleaseDC(HWND window, HDC dc);

// USER's own steps.
// A context from GetDC aimed again at the window's client area as it lies now, its objects and
// settings kept: for a context that lives while the window moves and others cover it.
BOOL AimDC(HWND window, HDC dc);
// The whole window, frame and client area, is to be repainted and erased.
void InvalidateWholeWindow(HWND window);
// An area that a window no longer covers (in `parent`'s client coordinates, or on the screen for
// parent 0) is repainted by what lies below.
void ExposeArea(HWND parent, const RECT& area);
// The whole screen: the desktop in its colour, and every top-level window over it repainted.
void PaintDesktop();

PAINTSTRUCT ReadPaintStruct(SEGPTR at);
void WritePaintStruct(SEGPTR at, const PAINTSTRUCT& paint);

}  // namespace win16
