// The classes of the 3-D control file: their private data blocks and their property and event
// lists, with the values that each enumerated property names.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::threed {

using namespace vbapi;

// Every block starts with the window's font.
#pragma pack(push, 1)
struct PanelData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE Alignment;
    BYTE AutoSize;
    BYTE BevelInner;
    BYTE BevelOuter;
    INT16 BevelWidth;
    INT16 BorderWidth;
    DWORD FloodColor;
    INT16 FloodPercent;
    INT16 FloodShowPct;
    BYTE FloodType;
    BYTE Font3D;
    INT16 Outline;
    INT16 RoundedCorners;
    BYTE ShadowColor;
    INT16 fitting;  // AutoSize is setting Width and Height, which it hears of again
};
struct FrameData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE Alignment;
    BYTE Font3D;
    BYTE ShadowColor;
    BYTE ShadowStyle;
};
struct CommandData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE AutoSize;
    BYTE Font3D;
    INT16 BevelWidth;
    INT16 Outline;
    WORD Picture;
    INT16 RoundedCorners;
    INT16 Value;
    INT16 pushed;    // drawn pressed in
    INT16 tracking;  // the left button went down on it and is still held
    INT16 spaceDown;
    INT16 fitting;  // AutoSize is setting Width and Height, which it hears of again
};
// SSCheck and SSOption.
struct ChoiceData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE Alignment;
    BYTE Font3D;
    INT16 Value;
    INT16 tracking;
    INT16 loaded;  // Value changes raise Click once the form has loaded
};
struct RibbonData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    BYTE AutoSize;
    BYTE PictureDnChange;
    INT16 BevelWidth;
    INT16 GroupAllowAllUp;
    INT16 GroupNumber;
    INT16 Outline;
    WORD PictureDisabled;
    WORD PictureDn;
    WORD PictureUp;
    INT16 RoundedCorners;
    INT16 Value;
    INT16 tracking;
    INT16 loaded;
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

inline constexpr const char* kFont3D[] = {"0 - None", "1 - Raised w/light shading", "2 - Raised w/heavy shading",
                                          "3 - Inset w/light shading", "4 - Inset w/heavy shading"};
inline constexpr const char* kShadowColors[] = {"0 - Dark Grey", "1 - Black"};
inline constexpr const char* kPanelAlignments[] = {
    "0 - Left Justify - TOP",  "1 - Left Justify - MIDDLE",  "2 - Left Justify - BOTTOM",
    "3 - Right Justify - TOP", "4 - Right Justify - MIDDLE", "5 - Right Justify - BOTTOM",
    "6 - Centered - TOP",      "7 - Centered - MIDDLE",      "8 - Centered - BOTTOM"};
inline constexpr const char* kPanelAutoSizes[] = {"0 - None", "1 - AutoSize Panel Width To Caption",
                                                  "2 - AutoSize Panel Height To Caption",
                                                  "3 - AutoSize Child To Panel"};
inline constexpr const char* kBevels[] = {"0 - None", "1 - Inset", "2 - Raised"};
inline constexpr const char* kFloodTypes[] = {"0 - None",          "1 - Left To Right", "2 - Right To Left",
                                              "3 - Top To Bottom", "4 - Bottom To Top", "5 - Widening Circle"};
inline constexpr const char* kFrameAlignments[] = {"0 - Left Justify", "1 - Right Justify", "2 - Centered"};
inline constexpr const char* kShadowStyles[] = {"0 - Inset", "1 - Raised"};
inline constexpr const char* kButtonAutoSizes[] = {"0 - None", "1 - Adjust Picture Size To Button",
                                                   "2 - Adjust Button Size To Picture"};
inline constexpr const char* kChoiceAlignments[] = {"0 - Left Justify", "1 - Right Justify"};
inline constexpr const char* kPictureDnChanges[] = {"0 - Use 'PictureUp' Bitmap", "1 - Dither 'PictureUp' Bitmap",
                                                    "2 - Invert 'PictureUp' Bitmap"};

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr StandardPropertyCode kPanelStandard[] = {
    Name,          Index,    BackColor,    ForeColor, Left,     Top,      Width,      Height,
    Enabled,       Visible,  MousePointer, Caption,   FontName, FontBold, FontItalic, FontStrikethru,
    FontUnderline, FontSize, TabIndex,     Parent,    DragMode, DragIcon, Tag,        Align};
