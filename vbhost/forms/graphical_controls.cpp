// Image, Shape and Line: controls without windows, which their container (a form, picture box,
// frame or a custom control that holds controls) draws on its client area when it paints, above
// what the graphics methods drew and below its windowed controls, in the order of their layers.
// A change of one shows at once where it was and where it is now: the container repaints those
// areas, and the windows over them repaint over it. An Image takes the mouse over its area.
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/graphical_drawing.h"
#include "win16/gdi/clipping.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/painting.h"
#include "win16/user/window_order.h"
#include "win16/user/windows.h"

namespace vbhost {

using win16::RECT;

namespace {

constexpr win16::WORD kAnyButton = win16::MK_LBUTTON | win16::MK_RBUTTON | win16::MK_MBUTTON;

bool IsVisible(const Control& control) { return StoredNumber(control, "Visible") != 0; }

bool Contains(const RECT& area, win16::POINT point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

RECT Grown(const RECT& area, int32_t by) {
    auto coordinate = [](int32_t value) {
        return static_cast<win16::INT16>(std::clamp<int32_t>(value, -32768, 32767));
    };
    return {coordinate(area.left - by), coordinate(area.top - by), coordinate(area.right + by),
            coordinate(area.bottom + by)};
}

// The container's graphical controls, the lowest layer first.
std::vector<Control*> GraphicalOn(const Control& container) {
    std::vector<Control*> found;
    for (const auto& control : container.form->controls)
        if (control->container == &container && control->controlClass->IsGraphical()) found.push_back(control.get());
    std::ranges::stable_sort(found, {}, &Control::layer);
    return found;
}

bool IsPress(win16::UINT message) {
    return message == win16::WM_LBUTTONDOWN || message == win16::WM_RBUTTONDOWN || message == win16::WM_MBUTTONDOWN ||
           message == win16::WM_LBUTTONDBLCLK || message == win16::WM_RBUTTONDBLCLK ||
           message == win16::WM_MBUTTONDBLCLK;
}

bool IsRelease(win16::UINT message) {
    return message == win16::WM_LBUTTONUP || message == win16::WM_RBUTTONUP || message == win16::WM_MBUTTONUP;
}

}  // namespace

void Forms::StartGraphical(Control& control) {
    control.layer = ++topLayer_;
    FitImageToPicture(control);
    ShowGraphicalChange(control);
}

// A Line's ends, a Shape's border centred on its edge: the area covers what its widest pen reaches.
RECT Forms::GraphicalArea(const Control& control) const {
    const int32_t width = control.controlClass->FindProperty("BorderWidth") ? StoredNumber(control, "BorderWidth") : 0;
    if (control.controlClass->kind != IntrinsicKind::Line) return Grown(StoredRect(control), width);
    const auto x1 = Pixels(StoredNumber(control, "X1"));
    const auto y1 = Pixels(StoredNumber(control, "Y1"));
    const auto x2 = Pixels(StoredNumber(control, "X2"));
    const auto y2 = Pixels(StoredNumber(control, "Y2"));
    const RECT ends{std::min(x1, x2), std::min(y1, y2), static_cast<win16::INT16>(std::max(x1, x2) + 1),
                    static_cast<win16::INT16>(std::max(y1, y2) + 1)};
    return Grown(ends, width);
}

void Forms::ShowGraphicalChange(Control& control) {
    const win16::HWND container = control.container->window;
    const RECT now = IsVisible(control) ? GraphicalArea(control) : RECT{};
    if (container != 0) {
        if (!win16::RectIsEmpty(control.drawnArea)) win16::InvalidateRect(container, control.drawnArea, 1);
        if (!win16::RectIsEmpty(now)) win16::InvalidateRect(container, now, 1);
    }
    control.drawnArea = now;
}

void Forms::PaintGraphicalControls(Control& container, const RECT& area) {
    const std::vector<Control*> controls = GraphicalOn(container);
    if (controls.empty() || container.window == 0) return;
    const win16::HDC dc = win16::GetDC(container.window);
    win16::IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
    for (Control* control : controls) {
        if (!IsVisible(*control)) continue;
        switch (control->controlClass->kind) {
        case IntrinsicKind::Image: DrawImage(*control, dc, StoredRect(*control), pictures_); break;
        case IntrinsicKind::Shape: DrawShape(*control, dc, StoredRect(*control)); break;
        default:
            DrawLine(*control, dc, {Pixels(StoredNumber(*control, "X1")), Pixels(StoredNumber(*control, "Y1"))},
                     {Pixels(StoredNumber(*control, "X2")), Pixels(StoredNumber(*control, "Y2"))});
            break;
        }
    }
    win16::ReleaseDC(container.window, dc);
}

Control* Forms::ImageAt(Control& container, win16::POINT point) {
    const std::vector<Control*> controls = GraphicalOn(container);
    for (auto above = controls.rbegin(); above != controls.rend(); ++above) {
        Control& control = **above;
        if (control.controlClass->kind == IntrinsicKind::Image && IsVisible(control) &&
            StoredNumber(control, "Enabled") != 0 && Contains(StoredRect(control), point))
            return &control;
    }
    return nullptr;
}

win16::POINT Forms::ScreenPoint(const Control& control, win16::POINT inside) const {
    if (!control.controlClass->IsGraphical()) return win16::ClientToScreen(control.window, inside);
    const RECT place = control.controlClass->kind == IntrinsicKind::Line ? GraphicalArea(control) : StoredRect(control);
    return win16::ClientToScreen(control.container->window, {static_cast<win16::INT16>(place.left + inside.x),
                                                             static_cast<win16::INT16>(place.top + inside.y)});
}

// A new picture (another's Image copied as it is now), Stretch or border resizes an Image that
// does not stretch to its picture.
void Forms::ApplyGraphical(Control& control, const PropertyEntry& property) {
    const std::string_view name = property.Name();
    if (name == "Picture") TakePicture(control);
    if (name == "Picture" || name == "Stretch" || name == "BorderStyle") FitImageToPicture(control);
    ShowGraphicalChange(control);
}

void Forms::FitImageToPicture(Control& image) {
    if (image.controlClass->kind != IntrinsicKind::Image || StoredNumber(image, "Stretch") != 0) return;
    const Picture* picture = pictures_.Find(static_cast<int16_t>(StoredNumber(image, "Picture")));
    if (picture == nullptr) return;
    const int32_t border = StoredNumber(image, "BorderStyle") != 0 ? 2 : 0;
    const int32_t twipsPerPixel = 1440 / PixelsPerInch();
    Store(image, *image.controlClass->FindProperty("Width"), (picture->width + border) * twipsPerPixel);
    Store(image, *image.controlClass->FindProperty("Height"), (picture->height + border) * twipsPerPixel);
}

void Forms::ZOrder(Control& control, int16_t position) {
    if (control.controlClass->IsGraphical()) {
        control.layer = position == 0 ? ++topLayer_ : --bottomLayer_;
        control.drawnArea = {};  // all of it shows anew
        ShowGraphicalChange(control);
    } else if (control.window != 0) {
        win16::SetWindowPos(control.window, position == 0 ? win16::HWND_TOP : win16::HWND_BOTTOM, 0, 0, 0, 0,
                            win16::SWP_NOMOVE | win16::SWP_NOSIZE);
    }
}

// The Image's MouseDown, MouseMove and MouseUp in its own coordinates; Click when the left button
// is let go over it after a press on it.
bool Forms::TakeGraphicalMouse(Control& container, win16::UINT message, win16::WPARAM wParam, win16::LPARAM lParam) {
    if (message < win16::WM_MOUSEMOVE || message > win16::WM_MBUTTONDBLCLK) return false;
    const auto lParamBits = static_cast<win16::DWORD>(lParam);
    const win16::POINT point{static_cast<win16::INT16>(win16::LOWORD(lParamBits)),
                             static_cast<win16::INT16>(win16::HIWORD(lParamBits))};
    Control* held = FromHandle(heldImage_);
    if (held == nullptr && heldImage_ != ControlHandle{}) {
        // The program unloaded the image the mouse was held on: the container lets it go.
        heldImage_ = {};
        if (win16::GetCapture() == container.window) win16::ReleaseCapture();
    }
    Control* target = held != nullptr && held->container == &container ? held : ImageAt(container, point);
    if (target == nullptr) return false;
    if (message == win16::WM_LBUTTONDOWN && held == nullptr && DragsItself(*target)) {
        BeginDrag(*target);
        return true;
    }
    const win16::HWND window = container.window;
    const ControlHandle handle = target->handle;
    if (IsPress(message) && held == nullptr) {
        heldImage_ = handle;
        win16::SetCapture(window);
    }
    const RECT place = StoredRect(*target);
    RaiseMouseEvent(*target, message, wParam,
                    {static_cast<win16::INT16>(point.x - place.left), static_cast<win16::INT16>(point.y - place.top)});
    target = FromHandle(handle);  // unless the program unloaded it
    if (target != nullptr && message == win16::WM_LBUTTONUP && ImageAt(*target->container, point) != target)
        target->pressedForClick = false;
    if (target != nullptr) RaiseClicks(*target, message);
    if (IsRelease(message) && (wParam & kAnyButton) == 0) {
        heldImage_ = {};
        if (win16::GetCapture() == window) win16::ReleaseCapture();
    }
    return true;
}

}  // namespace vbhost
