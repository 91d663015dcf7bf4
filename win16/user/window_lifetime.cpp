// CreateWindow and DestroyWindow with the messages Windows 3.x sends around them.
#include <algorithm>
#include <stdexcept>

#include "win16/kernel/caller_stack.h"
#include "win16/kernel/lstr.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menu_bar.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

// CREATESTRUCT: lpCreateParams, hInstance, hMenu, hwndParent, cy, cx, y, x, style, lpszName,
// lpszClass, dwExStyle.
constexpr WORD kCreateStructSize = 34;

struct Creation {
    DWORD exStyle;
    SEGPTR className;
    SEGPTR windowName;
    DWORD style;
    RECT rect;
    HWND parent;
    WORD menuOrId;
    HINSTANCE instance;
    SEGPTR parameter;
};

void WriteCreateStruct(SEGPTR at, const Creation& creation) {
    FarBytes(at, kCreateStructSize);
    FarWriteDword(at, creation.parameter);
    FarWriteWord(FarAdvance(at, 4), creation.instance);
    FarWriteWord(FarAdvance(at, 6), creation.menuOrId);
    FarWriteWord(FarAdvance(at, 8), creation.parent);
    FarWriteWord(FarAdvance(at, 10), static_cast<WORD>(creation.rect.bottom - creation.rect.top));
    FarWriteWord(FarAdvance(at, 12), static_cast<WORD>(creation.rect.right - creation.rect.left));
    FarWriteWord(FarAdvance(at, 14), static_cast<WORD>(creation.rect.top));
    FarWriteWord(FarAdvance(at, 16), static_cast<WORD>(creation.rect.left));
    FarWriteDword(FarAdvance(at, 18), creation.style);
    FarWriteDword(FarAdvance(at, 22), creation.windowName);
    FarWriteDword(FarAdvance(at, 26), creation.className);
    FarWriteDword(FarAdvance(at, 30), creation.exStyle);
}

// A top-level window left to the system's choice starts at the corner with three quarters of the
// screen; a child's defaults are 0.
RECT InitialRect(DWORD style, INT16 x, INT16 y, INT16 width, INT16 height) {
    bool topLevel = (style & WS_CHILD) == 0;
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) {
        width = topLevel ? static_cast<INT16>(GetSystemMetrics(SM_CXSCREEN) * 3 / 4) : INT16{0};
        height = topLevel ? static_cast<INT16>(GetSystemMetrics(SM_CYSCREEN) * 3 / 4) : INT16{0};
    }
    return {x, y, static_cast<INT16>(x + width), static_cast<INT16>(y + height)};
}

// Forgets a window that failed during creation or is destroyed, once its last message is sent.
void Forget(HWND window) {
    User& user = Machine::Current().user();
    user.timers().KillAllOf(window);
    user.queue().Discard(window);
    if (user.keyboard().focus() == window) user.keyboard().SetFocusWindow(0);
    if (user.mouse().capture() == window) user.mouse().SetCaptureWindow(0);
    if (const Window* found = user.windows().Find(window); found != nullptr && (found->style & WS_CHILD) == 0) {
        user.menus().Destroy(found->menu);
        user.menus().Destroy(found->systemMenu);
    }
    user.windows().Remove(window);
}

// Children first, each told with WM_NCDESTROY before it goes.
void DestroyBottomUp(HWND window) {
    const Window* found = Machine::Current().user().windows().Find(window);
    if (found == nullptr) return;
    WindowList children = found->children;
    for (HWND child : children) DestroyBottomUp(child);
    SendMessage(window, WM_NCDESTROY, 0, 0);
    Forget(window);
}

HWND Create(const Creation& creation) {
    User& user = Machine::Current().user();
    const WindowClass* windowClass = FindClass(creation.className);
    if (windowClass == nullptr) return 0;
    bool child = (creation.style & WS_CHILD) != 0;
    if (child && user.windows().Find(creation.parent) == nullptr) return 0;

    Window window;
    window.classAtom = user.classes().AtomOf(windowClass->name);
    window.procedure = windowClass->procedure;
    window.style = creation.style & ~WS_VISIBLE;
    window.exStyle = creation.exStyle;
    window.parent = child ? creation.parent : 0;
    window.owner = child ? 0 : creation.parent;
    window.id = child ? creation.menuOrId : 0;
    window.menu = !child && user.menus().Find(creation.menuOrId) != nullptr ? creation.menuOrId : 0;
    window.instance = creation.instance;
    window.rect = creation.rect;
    window.extra.assign(static_cast<size_t>(std::max<INT16>(windowClass->windowExtra, 0)), 0);
    Window& added = user.windows().Add(std::move(window));
    added.menuBarHeight = MenuBarHeight(added);
    HWND handle = added.handle;

    StackLocal createStruct(kCreateStructSize);
    WriteCreateStruct(createStruct.address(), creation);
    auto lParam = static_cast<LPARAM>(createStruct.address());
    if (SendMessage(handle, WM_NCCREATE, 0, lParam) == 0) {
        DestroyBottomUp(handle);
        return 0;
    }
    if (SendMessage(handle, WM_CREATE, 0, lParam) == -1) {
        DestroyWindow(handle);
        return 0;
    }
    const Window* created = user.windows().Find(handle);
    if (created == nullptr) return 0;
    SendMessage(handle, WM_SIZE, SIZE_RESTORED, ClientSizeParameter(handle));
    if ((created = user.windows().Find(handle)) != nullptr)
        SendMessage(handle, WM_MOVE, 0, ClientPositionParameter(*created));
    if ((creation.style & WS_VISIBLE) != 0) ShowWindow(handle, SW_SHOW);
    return IsWindow(handle) ? handle : 0;
}

