// The two scroll bar classes, EVScroll and EHScroll: their private data block, their one property
// list and one event list, and their records.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"
#include "win16/types.h"

namespace vudazo {

// The control stores its properties itself.
#pragma pack(push, 1)
struct ScrollBarData {
    WORD LargeChange;
    WORD SmallChange;
    WORD Max;
    WORD Min;
    WORD Value;
};
#pragma pack(pop)
static_assert(sizeof(ScrollBarData) == 10);

namespace scroll_bar_lists {
using Type = PropertyType;
using enum StandardPropertyCode;
constexpr DWORD kReported = kEveryProperty | kPropertyHostReports;
inline constexpr StandardPropertyCode kStandardProperties[] = {Name,   Index,   Left,    Top,    Width,
                                                               Height, Visible, Enabled, Parent, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"LargeChange", PropertyFlags(Type::Integer, kReported), offsetof(ScrollBarData, LargeChange)},
    {"SmallChange", PropertyFlags(Type::Integer, kReported), offsetof(ScrollBarData, SmallChange)},
    {"Min", PropertyFlags(Type::Integer, kReported), offsetof(ScrollBarData, Min)},
    {"Max", PropertyFlags(Type::Integer, kReported), offsetof(ScrollBarData, Max)},
    {"Value", PropertyFlags(Type::Integer, kReported), offsetof(ScrollBarData, Value)},
};
inline constexpr EventDescription kEvents[] = {{"Change"}, {"Changing"}};
}  // namespace scroll_bar_lists

inline constexpr MemberLists kScrollBarMembers{
    scroll_bar_lists::kStandardProperties, scroll_bar_lists::kProperties, {}, scroll_bar_lists::kEvents};

inline constexpr ClassDescription kEVScrollClass{
    .defaultControlName = "EVScroll",
    .windowClassName = "EVScroll1",
    .parentWindowClassName = "SCROLLBAR",
    .classFlags = kClassWantsInitialise,
    .windowStyle = kChild | kVerticalBar,
    .privateDataSize = sizeof(ScrollBarData),
    .toolboxBitmap = 8500,
    .controlProcedure = "SCROLLCTLPROC",
    .members = &kScrollBarMembers,
};
inline constexpr ClassDescription kEHScrollClass{
    .defaultControlName = "EHScroll",
    .windowClassName = "EHScroll1",
    .parentWindowClassName = "SCROLLBAR",
    .classFlags = kClassWantsInitialise,
    .windowStyle = kChild,
    .privateDataSize = sizeof(ScrollBarData),
    .toolboxBitmap = 8400,
    .controlProcedure = "SCROLLCTLPROC",
    .members = &kScrollBarMembers,
};

}  // namespace vudazo
