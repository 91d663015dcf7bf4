// Drag and drop: a control with DragMode 1 (or one whose program calls Drag) follows the mouse as
// an outline of its size while the left button is held; the controls and forms it passes over
// get DragOver (Source, X, Y, State: 0 entering, 2 over, 1 leaving) and the one it is let go over
// DragDrop (Source, X, Y), X and Y in twips of the target's own area. The source itself gets no
// mouse events meanwhile.
#include "vbhost/forms/forms.h"
#include "win16/user/frame_tracking.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::POINT;
using win16::RECT;

namespace {

enum DragState : int32_t { kEnter = 0, kLeave = 1, kOver = 2 };

bool IsMouseMessage(win16::UINT message) {
    return message >= win16::WM_MOUSEMOVE && message <= win16::WM_MBUTTONDBLCLK;
}

RECT MovedTo(const RECT& rect, POINT topLeft) {
    return {topLeft.x, topLeft.y, static_cast<win16::INT16>(topLeft.x + rect.right - rect.left),
            static_cast<win16::INT16>(topLeft.y + rect.bottom - rect.top)};
}

}  // namespace

bool Forms::DragsItself(const Control& control) const {
    return !control.IsForm() && control.controlClass->FindProperty("DragMode") &&
           StoredNumber(control, "DragMode") == 1;
}

void Forms::Drag(Control& source, int16_t action) {
    if (action == 1) BeginDrag(source);
    else if (dragSource_ == source.handle) EndDrag(action == 2, win16::GetCursorPos());
}

// Where the mouse is, as the place it has on the source, and the outline there.
void Forms::BeginDrag(Control& source) {
    if (dragSource_ != ControlHandle{} || source.IsForm()) return;
    const bool graphical = source.controlClass->IsGraphical();
    const win16::HWND window = graphical ? source.container->window : source.window;
    const RECT place = graphical ? StoredRect(source) : win16::GetClientRect(window);
    const POINT topLeft = ScreenPoint(source, {0, 0});
    dragSource_ = source.handle;
    dragTarget_ = {};
    outline_ = MovedTo(place, topLeft);
    const POINT cursor = win16::GetCursorPos();
    grab_ = {static_cast<win16::INT16>(cursor.x - topLeft.x), static_cast<win16::INT16>(cursor.y - topLeft.y)};
    win16::SetCapture(window);
    ShowOutline(true);
}

// Drawn inverted, the outline goes away when drawn again.
void Forms::ShowOutline(bool show) {
    if (outlineShown_ != show) win16::InvertOutline(outline_);
    outlineShown_ = show;
}

// The mouse, captured by the source's window, moves the outline and lets it go.
bool Forms::TakeDragMouse(Control& control, win16::UINT message, win16::WPARAM, win16::LPARAM lParam) {
    if (dragSource_ == ControlHandle{}) {
        if (message != win16::WM_LBUTTONDOWN || !DragsItself(control)) return false;
        BeginDrag(control);
        return true;
    }
    if (!IsMouseMessage(message)) return false;
    if (FromHandle(dragSource_) == nullptr) {
        // The program unloaded the source: the drag is over, with nothing dropped.
        EndDrag(false, {});
        return false;
    }
    const auto bits = static_cast<win16::DWORD>(lParam);
    const POINT screen = win16::ClientToScreen(control.window, {static_cast<win16::INT16>(win16::LOWORD(bits)),
                                                                static_cast<win16::INT16>(win16::HIWORD(bits))});
    if (message == win16::WM_MOUSEMOVE) DragTo(screen);
    else if (message == win16::WM_LBUTTONUP) EndDrag(true, screen);
    return true;
}

void Forms::DragTo(POINT screen) {
    ShowOutline(false);
    outline_ = MovedTo(outline_,
                       {static_cast<win16::INT16>(screen.x - grab_.x), static_cast<win16::INT16>(screen.y - grab_.y)});
    Control* target = DropTargetAt(screen);
    const ControlHandle now = target != nullptr ? target->handle : ControlHandle{};
    if (now != dragTarget_) {
        if (Control* left = FromHandle(dragTarget_)) RaiseDragEvent(*left, screen, kLeave);
        dragTarget_ = now;
        if ((target = FromHandle(now)) != nullptr) RaiseDragEvent(*target, screen, kEnter);
    } else if (target != nullptr) {
        RaiseDragEvent(*target, screen, kOver);
    }
    // Unless the program ended the drag meanwhile.
    if (dragSource_ != ControlHandle{}) ShowOutline(true);
}

void Forms::EndDrag(bool drop, POINT screen) {
    ShowOutline(false);
    if (win16::GetCapture() != 0) win16::ReleaseCapture();
    dragTarget_ = {};
    if (!drop) {
        dragSource_ = {};
        return;
    }
    Control* target = DropTargetAt(screen);
    if (target != nullptr && FromHandle(dragSource_) != nullptr) RaiseDragEvent(*target, screen, std::nullopt);
    dragSource_ = {};
}

// The control under a point of the screen: the innermost of the program's windows there, or an
// Image on it.
Control* Forms::DropTargetAt(POINT screen) {
    Control* control = nullptr;
    for (win16::HWND window = win16::WindowFromPoint(screen); window != 0 && control == nullptr;
         window = win16::GetParent(window))
        control = FromWindow(window);
    if (control == nullptr || !control->controlClass->holdsControls) return control;
    Control* image = ImageAt(*control, win16::ScreenToClient(control->window, screen));
    return image != nullptr ? image : control;
}

// DragOver with a state, DragDrop without.
void Forms::RaiseDragEvent(Control& target, POINT screen, std::optional<int32_t> state) {
    const char* event = state ? "DragOver" : "DragDrop";
    if (!target.controlClass->HasEvent(event)) return;
    const POINT origin = ScreenPoint(target, {0, 0});
    const int32_t twips = 1440 / PixelsPerInch();
    std::vector<int32_t> arguments{static_cast<int32_t>(dragSource_), (screen.x - origin.x) * twips,
                                   (screen.y - origin.y) * twips};
    if (state) arguments.push_back(*state);
    RaiseEvent(target, event, arguments);
}

}  // namespace vbhost
