// The pictures of Picture properties, as the host describes them, drawn where a control shows
// them: a bitmap copied or stretched, an icon through its mask, a metafile played into the place.
#pragma once
#include "vbapi/class_description.h"
#include "vbapi/host_interface.h"
#include "win16/types.h"

namespace vbx {

// A type of None for 0 or a handle that is no picture.
vbapi::PictureInfo DescribePicture(vbapi::WORD picture);
// The picture fills the place, stretched to it where their sizes differ.
void DrawPicture(win16::HDC dc, const vbapi::PictureInfo& picture, const win16::RECT& place);
// A new bitmap of the picture's rectangle at the size asked for, as a picture of the host's.
vbapi::WORD CutPicture(win16::HBITMAP source, const win16::RECT& from, vbapi::INT16 width, vbapi::INT16 height);

// The control made so many pixels wide and high through its Width and Height, as a control that
// takes its picture's size does.
void SizeControl(vbapi::ControlHandle control, const vbapi::MemberLists& members, int width, int height);

}  // namespace vbx