inline constexpr PropertyDescription kPanelProperties[] = {
    {"Alignment", Stored(Type::Enumerated), offsetof(PanelData, Alignment), kPanelAlignments},
    {"AutoSize", Stored(Type::Enumerated), offsetof(PanelData, AutoSize), kPanelAutoSizes},
    {"BevelInner", Stored(Type::Enumerated), offsetof(PanelData, BevelInner), kBevels},
    {"BevelOuter", Stored(Type::Enumerated), offsetof(PanelData, BevelOuter), kBevels},
    {"BevelWidth", Stored(Type::Integer), offsetof(PanelData, BevelWidth)},
    {"BorderWidth", Stored(Type::Integer), offsetof(PanelData, BorderWidth)},
    {"FloodColor", Stored(Type::Colour), offsetof(PanelData, FloodColor)},
    {"FloodPercent", Stored(Type::Integer), offsetof(PanelData, FloodPercent)},
    {"FloodShowPct", Stored(Type::Boolean), offsetof(PanelData, FloodShowPct)},
    {"FloodType", Stored(Type::Enumerated), offsetof(PanelData, FloodType), kFloodTypes},
    {"Font3D", Stored(Type::Enumerated), offsetof(PanelData, Font3D), kFont3D},
    {"Outline", Stored(Type::Boolean), offsetof(PanelData, Outline)},
    {"RoundedCorners", Stored(Type::Boolean), offsetof(PanelData, RoundedCorners)},
    {"ShadowColor", Stored(Type::Enumerated), offsetof(PanelData, ShadowColor), kShadowColors},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kMouseEvents[] = {Click,     DblClick,  DragDrop, DragOver,
                                                     MouseDown, MouseMove, MouseUp};

inline constexpr StandardPropertyCode kFrameStandard[] = {
    Name,          Index,    BackColor,    ForeColor, Left,     Top,      Width,      Height,
    Enabled,       Visible,  MousePointer, Caption,   FontName, FontBold, FontItalic, FontStrikethru,
    FontUnderline, FontSize, TabIndex,     Parent,    DragMode, DragIcon, Tag};
inline constexpr PropertyDescription kFrameProperties[] = {
    {"Alignment", Stored(Type::Enumerated), offsetof(FrameData, Alignment), kFrameAlignments},
    {"Font3D", Stored(Type::Enumerated), offsetof(FrameData, Font3D), kFont3D},
    {"ShadowColor", Stored(Type::Enumerated), offsetof(FrameData, ShadowColor), kShadowColors},
    {"ShadowStyle", Stored(Type::Enumerated), offsetof(FrameData, ShadowStyle), kShadowStyles},
};

// The buttons and choices take the keyboard.
inline constexpr StandardPropertyCode kButtonStandard[] = {
    Name,     Index,        BackColor, ForeColor, Left,     Top,        Width,          Height,        Enabled,
    Visible,  MousePointer, Caption,   FontName,  FontBold, FontItalic, FontStrikethru, FontUnderline, FontSize,
    TabIndex, TabStop,      Parent,    DragMode,  DragIcon, Tag,        HelpContextID};
inline constexpr StandardEventCode kKeyEvents[] = {DragDrop, DragOver, GotFocus, KeyDown, KeyPress, KeyUp, LostFocus};
inline constexpr StandardEventCode kCommandEvents[] = {Click,   DragDrop, DragOver, GotFocus,
                                                       KeyDown, KeyPress, KeyUp,    LostFocus};
inline constexpr PropertyDescription kCommandProperties[] = {
    {"AutoSize", Stored(Type::Enumerated), offsetof(CommandData, AutoSize), kButtonAutoSizes},
    {"BevelWidth", Stored(Type::Integer), offsetof(CommandData, BevelWidth)},
    {"Font3D", Stored(Type::Enumerated), offsetof(CommandData, Font3D), kFont3D},
    {"Outline", Stored(Type::Boolean), offsetof(CommandData, Outline)},
    {"Picture", Stored(Type::Picture), offsetof(CommandData, Picture)},
    {"RoundedCorners", Stored(Type::Boolean), offsetof(CommandData, RoundedCorners)},
    {"Value", Stored(Type::Boolean), offsetof(CommandData, Value)},
};
inline constexpr PropertyDescription kChoiceProperties[] = {
    {"Alignment", Stored(Type::Enumerated), offsetof(ChoiceData, Alignment), kChoiceAlignments},
    {"Font3D", Stored(Type::Enumerated), offsetof(ChoiceData, Font3D), kFont3D},
    {"Value", Stored(Type::Boolean), offsetof(ChoiceData, Value)},
};
inline constexpr EventDescription kClickWithValue[] = {{"Click", "Value As Integer"}};

inline constexpr StandardPropertyCode kRibbonStandard[] = {
    Name, Index, BackColor, Left, Top, Width, Height, Enabled, Visible, MousePointer, Parent, DragMode, DragIcon, Tag};
inline constexpr PropertyDescription kRibbonProperties[] = {
    {"AutoSize", Stored(Type::Enumerated), offsetof(RibbonData, AutoSize), kButtonAutoSizes},
    {"BevelWidth", Stored(Type::Integer), offsetof(RibbonData, BevelWidth)},
    {"GroupAllowAllUp", Stored(Type::Boolean), offsetof(RibbonData, GroupAllowAllUp)},
    {"GroupNumber", Stored(Type::Integer), offsetof(RibbonData, GroupNumber)},
    {"Outline", Stored(Type::Boolean), offsetof(RibbonData, Outline)},
    {"PictureDisabled", Stored(Type::Picture), offsetof(RibbonData, PictureDisabled)},
    {"PictureDn", Stored(Type::Picture), offsetof(RibbonData, PictureDn)},
    {"PictureDnChange", Stored(Type::Enumerated), offsetof(RibbonData, PictureDnChange), kPictureDnChanges},
    {"PictureUp", Stored(Type::Picture), offsetof(RibbonData, PictureUp)},
    {"RoundedCorners", Stored(Type::Boolean), offsetof(RibbonData, RoundedCorners)},
    {"Value", Stored(Type::Boolean), offsetof(RibbonData, Value)},
};
inline constexpr StandardEventCode kRibbonEvents[] = {DragDrop, DragOver, MouseDown, MouseMove, MouseUp};
}  // namespace lists

