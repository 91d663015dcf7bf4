// MMControl: a button let go where it was pressed (or Space on the one with the focus, which the
// arrow keys move) raises its Click with Cancel; unless the program cancels, its command is
// carried out and its Completed follows with the MCI error. A command the program assigns to
// Command is carried out the same way, without the events. While a device is open the buttons
// follow its mode; StatusUpdate comes every UpdateInterval milliseconds, Done when a command
// given with Notify is done (a play, when it has played).
#include <string>

#include "vbx/mci/mci.h"
#include "vbx/mci/mm_buttons.h"
#include "vbx/mci/mm_control_class.h"
#include "vbx/mci/mm_device.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "vbx/shared/event_arguments.h"
#include "win16/mmsystem/mci_strings.h"
#include "win16/user/controls/control_drawing.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/mouse.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace vbx::mci {

namespace {

using win16::HWND;
using win16::INT16;

constexpr WORD kWatchTimer = 1;   // the device's mode, while it is open
constexpr WORD kStatusTimer = 2;  // StatusUpdate
constexpr win16::UINT kWatchInterval = 100;

const MemberLists& kMembers = kMmControlMembers;
constexpr WORD kCommand = kMembers.PropertyNumber("Command");
constexpr WORD kFrom = kMembers.PropertyNumber("From");
constexpr WORD kTo = kMembers.PropertyNumber("To");
constexpr WORD kTimeFormat = kMembers.PropertyNumber("TimeFormat");
constexpr WORD kUpdateInterval = kMembers.PropertyNumber("UpdateInterval");
constexpr WORD kDoneEvent = kMembers.EventNumber("Done");
constexpr WORD kStatusUpdateEvent = kMembers.EventNumber("StatusUpdate");
constexpr INT16 kNotifySuccessful = 1;

void Create(ControlHandle control) {
    MmControlData data{};
    data.AutoEnable = kTrue;
    for (int button = 0; button < kButtonCount; ++button) data.buttonVisible[button] = kTrue;
    data.Frames = 1;
    data.UpdateInterval = 1000;
    win16::FarWriteRecord(HostDerefControl(control), data);
}

void Paint(ControlHandle control, HWND window) {
    const auto data = ReadBlock<MmControlData>(control);
    ControlPainting painting(window, 0);
    FillArea(painting.dc(), painting.client(), kLightGrey);
    const bool enabled = win16::IsWindowEnabled(window) != 0;
    const bool focused = win16::GetFocus() == window;
    for (const ButtonPlace& place : LayOutButtons(data, painting.client()))
        DrawButton(painting.dc(), place.button, place.rect,
                   {enabled && ButtonEnabled(data, window, place.button), data.pressed == place.button + 1,
                    focused && data.focusButton == place.button});
    WriteBlock(control, offsetof(MmControlData, shownMode), ModeOf(data, window));
}

void RaiseButtonEvent(ControlHandle control, int button, ButtonEvent event) {
    HostFireEvent(control, static_cast<INT16>(ButtonEventNumber(button, event)), 0);
}

void Click(ControlHandle control, HWND window, int button) {
    const INT16 cancel = RaiseWithInteger(control, ButtonEventNumber(button, ButtonEvent::Click), kFalse);
    if (cancel != kFalse) return;
    CarryOut(control, window, kButtonCommands[button]);
    RaiseWithLong(control, ButtonEventNumber(button, ButtonEvent::Completed), ReadBlock<MmControlData>(control).Error);
}

bool Takes(const MmControlData& data, HWND window, int button) {
    return button >= 0 && data.buttonVisible[button] != 0 && ButtonEnabled(data, window, button);
}

void Focus(ControlHandle control, HWND window, int button) {
    const auto data = ReadBlock<MmControlData>(control);
    if (button == data.focusButton) return;
    const bool focused = win16::GetFocus() == window;
    if (focused) RaiseButtonEvent(control, data.focusButton, ButtonEvent::LostFocus);
    WriteBlock(control, offsetof(MmControlData, focusButton), static_cast<INT16>(button));
    if (focused) RaiseButtonEvent(control, button, ButtonEvent::GotFocus);
    win16::InvalidateRect(window, 0, 0);
}

// The next button that takes a click, that way round; the one there is when none does.
int Neighbour(const MmControlData& data, HWND window, int step) {
    for (int button = data.focusButton + step; button >= 0 && button < kButtonCount; button += step)
        if (Takes(data, window, button)) return button;
    return data.focusButton;
}

void SetPressed(ControlHandle control, HWND window, int button) {
    WriteBlock(control, offsetof(MmControlData, pressed), static_cast<INT16>(button + 1));
    win16::InvalidateRect(window, 0, 0);
    win16::UpdateWindow(window);
}

LONG OnMouse(ControlHandle control, HWND window, WORD message, LONG lParam) {
    const auto data = ReadBlock<MmControlData>(control);
    const int button = ButtonAt(data, win16::GetClientRect(window), win16::PointOf(lParam));
    if (message == win16::WM_LBUTTONUP) {
        if (data.pressed == 0) return 0;
        win16::ReleaseCapture();
        SetPressed(control, window, -1);
        if (button == data.pressed - 1) Click(control, window, button);
        return 0;
    }
    if (!Takes(data, window, button)) return 0;
    win16::SetCapture(window);
    if (win16::GetFocus() != window) win16::SetFocus(window);
    Focus(control, window, button);
    SetPressed(control, window, button);
    return 0;
}

LONG OnKey(ControlHandle control, HWND window, WORD message, WORD key) {
    const auto data = ReadBlock<MmControlData>(control);
    if (message == win16::WM_KEYUP) {
        if (key == win16::VK_SPACE && data.pressed != 0) {
            SetPressed(control, window, -1);
            Click(control, window, data.focusButton);
        }
        return 0;
    }
    switch (key) {
    case win16::VK_LEFT:
    case win16::VK_UP: Focus(control, window, Neighbour(data, window, -1)); break;
    case win16::VK_RIGHT:
    case win16::VK_DOWN: Focus(control, window, Neighbour(data, window, 1)); break;
    case win16::VK_SPACE:
        if (Takes(data, window, data.focusButton)) SetPressed(control, window, data.focusButton);
        break;
    default: break;
    }
    return 0;
}

void StartTimers(ControlHandle control, HWND window) {
    const auto data = ReadBlock<MmControlData>(control);
    win16::KillTimer(window, kStatusTimer);
    if (data.UpdateInterval > 0)
        win16::SetTimer(window, kStatusTimer, static_cast<win16::UINT>(data.UpdateInterval), 0);
    win16::SetTimer(window, kWatchTimer, kWatchInterval, 0);
}

// A play given with Notify is done once the device no longer plays.
void Watch(ControlHandle control, HWND window) {
    const auto data = ReadBlock<MmControlData>(control);
    const LONG mode = ModeOf(data, window);
    if (mode != data.shownMode) win16::InvalidateRect(window, 0, 0);
    if (data.playingNotifies != 0 && mode != kModePlaying) {
        WriteBlock(control, offsetof(MmControlData, playingNotifies), INT16{0});
        WriteBlock(control, offsetof(MmControlData, NotifyValue), kNotifySuccessful);
        RaiseWithInteger(control, kDoneEvent, kNotifySuccessful);
    }
}

void OnNotify(ControlHandle control, WORD code) {
    WriteBlock(control, offsetof(MmControlData, NotifyValue), static_cast<INT16>(code));
    RaiseWithInteger(control, kDoneEvent, static_cast<INT16>(code));
}

WORD OnChange(ControlHandle control, HWND window, WORD property, LONG value) {
    if (property == kCommand) return CarryOut(control, window, TextOf(static_cast<PropertyText>(value)));
    if (property == kFrom) WriteBlock(control, offsetof(MmControlData, fromGiven), INT16{1});
    if (property == kTo) WriteBlock(control, offsetof(MmControlData, toGiven), INT16{1});
    if (property == kTimeFormat) SetTimeFormat(ReadBlock<MmControlData>(control), window);
    if (property == kUpdateInterval) StartTimers(control, window);
    win16::InvalidateRect(window, 0, 0);
    return 0;
}

// What the device says now, as the program reads it.
void Answer(ControlHandle control, HWND window, std::string_view property, PropertyRequest& asked) {
    const auto data = ReadBlock<MmControlData>(control);
    const auto flag = [](bool on) { return static_cast<DWORD>(static_cast<WORD>(on ? kTrue : kFalse)); };
    const auto text = [](const std::string& characters) { return static_cast<DWORD>(HostStringOf(characters)); };
    if (property == "CanEject") asked.value = flag(Capable(data, window, "can eject"));
    else if (property == "CanPlay") asked.value = flag(Capable(data, window, "can play"));
    else if (property == "CanRecord") asked.value = flag(Capable(data, window, "can record"));
    else if (property == "CanStep") asked.value = flag(Capable(data, window, "can step"));
    else if (property == "Command") asked.value = text("");
    else if (property == "DeviceID") asked.value = static_cast<WORD>(data.DeviceID);
    else if (property == "Error") asked.value = static_cast<WORD>(data.Error);
    else if (property == "ErrorMessage") asked.value = text(ErrorText(data.Error));
    else if (property == "Length" || property == "TrackLength") asked.value = StatusNumber(data, window, "length");
    else if (property == "Mode") asked.value = ModeOf(data, window);
    else if (property == "NotifyMessage") asked.value = text(NotifyText(data.NotifyValue));
    else if (property == "NotifyValue") asked.value = static_cast<WORD>(data.NotifyValue);
    else if (property == "Position") asked.value = StatusNumber(data, window, "position");
    else if (property == "Tracks") asked.value = StatusNumber(data, window, "number of tracks");
    else asked.value = 0;  // Start, TrackPosition, UsesWindows
}

WORD OnRead(ControlHandle control, HWND window, WORD property, win16::SEGPTR request) {
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    const WORD first = static_cast<WORD>(kMembers.standardProperties.size());
    if (property >= first) Answer(control, window, kMembers.properties[property - first].name, asked);
    win16::FarWriteRecord(request, asked);
    return 0;
}

void OnFocus(ControlHandle control, HWND window, WORD message) {
    const auto data = ReadBlock<MmControlData>(control);
    int button = data.focusButton;
    if (message == win16::WM_SETFOCUS && !Takes(data, window, button)) {
        for (button = 0; button < kButtonCount && !Takes(data, window, button);) ++button;
        if (button == kButtonCount) button = data.focusButton;
        WriteBlock(control, offsetof(MmControlData, focusButton), static_cast<INT16>(button));
    }
    RaiseButtonEvent(control, button, message == win16::WM_SETFOCUS ? ButtonEvent::GotFocus : ButtonEvent::LostFocus);
    win16::InvalidateRect(window, 0, 0);
}

}  // namespace

LONG MMCONTROLCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_LBUTTONDOWN:
    case win16::WM_LBUTTONDBLCLK:
    case win16::WM_LBUTTONUP: return OnMouse(control, window, message, lParam);
    case win16::WM_KEYDOWN:
    case win16::WM_KEYUP: OnKey(control, window, message, wParam); break;
    case win16::WM_SETFOCUS:
    case win16::WM_KILLFOCUS: OnFocus(control, window, message); break;
    case win16::WM_TIMER:
        if (wParam == kWatchTimer) Watch(control, window);
        else if (wParam == kStatusTimer) HostFireEvent(control, static_cast<INT16>(kStatusUpdateEvent), 0);
        return 0;
    case win16::MM_MCINOTIFY: OnNotify(control, wParam); return 0;
    case win16::WM_DESTROY:
        win16::KillTimer(window, kWatchTimer);
        win16::KillTimer(window, kStatusTimer);
        CarryOut(control, window, "Close");
        break;
    case kControlLoadedMessage: StartTimers(control, window); return 0;
    case kPropertyReadMessage: return OnRead(control, window, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyChangedMessage: return OnChange(control, window, wParam, lParam);
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::mci