// The class name and the window's text, zero-terminated, in a segment of their own: a form's text
// may be far larger than the caller's stack has room for (a segment holds at most 64 KB).
class CreationTexts {
public:
    CreationTexts(const std::string& className, const std::string& windowName)
        : selector_(Machine::Current().selectors().Allocate(
              static_cast<DWORD>(std::min<size_t>(className.size() + windowName.size() + 2, 0x10000)),
              "window texts")) {
        if (selector_ == 0) throw std::runtime_error("no selector for a window's texts");
        className_ = Lay(0, className);
        windowName_ = Lay(className.size() + 1, windowName);
    }
    ~CreationTexts() { Machine::Current().selectors().Free(selector_); }
    CreationTexts(const CreationTexts&) = delete;
    CreationTexts& operator=(const CreationTexts&) = delete;

    SEGPTR className() const { return className_; }
    SEGPTR windowName() const { return windowName_; }

private:
    // As much as fits, cut short to end with its zero.
    SEGPTR Lay(size_t at, const std::string& text) {
        const size_t room = 0x10000 - std::min<size_t>(at, 0xFFFF) - 1;
        const size_t count = std::min(text.size(), room);
        const SEGPTR address = MAKESEGPTR(selector_, static_cast<WORD>(at));
        auto bytes = FarBytes(address, static_cast<DWORD>(count + 1));
        std::copy_n(text.begin(), count, bytes.begin());
        bytes[count] = 0;
        return address;
    }

    WORD selector_;
    SEGPTR className_ = 0;
    SEGPTR windowName_ = 0;
};

}  // namespace

HWND CreateWindowEx(DWORD exStyle, SEGPTR className, SEGPTR windowName, DWORD style, INT16 x, INT16 y, INT16 width,
                    INT16 height, HWND parent, WORD menuOrId, HINSTANCE instance, SEGPTR parameter) {
    return Create({exStyle, className, windowName, style, InitialRect(style, x, y, width, height), parent, menuOrId,
                   instance, parameter});
}

HWND CreateWindow(SEGPTR className, SEGPTR windowName, DWORD style, INT16 x, INT16 y, INT16 width, INT16 height,
                  HWND parent, WORD menuOrId, HINSTANCE instance, SEGPTR parameter) {
    return CreateWindowEx(0, className, windowName, style, x, y, width, height, parent, menuOrId, instance, parameter);
}

HWND CreateWindow(const std::string& className, const std::string& windowName, DWORD style, INT16 x, INT16 y,
                  INT16 width, INT16 height, HWND parent, WORD id, HINSTANCE instance, SEGPTR parameter) {
    CreationTexts texts(className, windowName);
    return CreateWindow(texts.className(), texts.windowName(), style, x, y, width, height, parent, id, instance,
                        parameter);
}

BOOL DestroyWindow(HWND window) {
    WindowTree& windows = Machine::Current().user().windows();
    Window* found = windows.Find(window);
    if (found == nullptr || found->destroying) return 0;
    bool wasVisible = windows.IsVisible(window);
    RECT area = found->rect;
    HWND parent = found->parent;
    if ((found->style & WS_MINIMIZE) != 0) DestroyIconTitle(window);
    for (HWND each : windows.Subtree(window)) windows.Find(each)->destroying = true;
    for (HWND each : windows.Subtree(window))
        if (windows.Find(each) != nullptr) SendMessage(each, WM_DESTROY, 0, 0);
    if (parent == 0) ActivateTheNextWindow(window);
    const bool activeDocument = IsMdiClient(parent) && MdiActiveChild(parent) == window;
    DestroyBottomUp(window);
    if (wasVisible) ExposeArea(parent, area);
    // The document window on top takes over from the active one that went.
    if (const Window* client = windows.Find(parent); activeDocument && client != nullptr) {
        windows.Find(parent)->activeChild = 0;
        for (auto each = client->children.rbegin(); each != client->children.rend(); ++each)
            if ((GetWindowLong(*each, GWL_STYLE) & (WS_VISIBLE | WS_CAPTION)) == (WS_VISIBLE | WS_CAPTION)) {
                MdiActivate(parent, *each);
                break;
            }
    }
    return 1;
}

}  // namespace win16
