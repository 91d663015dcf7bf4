// The events of a person's input, raised for the controls whose classes have them: KeyPress
// (KeyAscii, which the program may change or make 0 to drop the key), KeyDown and KeyUp (KeyCode,
// Shift), MouseDown, MouseUp and MouseMove (Button, Shift, X, Y in twips of the control's client
// area), GotFocus and LostFocus. Tab and Shift+Tab move the focus in TabIndex order, as Visual
// Basic moves it, before any control sees them.
#include "vbhost/forms/forms.h"
#include "win16/machine.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"

namespace vbhost {

using win16::HWND;
using win16::UINT;
using win16::WPARAM;

namespace {

// Visual Basic's Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
int32_t ShiftState() {
    auto down = [](win16::BYTE key) { return (win16::GetKeyState(key) & 0x8000) != 0; };
    return (down(win16::VK_SHIFT) ? 1 : 0) | (down(win16::VK_CONTROL) ? 2 : 0) | (down(win16::VK_MENU) ? 4 : 0);
}

// Visual Basic's Button argument: 1 left, 2 right, 4 middle; of the button a press or release
// names, or for a move the buttons held.
int32_t ButtonOf(UINT message, WPARAM keys) {
    switch (message) {
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONUP: return 1;
    case win16::WM_RBUTTONDOWN:
    case win16::WM_RBUTTONUP: return 2;
    case win16::WM_MBUTTONDOWN:
    case win16::WM_MBUTTONUP: return 4;
    default:
        return ((keys & win16::MK_LBUTTON) != 0 ? 1 : 0) | ((keys & win16::MK_RBUTTON) != 0 ? 2 : 0) |
               ((keys & win16::MK_MBUTTON) != 0 ? 4 : 0);
    }
}

const char* MouseEventOf(UINT message) {
    switch (message) {
    case win16::WM_MOUSEMOVE: return "MouseMove";
    case win16::WM_LBUTTONDOWN:
    case win16::WM_RBUTTONDOWN:
    case win16::WM_MBUTTONDOWN: return "MouseDown";
    case win16::WM_LBUTTONUP:
    case win16::WM_RBUTTONUP:
    case win16::WM_MBUTTONUP: return "MouseUp";
    default: return nullptr;
    }
}

}  // namespace

// With KeyPreview (from version 2.00 on) the form's own key events come first and may take the
// key away from the control.
bool Forms::RaiseInputEvents(Control& control, UINT message, WPARAM& wParam, win16::LPARAM lParam) {
    if (TakeDragMouse(control, message, wParam, lParam)) return true;
    if (TakeFormKey(control, message, wParam)) return true;
    Control& self = control.form->self();
    const bool previews = &self != &control && control.form->version != "1.00" && StoredNumber(self, "KeyPreview") != 0;
    // An event that unloads the form leaves no control to go on with: the key is gone with it.
    const win16::HWND window = control.window;
    if (previews && (RaiseKeyEvent(self, message, wParam) || FromWindow(window) == nullptr)) return true;
    if (RaiseKeyEvent(control, message, wParam) || FromWindow(window) == nullptr) return true;
    const auto point = static_cast<win16::DWORD>(lParam);
    RaiseMouseEvent(control, message, wParam,
                    {static_cast<win16::INT16>(win16::LOWORD(point)), static_cast<win16::INT16>(win16::HIWORD(point))});
    return false;
}

void Forms::RaiseMouseEvent(Control& control, UINT message, WPARAM wParam, win16::POINT at) {
    const char* mouseEvent = MouseEventOf(message);
    if (mouseEvent == nullptr || !control.controlClass->HasEvent(mouseEvent)) return;
    const int32_t twips = 1440 / machine_.configuration().gdi.pixelsPerInch;
    const int32_t shift =
        ((wParam & win16::MK_SHIFT) != 0 ? 1 : 0) | ((wParam & win16::MK_CONTROL) != 0 ? 2 : 0) | (ShiftState() & 4);
    int32_t arguments[] = {ButtonOf(message, wParam), shift, at.x * twips, at.y * twips};
    RaiseEvent(control, mouseEvent, arguments);
}

// KeyPress (KeyAscii), KeyDown and KeyUp (KeyCode, Shift), Alt's keys too; true when the program
// made the key 0.
bool Forms::RaiseKeyEvent(Control& control, UINT message, WPARAM& wParam) {
    const ControlClass& controlClass = *control.controlClass;
    if (message == win16::WM_CHAR && controlClass.HasEvent("KeyPress")) {
        int32_t arguments[] = {static_cast<int32_t>(wParam & 0xFF)};
        RaiseEvent(control, "KeyPress", arguments);
        wParam = static_cast<WPARAM>(arguments[0] & 0xFF);
        return arguments[0] == 0;
    }
    const bool down = message == win16::WM_KEYDOWN || message == win16::WM_SYSKEYDOWN;
    const bool up = message == win16::WM_KEYUP || message == win16::WM_SYSKEYUP;
    if ((down || up) && controlClass.HasEvent("KeyDown")) {
        int32_t arguments[] = {static_cast<int32_t>(wParam), ShiftState()};
        RaiseEvent(control, down ? "KeyDown" : "KeyUp", arguments);
        wParam = static_cast<WPARAM>(arguments[0]);
        return arguments[0] == 0;
    }
    return false;
}

// The focus moving between a control's own windows (a combo box and its edit part) is none.
void Forms::RaiseFocusEvent(Control& control, UINT message, WPARAM other) {
    if (Control* otherControl = FromWindow(static_cast<HWND>(other)); otherControl == &control) return;
    const char* event = message == win16::WM_SETFOCUS ? "GotFocus" : "LostFocus";
    if (control.controlClass->HasEvent(event)) RaiseEvent(control, event);
    if (Control* still = FromHandle(control.handle)) ShowDefaultButton(*still->form);
}

}  // namespace vbhost
