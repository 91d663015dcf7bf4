// SSFrame: a group box whose line is etched into the form (ShadowStyle 0, inset) or stands out of
// it (1, raised), its caption at the left, the right or the middle of the top line.
#include <algorithm>
#include <string>

#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/threed/threed.h"
#include "vbx/threed/threed_classes.h"
#include "win16/gdi/text.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbx::threed {

namespace {

using win16::INT16;

constexpr auto kBackColour = StandardPropertyCode::BackColor;
constexpr auto kForeColour = StandardPropertyCode::ForeColor;
constexpr int kCaptionIndent = 7;

void Create(ControlHandle control) {
    win16::FarWriteRecord(HostDerefControl(control), FrameData{});
    SetStartingColours(control, kFrameMembers);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<FrameData>(control);
    const COLORREF back = ColourProperty(control, kFrameMembers, kBackColour);
    const COLORREF shadow = ShadowOf(data.ShadowColor);
    ControlPainting painting(window, data.font);
    HDC dc = painting.dc();
    const RECT client = painting.client();
    FillArea(dc, client, back);
    const std::string caption = win16::GetWindowText(window);
    const DWORD extent = win16::GetTextExtent(dc, caption.empty() ? std::string(" ") : caption);
    const auto lineTop = static_cast<INT16>(win16::HIWORD(extent) / 2);
    // Etched: a shadow line with a light one inside it below and to the right; raised the other
    // way round.
    const COLORREF outer = data.ShadowStyle == 0 ? shadow : kWhite;
    const COLORREF inner = data.ShadowStyle == 0 ? kWhite : shadow;
    RECT box{client.left, lineTop, static_cast<INT16>(client.right - 1), static_cast<INT16>(client.bottom - 1)};
    RECT light{static_cast<INT16>(box.left + 1), static_cast<INT16>(box.top + 1), client.right, client.bottom};
    auto frameOf = [&](const RECT& r, COLORREF colour) {
        FillArea(dc, RECT{r.left, r.top, r.right, static_cast<INT16>(r.top + 1)}, colour);
        FillArea(dc, RECT{r.left, static_cast<INT16>(r.bottom - 1), r.right, r.bottom}, colour);
        FillArea(dc, RECT{r.left, r.top, static_cast<INT16>(r.left + 1), r.bottom}, colour);
        FillArea(dc, RECT{static_cast<INT16>(r.right - 1), r.top, r.right, r.bottom}, colour);
    };
    frameOf(light, inner);
    frameOf(box, outer);
    if (caption.empty()) return;
    const int width = win16::LOWORD(extent) + 2;
    int left = client.left + kCaptionIndent;
    if (data.Alignment == 1) left = client.right - kCaptionIndent - width;
    else if (data.Alignment == 2) left = (client.left + client.right - width) / 2;
    RECT text{static_cast<INT16>(left), client.top, static_cast<INT16>(left + width),
              static_cast<INT16>(client.top + win16::HIWORD(extent))};
    FillArea(dc, text, back);
    const bool enabled = win16::IsWindowEnabled(window) != 0;
    DrawShadedText(dc, caption, text, win16::DT_CENTER | win16::DT_SINGLELINE | win16::DT_NOPREFIX, data.Font3D,
                   enabled ? ColourProperty(control, kFrameMembers, kForeColour) : kDarkGrey, shadow);
}

}  // namespace

LONG FRAMECTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::threed
