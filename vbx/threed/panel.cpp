// SSPanel: a 3-D panel that holds controls, with an outer and an inner bevel a border apart, a
// caption placed at one of nine positions, and a flood bar that fills it by FloodPercent in
// FloodColor, showing the percentage in the two colours swapped where the bar lies under it.
// AutoSize 1 makes it as wide as its caption on one line, 2 as high as the caption wrapped at its
// width, 3 fits its first child inside it.
#include <algorithm>
#include <cmath>
#include <string>

#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
#include "vbx/threed/threed.h"
#include "vbx/threed/threed_classes.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbx::threed {

namespace {

using win16::INT16;

constexpr auto kBackColour = StandardPropertyCode::BackColor;
constexpr auto kForeColour = StandardPropertyCode::ForeColor;

void Create(ControlHandle control) {
    PanelData data{};
    data.Alignment = 7;  // centred in the middle
    data.BevelOuter = static_cast<BYTE>(Bevel::Raised);
    data.BevelWidth = 1;
    data.BorderWidth = 3;
    data.FloodColor = 0xFF0000;
    data.FloodShowPct = kTrue;
    data.RoundedCorners = kTrue;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kPanelMembers);
}

RECT Shrunk(const RECT& area, int by) {
    return {static_cast<INT16>(area.left + by), static_cast<INT16>(area.top + by), static_cast<INT16>(area.right - by),
            static_cast<INT16>(area.bottom - by)};
}

// Inside the outline, both bevels and the border between them.
RECT InnerArea(HDC dc, RECT area, const PanelData& data, COLORREF shadow) {
    if (data.Outline != 0) DrawOutline(dc, area, data.RoundedCorners != 0);
    DrawBevel(dc, area, data.BevelWidth, static_cast<Bevel>(data.BevelOuter), shadow);
    area = Shrunk(area, data.BorderWidth);
    DrawBevel(dc, area, data.BevelWidth, static_cast<Bevel>(data.BevelInner), shadow);
    return area;
}

// The part of the area that the bar covers, for the four straight flood types.
RECT FloodedPart(const RECT& area, BYTE type, int percent) {
    const auto across = static_cast<INT16>((area.right - area.left) * percent / 100);
    const auto down = static_cast<INT16>((area.bottom - area.top) * percent / 100);
    RECT part = area;
    switch (type) {
    case 1: part.right = static_cast<INT16>(area.left + across); break;
    case 2: part.left = static_cast<INT16>(area.right - across); break;
    case 3: part.bottom = static_cast<INT16>(area.top + down); break;
    case 4: part.top = static_cast<INT16>(area.bottom - down); break;
    default: break;
    }
    return part;
}

// A filled ellipse about the middle whose half-axes are that percentage of the area's.
void DrawWideningCircle(HDC dc, const RECT& area, int percent, COLORREF colour) {
    const double halfWidth = (area.right - area.left) / 2.0 * percent / 100;
    const double halfHeight = (area.bottom - area.top) / 2.0 * percent / 100;
    const double middleX = (area.left + area.right) / 2.0;
    const double middleY = (area.top + area.bottom) / 2.0;
    if (halfWidth <= 0 || halfHeight <= 0) return;
    for (int y = area.top; y < area.bottom; ++y) {
        const double dy = (y + 0.5 - middleY) / halfHeight;
        if (dy * dy > 1) continue;
        const double dx = halfWidth * std::sqrt(1 - dy * dy);
        FillArea(dc,
                 RECT{static_cast<INT16>(middleX - dx + 0.5), static_cast<INT16>(y),
                      static_cast<INT16>(middleX + dx + 0.5), static_cast<INT16>(y + 1)},
                 colour);
    }
}

void DrawFlood(HDC dc, const RECT& area, const PanelData& data, COLORREF back, COLORREF fore) {
    const int percent = std::clamp<int>(data.FloodPercent, 0, 100);
    RECT flooded = FloodedPart(area, data.FloodType, percent);
    if (data.FloodType == 5) DrawWideningCircle(dc, area, percent, data.FloodColor);
    else FillArea(dc, flooded, data.FloodColor);
    if (data.FloodShowPct == 0) return;
    const std::string text = std::to_string(percent) + "%";
    const DWORD extent = win16::GetTextExtent(dc, text);
    const auto x = static_cast<INT16>((area.left + area.right - win16::LOWORD(extent)) / 2);
    const auto y = static_cast<INT16>((area.top + area.bottom - win16::HIWORD(extent)) / 2);
    win16::SetBkMode(dc, win16::TRANSPARENT);
    win16::SetTextColor(dc, fore);
    win16::ExtTextOut(dc, x, y, win16::ETO_CLIPPED, &area, text);
    if (data.FloodType == 5) return;
    win16::SetTextColor(dc, back);
    win16::ExtTextOut(dc, x, y, win16::ETO_CLIPPED, &flooded, text);
}

