// Outline's class: its items, from 0, each with its text, level, whether it shows the items under
// it, its picture's type and a number of the program's; the pictures of the three types and of
// the boxes; the item selected and the one at the top.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::msoutlin {

using namespace vbapi;

#pragma pack(push, 1)
struct OutlineData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE BorderStyle;
    INT16 ListIndex;
    PropertyText PathSeparator;
    WORD PictureClosed;
    WORD PictureLeaf;
    WORD PictureMinus;
    WORD PictureOpen;
    WORD PicturePlus;
    BYTE Style;
    INT16 TopIndex;
    WORD items;  // a global block of an OutlineItem each
    INT16 count;
    WORD scrollBar;
    INT16 firstRow;  // the row of the visible items at the top
    INT16 loaded;
};

struct OutlineItem {
    DWORD text;  // a HostString of the control's
    LONG itemData;
    INT16 indent;
    INT16 expanded;
    INT16 pictureType;  // -1: as the item is (leaf, open or closed)
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
constexpr DWORD Element(Type type) { return PropertyFlags(type, kEveryProperty | kPropertyArray); }
constexpr DWORD ReadOnlyElement(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyArray | kPropertyReadOnly);
}
constexpr DWORD Answered(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyControlReads | kPropertyReadOnly);
}

inline constexpr const char* kBorderStyles[] = {"0 - None", "1 - Fixed Single"};
inline constexpr const char* kPictureTypes[] = {"0 - Closed", "1 - Open", "2 - Leaf"};
inline constexpr const char* kStyles[] = {"0 - Text only",           "1 - Picture and text",
                                          "2 - Plus/minus and text", "3 - Plus/minus, picture and text",
                                          "4 - Tree lines and text", "5 - Tree lines, picture and text"};

inline constexpr StandardPropertyCode kStandard[] = {Name,          Index,    BackColor, ForeColor,    Left,
                                                     Top,           Width,    Height,    Enabled,      Visible,
                                                     MousePointer,  FontName, FontBold,  FontItalic,   FontStrikethru,
                                                     FontUnderline, FontSize, TabIndex,  TabStop,      Parent,
                                                     DragMode,      DragIcon, Tag,       HelpContextID};
inline constexpr PropertyDescription kProperties[] = {
    {"BorderStyle", Stored(Type::Enumerated), offsetof(OutlineData, BorderStyle), kBorderStyles},
    {"Expand", Element(Type::Boolean), 0},
    {"FullPath", ReadOnlyElement(Type::Text), 0},
    {"HasSubItems", ReadOnlyElement(Type::Boolean), 0},
    {"Indent", Element(Type::Integer), 0},
    {"IsItemVisible", ReadOnlyElement(Type::Boolean), 0},
    {"ItemData", Element(Type::Long), 0},
    {"List", Element(Type::Text), 0},
    {"ListCount", Answered(Type::Integer), 0},
    {"ListIndex", Stored(Type::Integer), offsetof(OutlineData, ListIndex)},
    {"PathSeparator", Stored(Type::Text), offsetof(OutlineData, PathSeparator)},
    {"PictureClosed", Stored(Type::Picture), offsetof(OutlineData, PictureClosed)},
    {"PictureLeaf", Stored(Type::Picture), offsetof(OutlineData, PictureLeaf)},
    {"PictureMinus", Stored(Type::Picture), offsetof(OutlineData, PictureMinus)},
    {"PictureOpen", Stored(Type::Picture), offsetof(OutlineData, PictureOpen)},
    {"PicturePlus", Stored(Type::Picture), offsetof(OutlineData, PicturePlus)},
    {"PictureType", PropertyFlags(Type::Enumerated, kEveryProperty | kPropertyArray), 0, kPictureTypes},
    {"Style", Stored(Type::Enumerated), offsetof(OutlineData, Style), kStyles},
    {"Text", Answered(Type::Text), 0},
    {"TopIndex", Stored(Type::Integer), offsetof(OutlineData, TopIndex)},
};

using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click,    DblClick, DragDrop,  DragOver,  GotFocus,  KeyDown,
                                                        KeyPress, KeyUp,    LostFocus, MouseDown, MouseMove, MouseUp};
inline constexpr EventDescription kEvents[] = {{"Collapse", "ListIndex As Integer"},
                                               {"Expand", "ListIndex As Integer"},
                                               {"PictureClick", "ListIndex As Integer"},
                                               {"PictureDblClick", "ListIndex As Integer"}};
}  // namespace lists

inline constexpr MemberLists kOutlineMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                             lists::kEvents};

inline constexpr ClassDescription kOutlineClass{"Outline",
                                                "Outline",
                                                nullptr,
                                                kClassHostFlag02 | kClassWantsLoaded | kClassTakesListMethods,
                                                0,
                                                sizeof(OutlineData),
                                                1,
                                                "OUTLINECTLPROC",
                                                &kOutlineMembers,
                                                kOutlineMembers.PropertyNumber("Text"),
                                                kRedrawOnResize | kDoubleClicks};

}  // namespace vbx::msoutlin
