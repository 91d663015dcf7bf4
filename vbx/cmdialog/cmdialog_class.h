// CMDIALOG.VBX's one class, CommonDialog: a control seen only at design time, whose Action shows
// a common dialog, with the fields it offers and the answers it brings back.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::cmdialog {

using namespace vbapi;

#pragma pack(push, 1)
struct CommonDialogData {
    INT16 Action;
    INT16 CancelError;
    DWORD Color;
    INT16 Copies;
    PropertyText DefaultExt;
    PropertyText DialogTitle;
    PropertyText FileName;
    PropertyText FileTitle;
    PropertyText Filter;
    INT16 FilterIndex;
    DWORD Flags;
    INT16 FromPage;
    INT16 ToPage;
    INT16 Min;
    INT16 Max;
    INT16 HelpCommand;
    DWORD HelpContext;
    PropertyText HelpFile;
    PropertyText HelpKey;
    PropertyText InitDir;
    INT16 MaxFileSize;
    INT16 PrinterDefault;
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr StandardPropertyCode kStandard[] = {
    Name, Index, Left, Top, Parent, Tag, FontName, FontBold, FontItalic, FontStrikethru, FontUnderline, FontSize};
inline constexpr PropertyDescription kProperties[] = {
    {"Action", Stored(Type::Integer), offsetof(CommonDialogData, Action)},
    {"CancelError", Stored(Type::Boolean), offsetof(CommonDialogData, CancelError)},
    {"Color", Stored(Type::Colour), offsetof(CommonDialogData, Color)},
    {"Copies", Stored(Type::Integer), offsetof(CommonDialogData, Copies)},
    {"DefaultExt", Stored(Type::Text), offsetof(CommonDialogData, DefaultExt)},
    {"DialogTitle", Stored(Type::Text), offsetof(CommonDialogData, DialogTitle)},
    {"FileName", Stored(Type::Text), offsetof(CommonDialogData, FileName)},
    {"FileTitle", Stored(Type::Text), offsetof(CommonDialogData, FileTitle)},
    {"Filter", Stored(Type::Text), offsetof(CommonDialogData, Filter)},
    {"FilterIndex", Stored(Type::Integer), offsetof(CommonDialogData, FilterIndex)},
    {"Flags", Stored(Type::Long), offsetof(CommonDialogData, Flags)},
    {"FromPage", Stored(Type::Integer), offsetof(CommonDialogData, FromPage)},
    {"ToPage", Stored(Type::Integer), offsetof(CommonDialogData, ToPage)},
    {"Min", Stored(Type::Integer), offsetof(CommonDialogData, Min)},
    {"Max", Stored(Type::Integer), offsetof(CommonDialogData, Max)},
    {"HelpCommand", Stored(Type::Integer), offsetof(CommonDialogData, HelpCommand)},
    {"HelpContext", Stored(Type::Long), offsetof(CommonDialogData, HelpContext)},
    {"HelpFile", Stored(Type::Text), offsetof(CommonDialogData, HelpFile)},
    {"HelpKey", Stored(Type::Text), offsetof(CommonDialogData, HelpKey)},
    {"InitDir", Stored(Type::Text), offsetof(CommonDialogData, InitDir)},
    {"MaxFileSize", Stored(Type::Integer), offsetof(CommonDialogData, MaxFileSize)},
    {"PrinterDefault", Stored(Type::Boolean), offsetof(CommonDialogData, PrinterDefault)},
};
}  // namespace lists

inline constexpr MemberLists kCommonDialogMembers{lists::kStandard, lists::kProperties, {}, {}};

inline constexpr ClassDescription kCommonDialogClass{"CommonDialog",
                                                     "CommonDialog",
                                                     nullptr,
                                                     kClassInvisibleAtRun,
                                                     0,
                                                     sizeof(CommonDialogData),
                                                     1,
                                                     "CMDIALOGCTLPROC",
                                                     &kCommonDialogMembers,
                                                     kCommonDialogMembers.PropertyNumber("Action")};

}  // namespace vbx::cmdialog
