// KEYSTAT.VBX's one class, MhState: a small panel that shows whether Caps Lock, Num Lock, Insert
// or Scroll Lock is on, and turns it on or off.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::keystat {

using namespace vbapi;

#pragma pack(push, 1)
struct KeyStateData {
    WORD font;
    INT16 AutoSize;
    BYTE Style;
    INT16 TimerInterval;
    INT16 Value;
    INT16 loaded;  // changes raise Change once the form file's values are in
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr const char* kStyles[] = {"0 - Caps Lock", "1 - Num Lock", "2 - Insert", "3 - Scroll Lock"};
inline constexpr StandardPropertyCode kStandard[] = {
    Name,         Index,    BackColor, ForeColor,  Left,           Top,           Width,    Height, Enabled, Visible,
    MousePointer, FontName, FontBold,  FontItalic, FontStrikethru, FontUnderline, FontSize, Parent, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"AutoSize", Stored(Type::Boolean), offsetof(KeyStateData, AutoSize)},
    {"Style", Stored(Type::Enumerated), offsetof(KeyStateData, Style), kStyles},
    {"TimerInterval", Stored(Type::Integer), offsetof(KeyStateData, TimerInterval)},
    {"Value", Stored(Type::Boolean), offsetof(KeyStateData, Value)},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click};
inline constexpr EventDescription kEvents[] = {{"Change"}};
}  // namespace lists

inline constexpr MemberLists kKeyStateMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                              lists::kEvents};

inline constexpr ClassDescription kKeyStateClass{"MhState",
                                                 "MhState",
                                                 nullptr,
                                                 kClassWantsLoaded,
                                                 0,
                                                 sizeof(KeyStateData),
                                                 1,
                                                 "KEYSTATCTLPROC",
                                                 &kKeyStateMembers,
                                                 kKeyStateMembers.PropertyNumber("Value")};

}  // namespace vbx::keystat
