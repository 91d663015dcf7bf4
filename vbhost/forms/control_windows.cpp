// The window procedures of the host: one for every custom class, which hands each message to the
// class's control procedure with the instance's ControlHandle, and one for the host's own windows
// (forms, picture boxes, frames), which hold controls: they turn their children's notifications
// into events, forward scroll notifications to custom controls, colour the intrinsic controls and
// paint themselves in their BackColor.
#include <utility>

#include "vbapi/host_interface.h"
#include "vbhost/forms/drawing_scale.h"
#include "vbhost/forms/forms.h"
#include "vbhost/forms/intrinsic_classes.h"
#include "vbhost/forms/persistent_image.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/far_call.h"
#include "win16/kernel/pascal_call.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/controls/owner_draw.h"
#include "win16/user/cursors.h"
#include "win16/user/mdi_client.h"
#include "win16/user/menu_mode.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/window_classes.h"
#include "win16/user/window_procedures.h"
#include "win16/user/window_states.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::HWND;
using win16::LPARAM;
using win16::LRESULT;
using win16::UINT;
using win16::WORD;
using win16::WPARAM;

namespace {

// The kind of control in WM_CTLCOLOR whose colours the default procedure gives.
constexpr WORD kScrollBarColour = win16::CTLCOLOR_SCROLLBAR;
// Where a frame's caption starts.
constexpr win16::INT16 kFrameCaptionIndent = 8;

}  // namespace

void Forms::RegisterHostClasses() {
    customProcedure_ = win16::MakeWindowProcedure([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return CustomProcedure(window, message, wParam, lParam);
    });
    containerProcedure_ = win16::MakeWindowProcedure([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return ContainerProcedure(window, message, wParam, lParam);
    });
    intrinsicProcedure_ = win16::MakeWindowProcedure([this](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        return IntrinsicProcedure(window, message, wParam, lParam);
    });
    for (std::string_view name :
         {kFormWindowClass, kMdiFormWindowClass, kPictureWindowClass, kFrameWindowClass, kTimerWindowClass}) {
        win16::WindowClass windowClass;
        windowClass.name = std::string(name);
        windowClass.style = win16::CS_HREDRAW | win16::CS_VREDRAW | win16::CS_DBLCLKS;
        windowClass.procedure = containerProcedure_;
        windowClass.instance = program_;
        win16::RegisterClass(windowClass);
    }
}

Control* Forms::Bound(HWND window) {
    if (Control* control = FromWindow(window)) return control;
    if (creating_ == nullptr || creating_->window != 0) return nullptr;
    creating_->window = window;
    byWindow_[window] = creating_;
    return creating_;
}

// A custom control's key, mouse and focus events come before its control procedure sees the
// message, so that a program's KeyPress can change or drop the key.
LRESULT Forms::CustomProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = Bound(window);
    if (control == nullptr) return win16::DefWindowProc(window, message, wParam, lParam);
    if (message == win16::WM_SETCURSOR && TakeSetCursor(*control, static_cast<HWND>(wParam))) return 1;
    // Tab, Enter and the access keys work whatever keys the control itself takes.
    if (RaiseInputEvents(*control, message, wParam, lParam)) return 0;
    if ((control = FromWindow(window)) == nullptr) return 0;  // the program unloaded it
    if (message == win16::WM_SETFOCUS || message == win16::WM_KILLFOCUS) RaiseFocusEvent(*control, message, wParam);
    if (message == win16::WM_LBUTTONDBLCLK &&
        HasStandardEvent(*control->controlClass, vbapi::StandardEventCode::DblClick))
        RaiseEvent(*control, "DblClick");
    if ((control = FromWindow(window)) == nullptr) return 0;
    // One that holds controls draws its graphical ones after itself, and gives them the mouse.
    const bool holds = control->controlClass->holdsControls;
    if (holds && TakeGraphicalMouse(*control, message, wParam, lParam)) return 0;
    auto words = win16::PascalArgumentWords(control->handle, window, message, wParam, lParam);
    const auto result =
        static_cast<LRESULT>(win16::CallFarProcedure(control->controlClass->custom->controlProcedure, words));
    if (holds && message == win16::WM_PAINT)
        if (Control* still = FromWindow(window)) PaintGraphicalControls(*still, win16::GetClientRect(window));
    return result;
}

