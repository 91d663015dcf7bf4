// The intrinsic controls that keep a value the window shows: check boxes (0 Unchecked, 1 Checked,
// 2 Grayed), option buttons (one on among those of its container) and scroll bars (Value from
// Min to Max, which may lie below Min: the bar then runs the other way); and the timer, whose
// window's timer runs while it is Enabled with an Interval. A value that changes, by a click or
// by the program, raises Click (Change for a scroll bar).
#include <algorithm>

#include "vbhost/forms/forms.h"
#include "vbhost/forms/property_error.h"
#include "win16/user/controls/button.h"
#include "win16/user/controls/scrollbar.h"
#include "win16/user/messages.h"
#include "win16/user/timers.h"

namespace vbhost {

namespace {

constexpr win16::UINT kTimerId = 1;

int32_t& StoredNumberOf(Control& control, std::string_view name) {
    return control.values[*control.controlClass->FindProperty(name)].number;
}

// A scroll bar's range with its lower end first, and whether Min is the upper one.
struct ScrollRange {
    int32_t lowest;
    int32_t highest;
    bool reversed;
};

ScrollRange RangeOf(const Control& control) {
    const int32_t minimum = StoredNumber(control, "Min");
    const int32_t maximum = StoredNumber(control, "Max");
    return {std::min(minimum, maximum), std::max(minimum, maximum), minimum > maximum};
}

void ShowScrollValue(Control& control) {
    const ScrollRange range = RangeOf(control);
    int32_t& value = StoredNumberOf(control, "Value");
    value = std::clamp(value, range.lowest, range.highest);
    const int32_t position = range.reversed ? range.lowest + range.highest - value : value;
    win16::SetScrollRange(control.window, win16::SB_CTL, static_cast<win16::INT16>(range.lowest),
                          static_cast<win16::INT16>(range.highest), 0);
    win16::SetScrollPos(control.window, win16::SB_CTL, static_cast<win16::INT16>(position), 1);
}

}  // namespace

// A scroll bar's Value beyond its range is refused and the bar keeps its own.
void Forms::CheckRangedValue(const Control& control, const PropertyEntry& property, const PropertyValue& value) const {
    if (control.controlClass->kind != IntrinsicKind::ScrollBar || property.Name() != "Value") return;
    const ScrollRange range = RangeOf(control);
    const int32_t number = std::get<int32_t>(value);
    if (number < range.lowest || number > range.highest)
        throw PropertyError(kInvalidPropertyValue, std::to_string(number) + " lies outside " + control.name +
                                                       "'s range, " + std::to_string(range.lowest) + " to " +
                                                       std::to_string(range.highest));
}

void Forms::ShowValue(Control& control, bool raisesEvents) {
    const IntrinsicKind kind = control.controlClass->kind;
    if (kind == IntrinsicKind::OptionButton && StoredNumber(control, "Value") != 0) {
        for (const auto& other : control.form->controls)
            if (other.get() != &control && other->container == control.container &&
                other->controlClass->kind == IntrinsicKind::OptionButton) {
                StoredNumberOf(*other, "Value") = 0;
                ShowValue(*other, false);
            }
    }
    if (kind == IntrinsicKind::ScrollBar) ShowScrollValue(control);
    else
        win16::SendMessage(control.window, win16::BM_SETCHECK,
                           static_cast<win16::WPARAM>(StoredNumber(control, "Value") & 3), 0);
    const int32_t value = StoredNumber(control, "Value");
    const bool changed = value != control.shownValue;
    control.shownValue = value;
    // An option button turned off raises nothing; the one turned on does.
    const bool counts = kind != IntrinsicKind::OptionButton || value != 0;
    if (changed && counts && raisesEvents) RaiseEvent(control, kind == IntrinsicKind::ScrollBar ? "Change" : "Click");
}

void Forms::OnChoiceClicked(Control& control) {
    int32_t& value = StoredNumberOf(control, "Value");
    if (control.controlClass->kind == IntrinsicKind::CheckBox) value = value == 1 ? 0 : 1;
    else value = -1;
    ShowValue(control, true);
}

// The bar's notifications move Value by its steps, or to where its box was let go; while the box
// is dragged the bar shows it moving and Value waits.
void Forms::OnIntrinsicScroll(Control& control, win16::WORD code, win16::INT16 position) {
    const ScrollRange range = RangeOf(control);
    const int32_t towardsMax = range.reversed ? -1 : 1;
    const int32_t small = StoredNumber(control, "SmallChange");
    const int32_t large = StoredNumber(control, "LargeChange");
    int32_t& value = StoredNumberOf(control, "Value");
    switch (code) {
    case win16::SB_LINEUP: value -= small * towardsMax; break;
    case win16::SB_LINEDOWN: value += small * towardsMax; break;
    case win16::SB_PAGEUP: value -= large * towardsMax; break;
    case win16::SB_PAGEDOWN: value += large * towardsMax; break;
    case win16::SB_TOP: value = StoredNumber(control, "Min"); break;
    case win16::SB_BOTTOM: value = StoredNumber(control, "Max"); break;
    case win16::SB_THUMBPOSITION: value = range.reversed ? range.lowest + range.highest - position : position; break;
    default: return;
    }
    ShowValue(control, true);
}

void Forms::StartOrStopTimer(Control& control) {
    win16::KillTimer(control.window, kTimerId);
    const int32_t interval = StoredNumber(control, "Interval");
    if (StoredNumber(control, "Enabled") != 0 && interval > 0)
        win16::SetTimer(control.window, kTimerId, static_cast<win16::UINT>(interval), 0);
}

}  // namespace vbhost
