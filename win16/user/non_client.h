// The frame around a window's client area: the WS_BORDER line, the thick frame, and the caption
// in its active or inactive look (FlashWindow shows the opposite one).
#pragma once
#include "win16/types.h"

namespace win16 {

struct Window;

// WM_NCHITTEST's answers: what part of a window lies under a point.
constexpr UINT HTERROR = static_cast<UINT>(-2);
constexpr UINT HTNOWHERE = 0;
constexpr UINT HTCLIENT = 1;
constexpr UINT HTCAPTION = 2;
constexpr UINT HTSYSMENU = 3;
constexpr UINT HTMENU = 5;
constexpr UINT HTMINBUTTON = 8;
constexpr UINT HTMAXBUTTON = 9;
constexpr UINT HTLEFT = 10;
constexpr UINT HTRIGHT = 11;
constexpr UINT HTTOP = 12;
constexpr UINT HTTOPLEFT = 13;
constexpr UINT HTTOPRIGHT = 14;
constexpr UINT HTBOTTOM = 15;
constexpr UINT HTBOTTOMLEFT = 16;
constexpr UINT HTBOTTOMRIGHT = 17;
constexpr UINT HTBORDER = 18;

// Where the caption's parts lie, in the window's own coordinates; a part the style leaves out is
// empty. The bar is the caption without its line at the bottom.
struct CaptionParts {
    RECT bar;
    RECT menuBox;
    RECT maximize;
    RECT minimize;
    RECT title;
};
CaptionParts CaptionPartsOf(const Window& window);
UINT NonClientHitTest(const Window& window, POINT screen);

void PaintFrame(HWND window);
// Whether the caption shows the active look: the active window's does, unless it is flashed.
bool CaptionLooksActive(HWND window);

}  // namespace win16
