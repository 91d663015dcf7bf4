#include "win16/user/painting.h"

#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/user_system.h"

namespace win16 {

namespace {

WindowTree& Windows() { return Machine::Current().user().windows(); }

bool HasFrame(const Window& window) {
    RECT client = Windows().ClientArea(window);
    return client.left != 0 || client.top != 0;
}

void NeedFrame(Window& window) {
    if (!HasFrame(window)) return;
    window.frameNeedsPaint = true;
    Windows().PaintNeedChanged(window);
}

// How far an invalidation reaches: a window's own InvalidateRect stops at children it clips, an
// area the screen uncovers reaches every window in it.
enum class Reach { OwnPaint, Uncovered };

void InvalidateClientArea(HWND handle, const RECT& area, bool erase, Reach reach);

// A window without WS_CLIPCHILDREN paints over its children, so they repaint what it covers.
void InvalidateChildren(const Window& window, const RECT& area, bool erase, Reach reach) {
    if ((window.style & WS_CLIPCHILDREN) != 0 && reach == Reach::OwnPaint) return;
    for (HWND child : window.children) {
        Window& below = *Windows().Find(child);
        if ((below.style & WS_VISIBLE) == 0) continue;
        RECT covered = IntersectRects(area, below.rect);
        if (RectIsEmpty(covered)) continue;
        RECT client = Windows().ClientArea(below);
        NeedFrame(below);
        RECT inChild = OffsetRectBy(covered, static_cast<INT16>(-below.rect.left - client.left),
                                    static_cast<INT16>(-below.rect.top - client.top));
        InvalidateClientArea(child, inChild, erase, reach);
    }
}

// `area` in the window's client coordinates.
void InvalidateClientArea(HWND handle, const RECT& area, bool erase, Reach reach) {
    Window* window = Windows().Find(handle);
    if (window == nullptr || !Windows().IsVisible(handle)) return;
    RECT covered = IntersectRects(area, GetClientRect(handle));
    if (RectIsEmpty(covered)) return;
    window->update = window->updatePending ? UnionRects(window->update, covered) : covered;
    window->updatePending = true;
    window->eraseNeeded = window->eraseNeeded || erase;
    Windows().PaintNeedChanged(*window);
    InvalidateChildren(*window, covered, erase, reach);
}

std::vector<PixelRect> ToPixelRects(const std::vector<RECT>& rects) {
    std::vector<PixelRect> pixels;
    for (const RECT& rect : rects) pixels.push_back(ToPixelRect(rect));
    return pixels;
}

HDC OpenContext(POINT origin, RECT clip, const std::vector<RECT>& covering = {}) {
    return Machine::Current().gdi().OpenDeviceContext(origin, clip, ToPixelRects(covering));
}

void FillScreenArea(const RECT& area, COLORREF colour) {
    HDC dc = OpenContext({0, 0}, area);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, area, brush);
    DeleteObject(brush);
    Machine::Current().gdi().CloseDeviceContext(dc);
}

void PaintFrameNow(Window& window) {
    if (!window.frameNeedsPaint) return;
    window.frameNeedsPaint = false;
    Windows().PaintNeedChanged(window);
    SendMessage(window.handle, WM_NCPAINT, 1, 0);
}

void EraseNow(HWND handle) {
    Window* window = Windows().Find(handle);
    if (window == nullptr || !Windows().IsDueForPaint(handle)) return;
    PaintFrameNow(*window);
    if ((window = Windows().Find(handle)) == nullptr || !window->updatePending || !window->eraseNeeded) return;
    POINT origin = Windows().ClientOriginOnScreen(*window);
    RECT clip = IntersectRects(Windows().VisibleClientClip(*window), OffsetRectBy(window->update, origin.x, origin.y));
    HDC dc = OpenContext(origin, clip, Windows().CoveringRects(*window, true));
    const bool erased = SendMessage(handle, WM_ERASEBKGND, dc, 0) != 0;
    Machine::Current().gdi().CloseDeviceContext(dc);
    if (erased && (window = Windows().Find(handle)) != nullptr) window->eraseNeeded = false;
}

}  // namespace

void InvalidateRect(HWND window, const RECT& rect, BOOL erase) {
    InvalidateClientArea(window, rect, erase != 0, Reach::OwnPaint);
}

void InvalidateRect(HWND window, SEGPTR rect, BOOL erase) {
    if (window == 0) {
        for (HWND top : WindowList(Windows().topLevel())) InvalidateWholeWindow(top);
        return;
    }
    InvalidateRect(window, rect != 0 ? ReadRect(rect) : GetClientRect(window), erase);
}

void ValidateRect(HWND window, SEGPTR rect) {
    Window* found = Windows().Find(window);
    if (found == nullptr || !found->updatePending) return;
    if (rect != 0 && IntersectRects(ReadRect(rect), found->update) != found->update) return;
    found->updatePending = false;
    found->eraseNeeded = false;
    found->update = {};
    Windows().PaintNeedChanged(*found);
}

void InvalidateWholeWindow(HWND window) {
    Window* found = Windows().Find(window);
    if (found == nullptr || !Windows().IsVisible(window)) return;
    NeedFrame(*found);
    InvalidateClientArea(window, GetClientRect(window), true, Reach::Uncovered);
}

