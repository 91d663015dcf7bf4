#include "win16/user/non_client.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/menu_bar.h"
#include "win16/user/painting.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

INT16 Narrow(int value) { return static_cast<INT16>(value); }

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, area, brush);
    DeleteObject(brush);
}

void Outline(HDC dc, const RECT& area, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, area, brush);
    DeleteObject(brush);
}

// The band between the outer edge and the client area (and caption) of a thick or dialog frame.
void PaintThickFrame(HDC dc, const RECT& whole, const RECT& client, int sides) {
    RECT inner{Narrow(sides), Narrow(sides), Narrow(whole.right - sides), Narrow(whole.bottom - sides)};
    Fill(dc, {0, 0, whole.right, inner.top}, GetSysColor(COLOR_ACTIVEBORDER));
    Fill(dc, {0, inner.bottom, whole.right, whole.bottom}, GetSysColor(COLOR_ACTIVEBORDER));
    Fill(dc, {0, inner.top, inner.left, inner.bottom}, GetSysColor(COLOR_ACTIVEBORDER));
    Fill(dc, {inner.right, inner.top, whole.right, inner.bottom}, GetSysColor(COLOR_ACTIVEBORDER));
    Outline(dc, whole, GetSysColor(COLOR_WINDOWFRAME));
    Outline(dc, {Narrow(inner.left - 1), Narrow(inner.top - 1), Narrow(inner.right + 1), Narrow(client.bottom + 1)},
            GetSysColor(COLOR_WINDOWFRAME));
}

// The control-menu box at the left end of the bar: a grey square holding a white bar with a
// shadow, parted from the title by a black line; inverted while its menu is open.
void PaintControlMenuBox(HDC dc, const RECT& box, bool open) {
    const auto middle = Narrow(box.top + Height(box) / 2);
    Fill(dc, box, GetSysColor(COLOR_BTNFACE));
    const RECT handle{Narrow(box.left + 3), Narrow(middle - 2), Narrow(box.right - 4), Narrow(middle + 2)};
    Fill(dc, OffsetRectBy(handle, 1, 1), GetSysColor(COLOR_BTNSHADOW));
    Fill(dc, handle, GetSysColor(COLOR_BTNHIGHLIGHT));
    Outline(dc, handle, GetSysColor(COLOR_WINDOWFRAME));
    if (open) InvertRect(dc, box);
    Fill(dc, {box.right, box.top, Narrow(box.right + 1), box.bottom}, GetSysColor(COLOR_WINDOWFRAME));
}

enum class Glyph { Up, Down, UpAndDown };

// A raised button (sunken while held) with its arrows, parted from what lies left of it by a
// black line. The maximize button of a maximized window shows both arrows: it restores.
void PaintCaptionButton(HDC dc, const RECT& button, Glyph glyph, bool pressed) {
    DrawButtonFace(dc, button, pressed, kButtonShadow);
    const int shift = pressed ? 1 : 0;
    // The arrows sit on the face clear of the shadow.
    const RECT face{Narrow(button.left + shift), Narrow(button.top + shift),
                    Narrow(button.right - kButtonShadow + shift), Narrow(button.bottom - kButtonShadow + shift)};
    if (glyph == Glyph::UpAndDown) {
        const auto middle = Narrow(face.top + Height(face) / 2);
        DrawArrowHead(dc, {face.left, Narrow(face.top + 1), face.right, Narrow(middle + 1)}, true, true);
        DrawArrowHead(dc, {face.left, Narrow(middle - 1), face.right, Narrow(face.bottom - 1)}, true, false);
    } else {
        DrawArrowHead(dc, face, true, glyph == Glyph::Up);
    }
    Fill(dc, {Narrow(button.left - 1), button.top, button.left, button.bottom}, GetSysColor(COLOR_WINDOWFRAME));
}

