// The Clock: the time of day (or, in timer mode, the time since a start moment) as text centred
// in its window, redrawn every 750 ms while the program runs, raising Alarm during the alarm's
// minute.
#include "vudazo/controls/controls.h"

#include <algorithm>
#include <cstddef>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vudazo/controls/clock_class.h"
#include "vudazo/forms/constant_text.h"
#include "vudazo/frame/data_segment.h"
#include "win16/cpu_registers.h"
#include "win16/dos/dos.h"
#include "win16/gdi/device_contexts.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/memory/far_memory.h"
#include "win16/user/ansi_characters.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"
#include "win16/user/wsprintf.h"

namespace vudazo {

namespace {

// Numbers in the class's property list and event list.
constexpr auto kBackColourProperty = static_cast<INT16>(kClockMembers.PropertyNumber(StandardPropertyCode::BackColor));
constexpr auto kForeColourProperty = static_cast<INT16>(kClockMembers.PropertyNumber(StandardPropertyCode::ForeColor));
// A change of Enabled restarts the elapsed-time count.
constexpr WORD kRestartProperty = kClockMembers.PropertyNumber(StandardPropertyCode::Enabled);
constexpr auto kAlarmEvent = static_cast<INT16>(kClockMembers.EventNumber("Alarm"));

// Posted to itself at creation: handled once the creation messages are done.
constexpr WORD kStartMessage = 0x6000;
constexpr win16::UINT kTimerInterval = 750;
constexpr BYTE kTwelveHourFormat = 1;
constexpr BYTE kUpperCaseLabel = 0;
constexpr BYTE kLowerCaseLabel = 1;
constexpr WORD kTextBufferSize = 22;
constexpr WORD kLabelSize = 4;
constexpr WORD kRectSize = 8;
constexpr WORD kDrawFormat = win16::DT_CENTER | win16::DT_VCENTER | win16::DT_SINGLELINE;

// The time conversion's globals, one set for all instances: the time-zone offset in seconds (32
// bits), the daylight-saving flag, the broken-down time (second, minute, hour) and the seconds
// value it is computed from.
constexpr WORD kZoneOffset = 0;
constexpr WORD kDaylight = 4;
constexpr WORD kBrokenSecond = 6;
constexpr WORD kBrokenMinute = 8;
constexpr WORD kBrokenHour = 10;
constexpr WORD kSecondsValue = 12;

WORD TimeConversionGlobal(WORD field) { return static_cast<WORD>(DataSegment::kClockTimeConversion + field); }

constexpr DWORD kSecondsPerDay = 86400;
constexpr WORD kEpochYear = 1970;

bool Running() { return HostGetMode() == kHostModeRunning; }

// Days from 1 January 1970 to the given date of MS-DOS's range (1980 to 2099, where every fourth
// year is a leap year), counted with the library's table of days before each month.
DWORD DaysSinceEpoch(WORD year, BYTE month, BYTE day) {
    const auto years = static_cast<DWORD>(year - kEpochYear);
    const DWORD leapDaysBefore = (years + 1) / 4;
    const bool leap = year % 4 == 0;
    const auto entry = static_cast<WORD>((leap ? 12 : 0) + month - 1);
    const DWORD beforeMonth = ReadGlobalWord(static_cast<WORD>(DataSegment::kDaysBeforeMonth + 2 * entry));
    return years * 365 + leapDaysBefore + beforeMonth + day - 1;
}

// The computer's local date and time from MS-DOS, in seconds since 1970 began.
DWORD LocalSeconds() {
    win16::CpuRegisters date;
    date.set_ah(0x2A);
    win16::DOS3Call(date);
    win16::CpuRegisters time;
    time.set_ah(0x2C);
    win16::DOS3Call(time);
    const DWORD days = DaysSinceEpoch(date.cx, date.dh(), date.dl());
    return days * kSecondsPerDay + DWORD{time.ch()} * 3600 + DWORD{time.cl()} * 60 + time.dh();
}

struct TimeOfDay {
    WORD hour;
    WORD minute;
    WORD second;
};

// The local time shifted by whole hours, with no daylight-saving adjustment; the shift may carry
// it into another day, which is not shown.
TimeOfDay ConvertTime(INT16 zoneHours) {
    WriteGlobalDword(TimeConversionGlobal(kZoneOffset), static_cast<DWORD>(LONG{zoneHours} * 3600));
    WriteGlobalWord(TimeConversionGlobal(kDaylight), 0);
    const DWORD seconds = LocalSeconds() + ReadGlobalDword(TimeConversionGlobal(kZoneOffset));
    WriteGlobalDword(TimeConversionGlobal(kSecondsValue), seconds);
    const DWORD ofDay = ReadGlobalDword(TimeConversionGlobal(kSecondsValue)) % kSecondsPerDay;
    WriteGlobalWord(TimeConversionGlobal(kBrokenSecond), static_cast<WORD>(ofDay % 60));
    WriteGlobalWord(TimeConversionGlobal(kBrokenMinute), static_cast<WORD>(ofDay / 60 % 60));
    WriteGlobalWord(TimeConversionGlobal(kBrokenHour), static_cast<WORD>(ofDay / 3600));
    return {ReadGlobalWord(TimeConversionGlobal(kBrokenHour)), ReadGlobalWord(TimeConversionGlobal(kBrokenMinute)),
            ReadGlobalWord(TimeConversionGlobal(kBrokenSecond))};
}

// "AM " or "PM " in the case TimeLabel asks for, or an empty text.
void MakeLabel(SEGPTR label, WORD hour, BYTE style) {
    auto bytes = win16::FarBytes(label, kLabelSize);
    bytes[0] = hour < 12 ? 'A' : 'P';
    bytes[1] = 'M';
    bytes[2] = ' ';
    bytes[3] = 0;
    if (style == kUpperCaseLabel) win16::AnsiUpper(label);
    else if (style == kLowerCaseLabel) win16::AnsiLower(label);
    else bytes[0] = 0;
}

INT16 FormatTimeOfDay(SEGPTR text, const ClockData& clock, TimeOfDay time, WORD shownHour) {
    win16::StackLocal label(kLabelSize);
    MakeLabel(label.address(), time.hour, clock.TimeLabel);
    const auto hour = static_cast<INT16>(shownHour);
    const auto minute = static_cast<INT16>(time.minute);
    if (clock.HideSecs != 0) {
        ConstantText format("%2d:%02d %2s");
        return win16::wsprintf(text, format.address(), hour, minute, label.address());
    }
    ConstantText format("%2d:%02d:%02d %2s");
    return win16::wsprintf(text, format.address(), hour, minute, static_cast<INT16>(time.second), label.address());
}

// Counts up from the start tick; the subtraction absorbs a wrap of the tick counter.
INT16 FormatElapsed(SEGPTR text, const ClockData& clock) {
    const DWORD elapsed = (win16::GetTickCount() - clock.startTick) / 1000;
    const DWORD minutes = elapsed / 60;
    const DWORD hours = minutes / 60;
    const auto shownHours = static_cast<INT16>(hours);
    const auto shownMinutes = static_cast<INT16>(minutes - 60 * hours);
    if (clock.HideSecs != 0) {
        ConstantText format("%3d:%02d ");
        return win16::wsprintf(text, format.address(), shownHours, shownMinutes);
    }
    ConstantText format("%2d:%02d:%02d ");
    return win16::wsprintf(text, format.address(), shownHours, shownMinutes,
                           static_cast<INT16>(elapsed - 60 * minutes));
}

// The 12-hour form keeps hours 0 to 12 as they are.
WORD DisplayHour(const ClockData& clock, WORD hour) {
    if (clock.TimeFormat == kTwelveHourFormat && hour > 12) return static_cast<WORD>(hour - 12);
    return hour;
}

void TestAlarm(ControlHandle control, WORD hour, WORD minute) {
    const auto clock = win16::FarReadRecord<ClockData>(HostDerefControl(control));
    if (clock.AlarmEnable == 0) return;
    if (clock.Alarm_Hr != static_cast<INT16>(hour)) return;
    if (clock.Alarm_Min != static_cast<INT16>(minute)) return;
    HostFireEvent(control, kAlarmEvent, 0);
}

// The text's cells where DrawText centres them in the client area, as far as they lie within it.
win16::RECT TextCells(win16::HDC dc, SEGPTR text, INT16 count, const win16::RECT& client) {
    const DWORD extent = win16::GetTextExtent(dc, text, count);
    const auto width = static_cast<INT16>(win16::LOWORD(extent));
    const auto height = static_cast<INT16>(win16::HIWORD(extent));
    const auto left = static_cast<INT16>(static_cast<INT16>(client.left + client.right - width) / 2);
    const auto top = static_cast<INT16>(static_cast<INT16>(client.top + client.bottom - height) / 2);
    return {std::max(left, client.left), std::max(top, client.top),
            std::min(static_cast<INT16>(left + width), client.right),
            std::min(static_cast<INT16>(top + height), client.bottom)};
}

// A tick redraws without erasing, so what the text's cells leave of the client area is filled
// in the same drawing: a narrower text then shows alone, and no pixel is drawn twice.
void FillAroundText(win16::HDC dc, const win16::RECT& client, const win16::RECT& cells, win16::COLORREF colour) {
    const win16::RECT strips[] = {
        {client.left, client.top, client.right, cells.top},
        {client.left, cells.bottom, client.right, client.bottom},
        {client.left, cells.top, cells.left, cells.bottom},
        {cells.right, cells.top, client.right, cells.bottom},
    };
    const win16::HBRUSH brush = win16::CreateSolidBrush(colour);
    win16::StackLocal rect(kRectSize);
    for (const win16::RECT& strip : strips) {
        win16::WriteRect(rect.address(), strip);
        win16::FillRect(dc, rect.address(), brush);
    }
    win16::DeleteObject(brush);
}

void DrawClockTime(win16::HWND window, win16::HDC dc, ControlHandle control) {
    SEGPTR block = HostDerefControl(control);
    const auto clock = win16::FarReadRecord<ClockData>(block);
    const TimeOfDay time = ConvertTime(clock.TimeZone);
    const bool timerMode = clock.TimerMode != 0;
    const WORD shownHour = DisplayHour(clock, time.hour);
    win16::StackLocal text(kTextBufferSize);
    const INT16 count =
        timerMode ? FormatElapsed(text.address(), clock) : FormatTimeOfDay(text.address(), clock, time, shownHour);

    const win16::HGDIOBJ previousFont = win16::SelectObject(dc, clock.font);
    win16::GetClientRect(window, FieldAddress(block, offsetof(ClockData, clientRect)));
    const win16::COLORREF foreColour = LongProperty(control, kForeColourProperty);
    win16::SetTextColor(dc, foreColour);
    const win16::COLORREF backColour = LongProperty(control, kBackColourProperty);
    win16::SetBkColor(dc, backColour);
    const SEGPTR clientRect = FieldAddress(HostDerefControl(control), offsetof(ClockData, clientRect));
    const win16::RECT client = win16::ReadRect(clientRect);
    FillAroundText(dc, client, TextCells(dc, text.address(), count, client), backColour);
    win16::DrawText(dc, text.address(), count, clientRect, kDrawFormat);
    win16::SelectObject(dc, previousFont);

    TestAlarm(control, timerMode ? time.hour : shownHour, time.minute);
}

void FillClockBackground(win16::HWND window, ControlHandle control, win16::HDC dc) {
    const win16::COLORREF colour = LongProperty(control, kBackColourProperty);
    const SEGPTR rect = FieldAddress(HostDerefControl(control), offsetof(ClockData, clientRect));
    win16::GetClientRect(window, rect);
    const win16::HBRUSH brush = win16::CreateSolidBrush(colour);
    const win16::HGDIOBJ previous = win16::SelectObject(dc, brush);
    win16::FillRect(dc, rect, brush);
    win16::SelectObject(dc, previous);
    win16::DeleteObject(brush);
}

void Redraw(win16::HWND window) { win16::InvalidateRect(window, SEGPTR{0}, 0); }

// The timer's identifier is the window; setting it again replaces the running timer.
void StartCounting(win16::HWND window, ControlHandle control) {
    const win16::UINT timer = win16::SetTimer(window, window, kTimerInterval, 0);
    const SEGPTR block = HostDerefControl(control);
    WriteField(block, offsetof(ClockData, timer), static_cast<WORD>(timer));
    WriteField(block, offsetof(ClockData, startTick), win16::GetTickCount());
}

void CreateClock(win16::HWND window, ControlHandle control, bool running) {
    if (running) {
        StartCounting(window, control);
        win16::PostMessage(window, kStartMessage, 0, 0);
    }
    Redraw(window);
}

void PaintClock(win16::HWND window, ControlHandle control) {
    win16::StackLocal paint(win16::kPaintStructSize);
    const win16::HDC dc = win16::BeginPaint(window, paint.address());
    DrawClockTime(window, dc, control);
    win16::EndPaint(window, paint.address());
}

// The device context in wParam is not used: the window's own is taken.
void EraseClock(win16::HWND window, ControlHandle control) {
    const win16::HDC dc = win16::GetDC(window);
    FillClockBackground(window, control, dc);
    DrawClockTime(window, dc, control);
    win16::ReleaseDC(window, dc);
}

}  // namespace

LONG CLOCKCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    const bool running = Running();
    const SEGPTR block = HostDerefControl(control);
    switch (message) {
    case win16::WM_CREATE: CreateClock(window, control, running); break;
    case win16::WM_DESTROY: win16::KillTimer(window, win16::FarReadRecord<ClockData>(block).timer); return 0;
    case win16::WM_PAINT: PaintClock(window, control); break;
    case win16::WM_ERASEBKGND: EraseClock(window, control); return 0;
    case win16::WM_SETFONT: WriteField(block, offsetof(ClockData, font), wParam); return 0;
    case win16::WM_GETFONT: return win16::FarReadRecord<ClockData>(block).font;
    case win16::WM_TIMER:
        if (running) Redraw(window);
        break;
    case kPropertyChangedMessage:
        if (wParam == kRestartProperty) WriteField(block, offsetof(ClockData, startTick), win16::GetTickCount());
        break;
    case kStartMessage: StartCounting(window, control); return 0;
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vudazo