LRESULT Forms::ContainerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = Bound(window);
    if (control == nullptr) return win16::DefWindowProc(window, message, wParam, lParam);
    switch (message) {
    case win16::WM_SETCURSOR:
        if (TakeSetCursor(*control, static_cast<HWND>(wParam))) return 1;
        break;
    case win16::WM_COMMAND:
        // lParam 0: a menu's command.
        if (lParam == 0 && control->IsForm()) OnMenuCommand(*control->form, wParam);
        else OnCommand(lParam);
        return 0;
    case win16::WM_DRAWITEM: DrawFileListItem(lParam); return 1;
    case win16::WM_INITMENUPOPUP:
        if (control->IsForm() && win16::HIWORD(static_cast<win16::DWORD>(lParam)) == 0)
            OnMenuDrops(*control->form, wParam);
        return 0;
    case win16::WM_HSCROLL:
    case win16::WM_VSCROLL: return OnScroll(message, wParam, lParam);
    case win16::WM_CTLCOLOR: return OnControlColour(window, wParam, lParam);
    case win16::WM_ERASEBKGND: return OnEraseBackground(*control, wParam);
    case win16::WM_PAINT: PaintContainer(*control); return 0;
    case win16::WM_TIMER:
        if (control->controlClass->kind == IntrinsicKind::Timer) RaiseEvent(*control, "Timer");
        return 0;
    case win16::WM_MOVE:
        if (control->IsForm()) FollowTheWindow(*control);
        return 0;
    case win16::WM_MDIACTIVATE:
        if (!control->IsForm()) return 0;
        OnActivate(*control, wParam != 0);
        if (Control* still = FromWindow(window); still != nullptr && wParam != 0) ShowMenus(*still->form);
        return 0;
    case win16::WM_SIZE:
        if (control->IsForm()) FollowTheWindow(*control);
        if (control->IsForm()) PlaceAligned(*control);
        if (control->IsForm()) LayOutFrame(*control->form);
        FollowScaleMode(*control, PixelsPerInch());
        if (control->IsForm() && win16::IsWindowVisible(window) != 0) RaiseEvent(*control, "Resize");
        return 0;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: RaiseFocusEvent(*control, message, wParam); return 0;
    case win16::WM_ACTIVATE:
        if (control->IsForm()) OnActivate(*control, wParam != win16::WA_INACTIVE);
        return 0;
    case win16::WM_CLOSE:
        if (!control->IsForm()) return 0;
        if (closeHandler_) closeHandler_(*control->form);
        else Unload(*control->form);
        return 0;
    default: return OnContainerInput(*control, message, wParam, lParam);
    }
    return win16::DefWindowProc(window, message, wParam, lParam);
}

// A form's, picture box's or frame's own mouse and keys.
LRESULT Forms::OnContainerInput(Control& control, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND window = control.window;
    // A drag's mouse goes to the drag, whatever it is over.
    if (dragSource_ == ControlHandle{} && TakeGraphicalMouse(control, message, wParam, lParam)) return 0;
    if (RaiseInputEvents(control, message, wParam, lParam)) return 0;
    LRESULT result = win16::DefWindowProc(window, message, wParam, lParam);
    if (Control* still = FromWindow(window)) RaiseClicks(*still, message);  // unless the program unloaded it
    return result;
}

// A click is the left button pressed and let go; the second press of a double click raises
// DblClick, and letting it go no second Click.
void Forms::RaiseClicks(Control& control, UINT message) {
    const ControlClass& controlClass = *control.controlClass;
    switch (message) {
    case win16::WM_LBUTTONDOWN: control.pressedForClick = true; break;
    case win16::WM_LBUTTONDBLCLK:
        control.pressedForClick = false;
        if (controlClass.HasEvent("DblClick")) RaiseEvent(control, "DblClick");
        break;
    case win16::WM_LBUTTONUP:
        if (std::exchange(control.pressedForClick, false) && controlClass.HasEvent("Click"))
            RaiseEvent(control, "Click");
        break;
    default: break;
    }
}

