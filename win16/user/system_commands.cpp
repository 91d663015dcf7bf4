#include "win16/user/system_commands.h"

#include "win16/machine.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/frame_tracking.h"
#include "win16/user/keyboard.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menu_mode.h"
#include "win16/user/messages.h"
#include "win16/user/non_client.h"
#include "win16/user/user_system.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace win16 {

namespace {

DWORD StyleOf(HWND window) { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); }
bool IsChild(HWND window) { return (StyleOf(window) & WS_CHILD) != 0; }

LRESULT Command(HWND window, WPARAM command, LPARAM lParam = 0) {
    return SendMessage(window, WM_SYSCOMMAND, command, lParam);
}

// The sizing edges in the low bits of SC_SIZE, from HTLEFT on.
WPARAM SizeCommand(WPARAM hit) { return SC_SIZE | (hit - HTLEFT + 1); }

void OnButtonDown(HWND window, WPARAM hit, LPARAM point) {
    switch (hit) {
    case HTSYSMENU: Command(window, SC_MOUSEMENU | HTSYSMENU, point); break;
    case HTMENU: Command(window, SC_MOUSEMENU | HTMENU, point); break;
    case HTMINBUTTON:
    case HTMAXBUTTON: PressCaptionButton(window, static_cast<UINT>(hit)); break;
    case HTCAPTION: Command(window, SC_MOVE | HTCAPTION, point); break;
    default:
        if (hit >= HTLEFT && hit <= HTBOTTOMRIGHT) Command(window, SizeCommand(hit), point);
        break;
    }
}

void OnDoubleClick(HWND window, WPARAM hit) {
    const DWORD style = StyleOf(window);
    if (hit == HTSYSMENU) Command(window, SC_CLOSE);
    else if (hit == HTCAPTION && (style & WS_MINIMIZE) != 0) Command(window, SC_RESTORE);
    else if (hit == HTCAPTION && (style & WS_MAXIMIZEBOX) != 0)
        Command(window, (style & WS_MAXIMIZE) != 0 ? SC_RESTORE : SC_MAXIMIZE);
}

// Alt+- in a frame opens the system menu of its active document window.
void EnterDocumentMenu(HWND frame) {
    const Window* found = Machine::Current().user().windows().Find(frame);
    if (found == nullptr) return;
    for (HWND child : found->children) {
        if (!IsMdiClient(child)) continue;
        const HWND document = MdiActiveChild(child);
        if (document != 0 && (StyleOf(document) & WS_SYSMENU) != 0) EnterSystemMenu(document);
        return;
    }
}

void OnSystemCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    switch (wParam & 0xFFF0) {
    case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
    case SC_NEXTWINDOW:
        if (IsMdiClient(GetParent(window))) MdiNext(GetParent(window));
        break;
    case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
    case SC_MAXIMIZE: ShowWindow(window, SW_MAXIMIZE); break;
    case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
    case SC_MOVE:
    case SC_SIZE: TrackFrame(window, wParam, PointOf(lParam)); break;
    case SC_KEYMENU: {
        const auto letter = static_cast<char>(lParam & 0xFF);
        if (letter == ' ' || (StyleOf(window) & WS_MINIMIZE) != 0) EnterSystemMenu(window);
        else if (letter == '-') EnterDocumentMenu(window);
        else EnterMenuBar(window, letter);
        break;
    }
    case SC_MOUSEMENU:
        if ((wParam & 0x000F) == HTSYSMENU) EnterSystemMenu(window);
        else EnterMenuBarAt(window, PointOf(lParam));
        break;
    default: break;
    }
}

void OnSystemKeyDown(HWND window, WPARAM key, LPARAM lParam) {
    constexpr LPARAM kAltHeld = 1 << 29;
    if (key == VK_F4 && (lParam & kAltHeld) != 0) Command(window, SC_CLOSE);
}

void OnSystemKeyUp(HWND window, WPARAM key) {
    Keyboard& keyboard = Machine::Current().user().keyboard();
    if (key == VK_F10 || (key == VK_MENU && keyboard.altAlone())) {
        keyboard.ForgetAlt();
        Command(window, SC_KEYMENU, 0);
    }
}

}  // namespace

bool DefaultSystemMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_NCHITTEST: {
        const Window* found = Machine::Current().user().windows().Find(window);
        result = found == nullptr ? HTNOWHERE : NonClientHitTest(*found, PointOf(lParam));
        return true;
    }
    case WM_NCLBUTTONDOWN: OnButtonDown(window, wParam, lParam); return true;
    case WM_NCLBUTTONDBLCLK: OnDoubleClick(window, wParam); return true;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSCOMMAND: break;
    default: return false;
    }
    // A child passes the keys and its commands on to the frame; a document window with a caption of
    // its own works its own commands.
    const bool ownCommands = message == WM_SYSCOMMAND && (StyleOf(window) & WS_CAPTION) == WS_CAPTION;
    if (IsChild(window) && !ownCommands) {
        result = SendMessage(GetParent(window), message, wParam, lParam);
        return true;
    }
    switch (message) {
    case WM_SYSKEYDOWN: OnSystemKeyDown(window, wParam, lParam); break;
    case WM_SYSKEYUP: OnSystemKeyUp(window, wParam); break;
    case WM_SYSCHAR: Command(window, SC_KEYMENU, static_cast<LPARAM>(wParam)); break;
    default: OnSystemCommand(window, wParam, lParam); break;
    }
    return true;
}

}  // namespace win16
