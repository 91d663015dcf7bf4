#include "win16/user/mouse.h"

#include <cstdlib>

#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/cursors.h"
#include "win16/user/keyboard.h"
#include "win16/user/mdi_client.h"
#include "win16/user/message_queue.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/system_facts.h"
#include "win16/user/user_system.h"
#include "win16/user/window_classes.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

struct ButtonMessages {
    BYTE key;
    UINT down;
    UINT up;
    UINT doubleClick;
};

ButtonMessages MessagesOf(MouseButton button) {
    switch (button) {
    case MouseButton::Right: return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case MouseButton::Middle: return {VK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    case MouseButton::Left: break;
    }
    return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}

// The keys and buttons held, as the wParam of mouse messages gives them.
WPARAM HeldKeys(const Keyboard& keyboard) {
    WPARAM held = 0;
    if (keyboard.PhysicallyDown(VK_LBUTTON)) held |= MK_LBUTTON;
    if (keyboard.PhysicallyDown(VK_RBUTTON)) held |= MK_RBUTTON;
    if (keyboard.PhysicallyDown(VK_MBUTTON)) held |= MK_MBUTTON;
    if (keyboard.PhysicallyDown(VK_SHIFT)) held |= MK_SHIFT;
    if (keyboard.PhysicallyDown(VK_CONTROL)) held |= MK_CONTROL;
    return held;
}

// Where a mouse message at the point goes: the capture window, or the window under the point,
// to its client area or (as its WM_NCHITTEST answers) its frame. While a mode takes the input,
// every message goes into the queue for it, wherever the mouse is.
struct MouseTarget {
    HWND window = 0;
    UINT hit = HTCLIENT;
    bool forMode = false;
};

MouseTarget TargetAt(POINT screen) {
    User& user = Machine::Current().user();
    if (user.mode() != nullptr) return {0, HTNOWHERE, true};
    if (user.mouse().capture() != 0) return {user.mouse().capture(), HTCLIENT, false};
    HWND window = user.windows().WindowFromPoint(screen);
    if (window == 0) return {};
    const auto hit = static_cast<UINT>(
        SendMessage(window, WM_NCHITTEST, 0,
                    static_cast<LPARAM>(MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)))));
    if (hit == HTNOWHERE) return {};
    return {window, hit, false};
}

// The window under the mouse sets the cursor's shape, unless a mode or a capture has the mouse.
void AskTargetForCursor(const MouseTarget& target, UINT message) {
    if (target.window != 0 && !target.forMode && Machine::Current().user().mouse().capture() == 0)
        AskForCursor(target.window, target.hit, message);
}

// `message` is the client one; the frame's comes from it.
void PostMouseMessage(const MouseTarget& target, UINT message, POINT screen) {
    User& user = Machine::Current().user();
    const LPARAM onScreen = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
    if (target.forMode || target.hit != HTCLIENT) {
        const UINT frameMessage = static_cast<UINT>(message - WM_MOUSEMOVE + WM_NCMOUSEMOVE);
        user.queue().PostInput(MakeMessage(target.window, frameMessage, target.hit, onScreen));
        return;
    }
    POINT client = ScreenToClient(target.window, screen);
    LPARAM lParam = static_cast<LPARAM>(MAKELONG(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
    user.queue().PostInput(MakeMessage(target.window, message, HeldKeys(user.keyboard()), lParam));
}

// A press on a window of another top-level window than the active one activates that one.
// In a frame's MDI client, the document window pressed on becomes the active one.
void ActivateOnPress(HWND window) {
    HWND top = window;
    while (top != 0 && (GetWindowLong(top, GWL_STYLE) & WS_CHILD) != 0) top = GetParent(top);
    if (top != 0 && top != GetActiveWindow() && IsWindowEnabled(top) != 0) SetActiveWindow(top);
    if (HWND document = MdiChildOf(window); document != 0) MdiActivate(GetParent(document), document);
}

bool ClassTakesDoubleClicks(HWND window) {
    User& user = Machine::Current().user();
    const Window* found = user.windows().Find(window);
    const WindowClass* windowClass = found != nullptr ? user.classes().Find(found->classAtom) : nullptr;
    return windowClass != nullptr && (windowClass->style & CS_DBLCLKS) != 0;
}

}  // namespace

bool Mouse::CompletesDoubleClick(HWND window, MouseButton button, DWORD time, POINT at) {
    bool completes = lastPress_.window == window && lastPress_.button == button &&
                     static_cast<DWORD>(time - lastPress_.time) <= GetDoubleClickTime() &&
                     std::abs(at.x - lastPress_.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                     std::abs(at.y - lastPress_.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    lastPress_ = completes ? Press{} : Press{window, button, time, at};
    return completes;
}

HWND SetCapture(HWND window) {
    Mouse& mouse = Machine::Current().user().mouse();
    HWND previous = mouse.capture();
    mouse.SetCaptureWindow(IsWindow(window) ? window : 0);
    return previous;
}

void ReleaseCapture() { Machine::Current().user().mouse().SetCaptureWindow(0); }

HWND GetCapture() { return Machine::Current().user().mouse().capture(); }

POINT GetCursorPos() { return Machine::Current().user().mouse().position(); }

void GetCursorPos(SEGPTR point) {
    POINT position = GetCursorPos();
    FarBytes(point, 4);
    FarWriteWord(point, static_cast<WORD>(position.x));
    FarWriteWord(FarAdvance(point, 2), static_cast<WORD>(position.y));
}

void SetCursorPos(INT16 x, INT16 y) { MoveMouse({x, y}); }

INT16 ShowCursor(BOOL show) { return Machine::Current().user().mouse().ShowCount(show); }

void MoveMouse(POINT screen) {
    Machine::Current().user().mouse().MoveTo(screen);
    MouseTarget target = TargetAt(screen);
    AskTargetForCursor(target, WM_MOUSEMOVE);
    if (IsWindow(target.window) || target.forMode) PostMouseMessage(target, WM_MOUSEMOVE, screen);
}

// A frame's double click comes whatever the window's class: the caption and the boxes take it.
void PressMouseButton(POINT screen, MouseButton button) {
    User& user = Machine::Current().user();
    ButtonMessages messages = MessagesOf(button);
    user.mouse().MoveTo(screen);
    user.keyboard().SetPhysicallyDown(messages.key, true);
    MouseTarget target = TargetAt(screen);
    if (target.window == 0 && !target.forMode) return;
    AskTargetForCursor(target, messages.down);
    if (!target.forMode) ActivateOnPress(target.window);
    const bool counts = target.forMode || target.hit != HTCLIENT || ClassTakesDoubleClicks(target.window);
    const HWND pressed = target.forMode ? user.windows().WindowFromPoint(screen) : target.window;
    bool doubleClick = counts && user.mouse().CompletesDoubleClick(pressed, button, GetTickCount(), screen);
    if (!IsWindow(target.window) && !target.forMode) return;
    PostMouseMessage(target, doubleClick ? messages.doubleClick : messages.down, screen);
}

void ReleaseMouseButton(POINT screen, MouseButton button) {
    User& user = Machine::Current().user();
    ButtonMessages messages = MessagesOf(button);
    user.mouse().MoveTo(screen);
    user.keyboard().SetPhysicallyDown(messages.key, false);
    if (MouseTarget target = TargetAt(screen); target.window != 0 || target.forMode)
        PostMouseMessage(target, messages.up, screen);
}

}  // namespace win16