// The caption's rows above the client area; its last row is the line that parts it from the
// client area. As in Windows 3.1, the control-menu box lies at the left, the minimize and maximize
// buttons at the right, each as the window's style asks, and the title is centred between them.
void PaintCaption(HDC dc, const Window& window) {
    const CaptionParts parts = CaptionPartsOf(window);
    bool active = CaptionLooksActive(window.handle);
    Fill(dc, parts.bar, GetSysColor(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    Fill(dc, {parts.bar.left, parts.bar.bottom, parts.bar.right, Narrow(parts.bar.bottom + kBorderWidth)},
         GetSysColor(COLOR_WINDOWFRAME));
    if (!RectIsEmpty(parts.menuBox)) PaintControlMenuBox(dc, parts.menuBox, window.pressedCaptionButton == HTSYSMENU);
    const bool maximized = (window.style & WS_MAXIMIZE) != 0;
    if (!RectIsEmpty(parts.maximize))
        PaintCaptionButton(dc, parts.maximize, maximized ? Glyph::UpAndDown : Glyph::Up,
                           window.pressedCaptionButton == HTMAXBUTTON);
    if (!RectIsEmpty(parts.minimize))
        PaintCaptionButton(dc, parts.minimize, Glyph::Down, window.pressedCaptionButton == HTMINBUTTON);
    if (window.text.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
    RECT title = parts.title;
    DrawText(dc, window.text, title, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Which edge or corner of a thick frame a point of it grabs: near a corner (within a caption's
// height along the edge) the corner.
UINT FrameEdgeAt(const RECT& whole, POINT at) {
    const int reach = kCaptionHeight;
    const bool left = at.x < whole.left + reach;
    const bool right = at.x >= whole.right - reach;
    const bool top = at.y < whole.top + reach;
    const bool bottom = at.y >= whole.bottom - reach;
    const bool onLeft = at.x < whole.left + kFrameWidth;
    const bool onRight = at.x >= whole.right - kFrameWidth;
    const bool onTop = at.y < whole.top + kFrameWidth;
    if (onTop || (!onLeft && !onRight && !bottom)) {
        if (left) return HTTOPLEFT;
        if (right) return HTTOPRIGHT;
        return onTop ? HTTOP : HTBOTTOM;
    }
    if (onLeft) return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
    if (onRight) return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    if (left) return HTBOTTOMLEFT;
    if (right) return HTBOTTOMRIGHT;
    return HTBOTTOM;
}

}  // namespace

// An MDI client's active document window looks active while its frame is.
bool CaptionLooksActive(HWND window) {
    WindowTree& windows = Machine::Current().user().windows();
    const Window* found = windows.Find(window);
    if (found == nullptr) return false;
    bool active = windows.active() == window;
    if (const Window* client = windows.Find(found->parent); client != nullptr && (found->style & WS_CHILD) != 0)
        active = client->activeChild == window && windows.active() == client->parent;
    return active != found->captionInverted;
}

CaptionParts CaptionPartsOf(const Window& window) {
    CaptionParts parts;
    if ((window.style & WS_CAPTION) != WS_CAPTION || (window.style & WS_MINIMIZE) != 0) return parts;
    const RECT inside = Machine::Current().user().windows().AreaInsideFrame(window);
    parts.bar = {inside.left, Narrow(inside.top - kCaptionHeight + kBorderWidth), inside.right,
                 Narrow(inside.top - kBorderWidth)};
    parts.title = parts.bar;
    const INT16 size = GetSystemMetrics(SM_CXSIZE);
    if ((window.style & WS_SYSMENU) != 0) {
        parts.menuBox = {parts.bar.left, parts.bar.top, Narrow(parts.bar.left + size), parts.bar.bottom};
        parts.title.left = Narrow(parts.menuBox.right + 1);
    }
    if ((window.style & WS_MAXIMIZEBOX) != 0) {
        parts.maximize = {Narrow(parts.title.right - size), parts.bar.top, parts.title.right, parts.bar.bottom};
        parts.title.right = Narrow(parts.maximize.left - 1);
    }
    if ((window.style & WS_MINIMIZEBOX) != 0) {
        parts.minimize = {Narrow(parts.title.right - size), parts.bar.top, parts.title.right, parts.bar.bottom};
        parts.title.right = Narrow(parts.minimize.left - 1);
    }
    return parts;
}

UINT NonClientHitTest(const Window& window, POINT screen) {
    WindowTree& windows = Machine::Current().user().windows();
    const RECT whole = windows.WindowRectOnScreen(window);
    if (!RectContains(whole, screen)) return HTNOWHERE;
    if (RectContains(windows.ClientRectOnScreen(window), screen)) return HTCLIENT;
    const POINT origin = windows.WindowOriginOnScreen(window);
    const POINT at{Narrow(screen.x - origin.x), Narrow(screen.y - origin.y)};
    if ((window.style & WS_MINIMIZE) != 0) return HTCAPTION;
    const CaptionParts parts = CaptionPartsOf(window);
    if (RectContains(parts.menuBox, at)) return HTSYSMENU;
    if (RectContains(parts.maximize, at)) return HTMAXBUTTON;
    if (RectContains(parts.minimize, at)) return HTMINBUTTON;
    if (RectContains(parts.bar, at)) return HTCAPTION;
    const RECT inside = windows.AreaInsideFrame(window);
    if (window.menuBarHeight > 0 && at.y >= inside.top && at.y < inside.top + window.menuBarHeight &&
        at.x >= inside.left && at.x < inside.right)
        return HTMENU;
    const RECT own{0, 0, Narrow(whole.right - whole.left), Narrow(whole.bottom - whole.top)};
    if ((window.style & WS_THICKFRAME) != 0 && (window.style & WS_MAXIMIZE) == 0) return FrameEdgeAt(own, at);
    return HTBORDER;
}

void PaintFrame(HWND window) {
    WindowTree& windows = Machine::Current().user().windows();
    const Window* found = windows.Find(window);
    if (found == nullptr) return;
    RECT client = windows.ClientArea(*found);
    if (client.left == 0 && client.top == 0) return;
    RECT whole{0, 0, Narrow(found->rect.right - found->rect.left), Narrow(found->rect.bottom - found->rect.top)};
    HDC dc = GetWindowDC(window);
    if (client.left > kBorderWidth) PaintThickFrame(dc, whole, client, client.left);
    else if (client.left == kBorderWidth) Outline(dc, whole, GetSysColor(COLOR_WINDOWFRAME));
    if ((found->style & WS_CAPTION) == WS_CAPTION) PaintCaption(dc, *found);
    PaintMenuBar(dc, *found);
    ReleaseDC(window, dc);
}

}  // namespace win16
