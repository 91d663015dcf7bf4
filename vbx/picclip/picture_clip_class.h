// PictureClip's class: the source bitmap, its grid of Rows by Cols cells, the clipping
// rectangle and the size the clip is stretched to, all in pixels; the cells and the clip it
// makes, as pictures the host holds.
#pragma once
#include <cstddef>

#include "vbapi/class_description.h"

namespace vbx::picclip {

using namespace vbapi;

#pragma pack(push, 1)
struct PictureClipData {
    WORD Picture;
    INT16 Rows;
    INT16 Cols;
    INT16 ClipX;
    INT16 ClipY;
    INT16 ClipWidth;
    INT16 ClipHeight;
    INT16 StretchX;
    INT16 StretchY;
    // The cells made so far: a global block of a picture handle for each, 0 where none is yet.
    WORD cells;
    // The last clip made, and the rectangle and stretch it was made of.
    WORD clip;
    INT16 clipMadeOf[6];
};
#pragma pack(pop)

namespace lists {
using Type = PropertyType;
using enum StandardPropertyCode;

constexpr DWORD Stored(Type type) { return PropertyFlags(type, kStoredAndReported); }
// Made by the control when the program reads it.
constexpr DWORD Made(Type type) {
    return PropertyFlags(type, kEveryProperty | kPropertyControlReads | kPropertyReadOnly);
}

inline constexpr StandardPropertyCode kStandard[] = {Name, Index, Left, Top, Width, Height, Parent, Tag};
inline constexpr PropertyDescription kProperties[] = {
    {"CellHeight", Made(Type::Integer), 0},
    {"CellWidth", Made(Type::Integer), 0},
    {"Clip", Made(Type::Picture), 0},
    {"ClipHeight", Stored(Type::Integer), offsetof(PictureClipData, ClipHeight)},
    {"ClipWidth", Stored(Type::Integer), offsetof(PictureClipData, ClipWidth)},
    {"ClipX", Stored(Type::Integer), offsetof(PictureClipData, ClipX)},
    {"ClipY", Stored(Type::Integer), offsetof(PictureClipData, ClipY)},
    {"Cols", Stored(Type::Integer), offsetof(PictureClipData, Cols)},
    {"GraphicCell", PropertyFlags(Type::Picture, kEveryProperty | kPropertyArray | kPropertyReadOnly), 0},
    {"Picture", Stored(Type::Picture), offsetof(PictureClipData, Picture)},
    {"Rows", Stored(Type::Integer), offsetof(PictureClipData, Rows)},
    {"StretchX", Stored(Type::Integer), offsetof(PictureClipData, StretchX)},
    {"StretchY", Stored(Type::Integer), offsetof(PictureClipData, StretchY)},
};
}  // namespace lists

inline constexpr MemberLists kPictureClipMembers{lists::kStandard, lists::kProperties, {}, {}};

inline constexpr ClassDescription kPictureClipClass{"PictureClip",
                                                    "PictureClip",
                                                    nullptr,
                                                    kClassInvisibleAtRun,
                                                    0,
                                                    sizeof(PictureClipData),
                                                    1,
                                                    "PICCLIPCTLPROC",
                                                    &kPictureClipMembers,
                                                    kPictureClipMembers.PropertyNumber("Picture")};

}  // namespace vbx::picclip
