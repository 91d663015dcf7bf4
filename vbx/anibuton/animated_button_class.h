// AniPushButton's class. Its pictures are its frames, numbered from 1: Picture is the picture of
// the frame that Frame names, and the form file gives them all as one entry of its stash.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::anibuton {

using namespace vbapi;

#pragma pack(push, 1)
struct AnimatedButtonData {
    WORD font;  // as WM_SETFONT gave it; 0 the system font
    INT16 ClearFirst;
    BYTE ClickFilter;
    BYTE Cycle;
    INT16 Frame;
    INT16 HideFocusBox;
    BYTE PictDrawMode;
    INT16 PictureXpos;
    INT16 PictureYpos;
    INT16 SpecialOp;
    INT16 Speed;
    BYTE TextPosition;
    INT16 TextXpos;
    INT16 TextYpos;
    INT16 Value;
    WORD frames;  // a global block of a picture handle a frame
    INT16 frameCount;
    INT16 shown;     // the frame on the screen
    INT16 playNext;  // the frames still to play, from playNext to playLast; none when playNext is 0
    INT16 playLast;
    INT16 restOn;      // the frame shown once they have played
    INT16 clickAtEnd;  // the sequence ends in a Click
    INT16 tracking;    // the left button went down on it and is still held
    INT16 spaceDown;
    INT16 keepOldFrame;  // the next paint draws a new frame over the old one, as ClearFirst False asks
    INT16 loaded;        // Value changes raise Click once the form file's values are in
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }

inline constexpr const char* kClickFilters[] = {"0 - Anywhere", "1 - Picture and Caption", "2 - Picture",
                                                "3 - Caption"};
inline constexpr const char* kCycles[] = {"0 - Animated", "1 - Multistate", "2 - Two-state Animated"};
inline constexpr const char* kPictDrawModes[] = {"0 - Use Xpos/Ypos", "1 - Autosize control", "2 - Stretch picture"};
inline constexpr const char* kTextPositions[] = {"0 - Use Xpos/Ypos", "1 - Right of picture", "2 - Left of picture",
                                                 "3 - Below picture", "4 - Above picture"};

inline constexpr StandardPropertyCode kStandard[] = {
    Name,     Index,        BackColor, ForeColor, Left,     Top,        Width,          Height,        Enabled,
    Visible,  MousePointer, Caption,   FontName,  FontBold, FontItalic, FontStrikethru, FontUnderline, FontSize,
    TabIndex, TabStop,      Parent,    DragMode,  DragIcon, Tag,        HelpContextID};
inline constexpr PropertyDescription kProperties[] = {
    {"ClearFirst", Stored(Type::Boolean), offsetof(AnimatedButtonData, ClearFirst)},
    {"ClickFilter", Stored(Type::Enumerated), offsetof(AnimatedButtonData, ClickFilter), kClickFilters},
    {"Cycle", Stored(Type::Enumerated), offsetof(AnimatedButtonData, Cycle), kCycles},
    {"Frame", Stored(Type::Integer), offsetof(AnimatedButtonData, Frame)},
    {"HideFocusBox", Stored(Type::Boolean), offsetof(AnimatedButtonData, HideFocusBox)},
    {"PictDrawMode", Stored(Type::Enumerated), offsetof(AnimatedButtonData, PictDrawMode), kPictDrawModes},
    {"Picture",
     PropertyFlags(Type::Picture,
                   kEveryProperty | kPropertyHostReports | kPropertyControlReads | kPropertyControlLoads),
     0},
    {"PictureXpos", Stored(Type::Integer), offsetof(AnimatedButtonData, PictureXpos)},
    {"PictureYpos", Stored(Type::Integer), offsetof(AnimatedButtonData, PictureYpos)},
    {"SpecialOp", Stored(Type::Integer), offsetof(AnimatedButtonData, SpecialOp)},
    {"Speed", Stored(Type::Integer), offsetof(AnimatedButtonData, Speed)},
    {"TextPosition", Stored(Type::Enumerated), offsetof(AnimatedButtonData, TextPosition), kTextPositions},
    {"TextXpos", Stored(Type::Integer), offsetof(AnimatedButtonData, TextXpos)},
    {"TextYpos", Stored(Type::Integer), offsetof(AnimatedButtonData, TextYpos)},
    {"Value", Stored(Type::Integer), offsetof(AnimatedButtonData, Value)},
};
using enum StandardEventCode;
inline constexpr StandardEventCode kStandardEvents[] = {Click,   DragDrop, DragOver, GotFocus,
                                                        KeyDown, KeyPress, KeyUp,    LostFocus};
}  // namespace lists

inline constexpr MemberLists kAnimatedButtonMembers{lists::kStandard, lists::kProperties, lists::kStandardEvents, {}};

inline constexpr ClassDescription kAnimatedButtonClass{"AniPushButton",
                                                       "AniPushButton",
                                                       nullptr,
                                                       kClassHostFlag02 | kClassWantsLoaded,
                                                       0,
                                                       sizeof(AnimatedButtonData),
                                                       1,
                                                       "ANIBUTTONCTLPROC",
                                                       &kAnimatedButtonMembers,
                                                       kAnimatedButtonMembers.PropertyNumber("Value")};

}  // namespace vbx::anibuton
