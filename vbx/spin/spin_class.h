// SPIN.VBX's one class, SpinButton: two arrows, up and down (or left and right), that raise
// SpinUp and SpinDown while one is held, every Delay milliseconds.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::spin {

using namespace vbapi;

#pragma pack(push, 1)
struct SpinData {
    WORD font;  // unused: the arrows have no text
    DWORD BorderColor;
    INT16 BorderThickness;
    INT16 Delay;
    DWORD LightColor;
    DWORD ShadeColor;
    DWORD ShadowBackColor;
    DWORD ShadowForeColor;
    INT16 ShadowThickness;
    DWORD SpinForeColor;
    BYTE SpinOrientation;
    INT16 TdThickness;
    INT16 held;  // 0 none, 1 the up arrow, 2 the down arrow
    INT16 over;  // the held arrow is under the mouse
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr const char* kOrientations[] = {"0 - Vertical", "1 - Horizontal"};
inline constexpr StandardPropertyCode kStandard[] = {Name,    Index,   BackColor,    Left,   Top,      Width,    Height,
                                                     Enabled, Visible, MousePointer, Parent, DragMode, DragIcon, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"BorderColor", Stored(Type::Colour), offsetof(SpinData, BorderColor)},
    {"BorderThickness", Stored(Type::Integer), offsetof(SpinData, BorderThickness)},
    {"Delay", Stored(Type::Integer), offsetof(SpinData, Delay)},
    {"LightColor", Stored(Type::Colour), offsetof(SpinData, LightColor)},
    {"ShadeColor", Stored(Type::Colour), offsetof(SpinData, ShadeColor)},
    {"ShadowBackColor", Stored(Type::Colour), offsetof(SpinData, ShadowBackColor)},
    {"ShadowForeColor", Stored(Type::Colour), offsetof(SpinData, ShadowForeColor)},
    {"ShadowThickness", Stored(Type::Integer), offsetof(SpinData, ShadowThickness)},
    {"SpinForeColor", Stored(Type::Colour), offsetof(SpinData, SpinForeColor)},
    {"SpinOrientation", Stored(Type::Enumerated), offsetof(SpinData, SpinOrientation), kOrientations},
    {"TdThickness", Stored(Type::Integer), offsetof(SpinData, TdThickness)},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {DragDrop, DragOver};
inline constexpr EventDescription kEvents[] = {{"SpinDown"}, {"SpinUp"}};
}  // namespace lists

inline constexpr MemberLists kSpinMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents, lists::kEvents};

inline constexpr ClassDescription kSpinClass{"SpinButton",  "SpinButton", nullptr, 0, 0, sizeof(SpinData), 1,
                                             "SPINCTLPROC", &kSpinMembers};

}  // namespace vbx::spin