// Alignment: the horizontal place is Alignment / 3 (left, right, centred), the vertical one
// Alignment % 3 (top, middle, bottom); the caption wraps at the panel's width.
void DrawCaption(HDC dc, win16::HWND window, RECT area, const PanelData& data, COLORREF fore, COLORREF shadow) {
    const std::string caption = win16::GetWindowText(window);
    constexpr WORD kHorizontal[] = {win16::DT_LEFT, win16::DT_RIGHT, win16::DT_CENTER};
    const WORD format = static_cast<WORD>(kHorizontal[std::min<int>(data.Alignment, 8) / 3] | win16::DT_WORDBREAK);
    area = Shrunk(area, 1);
    const int height = TextHeight(dc, caption, area, format);
    switch (data.Alignment % 3) {
    case 1: area.top = static_cast<INT16>(area.top + (area.bottom - area.top - height) / 2); break;
    case 2: area.top = static_cast<INT16>(area.bottom - height); break;
    default: break;
    }
    const bool enabled = win16::IsWindowEnabled(window) != 0;
    DrawShadedText(dc, caption, area, format, data.Font3D, enabled ? fore : kDarkGrey, shadow);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<PanelData>(control);
    const COLORREF back = ColourProperty(control, kPanelMembers, kBackColour);
    const COLORREF fore = ColourProperty(control, kPanelMembers, kForeColour);
    const COLORREF shadow = ShadowOf(data.ShadowColor);
    ControlPainting painting(window, data.font);
    FillArea(painting.dc(), painting.client(), back);
    RECT inner = InnerArea(painting.dc(), painting.client(), data, shadow);
    if (data.FloodType != 0) DrawFlood(painting.dc(), inner, data, back, fore);
    else DrawCaption(painting.dc(), window, inner, data, fore, shadow);
}

// The outline, both bevels and the border between them, on each side.
int EdgeWidth(const PanelData& data) {
    return (data.Outline != 0 ? 1 : 0) + (data.BevelOuter != 0 ? data.BevelWidth : 0) + data.BorderWidth +
           (data.BevelInner != 0 ? data.BevelWidth : 0);
}

// AutoSize 1 and 2: the caption with its pixel of margin inside the edges.
void FitCaption(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<PanelData>(control);
    if (data.fitting != 0 || (data.AutoSize != 1 && data.AutoSize != 2)) return;
    const std::string caption = win16::GetWindowText(window);
    const RECT client = win16::GetClientRect(window);
    const int edge = EdgeWidth(data) + 1;
    int width = client.right;
    int height = client.bottom;
    HDC dc = win16::GetDC(window);
    const win16::HGDIOBJ previousFont = data.font != 0 ? win16::SelectObject(dc, data.font) : 0;
    if (data.AutoSize == 1) {
        width = win16::LOWORD(win16::GetTextExtent(dc, caption)) + 2 * edge;
    } else {
        const RECT across{0, 0, static_cast<INT16>(std::max(0, client.right - 2 * edge)), 0};
        height = TextHeight(dc, caption, across, win16::DT_CENTER | win16::DT_WORDBREAK) + 2 * edge;
    }
    if (previousFont != 0) win16::SelectObject(dc, previousFont);
    win16::ReleaseDC(window, dc);
    if (width == client.right && height == client.bottom) return;
    WriteBlock(control, offsetof(PanelData, fitting), INT16{1});
    SizeControl(control, kPanelMembers, width, height);
    WriteBlock(control, offsetof(PanelData, fitting), INT16{0});
}

// AutoSize 3: the panel's first child fills it inside the bevels.
void FitChild(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<PanelData>(control);
    win16::HWND child = win16::GetWindow(window, win16::GW_CHILD);
    if (data.AutoSize != 3 || child == 0) return;
    const RECT area = Shrunk(win16::GetClientRect(window), EdgeWidth(data));
    win16::MoveWindow(child, area.left, area.top, static_cast<INT16>(std::max(0, area.right - area.left)),
                      static_cast<INT16>(std::max(0, area.bottom - area.top)), 1);
}

}  // namespace

LONG PANELCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;  // the whole panel is painted at once
    case win16::WM_PAINT:
        // The child is made after the panel, so it is fitted when the panel first paints too.
        FitChild(control, window);
        Paint(control, window);
        return 0;
    case win16::WM_SIZE:
        FitChild(control, window);
        if (ReadBlock<PanelData>(control).AutoSize == 2) FitCaption(control, window);  // wrapped anew
        break;
    case win16::WM_SETTEXT:
        result = HostDefControlProc(control, window, message, wParam, lParam);
        FitCaption(control, window);
        return result;
    case kPropertyChangedMessage:
        FitCaption(control, window);
        FitChild(control, window);
        HandleCommonMessage(control, window, message, wParam, result);
        return result;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) {
            if (message == win16::WM_SETFONT) FitCaption(control, window);
            return result;
        }
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::threed
