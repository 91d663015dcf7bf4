#include "vbapi/host_services.h"
#include "vudazo/forms/constant_text.h"
#include "vudazo/forms/forms.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/memory/far_memory.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vudazo {

namespace {

constexpr INT16 kRaised = 1;
constexpr INT16 kSunken = 0;
constexpr win16::COLORREF kGrey = win16::RGB(128, 128, 128);
constexpr INT16 kClassNameBuffer = 19;
constexpr WORD kRectSize = 8;
constexpr WORD kPointSize = 4;

// Ring coordinates wrap at 16 bits, as the registers they were worked out in did.
INT16 Wrap(int value) { return static_cast<INT16>(value); }

// The top and left edges take the first pen, the right and bottom edges the second; so the top
// left corner is the first pen's and the other three corners are the second's.
void DrawBevelRing(win16::HDC dc, INT16 left, INT16 top, INT16 right, INT16 bottom, INT16 style) {
    win16::HGDIOBJ white = win16::GetStockObject(win16::WHITE_PEN);
    win16::HPEN grey = win16::CreatePen(win16::PS_SOLID, 1, kGrey);
    bool raised = style == kRaised;
    win16::HGDIOBJ kept = win16::SelectObject(dc, raised ? white : grey);
    win16::MoveTo(dc, left, top);
    win16::LineTo(dc, right, top);
    win16::MoveTo(dc, left, top);
    win16::LineTo(dc, left, bottom);
    win16::SelectObject(dc, raised ? grey : white);
    win16::MoveTo(dc, right, bottom);
    win16::LineTo(dc, right, Wrap(top - 1));
    win16::MoveTo(dc, right, bottom);
    win16::LineTo(dc, Wrap(left - 1), bottom);
    win16::SelectObject(dc, kept);
    win16::DeleteObject(grey);
}

// The first ring lies on the rectangle, each further one a pixel further out. The count is
// signed here: a negative count draws nothing.
void DrawRectRings(win16::HDC dc, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings, INT16 style) {
    for (INT16 i = 0; i < rings; ++i)
        DrawBevelRing(dc, Wrap(left - i), Wrap(top - i), Wrap(right + i), Wrap(bottom + i), style);
}

// Twips from the top left corner of the form's client area.
void DrawTwipsRings(ControlHandle form, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings, INT16 style) {
    win16::HWND window = HostGetControlWindow(form);
    win16::HDC dc = win16::GetDC(window);
    INT16 topPixels = HostTwipsToPixelsY(top);
    INT16 leftPixels = HostTwipsToPixelsX(left);
    INT16 bottomPixels = HostTwipsToPixelsY(bottom);
    INT16 rightPixels = HostTwipsToPixelsX(right);
    DrawRectRings(dc, topPixels, leftPixels, bottomPixels, rightPixels, rings, style);
    win16::ReleaseDC(window, dc);
}

struct RingOffsets {
    INT16 start;
    INT16 end;
};

// Frames and picture boxes draw their own edge inside the client area's surroundings, so their
// rings start outside it; any other control's first ring lies on its own outermost pixels.
RingOffsets OffsetsForClass(win16::HWND control) {
    win16::StackLocal name(static_cast<WORD>(kClassNameBuffer));
    win16::GetClassName(control, name.address(), kClassNameBuffer);
    if (win16::lstrcmp(name.address(), ConstantText("ThunderFrame").address()) == 0) return {-1, 0};
    if (win16::lstrcmp(name.address(), ConstantText("ThunderPicture").address()) == 0) return {-2, 1};
    return {0, -1};
}

// The control's client area in its parent's client coordinates.
win16::RECT ClientAreaInParent(win16::HWND control, win16::HWND parent) {
    win16::StackLocal rect(kRectSize);
    win16::GetClientRect(control, rect.address());
    win16::RECT client = win16::ReadRect(rect.address());
    win16::StackLocal corner(kPointSize);
    win16::ClientToScreen(control, corner.address());
    win16::ScreenToClient(parent, corner.address());
    auto x0 = static_cast<INT16>(win16::FarReadWord(corner.address()));
    auto y0 = static_cast<INT16>(win16::FarReadWord(win16::FarAdvance(corner.address(), 2)));
    return {x0, y0, Wrap(x0 + client.right), Wrap(y0 + client.bottom)};
}

// Drawn on the parent; each further ring a pixel further out. The count is unsigned.
void DrawControlRings(ControlHandle control, INT16 rings, INT16 style) {
    win16::HWND window = HostGetControlWindow(control);
    win16::HWND parent = win16::GetParent(window);
    win16::RECT area = ClientAreaInParent(window, parent);
    RingOffsets offsets = OffsetsForClass(window);
    win16::HDC dc = win16::GetDC(parent);
    for (WORD i = 0; i < static_cast<WORD>(rings); ++i) {
        DrawBevelRing(dc, Wrap(area.left + offsets.start - i), Wrap(area.top + offsets.start - i),
                      Wrap(area.right + offsets.end + i), Wrap(area.bottom + offsets.end + i), style);
    }
    win16::ReleaseDC(parent, dc);
}

// A hidden control gets no border, and its parent is not touched. Its window tells: the host's
// property 10 is Visible only for the intrinsic controls.
void DrawVisibleControlRings(ControlHandle control, INT16 rings, INT16 style) {
    if (win16::IsWindowVisible(HostGetControlWindow(control)) == 0) return;
    DrawControlRings(control, rings, style);
}

// Inside the edge of the client area, each further ring a pixel further in. Every ring ends on
// the last visible column and row, so that the outermost one shows all four of its edges.
void DrawFormRings(ControlHandle form, INT16 rings, INT16 style) {
    win16::HWND window = HostGetControlWindow(form);
    win16::HDC dc = win16::GetDC(window);
    win16::StackLocal rect(kRectSize);
    win16::GetClientRect(window, rect.address());
    win16::RECT client = win16::ReadRect(rect.address());
    for (WORD i = 0; i < static_cast<WORD>(rings); ++i) {
        DrawBevelRing(dc, Wrap(client.left + i), Wrap(client.top + i), Wrap(client.right - 1 - i),
                      Wrap(client.bottom - 1 - i), style);
    }
    win16::ReleaseDC(window, dc);
}

}  // namespace

void EMBOSSFRM(ControlHandle form, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings) {
    DrawTwipsRings(form, top, left, bottom, right, rings, kRaised);
}
void EMPRESSFRM(ControlHandle form, INT16 top, INT16 left, INT16 bottom, INT16 right, INT16 rings) {
    DrawTwipsRings(form, top, left, bottom, right, rings, kSunken);
}
void CONVEXCTL(ControlHandle control, INT16 rings) { DrawVisibleControlRings(control, rings, kRaised); }
void CONCAVECTL(ControlHandle control, INT16 rings) { DrawVisibleControlRings(control, rings, kSunken); }
void CONVEXFRM(ControlHandle form, INT16 rings) { DrawFormRings(form, rings, kRaised); }
void CONCAVEFRM(ControlHandle form, INT16 rings) { DrawFormRings(form, rings, kSunken); }

}  // namespace vudazo
