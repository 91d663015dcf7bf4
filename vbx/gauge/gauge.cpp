// Gauge: inside its Inner margins, a bar in ForeColor that fills the gauge from the left (or the
// bottom) as Value goes from Min to Max, or a needle NeedleWidth pixels wide from the middle of
// the bottom sweeping a half circle from the left to the right, or from the middle sweeping a
// whole circle clockwise from the bottom, drawn over its Picture (whose size it takes with
// AutoSize). A Value outside Min to Max is refused (error 380); every change raises Change once
// the form has loaded.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "vbx/gauge/gauge.h"
#include "vbx/gauge/gauge_class.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/user/messages.h"
#include "win16/user/windows.h"

namespace vbx::gauge {

namespace {

using win16::INT16;
using win16::RECT;

constexpr WORD kValueProperty = kGaugeMembers.PropertyNumber("Value");
constexpr WORD kPictureProperty = kGaugeMembers.PropertyNumber("Picture");
constexpr WORD kAutoSizeProperty = kGaugeMembers.PropertyNumber("AutoSize");
constexpr WORD kChangeEvent = kGaugeMembers.EventNumber("Change");
enum Style : BYTE { kHorizontalBar = 0, kVerticalBar = 1, kSemicircle = 2, kFullCircle = 3 };

void Create(ControlHandle control) {
    GaugeData data{};
    data.Max = 100;
    data.NeedleWidth = 1;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kGaugeMembers);
    HostSetProperty(control, static_cast<INT16>(kGaugeMembers.PropertyNumber(StandardPropertyCode::ForeColor)),
                    0xFF0000);
}

// How far along from Min to Max, 0 to 1.
double Fraction(const GaugeData& data) {
    if (data.Max == data.Min) return 0;
    return std::clamp((static_cast<double>(data.Value) - data.Min) / (static_cast<double>(data.Max) - data.Min), 0.0,
                      1.0);
}

void DrawNeedle(HDC dc, const RECT& area, const GaugeData& data, COLORREF colour) {
    const bool half = data.Style == kSemicircle;
    const double centreX = (area.left + area.right) / 2.0;
    const double centreY = half ? area.bottom - 1 : (area.top + area.bottom) / 2.0;
    const double radius = half ? std::min((area.right - area.left) / 2.0, static_cast<double>(area.bottom - area.top))
                               : std::min(area.right - area.left, area.bottom - area.top) / 2.0;
    // Angles counterclockwise from the right: the half circle from 180 to 0 degrees, the whole one
    // from 270 clockwise round to 270.
    const double angle =
        half ? std::numbers::pi * (1 - Fraction(data)) : 1.5 * std::numbers::pi - 2 * std::numbers::pi * Fraction(data);
    win16::HPEN pen = win16::CreatePen(0, std::max(INT16{data.NeedleWidth}, INT16{1}), colour);
    win16::HGDIOBJ previous = win16::SelectObject(dc, pen);
    win16::MoveTo(dc, static_cast<INT16>(std::lround(centreX)), static_cast<INT16>(std::lround(centreY)));
    win16::LineTo(dc, static_cast<INT16>(std::lround(centreX + radius * std::cos(angle))),
                  static_cast<INT16>(std::lround(centreY - radius * std::sin(angle))));
    win16::SelectObject(dc, previous);
    win16::DeleteObject(pen);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<GaugeData>(control);
    ControlPainting painting(window, 0);
    HDC dc = painting.dc();
    const RECT client = painting.client();
    FillArea(dc, client, ColourProperty(control, kGaugeMembers, StandardPropertyCode::BackColor));
    const PictureInfo picture = DescribePicture(data.Picture);
    DrawPicture(dc, picture, {0, 0, picture.width, picture.height});
    const RECT inner{static_cast<INT16>(client.left + data.InnerLeft), static_cast<INT16>(client.top + data.InnerTop),
                     static_cast<INT16>(client.right - data.InnerRight),
                     static_cast<INT16>(client.bottom - data.InnerBottom)};
    const COLORREF fore = ColourProperty(control, kGaugeMembers, StandardPropertyCode::ForeColor);
    if (data.Style == kHorizontalBar) {
        RECT bar = inner;
        bar.right = static_cast<INT16>(inner.left + std::lround((inner.right - inner.left) * Fraction(data)));
        FillArea(dc, bar, fore);
    } else if (data.Style == kVerticalBar) {
        RECT bar = inner;
        bar.top = static_cast<INT16>(inner.bottom - std::lround((inner.bottom - inner.top) * Fraction(data)));
        FillArea(dc, bar, fore);
    } else {
        DrawNeedle(dc, inner, data, fore);
    }
}

// AutoSize: the control takes its picture's size.
void FitPicture(ControlHandle control) {
    const auto data = ReadBlock<GaugeData>(control);
    const PictureInfo picture = DescribePicture(data.Picture);
    if (data.AutoSize == 0 || picture.type == PictureType::None) return;
    SizeControl(control, kGaugeMembers, picture.width, picture.height);
}

LONG OnPropertyChanged(ControlHandle control, win16::HWND window, WORD number) {
    const auto data = ReadBlock<GaugeData>(control);
    win16::InvalidateRect(window, 0, 1);
    if (number == kPictureProperty || number == kAutoSizeProperty) FitPicture(control);
    if (number != kValueProperty) return 0;
    if (data.Value < std::min(INT16{data.Min}, INT16{data.Max}) ||
        data.Value > std::max(INT16{data.Min}, INT16{data.Max})) {
        WriteBlock(control, offsetof(GaugeData, Value), data.accepted);
        return kInvalidPropertyValue;
    }
    WriteBlock(control, offsetof(GaugeData, accepted), data.Value);
    if (data.loaded != 0) HostFireEvent(control, static_cast<INT16>(kChangeEvent), 0);
    return 0;
}

}  // namespace

LONG GAUGECTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case kControlLoadedMessage: WriteBlock(control, offsetof(GaugeData, loaded), INT16{1}); return 0;
    case kPropertyChangedMessage: return OnPropertyChanged(control, window, wParam);
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::gauge
