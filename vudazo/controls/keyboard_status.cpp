// The keyboard status panel: three framed panels showing "Caps", "Num" and "Ins" while the
// keyboard's Caps Lock, Num Lock and Insert toggles are on, polled while the program runs.
#include <cstddef>
#include <string_view>

#include "vbapi/host_services.h"
#include "vudazo/controls/controls.h"
#include "vudazo/controls/keyboard_status_class.h"
#include "vudazo/forms/constant_text.h"
#include "vudazo/frame/data_segment.h"
#include "win16/gdi/device_caps.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace vudazo {

namespace {

constexpr WORD kFontField = offsetof(KBStatData, font);
constexpr WORD kTimerField = offsetof(KBStatData, timer);
constexpr WORD kEraseField = offsetof(KBStatData, erase);

// Numbers in the class's property list.
constexpr auto kForeColourProperty = static_cast<INT16>(kKBStatMembers.PropertyNumber(StandardPropertyCode::ForeColor));
constexpr auto kBackColourProperty = static_cast<INT16>(kKBStatMembers.PropertyNumber(StandardPropertyCode::BackColor));
constexpr WORD kStyleProperty = kKBStatMembers.PropertyNumber("Style");
constexpr LONG kLightGrey = 0x00C0C0C0;

constexpr BYTE kFlatStyle = 2;
// Frame kinds; the two three-dimensional styles draw their panels with the kind of their number.
constexpr INT16 kSunkenFrame = 0;
constexpr INT16 kRaisedFrame = 1;
constexpr INT16 kFlatFrame = 2;

constexpr WORD kPollMilliseconds = 350;
constexpr INT16 kFontPoints = 8;
constexpr INT16 kPointsPerInch = 72;
constexpr WORD kRectSize = 8;
constexpr WORD kTextMetricHeight = 0;
constexpr WORD kTextMetricAverageWidth = 10;

struct Panel {
    BYTE key;
    std::string_view text;
};
constexpr Panel kPanels[] = {{win16::VK_CAPITAL, "Caps"}, {win16::VK_NUMLOCK, "Num"}, {win16::VK_INSERT, "Ins"}};
static_assert(sizeof(KBStatData::states) == std::size(kPanels) * sizeof(WORD));

SEGPTR Field(ControlHandle control, WORD offset) { return win16::FarAdvance(HostDerefControl(control), offset); }
WORD ReadField(ControlHandle control, WORD offset) { return win16::FarReadWord(Field(control, offset)); }
void WriteField(ControlHandle control, WORD offset, WORD value) { win16::FarWriteWord(Field(control, offset), value); }
BYTE ReadStyle(ControlHandle control) { return win16::FarReadRecord<KBStatData>(HostDerefControl(control)).Style; }
WORD StateField(size_t panel) { return static_cast<WORD>(offsetof(KBStatData, states) + 2 * panel); }

INT16 Wrap(int value) { return static_cast<INT16>(value); }

// 0 while the toggle is off; 1 while it is on and the key is up, -1 while the key is held.
INT16 KeyState(BYTE key) { return static_cast<INT16>(win16::GetKeyState(key) % 2); }

win16::RECT ClientRect(win16::HWND window) {
    win16::StackLocal rect(kRectSize);
    win16::GetClientRect(window, rect.address());
    return win16::ReadRect(rect.address());
}

// The parent may also set the device context's colours; 0 when it gives no brush.
win16::HBRUSH ParentBrush(win16::HWND window, win16::HDC dc) {
    LONG reply = win16::SendMessage(win16::GetParent(window), win16::WM_CTLCOLOR, dc,
                                    static_cast<win16::LPARAM>(win16::MAKELONG(window, 0)));
    return win16::LOWORD(static_cast<DWORD>(reply));
}

void EraseKBStat(win16::HWND window, win16::HDC dc) {
    win16::StackLocal rect(kRectSize);
    win16::GetClientRect(window, rect.address());
    win16::HBRUSH brush = ParentBrush(window, dc);
    if (brush == 0) return;  // nothing to fill with
    win16::HGDIOBJ previous = win16::SelectObject(dc, brush);
    win16::FillRect(dc, rect.address(), brush);
    win16::SelectObject(dc, previous);
}

// The top and left edges in the first pen, the right and bottom ones in the second: white then
// the current pen for a raised frame, the other way round for a sunken one, the current pen
// throughout for a flat one.
void DrawFrame(win16::HDC dc, INT16 x1, INT16 y1, INT16 x2, INT16 y2, INT16 kind) {
    win16::HGDIOBJ white = win16::GetStockObject(win16::WHITE_PEN);
    win16::HGDIOBJ kept = 0;
    if (kind == kRaisedFrame) kept = win16::SelectObject(dc, white);
    win16::MoveTo(dc, x1, y1);
    win16::LineTo(dc, x2, y1);
    win16::MoveTo(dc, x1, y1);
    win16::LineTo(dc, x1, y2);
    if (kind == kSunkenFrame) kept = win16::SelectObject(dc, white);
    if (kind == kRaisedFrame) win16::SelectObject(dc, kept);
    win16::MoveTo(dc, x2, y2);
    win16::LineTo(dc, x2, Wrap(y1 - 1));
    win16::MoveTo(dc, x2, y2);
    win16::LineTo(dc, Wrap(x1 - 1), y2);
    if (kind == kSunkenFrame) win16::SelectObject(dc, kept);
}

void DrawGrownFrame(win16::HDC dc, const win16::RECT& r, INT16 by, INT16 kind) {
    DrawFrame(dc, Wrap(r.left - by), Wrap(r.top - by), Wrap(r.right + by), Wrap(r.bottom + by), kind);
}

// Five average characters wide, one character high, centred vertically; the panels stand
// w + 10 pixels apart, the first one w + 15 pixels from the left.
win16::RECT PanelRect(win16::HDC dc, const win16::RECT& client, INT16 number) {
    win16::StackLocal metrics(win16::kTextMetricSize);
    win16::GetTextMetrics(dc, metrics.address());
    auto height = static_cast<INT16>(win16::FarReadWord(win16::FarAdvance(metrics.address(), kTextMetricHeight)));
    auto average =
        static_cast<INT16>(win16::FarReadWord(win16::FarAdvance(metrics.address(), kTextMetricAverageWidth)));
    INT16 width = Wrap(5 * average);
    INT16 left = Wrap(Wrap(Wrap(width + 10) * number) + 5);
    INT16 mid = Wrap(Wrap(client.bottom - client.top) / 2);
    INT16 half = Wrap(height / 2);
    return {left, Wrap(mid - half), Wrap(left + width), Wrap(mid + half)};
}

// On a device context of its own, so it may draw outside a paint cycle. Returns the key's state.
INT16 DrawKeyPanel(win16::HWND window, BYTE key, SEGPTR text, INT16 number, win16::HFONT font, BYTE style) {
    win16::RECT client = ClientRect(window);
    win16::HDC dc = win16::GetDC(window);
    win16::SetBkColor(dc, ReadGlobalDword(DataSegment::kKBStatPanelColour));
    INT16 state = KeyState(key);
    win16::HGDIOBJ previousFont = win16::SelectObject(dc, font);
    win16::HBRUSH brush = ParentBrush(window, dc);
    win16::RECT r = PanelRect(dc, client, number);
    win16::StackLocal panel(kRectSize);
    win16::WriteRect(panel.address(), r);
    win16::FillRect(dc, panel.address(), brush);
    if (state != 0) win16::DrawText(dc, text, -1, panel.address(), win16::DT_CENTER);
    if (style < kFlatStyle) {
        DrawGrownFrame(dc, r, 1, style);
        DrawGrownFrame(dc, r, 2, style);
    } else {
        DrawGrownFrame(dc, r, 0, kFlatFrame);
    }
    win16::SelectObject(dc, previousFont);
    win16::ReleaseDC(window, dc);
    return state;
}

// The block is fetched again for every panel: drawing asks the parent, and so the host, for a brush.
INT16 DrawPanel(ControlHandle control, win16::HWND window, size_t panel) {
    ConstantText text(kPanels[panel].text);
    return DrawKeyPanel(window, kPanels[panel].key, text.address(), static_cast<INT16>(panel + 1),
                        ReadField(control, kFontField), ReadStyle(control));
}

// Eight points at the display's resolution, in the 16 bits the division was made in.
win16::HFONT MakePanelFont(win16::HWND window) {
    win16::HDC dc = win16::GetDC(window);
    INT16 height = Wrap(Wrap(win16::GetDeviceCaps(dc, win16::LOGPIXELSY) * kFontPoints) / kPointsPerInch);
    win16::ReleaseDC(window, dc);
    ConstantText face("Helv");
    return win16::CreateFont(height, 0, 0, 0, win16::FW_NORMAL, 0, 0, 0, win16::ANSI_CHARSET, 0, 0, 0,
                             win16::FF_SWISS | win16::DEFAULT_PITCH, face.address());
}

void OnCreate(ControlHandle control, win16::HWND window, bool running) {
    HostSetProperty(control, kBackColourProperty, kLightGrey);
    HostSetProperty(control, kForeColourProperty, 0);
    WriteField(control, kEraseField, 1);
    WriteField(control, kTimerField, 0);
    win16::HFONT font = MakePanelFont(window);
    WriteField(control, kFontField, font);
    if (!running) return;
    WORD timer = static_cast<WORD>(win16::SetTimer(window, window, kPollMilliseconds, 0));
    WriteField(control, kTimerField, timer);
}

void OnDestroy(ControlHandle control, win16::HWND window) {
    WORD timer = ReadField(control, kTimerField);
    if (timer != 0) win16::KillTimer(window, timer);
    WriteField(control, kTimerField, 0);
    win16::HFONT font = ReadField(control, kFontField);
    if (font != 0) win16::DeleteObject(font);
    WriteField(control, kFontField, 0);
}

// The frame within the paint cycle; the panels afterwards, each on a device context of its own.
void OnPaint(ControlHandle control, win16::HWND window) {
    win16::StackLocal paint(win16::kPaintStructSize);
    win16::HDC dc = win16::BeginPaint(window, paint.address());
    win16::RECT client = ClientRect(window);
    if (ReadField(control, kEraseField) == 1) {
        EraseKBStat(window, dc);
        WriteField(control, kEraseField, 0);
    }
    BYTE style = ReadStyle(control);
    if (style < kFlatStyle) {
        DrawFrame(dc, Wrap(client.left + 2), Wrap(client.top + 2), Wrap(client.right - 2), Wrap(client.bottom - 2),
                  style == 0 ? kRaisedFrame : kSunkenFrame);
    }
    win16::EndPaint(window, paint.address());
    for (size_t panel = 0; panel < std::size(kPanels); ++panel) {
        INT16 state = DrawPanel(control, window, panel);
        WriteField(control, StateField(panel), static_cast<WORD>(state));
    }
}

// Only the panels whose key changed since they were last drawn.
void OnTimer(ControlHandle control, win16::HWND window) {
    for (size_t panel = 0; panel < std::size(kPanels); ++panel) {
        if (KeyState(kPanels[panel].key) == static_cast<INT16>(ReadField(control, StateField(panel)))) continue;
        INT16 state = DrawPanel(control, window, panel);
        WriteField(control, StateField(panel), static_cast<WORD>(state));
    }
}

// The text colour stands for the panel colour, shared by every instance.
void OnPropertyChanged(ControlHandle control, win16::HWND window, WORD property) {
    HostGetProperty(control, kForeColourProperty, GlobalAddress(DataSegment::kKBStatPanelColour));
    if (property != kStyleProperty) return;
    win16::InvalidateRect(window, SEGPTR{0}, 0);
    WriteField(control, kEraseField, 1);
}

}  // namespace

LONG KBSTATCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    bool running = HostGetMode() == kHostModeRunning;
    switch (message) {
    case win16::WM_CREATE: OnCreate(control, window, running); break;
    case win16::WM_DESTROY: OnDestroy(control, window); return 0;
    case win16::WM_PAINT: OnPaint(control, window); break;
    case win16::WM_ERASEBKGND: WriteField(control, kEraseField, 1); return 0;
    case win16::WM_TIMER: OnTimer(control, window); break;
    case kPropertyChangedMessage: OnPropertyChanged(control, window, wParam); break;
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vudazo
