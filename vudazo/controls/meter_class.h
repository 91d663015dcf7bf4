// The Meter's class: its private data block, its property list and its record.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"
#include "win16/types.h"

namespace vudazo {

#pragma pack(push, 1)
struct MeterData {
    WORD UnitsTotal;
    WORD UnitsDone;
    WORD Inverse;
    WORD Silent;
    WORD percentShown;  // 0 to 100
    WORD unused1[2];
    WORD measuredWidth;
    WORD measuredHeight;
    WORD horizontal;      // 1 horizontal, 0 vertical
    INT16 clientRect[4];  // left, top, right, bottom as last read: a RECT, without its constructor
    WORD unused2;
};
#pragma pack(pop)
static_assert(sizeof(MeterData) == 30);

namespace meter_lists {
using Type = PropertyType;
using enum StandardPropertyCode;
inline constexpr StandardPropertyCode kStandardProperties[] = {Name,  Index,  BackColor, ForeColor, Left,   Top,
                                                               Width, Height, Visible,   Enabled,   Parent, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"UnitsTotal", PropertyFlags(Type::Integer, kStored), offsetof(MeterData, UnitsTotal)},
    {"UnitsDone", PropertyFlags(Type::Integer, kStoredAndReported), offsetof(MeterData, UnitsDone)},
    {"Inverse", PropertyFlags(Type::Boolean, kStoredAndReported | kPropertyHostFlag1000), offsetof(MeterData, Inverse)},
    {"Silent", PropertyFlags(Type::Boolean, kStoredAndReported | kPropertyHostFlag1000), offsetof(MeterData, Silent)},
};
}  // namespace meter_lists

inline constexpr MemberLists kMeterMembers{
    meter_lists::kStandardProperties, meter_lists::kProperties, kStandardEvents, {}};

inline constexpr ClassDescription kMeterClass{
    .defaultControlName = "Meter",
    .windowClassName = "Meter1",
    .parentWindowClassName = nullptr,
    .classFlags = kClassWantsLoaded,
    .windowStyle = kBorder,
    .privateDataSize = sizeof(MeterData),
    .toolboxBitmap = 8100,
    .controlProcedure = "METERCTLPROC",
    .members = &kMeterMembers,
};

}  // namespace vudazo
