#include "win16/user/messages.h"

#include <algorithm>

#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/lstr.h"
#include "win16/kernel/pascal_call.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/cursors.h"
#include "win16/user/keyboard.h"
#include "win16/user/non_client.h"
#include "win16/user/painting.h"
#include "win16/user/system_commands.h"
#include "win16/user/user_system.h"
#include "win16/user/window_states.h"

namespace win16 {

namespace {

// Where CREATESTRUCT keeps the window's name.
constexpr WORD kCreateStructNameOffset = 22;

Window* FindWindow(HWND window) { return Machine::Current().user().windows().Find(window); }

void StoreText(HWND window, SEGPTR text) {
    Window* found = FindWindow(window);
    if (found == nullptr) return;
    auto characters = text == 0 ? std::span<BYTE>{} : TerminatedText(text);
    found->text.assign(characters.begin(), characters.end());
}

bool HasCaption(const Window& window) { return (window.style & WS_CAPTION) == WS_CAPTION; }

LRESULT OnNonClientCreate(HWND window, LPARAM createStruct) {
    StoreText(window, FarReadDword(FarAdvance(static_cast<SEGPTR>(createStruct), kCreateStructNameOffset)));
    return 1;
}

LRESULT OnSetText(HWND window, LPARAM text) {
    StoreText(window, static_cast<SEGPTR>(text));
    const Window* found = FindWindow(window);
    if (found != nullptr && HasCaption(*found) && IsWindowVisible(window)) PaintFrame(window);
    return 1;
}

// Copies as much as fits with its zero, and returns the characters copied.
LRESULT OnGetText(HWND window, WPARAM bufferSize, LPARAM buffer) {
    const Window* found = FindWindow(window);
    if (found == nullptr || bufferSize == 0) return 0;
    size_t count = std::min<size_t>(found->text.size(), bufferSize - 1u);
    auto bytes = FarBytes(static_cast<SEGPTR>(buffer), static_cast<DWORD>(count + 1));
    std::copy_n(found->text.begin(), count, bytes.begin());
    bytes[count] = 0;
    return static_cast<LRESULT>(count);
}

LRESULT OnGetTextLength(HWND window) {
    const Window* found = FindWindow(window);
    return found == nullptr ? 0 : static_cast<LRESULT>(found->text.size());
}

// The class brush; a value up to the last system colour plus one means that colour.
LRESULT OnEraseBackground(HWND window, HDC dc) {
    const Window* found = FindWindow(window);
    const WindowClass* windowClass =
        found != nullptr ? Machine::Current().user().classes().Find(found->classAtom) : nullptr;
    if (windowClass == nullptr || windowClass->background == 0) return 0;
    RECT client = GetClientRect(window);
    if (windowClass->background > static_cast<HBRUSH>(COLOR_BTNHIGHLIGHT + 1)) {
        FillRect(dc, client, windowClass->background);
        return 1;
    }
    HBRUSH brush = CreateSolidBrush(GetSysColor(static_cast<INT16>(windowClass->background - 1)));
    FillRect(dc, client, brush);
    DeleteObject(brush);
    return 1;
}

// The window's colours, and a brush that lasts: the stock brushes match the default system
// colours of windows and scroll bars.
LRESULT OnControlColour(HDC dc, WORD kind) {
    if (kind == CTLCOLOR_SCROLLBAR) {
        SetBkColor(dc, RGB(255, 255, 255));
        SetTextColor(dc, RGB(0, 0, 0));
        return GetStockObject(LTGRAY_BRUSH);
    }
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetStockObject(WHITE_BRUSH);
}

// Windows 3.x turns redrawing off by clearing WS_VISIBLE without hiding the window, so nothing of
// it is invalidated or drawn until the bit is set again.
LRESULT OnSetRedraw(HWND window, WPARAM redraw) {
    Window* found = FindWindow(window);
    if (found == nullptr) return 0;
    Machine::Current().user().windows().SetStyle(*found,
                                                 redraw != 0 ? found->style | WS_VISIBLE : found->style & ~WS_VISIBLE);
    return 0;
}

// The window that becomes active takes the keyboard, unless it already holds it somewhere inside.
LRESULT OnActivate(HWND window, WPARAM state) {
    if (state == WA_INACTIVE || IsIconic(window) != 0) return 0;
    for (HWND focus = GetFocus(); focus != 0; focus = GetParent(focus))
        if (focus == window) return 0;
    SetFocus(window);
    return 0;
}

LRESULT OnPaint(HWND window) {
    PAINTSTRUCT paint;
    BeginPaint(window, paint);
    EndPaint(window, paint);
    return 0;
}

}  // namespace

LRESULT CallWindowProc(FARPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto words = PascalArgumentWords(window, message, wParam, lParam);
    return static_cast<LRESULT>(CallFarProcedure(procedure, words));
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* found = FindWindow(window);
    if (found == nullptr) return 0;
    return CallWindowProc(found->procedure, window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window != 0 && FindWindow(window) == nullptr) return 0;
    Machine::Current().user().queue().Post(MakeMessage(window, message, wParam, lParam));
    return 1;
}

void PostQuitMessage(INT16 exitCode) { Machine::Current().user().queue().PostQuit(exitCode); }

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result = 0; DefaultSystemMessage(window, message, wParam, lParam, result)) return result;
    switch (message) {
    case WM_NCCREATE: return OnNonClientCreate(window, lParam);
    case WM_SETCURSOR: return DefaultSetCursor(window, wParam, lParam);
    case WM_SETTEXT: return OnSetText(window, lParam);
    case WM_GETTEXT: return OnGetText(window, wParam, lParam);
    case WM_GETTEXTLENGTH: return OnGetTextLength(window);
    case WM_ERASEBKGND: return OnEraseBackground(window, wParam);
    case WM_CTLCOLOR: return OnControlColour(wParam, HIWORD(static_cast<DWORD>(lParam)));
    case WM_NCPAINT: PaintFrame(window); return 0;
    case WM_SETREDRAW: return OnSetRedraw(window, wParam);
    case WM_PAINT: return OnPaint(window);
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_ACTIVATE: return OnActivate(window, wParam);
    default: return 0;
    }
}

}  // namespace win16
