// The Clock's class: its private data block, its property and event lists and its record.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"
#include "win16/types.h"

namespace vudazo {

#pragma pack(push, 1)
struct ClockData {
    WORD AlarmEnable;
    INT16 Alarm_Hr;
    INT16 Alarm_Min;
    WORD HideSecs;
    BYTE reserved;
    BYTE TimeFormat;
    BYTE TimeLabel;
    WORD TimerMode;
    INT16 TimeZone;  // hours
    WORD font;       // received with WM_SETFONT
    WORD timer;
    INT16 clientRect[4];  // left, top, right, bottom as last read: a RECT, without its constructor
    DWORD startTick;      // where the elapsed-time count starts
};
#pragma pack(pop)
static_assert(sizeof(ClockData) == 31);

namespace clock_lists {
using Type = PropertyType;
using enum StandardPropertyCode;
inline constexpr const char* kTimeFormatTexts[] = {"0 - 24 Hour", "1 - 12 Hour"};
inline constexpr const char* kTimeLabelTexts[] = {"1 - AM/PM", "2 - am/pm", "3 - None"};
inline constexpr StandardPropertyCode kStandardProperties[] = {Name,     Index,  BackColor, ForeColor, Left,   Top,
                                                               Width,    Height, Visible,   Enabled,   Parent, DragMode,
                                                               DragIcon, Tag,    FontName,  FontSize};
inline constexpr PropertyDescription kProperties[] = {
    {"AlarmEnable", PropertyFlags(Type::Boolean, kStored), offsetof(ClockData, AlarmEnable)},
    {"Alarm_Hr", PropertyFlags(Type::Integer, kStored), offsetof(ClockData, Alarm_Hr)},
    {"Alarm_Min", PropertyFlags(Type::Integer, kStored), offsetof(ClockData, Alarm_Min)},
    {"HideSecs", PropertyFlags(Type::Boolean, kStored | kPropertyHostFlag1000), offsetof(ClockData, HideSecs)},
    {"TimeFormat", PropertyFlags(Type::Enumerated, kStored), offsetof(ClockData, TimeFormat), kTimeFormatTexts},
    {"TimeLabel", PropertyFlags(Type::Enumerated, kStored), offsetof(ClockData, TimeLabel), kTimeLabelTexts},
    {"TimerMode", PropertyFlags(Type::Boolean, kStored), offsetof(ClockData, TimerMode)},
    {"TimeZone", PropertyFlags(Type::Integer, kStored), offsetof(ClockData, TimeZone)},
};
inline constexpr EventDescription kEvents[] = {{"Alarm"}};
}  // namespace clock_lists

inline constexpr MemberLists kClockMembers{clock_lists::kStandardProperties, clock_lists::kProperties, kStandardEvents,
                                           clock_lists::kEvents};

inline constexpr ClassDescription kClockClass{
    .defaultControlName = "Clock",
    .windowClassName = "Clock1",
    .parentWindowClassName = nullptr,
    .classFlags = 0,
    .windowStyle = kBorder,
    .privateDataSize = sizeof(ClockData),
    .toolboxBitmap = 8000,
    .controlProcedure = "CLOCKCTLPROC",
    .members = &kClockMembers,
};

}  // namespace vudazo