// A frame draws its group box. A form or picture box with AutoRedraw shows its persistent bitmap;
// without, erased to its background, it runs the program's Paint to draw on itself. Its
// graphical controls come over what either drew.
void Forms::PaintContainer(Control& control) {
    if (control.controlClass->windowClass == kFrameWindowClass) {
        PaintFrame(control);
        return;
    }
    win16::PAINTSTRUCT paint;
    win16::HDC dc = win16::BeginPaint(control.window, paint);
    if (control.IsForm() && win16::IsIconic(control.window) != 0) {
        PaintIcon(control, dc);
        win16::EndPaint(control.window, paint);
        return;
    }
    const bool autoRedraw = DrawsWithAutoRedraw(control);
    if (autoRedraw) {
        PersistentImage(control, pictures_);
        PaintBackground(control, dc, paint.rcPaint, pictures_);
    }
    win16::EndPaint(control.window, paint);
    const HWND window = control.window;
    if (!autoRedraw && control.controlClass->HasEvent("Paint")) RaiseEvent(control, "Paint");
    if (Control* still = FromWindow(window)) PaintGraphicalControls(*still, paint.rcPaint);
}

// An intrinsic control's messages go to its built-in procedure, with the program's events
// around them; a label, which the built-in class tells nothing of, is clicked when the left
// button is let go over it.
LRESULT Forms::IntrinsicProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Control* control = FromWindow(window);
    if (control == nullptr) return win16::DefWindowProc(window, message, wParam, lParam);
    if (message == win16::WM_SETCURSOR && TakeSetCursor(*control, static_cast<HWND>(wParam))) return 1;
    if (RaiseInputEvents(*control, message, wParam, lParam)) return 0;
    if ((control = FromWindow(window)) == nullptr) return 0;  // the program unloaded it
    const bool clicksItself = control->controlClass->HasEvent("Click") &&
                              control->controlClass->notifications.empty() &&
                              control->controlClass->kind == IntrinsicKind::Plain;
    // A combo box's edit part is the combo box's as far as events go, with a procedure of its own.
    const win16::FARPROC procedure = window == control->editWindow ? control->editProcedure : control->classProcedure;
    LRESULT result = win16::CallWindowProc(procedure, window, message, wParam, lParam);
    if ((control = FromWindow(window)) == nullptr) return result;
    if (message == win16::WM_SETFOCUS || message == win16::WM_KILLFOCUS) RaiseFocusEvent(*control, message, wParam);
    else if (clicksItself) RaiseClicks(*control, message);
    return result;
}

// WM_COMMAND from an intrinsic control: the child's window in the low word, the code in the high.
LRESULT Forms::OnCommand(LPARAM lParam) {
    Control* child = FromWindow(win16::LOWORD(static_cast<win16::DWORD>(lParam)));
    if (child == nullptr) return 0;
    WORD code = win16::HIWORD(static_cast<win16::DWORD>(lParam));
    if (OnFileListNotification(*child, code)) return 0;
    const IntrinsicKind kind = child->controlClass->kind;
    if ((kind == IntrinsicKind::CheckBox || kind == IntrinsicKind::OptionButton) && code == win16::BN_CLICKED)
        OnChoiceClicked(*child);
    for (const NotificationEvent& notification : child->controlClass->notifications)
        if (notification.code == code) RaiseEvent(*child, notification.event);
    return 0;
}

// A custom scroll bar acts on its parent's notifications, which the host passes on to it; an
// intrinsic one moves its Value.
LRESULT Forms::OnScroll(UINT message, WPARAM wParam, LPARAM lParam) {
    (void)message;  // vertical ones too, so that the vertical bar moves as the horizontal one does
    HWND bar = win16::HIWORD(static_cast<win16::DWORD>(lParam));
    Control* child = FromWindow(bar);
    if (child != nullptr && child->controlClass->custom)
        win16::SendMessage(bar, vbapi::kScrollNotificationMessage, wParam, lParam);
    else if (child != nullptr && child->controlClass->kind == IntrinsicKind::ScrollBar)
        OnIntrinsicScroll(*child, wParam, static_cast<win16::INT16>(win16::LOWORD(static_cast<win16::DWORD>(lParam))));
    return 0;
}

