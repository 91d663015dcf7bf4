// SpinButton: the window split in two arrow boxes, each raised in LightColor and ShadeColor
// TdThickness pixels deep inside a BorderThickness border in BorderColor, its arrow in
// SpinForeColor. Pressing one raises SpinUp or SpinDown at once and again every Delay
// milliseconds while it is held and the mouse is over it; the box shows pressed in meanwhile.
// Vertical: up above, down below; horizontal: down at the left, up at the right.
#include <algorithm>

#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/spin/spin.h"
#include "vbx/spin/spin_class.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace vbx::spin {

namespace {

using win16::INT16;
using win16::RECT;
using win16::UINT;

enum Arrow : INT16 { kNone = 0, kUp = 1, kDown = 2 };
constexpr UINT kRepeatTimer = 1;
constexpr WORD kSpinUpEvent = kSpinMembers.EventNumber("SpinUp");
constexpr WORD kSpinDownEvent = kSpinMembers.EventNumber("SpinDown");

void Create(ControlHandle control) {
    SpinData data{};
    data.BorderColor = kBlack;
    data.BorderThickness = 1;
    data.Delay = 250;
    data.LightColor = kWhite;
    data.ShadeColor = kDarkGrey;
    data.ShadowBackColor = kDarkGrey;
    data.ShadowForeColor = kBlack;
    data.SpinForeColor = kBlack;
    data.TdThickness = 2;
    win16::FarWriteRecord(HostDerefControl(control), data);
    HostSetProperty(control, static_cast<INT16>(kSpinMembers.PropertyNumber(StandardPropertyCode::BackColor)),
                    kLightGrey);
}

bool Horizontal(const SpinData& data) { return data.SpinOrientation == 1; }

// The two boxes inside the border: up first.
std::pair<RECT, RECT> Boxes(const RECT& client, const SpinData& data) {
    const RECT inside = win16::Inset(client, std::max<int>(data.BorderThickness, 0));
    RECT up = inside, down = inside;
    if (Horizontal(data)) {
        const auto middle = static_cast<INT16>((inside.left + inside.right) / 2);
        down.right = middle;
        up.left = middle;
    } else {
        const auto middle = static_cast<INT16>((inside.top + inside.bottom) / 2);
        up.bottom = middle;
        down.top = middle;
    }
    return {up, down};
}

// A filled triangle in the middle of the box, pointing the arrow's way.
void DrawArrow(HDC dc, const RECT& box, bool horizontal, bool towardsStart, COLORREF colour, int shift) {
    const int size = std::min(win16::Width(box), win16::Height(box));
    const int rows = std::max(1, (size - 2) / 4 + 1);
    const int middleX = (box.left + box.right) / 2 + shift;
    const int middleY = (box.top + box.bottom) / 2 + shift;
    for (int row = 0; row < rows; ++row) {
        const int line = (towardsStart ? row : rows - 1 - row) - rows / 2;
        if (horizontal)
            FillArea(dc,
                     RECT{static_cast<INT16>(middleX + line), static_cast<INT16>(middleY - row),
                          static_cast<INT16>(middleX + line + 1), static_cast<INT16>(middleY + row + 1)},
                     colour);
        else
            FillArea(dc,
                     RECT{static_cast<INT16>(middleX - row), static_cast<INT16>(middleY + line),
                          static_cast<INT16>(middleX + row + 1), static_cast<INT16>(middleY + line + 1)},
                     colour);
    }
}

void DrawBox(HDC dc, RECT box, const SpinData& data, bool pressed, bool towardsStart) {
    const int depth = std::max<int>(data.TdThickness, 0);
    for (int i = 0; i < depth && win16::Width(box) > 2 && win16::Height(box) > 2; ++i) {
        const COLORREF light = pressed ? data.ShadeColor : data.LightColor;
        const COLORREF shade = pressed ? data.LightColor : data.ShadeColor;
        FillArea(dc, RECT{box.left, box.top, static_cast<INT16>(box.right - 1), static_cast<INT16>(box.top + 1)},
                 light);
        FillArea(dc, RECT{box.left, box.top, static_cast<INT16>(box.left + 1), static_cast<INT16>(box.bottom - 1)},
                 light);
        FillArea(dc, RECT{box.left, static_cast<INT16>(box.bottom - 1), box.right, box.bottom}, shade);
        FillArea(dc, RECT{static_cast<INT16>(box.right - 1), box.top, box.right, box.bottom}, shade);
        box = win16::Inset(box, 1);
    }
    DrawArrow(dc, box, Horizontal(data), towardsStart, data.SpinForeColor, pressed ? 1 : 0);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<SpinData>(control);
    ControlPainting painting(window, 0);
    HDC dc = painting.dc();
    const RECT client = painting.client();
    FillArea(dc, client, data.BorderColor);
    const auto [up, down] = Boxes(client, data);
    const COLORREF back = ColourProperty(control, kSpinMembers, StandardPropertyCode::BackColor);
    FillArea(dc, up, back);
    FillArea(dc, down, back);
    const bool pressing = data.held != kNone && data.over != 0;
    // Up points to the top or the right, down to the bottom or the left.
    DrawBox(dc, up, data, pressing && data.held == kUp, !Horizontal(data));
    DrawBox(dc, down, data, pressing && data.held == kDown, Horizontal(data));
}

Arrow ArrowAt(win16::HWND window, const SpinData& data, win16::POINT point) {
    const auto [up, down] = Boxes(win16::GetClientRect(window), data);
    if (win16::RectContains(up, point)) return kUp;
    if (win16::RectContains(down, point)) return kDown;
    return kNone;
}

void Spin(ControlHandle control, INT16 arrow) {
    HostFireEvent(control, static_cast<INT16>(arrow == kUp ? kSpinUpEvent : kSpinDownEvent), 0);
}

void Press(ControlHandle control, win16::HWND window, LONG lParam) {
    const auto data = ReadBlock<SpinData>(control);
    const Arrow arrow = ArrowAt(window, data, win16::PointOf(lParam));
    if (arrow == kNone) return;
    win16::SetCapture(window);
    WriteBlock(control, offsetof(SpinData, held), static_cast<INT16>(arrow));
    WriteBlock(control, offsetof(SpinData, over), INT16{1});
    win16::InvalidateRect(window, 0, 1);
    win16::SetTimer(window, kRepeatTimer, static_cast<UINT>(std::max<INT16>(data.Delay, 1)), 0);
    Spin(control, arrow);
}

void Track(ControlHandle control, win16::HWND window, LONG lParam) {
    const auto data = ReadBlock<SpinData>(control);
    if (data.held == kNone) return;
    const INT16 over = ArrowAt(window, data, win16::PointOf(lParam)) == data.held ? 1 : 0;
    if (over == data.over) return;
    WriteBlock(control, offsetof(SpinData, over), over);
    win16::InvalidateRect(window, 0, 1);
}

void Release(ControlHandle control, win16::HWND window) {
    if (ReadBlock<SpinData>(control).held == kNone) return;
    win16::KillTimer(window, kRepeatTimer);
    win16::ReleaseCapture();
    WriteBlock(control, offsetof(SpinData, held), INT16{kNone});
    win16::InvalidateRect(window, 0, 1);
}

void Repeat(ControlHandle control) {
    const auto data = ReadBlock<SpinData>(control);
    if (data.held != kNone && data.over != 0) Spin(control, data.held);
}

}  // namespace

LONG SPINCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK: Press(control, window, lParam); return 0;
    case win16::WM_MOUSEMOVE: Track(control, window, lParam); return 0;
    case win16::WM_LBUTTONUP: Release(control, window); return 0;
    case win16::WM_TIMER:
        if (wParam == kRepeatTimer) Repeat(control);
        return 0;
    case win16::WM_DESTROY: win16::KillTimer(window, kRepeatTimer); break;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::spin
