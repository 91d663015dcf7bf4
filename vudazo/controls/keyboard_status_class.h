// The keyboard status control's class, KBStat: its private data block, its property list and its
// record.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"
#include "win16/types.h"

namespace vudazo {

#pragma pack(push, 1)
struct KBStatData {
    BYTE Style;      // 0 raised, 1 sunken, 2 flat
    WORD font;       // made at creation
    WORD timer;      // 0 while no timer runs
    WORD states[3];  // a panel's key state as last drawn: Caps Lock, Num Lock, Insert
    WORD erase;      // 1: fill the whole client area at the next WM_PAINT
};
#pragma pack(pop)
static_assert(sizeof(KBStatData) == 13);

namespace keyboard_status_lists {
using Type = PropertyType;
using enum StandardPropertyCode;
inline constexpr const char* kStyleTexts[] = {"1 - 3D Convex", "2 - 3D Concave", "3 - Flat"};
// Number 3 is Index here, unlike the other classes, as the keyboard status control's list stands.
inline constexpr StandardPropertyCode kStandardProperties[] = {
    Name, ForeColor, BackColor, Index, Left, Top, Width, Height, Visible, Enabled, Parent, DragMode, DragIcon, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"Style", PropertyFlags(Type::Enumerated, kStoredAndReported | kPropertyHostFlag1000), offsetof(KBStatData, Style),
     kStyleTexts},
};
}  // namespace keyboard_status_lists

inline constexpr MemberLists kKBStatMembers{
    keyboard_status_lists::kStandardProperties, keyboard_status_lists::kProperties, kStandardEvents, {}};

inline constexpr ClassDescription kKBStatClass{
    .defaultControlName = "KBStat",
    .windowClassName = "KBStat1",
    .parentWindowClassName = nullptr,
    .classFlags = kClassHostFlag02,
    .windowStyle = kBorder,
    .privateDataSize = sizeof(KBStatData),
    .toolboxBitmap = 8300,
    .controlProcedure = "KBSTATCTLPROC",
    .members = &kKBStatMembers,
};

}  // namespace vudazo
