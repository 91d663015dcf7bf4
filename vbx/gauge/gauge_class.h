// GAUGE.VBX's one class, Gauge: a bar or a needle over its Picture that shows Value between Min
// and Max.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::gauge {

using namespace vbapi;

#pragma pack(push, 1)
struct GaugeData {
    WORD font;  // unused: a gauge has no text
    INT16 AutoSize;
    INT16 InnerBottom;
    INT16 InnerLeft;
    INT16 InnerRight;
    INT16 InnerTop;
    INT16 Max;
    INT16 Min;
    INT16 NeedleWidth;
    WORD Picture;
    BYTE Style;
    INT16 Value;
    INT16 accepted;  // the last Value in range, which a refused one gives way to
    INT16 loaded;    // changes raise Change once the form file's values are in
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr const char* kStyles[] = {"0 - Horizontal Bar", "1 - Vertical Bar", "2 - Semicircle Needle",
                                          "3 - Full Circle Needle"};
inline constexpr StandardPropertyCode kStandard[] = {Name,   Index,    BackColor, ForeColor, Left,         Top,
                                                     Width,  Height,   Enabled,   Visible,   MousePointer, TabIndex,
                                                     Parent, DragMode, DragIcon,  Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"AutoSize", Stored(Type::Boolean), offsetof(GaugeData, AutoSize)},
    {"InnerBottom", Stored(Type::Integer), offsetof(GaugeData, InnerBottom)},
    {"InnerLeft", Stored(Type::Integer), offsetof(GaugeData, InnerLeft)},
    {"InnerRight", Stored(Type::Integer), offsetof(GaugeData, InnerRight)},
    {"InnerTop", Stored(Type::Integer), offsetof(GaugeData, InnerTop)},
    {"Max", Stored(Type::Integer), offsetof(GaugeData, Max)},
    {"Min", Stored(Type::Integer), offsetof(GaugeData, Min)},
    {"NeedleWidth", Stored(Type::Integer), offsetof(GaugeData, NeedleWidth)},
    {"Picture", Stored(Type::Picture), offsetof(GaugeData, Picture)},
    {"Style", Stored(Type::Enumerated), offsetof(GaugeData, Style), kStyles},
    {"Value", Stored(Type::Integer), offsetof(GaugeData, Value)},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click,     DblClick,  DragDrop, DragOver,
                                                        MouseDown, MouseMove, MouseUp};
inline constexpr EventDescription kEvents[] = {{"Change"}};
}  // namespace lists

inline constexpr MemberLists kGaugeMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                           lists::kEvents};

inline constexpr ClassDescription kGaugeClass{
    "Gauge",           "Gauge", nullptr,        kClassWantsLoaded, 0,
    sizeof(GaugeData), 1,       "GAUGECTLPROC", &kGaugeMembers,    kGaugeMembers.PropertyNumber("Value")};

}  // namespace vbx::gauge
