// The extended edit control's class, XtdEd: its private data block, its property and event lists
// and its record.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"
#include "win16/types.h"

namespace vudazo {

#pragma pack(push, 1)
struct XtdEdData {
    WORD ErrAlarm;
    WORD MaxSize;
    WORD InsertMode;
    PropertyText BadCharList;
    WORD NumsOnly;
    WORD ReadOnly;
    WORD MultiLine;
    LONG MinVal;
    LONG MaxVal;
    BYTE unused[8];
};
#pragma pack(pop)
static_assert(sizeof(XtdEdData) == 32);

namespace extended_edit_lists {
using Type = PropertyType;
using enum StandardPropertyCode;
inline constexpr StandardPropertyCode kStandardProperties[] = {
    Name,     Index,      BackColor,      ForeColor,     Left,     Top,      Width,   Height, Text, FontName,
    FontBold, FontItalic, FontStrikethru, FontUnderline, FontSize, TabIndex, Enabled, Parent, Tag,  Visible};
inline constexpr PropertyDescription kProperties[] = {
    {"ErrAlarm", PropertyFlags(Type::Boolean, kStored), offsetof(XtdEdData, ErrAlarm)},
    {"MaxSize", PropertyFlags(Type::Integer, kStored), offsetof(XtdEdData, MaxSize)},
    {"MinVal", PropertyFlags(Type::Long, kStored | kPropertyHostFlag0800), offsetof(XtdEdData, MinVal)},
    {"MaxVal", PropertyFlags(Type::Long, kStored | kPropertyHostFlag0800), offsetof(XtdEdData, MaxVal)},
    {"BadCharList", PropertyFlags(Type::Text, kStored), offsetof(XtdEdData, BadCharList)},
    {"InsertMode", PropertyFlags(Type::Boolean, kStored), offsetof(XtdEdData, InsertMode)},
    {"NumsOnly", PropertyFlags(Type::Boolean, kStored), offsetof(XtdEdData, NumsOnly)},
    {"ReadOnly", PropertyFlags(Type::Boolean, kStored), offsetof(XtdEdData, ReadOnly)},
    {"MultiLine", PropertyFlags(Type::Boolean, kStoredAndReported | kPropertyHostFlag1000),
     offsetof(XtdEdData, MultiLine)},
};
inline constexpr EventDescription kEvents[] = {{"Changing"}};
}  // namespace extended_edit_lists

inline constexpr MemberLists kXtdEdMembers{extended_edit_lists::kStandardProperties, extended_edit_lists::kProperties,
                                           kStandardEvents, extended_edit_lists::kEvents};

inline constexpr ClassDescription kXtdEdClass{
    .defaultControlName = "XtdEd",
    .windowClassName = "XtdEd1",
    .parentWindowClassName = "edit",
    .classFlags = kClassWantsLoaded,
    .windowStyle = kBorder | kMultiLineEdit,
    .privateDataSize = sizeof(XtdEdData),
    .toolboxBitmap = 8200,
    .controlProcedure = "ECOCTLPROC",
    .members = &kXtdEdMembers,
};

}  // namespace vudazo