// The child's BackColor and ForeColor, as the program set them.
LRESULT Forms::OnControlColour(HWND window, WPARAM dc, LPARAM lParam) {
    Control* child = FromWindow(win16::LOWORD(static_cast<win16::DWORD>(lParam)));
    if (child == nullptr || win16::HIWORD(static_cast<win16::DWORD>(lParam)) == kScrollBarColour ||
        !child->controlClass->FindProperty("BackColor"))
        return win16::DefWindowProc(window, win16::WM_CTLCOLOR, dc, lParam);
    win16::SetBkColor(dc, static_cast<win16::COLORREF>(StoredNumber(*child, "BackColor")));
    win16::SetTextColor(dc, static_cast<win16::COLORREF>(StoredNumber(*child, "ForeColor")));
    return BrushFor(*child);
}

// A form or picture box with AutoRedraw paints all of itself from its persistent bitmap; a
// minimized form is its icon on the desktop.
LRESULT Forms::OnEraseBackground(Control& control, win16::HDC dc) {
    if (control.IsForm() && win16::IsIconic(control.window) != 0) {
        win16::HBRUSH desktop = win16::CreateSolidBrush(win16::GetSysColor(win16::COLOR_BACKGROUND));
        win16::FillRect(dc, win16::GetClientRect(control.window), desktop);
        win16::DeleteObject(desktop);
    } else if (control.controlClass->windowClass == kFrameWindowClass ||
               control.controlClass->kind == IntrinsicKind::Timer) {
        win16::FillRect(dc, win16::GetClientRect(control.window), BrushFor(control));
    } else if (!DrawsWithAutoRedraw(control)) {
        PaintBackground(control, dc, win16::GetClientRect(control.window), pictures_);
    }
    return 1;
}

// A group box: a line around the client area that the caption interrupts at the top left.
void Forms::PaintFrame(Control& control) {
    win16::PAINTSTRUCT paint;
    win16::HDC dc = win16::BeginPaint(control.window, paint);
    win16::RECT client = win16::GetClientRect(control.window);
    std::string caption = win16::GetWindowText(control.window);
    win16::HGDIOBJ previousFont = control.font != 0 ? win16::SelectObject(dc, control.font) : 0;
    win16::TEXTMETRIC metrics;
    win16::GetTextMetrics(dc, metrics);
    auto top = static_cast<win16::INT16>(metrics.tmHeight / 2);
    auto right = static_cast<win16::INT16>(client.right - 1);
    auto bottom = static_cast<win16::INT16>(client.bottom - 1);
    win16::HPEN pen = win16::CreatePen(0, 1, static_cast<win16::COLORREF>(StoredNumber(control, "ForeColor")));
    win16::HGDIOBJ previous = win16::SelectObject(dc, pen);
    win16::MoveTo(dc, 0, top);
    win16::LineTo(dc, right, top);
    win16::LineTo(dc, right, bottom);
    win16::LineTo(dc, 0, bottom);
    win16::LineTo(dc, 0, top);
    win16::SelectObject(dc, previous);
    win16::DeleteObject(pen);
    if (!caption.empty()) {
        win16::SetBkColor(dc, static_cast<win16::COLORREF>(StoredNumber(control, "BackColor")));
        win16::SetTextColor(dc, static_cast<win16::COLORREF>(StoredNumber(control, "ForeColor")));
        win16::TextOut(dc, kFrameCaptionIndent, 0, " " + caption + " ");
    }
    if (previousFont != 0) win16::SelectObject(dc, previousFont);
    win16::EndPaint(control.window, paint);
    PaintGraphicalControls(control, paint.rcPaint);
}

// One brush a control, remade when its BackColor changes, deleted when it is unloaded.
win16::HBRUSH Forms::BrushFor(Control& control) {
    auto colour = static_cast<win16::COLORREF>(StoredNumber(control, "BackColor"));
    if (control.backgroundBrush != 0 && control.brushColour == colour) return control.backgroundBrush;
    if (control.backgroundBrush != 0) win16::DeleteObject(control.backgroundBrush);
    control.backgroundBrush = win16::CreateSolidBrush(colour);
    control.brushColour = colour;
    return control.backgroundBrush;
}

}  // namespace vbhost