inline constexpr MemberLists kPanelMembers{lists::kPanelStandard, lists::kPanelProperties, lists::kMouseEvents, {}};
inline constexpr MemberLists kFrameMembers{lists::kFrameStandard, lists::kFrameProperties, lists::kMouseEvents, {}};
inline constexpr MemberLists kCommandMembers{
    lists::kButtonStandard, lists::kCommandProperties, lists::kCommandEvents, {}};
inline constexpr MemberLists kChoiceMembers{lists::kButtonStandard, lists::kChoiceProperties, lists::kKeyEvents,
                                            lists::kClickWithValue};
inline constexpr MemberLists kRibbonMembers{lists::kRibbonStandard, lists::kRibbonProperties, lists::kRibbonEvents,
                                            lists::kClickWithValue};

inline constexpr ClassDescription kPanelClass{"SSPanel",
                                              "SSPanel",
                                              nullptr,
                                              kClassHoldsControls,
                                              0,
                                              sizeof(PanelData),
                                              1,
                                              "PANELCTLPROC",
                                              &kPanelMembers,
                                              kPanelMembers.PropertyNumber(StandardPropertyCode::Caption)};
inline constexpr ClassDescription kFrameClass{"SSFrame",
                                              "SSFrame",
                                              nullptr,
                                              kClassHoldsControls,
                                              0,
                                              sizeof(FrameData),
                                              2,
                                              "FRAMECTLPROC",
                                              &kFrameMembers,
                                              kFrameMembers.PropertyNumber(StandardPropertyCode::Caption)};
inline constexpr ClassDescription kCommandClass{
    "SSCommand",         "SSCommand", nullptr,          kClassHostFlag02, 0,
    sizeof(CommandData), 3,           "COMMANDCTLPROC", &kCommandMembers, kCommandMembers.PropertyNumber("Value")};
inline constexpr ClassDescription kCheckClass{
    "SSCheck", "SSCheck",      nullptr,         kClassHostFlag02 | kClassWantsLoaded,  0, sizeof(ChoiceData),
    4,         "CHECKCTLPROC", &kChoiceMembers, kChoiceMembers.PropertyNumber("Value")};
inline constexpr ClassDescription kOptionClass{
    "SSOption", "SSOption",      nullptr,         kClassHostFlag02 | kClassWantsLoaded,  0, sizeof(ChoiceData),
    5,          "OPTIONCTLPROC", &kChoiceMembers, kChoiceMembers.PropertyNumber("Value")};
inline constexpr ClassDescription kRibbonClass{
    "SSRibbon",         "SSRibbon", nullptr,         kClassWantsLoaded, 0,
    sizeof(RibbonData), 6,          "RIBBONCTLPROC", &kRibbonMembers,   kRibbonMembers.PropertyNumber("Value")};

}  // namespace vbx::threed
