// MhState: "CAPS", "NUM", "INS" or "SCRL" in a raised panel while the key is off, pressed in and
// in ForeColor while it is on (greyed off). Value is the key's state: the control looks at it
// every TimerInterval milliseconds, raising Change when it changed; setting
// Value, or clicking the panel, turns the key itself on or off.
#include "vbx/keystat/key_state_class.h"
#include "vbx/keystat/keystat.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/drawing.h"
#include "win16/gdi/text.h"
#include "win16/kernel/caller_stack.h"
#include "win16/user/keyboard.h"
#include "win16/user/messages.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

namespace vbx::keystat {

namespace {

using win16::INT16;
using win16::UINT;

constexpr UINT kPollTimer = 1;
constexpr WORD kValueProperty = kKeyStateMembers.PropertyNumber("Value");
constexpr WORD kIntervalProperty = kKeyStateMembers.PropertyNumber("TimerInterval");
constexpr WORD kStyleProperty = kKeyStateMembers.PropertyNumber("Style");
constexpr WORD kChangeEvent = kKeyStateMembers.EventNumber("Change");
constexpr WORD kKeyboardStateSize = 256;

constexpr BYTE kKeys[] = {win16::VK_CAPITAL, win16::VK_NUMLOCK, win16::VK_INSERT, win16::VK_SCROLL};
constexpr const char* kLabels[] = {"CAPS", "NUM", "INS", "SCRL"};

BYTE KeyOf(const KeyStateData& data) { return kKeys[data.Style < 4 ? data.Style : 0]; }

bool KeyIsOn(BYTE key) { return (win16::GetKeyState(key) & 1) != 0; }

void TurnKey(BYTE key, bool on) {
    win16::StackLocal table(kKeyboardStateSize);
    win16::GetKeyboardState(table.address());
    const vbapi::SEGPTR entry = win16::FarAdvance(table.address(), key);
    const BYTE state = win16::FarReadByte(entry);
    win16::FarWriteByte(entry, static_cast<BYTE>(on ? state | 1 : state & ~1));
    win16::SetKeyboardState(table.address());
}

void StartTimer(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<KeyStateData>(control);
    win16::KillTimer(window, kPollTimer);
    if (data.TimerInterval > 0) win16::SetTimer(window, kPollTimer, static_cast<UINT>(data.TimerInterval), 0);
}

void Create(ControlHandle control, win16::HWND window) {
    KeyStateData data{};
    data.TimerInterval = 1000;
    data.Value = KeyIsOn(KeyOf(data)) ? kTrue : kFalse;
    win16::FarWriteRecord(HostDerefControl(control), data);
    SetStartingColours(control, kKeyStateMembers);
    StartTimer(control, window);
}

// Value follows the key through the host, so that the program reads it.
void Look(ControlHandle control) {
    const auto data = ReadBlock<KeyStateData>(control);
    const bool on = KeyIsOn(KeyOf(data));
    if ((data.Value != 0) != on) HostSetProperty(control, static_cast<INT16>(kValueProperty), on ? kTrue : kFalse);
}

void Paint(ControlHandle control, win16::HWND window) {
    const auto data = ReadBlock<KeyStateData>(control);
    ControlPainting painting(window, data.font);
    HDC dc = painting.dc();
    RECT area = painting.client();
    FillArea(dc, area, ColourProperty(control, kKeyStateMembers, StandardPropertyCode::BackColor));
    const bool on = data.Value != 0;
    DrawBevel(dc, area, 1, on ? Bevel::Inset : Bevel::Raised, kDarkGrey);
    const COLORREF text = on ? ColourProperty(control, kKeyStateMembers, StandardPropertyCode::ForeColor) : kDarkGrey;
    DrawShadedText(dc, kLabels[data.Style < 4 ? data.Style : 0], area,
                   win16::DT_CENTER | win16::DT_VCENTER | win16::DT_SINGLELINE, 0, text, kDarkGrey);
}

void OnPropertyChanged(ControlHandle control, win16::HWND window, WORD number) {
    const auto data = ReadBlock<KeyStateData>(control);
    win16::InvalidateRect(window, 0, 1);
    if (number == kIntervalProperty) StartTimer(control, window);
    if (number == kStyleProperty) Look(control);
    if (number != kValueProperty) return;
    if (KeyIsOn(KeyOf(data)) != (data.Value != 0)) TurnKey(KeyOf(data), data.Value != 0);
    if (data.loaded != 0) HostFireEvent(control, static_cast<INT16>(kChangeEvent), 0);
}

}  // namespace

LONG KEYSTATCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    LONG result = 0;
    switch (message) {
    case win16::WM_CREATE: Create(control, window); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_TIMER:
        if (wParam == kPollTimer) Look(control);
        return 0;
    case win16::WM_LBUTTONUP: {
        const auto data = ReadBlock<KeyStateData>(control);
        HostSetProperty(control, static_cast<INT16>(kValueProperty), data.Value != 0 ? kFalse : kTrue);
        break;
    }
    case win16::WM_DESTROY: win16::KillTimer(window, kPollTimer); break;
    case kControlLoadedMessage: WriteBlock(control, offsetof(KeyStateData, loaded), INT16{1}); return 0;
    case kPropertyChangedMessage: OnPropertyChanged(control, window, wParam); return 0;
    default:
        if (HandleCommonMessage(control, window, message, wParam, result)) return result;
        break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::keystat
