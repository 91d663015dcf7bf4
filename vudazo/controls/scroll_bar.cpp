// EHScroll and EVScroll: the built-in scroll bar with a value range, a small and a large step and
// the events Change and Changing. The control stores its five properties itself, in its private
// data block, and moves the scroll box to follow Value.
#include <algorithm>
#include <cstddef>

#include "vbapi/host_services.h"
#include "vudazo/controls/controls.h"
#include "vudazo/controls/scroll_bar_class.h"
#include "win16/memory/far_memory.h"
#include "win16/user/controls/scrollbar.h"

namespace vudazo {

namespace {

// Where each property lies in the private data block.
enum Field : WORD {
    kLargeChange = offsetof(ScrollBarData, LargeChange),
    kSmallChange = offsetof(ScrollBarData, SmallChange),
    kMax = offsetof(ScrollBarData, Max),
    kMin = offsetof(ScrollBarData, Min),
    kValue = offsetof(ScrollBarData, Value),
};

// Numbers in the property list and the event list.
constexpr WORD kLargeChangeProperty = kScrollBarMembers.PropertyNumber("LargeChange");
constexpr WORD kSmallChangeProperty = kScrollBarMembers.PropertyNumber("SmallChange");
constexpr WORD kMinProperty = kScrollBarMembers.PropertyNumber("Min");
constexpr WORD kMaxProperty = kScrollBarMembers.PropertyNumber("Max");
constexpr WORD kValueProperty = kScrollBarMembers.PropertyNumber("Value");
constexpr auto kChange = static_cast<INT16>(kScrollBarMembers.EventNumber("Change"));
constexpr auto kChanging = static_cast<INT16>(kScrollBarMembers.EventNumber("Changing"));

// Max and LargeChange go no higher; Min neither, so that ordering the bounds keeps Max there too.
constexpr WORD kHighest = 32767;

// The block may move at every host call, so each access finds it anew.
WORD Read(ControlHandle control, Field field) {
    return win16::FarReadWord(win16::FarAdvance(HostDerefControl(control), field));
}

void Write(ControlHandle control, Field field, WORD value) {
    win16::FarWriteWord(win16::FarAdvance(HostDerefControl(control), field), value);
}

WORD Limited(WORD value) { return std::min(value, kHighest); }

// The scroll box goes to Value; every change but a drag's is reported as Change.
void UpdateValue(ControlHandle control, WORD window, WORD wParam) {
    win16::SetScrollPos(window, win16::SB_CTL, static_cast<INT16>(Read(control, kValue)), 1);
    if (wParam != win16::SB_THUMBTRACK) HostFireEvent(control, kChange, 0);
}

void Initialise(ControlHandle control, WORD window, WORD wParam) {
    Write(control, kLargeChange, 100);
    Write(control, kSmallChange, 1);
    Write(control, kMin, 0);
    Write(control, kMax, kHighest);
    Write(control, kValue, 0);
    win16::SetScrollRange(window, win16::SB_CTL, 0, static_cast<INT16>(kHighest), 1);
    UpdateValue(control, window, wParam);
}

// A new bound has moved Value to it: the bounds are put in order and the box follows, quietly.
void ApplyRange(ControlHandle control, WORD window) {
    WORD minimum = Read(control, kMin);
    WORD maximum = Read(control, kMax);
    if (maximum < minimum) {
        Write(control, kMin, maximum);
        Write(control, kMax, minimum);
        std::swap(minimum, maximum);
    }
    win16::SetScrollRange(window, win16::SB_CTL, static_cast<INT16>(minimum), static_cast<INT16>(maximum), 0);
    win16::SetScrollPos(window, win16::SB_CTL, static_cast<INT16>(Read(control, kValue)), 1);
}

void AssignBound(ControlHandle control, WORD window, Field bound, WORD value) {
    Write(control, bound, Limited(value));
    Write(control, kValue, Limited(value));
    ApplyRange(control, window);
}

void AssignValue(ControlHandle control, WORD window, WORD wParam, WORD value) {
    Write(control, kValue, std::clamp(value, Read(control, kMin), Read(control, kMax)));
    UpdateValue(control, window, wParam);
}

void OnPropertyChanged(ControlHandle control, WORD window, WORD wParam, WORD value) {
    switch (wParam) {
    case kLargeChangeProperty: Write(control, kLargeChange, Limited(value)); break;
    case kSmallChangeProperty: Write(control, kSmallChange, value); break;
    case kMinProperty: AssignBound(control, window, kMin, value); break;
    case kMaxProperty: AssignBound(control, window, kMax, value); break;
    case kValueProperty: AssignValue(control, window, wParam, value); break;
    default: break;
    }
}

// A line up stays put where it would pass Min, a line down stops at Max (its sum wraps in 16
// bits); page steps stop at either bound.
WORD LineUp(WORD value, WORD step, WORD minimum) {
    return static_cast<int32_t>(value) - step < minimum ? value : static_cast<WORD>(value - step);
}

WORD LineDown(WORD value, WORD step, WORD maximum) { return std::min(static_cast<WORD>(value + step), maximum); }

WORD PageUp(WORD value, WORD step, WORD minimum) {
    return static_cast<WORD>(std::max(static_cast<int32_t>(value) - step, static_cast<int32_t>(minimum)));
}

WORD PageDown(WORD value, WORD step, WORD maximum) {
    return static_cast<WORD>(std::min(static_cast<int32_t>(value) + step, static_cast<int32_t>(maximum)));
}

// The new Value for a scroll code that moves it, or false for one that leaves it alone.
bool Scrolled(ControlHandle control, WORD code, WORD position, WORD& value) {
    const WORD current = Read(control, kValue);
    switch (code) {
    case win16::SB_LINEUP: value = LineUp(current, Read(control, kSmallChange), Read(control, kMin)); return true;
    case win16::SB_LINEDOWN: value = LineDown(current, Read(control, kSmallChange), Read(control, kMax)); return true;
    case win16::SB_PAGEUP: value = PageUp(current, Read(control, kLargeChange), Read(control, kMin)); return true;
    case win16::SB_PAGEDOWN: value = PageDown(current, Read(control, kLargeChange), Read(control, kMax)); return true;
    case win16::SB_THUMBTRACK: value = position; return true;
    case win16::SB_TOP: value = Read(control, kMin); return true;
    case win16::SB_BOTTOM: value = Read(control, kMax); return true;
    default: return false;
    }
}

void OnScroll(ControlHandle control, WORD window, WORD code, WORD position) {
    WORD value = 0;
    if (!Scrolled(control, code, position, value)) return;
    Write(control, kValue, value);
    if (code == win16::SB_THUMBTRACK) HostFireEvent(control, kChanging, 0);
    UpdateValue(control, window, code);
}

}  // namespace

LONG SCROLLCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    const auto low = static_cast<WORD>(lParam);
    switch (message) {
    case kControlInitialiseMessage: Initialise(control, window, wParam); break;
    case kPropertyChangedMessage: OnPropertyChanged(control, window, wParam, low); break;
    case kScrollNotificationMessage: OnScroll(control, window, wParam, low); break;
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vudazo
