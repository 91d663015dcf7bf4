// The Meter: a bar that fills its window in proportion to UnitsDone of UnitsTotal, with the
// percentage in the middle drawn in the two colours swapped where the bar lies under it.
#include "vudazo/controls/controls.h"

#include <cstddef>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vudazo/controls/meter_class.h"
#include "vudazo/forms/constant_text.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"
#include "win16/user/wsprintf.h"

namespace vudazo {

namespace {

// Numbers in the class's property list.
constexpr auto kBackColourProperty = static_cast<INT16>(kMeterMembers.PropertyNumber(StandardPropertyCode::BackColor));
constexpr auto kBarColourProperty = static_cast<INT16>(kMeterMembers.PropertyNumber(StandardPropertyCode::ForeColor));
constexpr WORD kUnitsDoneProperty = kMeterMembers.PropertyNumber("UnitsDone");
constexpr WORD kInverseProperty = kMeterMembers.PropertyNumber("Inverse");
constexpr WORD kSilentProperty = kMeterMembers.PropertyNumber("Silent");

constexpr win16::COLORREF kStartingBarColour = 0x000000FF;
constexpr win16::COLORREF kStartingBackColour = 0x00FFFFFF;
constexpr WORD kTextBufferSize = 6;
constexpr WORD kRectSize = 8;

SEGPTR ClientRectField(SEGPTR block) { return FieldAddress(block, offsetof(MeterData, clientRect)); }

void MeasureMeter(win16::HWND window, SEGPTR block) {
    win16::GetClientRect(window, ClientRectField(block));
    win16::RECT client = win16::ReadRect(ClientRectField(block));
    auto width = static_cast<WORD>(client.right - client.left);
    auto height = static_cast<WORD>(client.bottom - client.top);
    WriteField(block, offsetof(MeterData, measuredWidth), width);
    WriteField(block, offsetof(MeterData, measuredHeight), height);
    WriteField(block, offsetof(MeterData, percentShown), WORD{0});
    WriteField(block, offsetof(MeterData, horizontal), static_cast<WORD>(width >= height ? 1 : 0));
}

// Also keeps the percentage that the text shows, except for a total of 0, which leaves it as it was.
WORD MeterBarLength(SEGPTR block) {
    const auto meter = win16::FarReadRecord<MeterData>(block);
    if (meter.UnitsTotal == 0) return 0;
    DWORD percent = (DWORD{100} * meter.UnitsDone) / meter.UnitsTotal;
    if (percent > 100) percent = 100;
    WriteField(block, offsetof(MeterData, percentShown), static_cast<WORD>(percent));
    DWORD filled = meter.Inverse != 0 ? 100 - percent : percent;
    DWORD extent = meter.horizontal != 0 ? meter.measuredWidth : meter.measuredHeight;
    return static_cast<WORD>(extent * filled / 100);
}

// The two parts of the client area either side of the split point, the bar first.
struct MeterParts {
    win16::RECT bar;
    win16::RECT rest;
};

MeterParts SplitClient(const win16::RECT& client, bool horizontal, WORD length) {
    MeterParts parts{client, client};
    if (horizontal) {
        auto split = static_cast<INT16>(client.left + length);
        if (split > client.right) split = client.right;
        parts.bar.right = split;
        parts.rest.left = split;
    } else {
        auto split = static_cast<INT16>(client.bottom - length);
        if (split < client.top) split = client.top;
        parts.bar.top = split;
        parts.rest.bottom = split;
    }
    return parts;
}

// Centred; a text wider than the window starts at its left edge, and one taller than it lands far
// below it, the difference being halved as an unsigned number.
win16::POINT TextPosition(const win16::RECT& client, DWORD extent) {
    auto width = static_cast<INT16>(win16::LOWORD(extent));
    auto height = static_cast<INT16>(win16::HIWORD(extent));
    auto x = static_cast<INT16>(static_cast<INT16>(client.right - width - client.left) >> 1);
    if (width > client.right) x = client.left;
    auto y = static_cast<INT16>(client.top + (static_cast<WORD>(client.bottom - height - client.top) >> 1));
    return {x, y};
}

// Fills the part in the one colour and draws the text's share of it in the other.
void PaintPart(win16::HDC dc, win16::POINT at, const win16::RECT& part, SEGPTR text, WORD count, win16::COLORREF fill,
               win16::COLORREF ink) {
    win16::StackLocal rect(kRectSize);
    win16::WriteRect(rect.address(), part);
    win16::SetBkColor(dc, fill);
    win16::SetTextColor(dc, ink);
    win16::ExtTextOut(dc, at.x, at.y, win16::ETO_OPAQUE | win16::ETO_CLIPPED, rect.address(), text, count, 0);
}

// The two parts together cover the client area, so nothing needs erasing first.
void PaintMeter(SEGPTR block, win16::HWND window, win16::COLORREF barColour, win16::COLORREF backColour) {
    win16::GetClientRect(window, ClientRectField(block));
    win16::RECT client = win16::ReadRect(ClientRectField(block));
    MeterParts parts =
        SplitClient(client, win16::FarReadRecord<MeterData>(block).horizontal != 0, MeterBarLength(block));
    win16::StackLocal paint(win16::kPaintStructSize);
    win16::HDC dc = win16::BeginPaint(window, paint.address());
    win16::StackLocal text(kTextBufferSize);
    WORD count = 0;
    const auto meter = win16::FarReadRecord<MeterData>(block);
    if (meter.Silent == 0) {
        ConstantText format("%d%%");
        count = static_cast<WORD>(
            win16::wsprintf(text.address(), format.address(), static_cast<INT16>(meter.percentShown)));
    }
    win16::POINT at = TextPosition(client, win16::GetTextExtent(dc, text.address(), static_cast<INT16>(count)));
    PaintPart(dc, at, parts.bar, text.address(), count, barColour, backColour);
    PaintPart(dc, at, parts.rest, text.address(), count, backColour, barColour);
    win16::EndPaint(window, paint.address());
}

// Its own colours, then its own starting values in the block, which the host fills in later
// from the form file.
void CreateMeter(ControlHandle control) {
    HostSetProperty(control, kBarColourProperty, kStartingBarColour);
    HostSetProperty(control, kBackColourProperty, kStartingBackColour);
    SEGPTR block = HostDerefControl(control);
    WriteField(block, offsetof(MeterData, UnitsDone), WORD{0});
    WriteField(block, offsetof(MeterData, UnitsTotal), WORD{100});
}

void Repaint(win16::HWND window) { win16::InvalidateRect(window, SEGPTR{0}, 0); }

}  // namespace

LONG METERCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    win16::COLORREF barColour = LongProperty(control, kBarColourProperty);
    win16::COLORREF backColour = LongProperty(control, kBackColourProperty);
    switch (message) {
    case win16::WM_CREATE: CreateMeter(control); break;
    case win16::WM_MOVE:
    case win16::WM_SIZE: Repaint(window); break;
    case win16::WM_PAINT: PaintMeter(HostDerefControl(control), window, barColour, backColour); return 1;
    case kControlLoadedMessage: MeasureMeter(window, HostDerefControl(control)); return 0;
    case kPropertyChangedMessage:
        // UnitsTotal alone waits for the next repaint.
        if (wParam == kUnitsDoneProperty || wParam == kInverseProperty || wParam == kSilentProperty) Repaint(window);
        break;
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vudazo
