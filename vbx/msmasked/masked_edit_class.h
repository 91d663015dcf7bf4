// MSMASKED.VBX's one class, MaskEdBox: an edit box whose Mask fixes what may be typed where.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::msmasked {

using namespace vbapi;

#pragma pack(push, 1)
struct MaskedEditData {
    INT16 AutoTab;
    BYTE BorderStyle;
    BYTE ClipMode;
    PropertyText ClipText;
    PropertyText Format;
    INT16 HideSelection;
    PropertyText Mask;
    INT16 MaxLength;
    PropertyText PromptChar;
    INT16 PromptInclude;
    INT16 shaping;  // the control is setting its own window text
    INT16 loaded;   // changes raise Change once the form file's values are in
    // While the box has no focus and its Format applies, it shows the formatted text: the text
    // itself is kept here, a HostString of the control's.
    DWORD unformatted;
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
// What the edit window holds, asked of it and handed to it.
constexpr DWORD OfTheWindow(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyHostReports | kPropertyControlReads);
}

inline constexpr const char* kBorderStyles[] = {"0 - None", "1 - Fixed Single"};
inline constexpr const char* kClipModes[] = {"0 - Include Literals", "1 - Exclude Literals"};
inline constexpr StandardPropertyCode kStandard[] = {Name,          Index,    BackColor, ForeColor,     Left,
                                                     Top,           Width,    Height,    Enabled,       Visible,
                                                     MousePointer,  FontName, FontBold,  FontItalic,    FontStrikethru,
                                                     FontUnderline, FontSize, TabIndex,  TabStop,       Parent,
                                                     DragMode,      DragIcon, Tag,       HelpContextID, Text};
inline constexpr PropertyDescription kProperties[] = {
    {"AutoTab", Stored(Type::Boolean), offsetof(MaskedEditData, AutoTab)},
    {"BorderStyle", Stored(Type::Enumerated), offsetof(MaskedEditData, BorderStyle), kBorderStyles},
    {"ClipMode", Stored(Type::Enumerated), offsetof(MaskedEditData, ClipMode), kClipModes},
    {"ClipText", Stored(Type::Text), offsetof(MaskedEditData, ClipText)},
    {"Format", Stored(Type::Text), offsetof(MaskedEditData, Format)},
    {"FormattedText", PropertyFlags(Type::Text, kEveryProperty | kPropertyControlReads | kPropertyReadOnly), 0},
    {"HideSelection", Stored(Type::Boolean), offsetof(MaskedEditData, HideSelection)},
    {"Mask", Stored(Type::Text), offsetof(MaskedEditData, Mask)},
    {"MaxLength", Stored(Type::Integer), offsetof(MaskedEditData, MaxLength)},
    {"PromptChar", Stored(Type::Text), offsetof(MaskedEditData, PromptChar)},
    {"PromptInclude", Stored(Type::Boolean), offsetof(MaskedEditData, PromptInclude)},
    {"SelLength", OfTheWindow(Type::Integer), 0},
    {"SelStart", OfTheWindow(Type::Integer), 0},
    {"SelText", OfTheWindow(Type::Text), 0},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {DragDrop, DragOver, GotFocus, KeyDown,
                                                        KeyPress, KeyUp,    LostFocus};
inline constexpr EventDescription kEvents[] = {{"Change"},
                                               {"ValidationError", "InvalidText As String, StartPosition As Integer"}};
}  // namespace lists

inline constexpr MemberLists kMaskedEditMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents,
                                                lists::kEvents};

constexpr DWORD kBorder = 0x00800000;         // WS_BORDER
constexpr DWORD kScrollsAcross = 0x00000080;  // ES_AUTOHSCROLL

inline constexpr ClassDescription kMaskedEditClass{"MaskEdBox",
                                                   "MaskEdBox",
                                                   "edit",
                                                   kClassWantsLoaded,
                                                   kBorder | kScrollsAcross,
                                                   sizeof(MaskedEditData),
                                                   1,
                                                   "MASKEDCTLPROC",
                                                   &kMaskedEditMembers,
                                                   kMaskedEditMembers.PropertyNumber(StandardPropertyCode::Text)};

}  // namespace vbx::msmasked