// What the screen uncovers is erased at once, frames and backgrounds from the parent down, as
// Windows erases it; the contents wait for WM_PAINT. Code that runs on before the loop takes
// WM_PAINT (after a message box, say) and paints a control has its work left standing.
void ExposeArea(HWND parent, const RECT& area) {
    std::vector<HWND> uncovered;
    if (parent != 0) {
        InvalidateClientArea(parent, area, true, Reach::Uncovered);
        uncovered.push_back(parent);
    } else {
        FillScreenArea(area, GetSysColor(COLOR_BACKGROUND));
        for (HWND top : WindowList(Windows().topLevel())) {
            const Window* window = Windows().Find(top);
            if (window == nullptr || RectIsEmpty(IntersectRects(window->rect, area))) continue;
            InvalidateWholeWindow(top);
            uncovered.push_back(top);
        }
    }
    for (HWND top : uncovered)
        for (HWND each : Windows().Subtree(top)) EraseNow(each);
}

void PaintDesktop() { ExposeArea(0, {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}); }

void UpdateWindow(HWND window) {
    for (HWND each : Windows().Subtree(window))
        if (Windows().IsDueForPaint(each)) SendMessage(each, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND window, PAINTSTRUCT& paint) {
    paint = PAINTSTRUCT{};
    Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    if (found->frameNeedsPaint) {
        PaintFrameNow(*found);
        if ((found = Windows().Find(window)) == nullptr) return 0;
    }
    RECT update = found->updatePending ? found->update : RECT{};
    bool erase = found->updatePending && found->eraseNeeded;
    found->updatePending = false;
    found->eraseNeeded = false;
    found->update = {};
    Windows().PaintNeedChanged(*found);

    POINT origin = Windows().ClientOriginOnScreen(*found);
    RECT clip = IntersectRects(Windows().VisibleClientClip(*found), OffsetRectBy(update, origin.x, origin.y));
    paint.hdc = OpenContext(origin, clip, Windows().CoveringRects(*found, true));
    paint.rcPaint = update;
    if (erase) paint.fErase = SendMessage(window, WM_ERASEBKGND, paint.hdc, 0) == 0 ? 1 : 0;
    return paint.hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT& paint) {
    Machine::Current().gdi().CloseDeviceContext(paint.hdc);
    return 1;
}

HDC BeginPaint(HWND window, SEGPTR paint) {
    FarBytes(paint, kPaintStructSize);
    PAINTSTRUCT filled;
    HDC dc = BeginPaint(window, filled);
    WritePaintStruct(paint, filled);
    return dc;
}

BOOL EndPaint(HWND window, SEGPTR paint) { return EndPaint(window, ReadPaintStruct(paint)); }

HDC GetDC(HWND window) {
    if (window == 0 || window == kDesktopWindow) {
        const GdiConfiguration& screen = Machine::Current().configuration().gdi;
        return OpenContext({0, 0}, {0, 0, screen.width, screen.height});
    }
    const Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    return OpenContext(Windows().ClientOriginOnScreen(*found), Windows().VisibleClientClip(*found),
                       Windows().CoveringRects(*found, true));
}

HDC GetWindowDC(HWND window) {
    if (window == kDesktopWindow) return GetDC(0);
    const Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    return OpenContext(Windows().WindowOriginOnScreen(*found), Windows().VisibleWindowClip(*found),
                       Windows().CoveringRects(*found, false));
}

BOOL AimDC(HWND window, HDC dc) {
    const Window* found = Windows().Find(window);
    if (found == nullptr) return 0;
    return Machine::Current().gdi().AimDeviceContext(dc, Windows().ClientOriginOnScreen(*found),
                                                     Windows().VisibleClientClip(*found),
                                                     ToPixelRects(Windows().CoveringRects(*found, true)))
               ? 1
               : 0;
}

INT16 ReleaseDC(HWND, HDC dc) {
    Gdi& gdi = Machine::Current().gdi();
    if (gdi.contexts().Find(dc) == nullptr) return 0;
    gdi.CloseDeviceContext(dc);
    return 1;
}

PAINTSTRUCT ReadPaintStruct(SEGPTR at) {
    auto bytes = FarBytes(at, kPaintStructSize);
    PAINTSTRUCT paint;
    paint.hdc = FarReadWord(at);
    paint.fErase = static_cast<BOOL>(FarReadWord(FarAdvance(at, 2)));
    paint.rcPaint = ReadRect(FarAdvance(at, 4));
    paint.fRestore = static_cast<BOOL>(FarReadWord(FarAdvance(at, 12)));
    paint.fIncUpdate = static_cast<BOOL>(FarReadWord(FarAdvance(at, 14)));
    std::copy_n(bytes.begin() + 16, paint.rgbReserved.size(), paint.rgbReserved.begin());
    return paint;
}

void WritePaintStruct(SEGPTR at, const PAINTSTRUCT& paint) {
    auto bytes = FarBytes(at, kPaintStructSize);
    FarWriteWord(at, paint.hdc);
    FarWriteWord(FarAdvance(at, 2), static_cast<WORD>(paint.fErase));
    WriteRect(FarAdvance(at, 4), paint.rcPaint);
    FarWriteWord(FarAdvance(at, 12), static_cast<WORD>(paint.fRestore));
    FarWriteWord(FarAdvance(at, 14), static_cast<WORD>(paint.fIncUpdate));
    std::ranges::copy(paint.rgbReserved, bytes.begin() + 16);
}

}  // namespace win16
