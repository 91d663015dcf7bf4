// PictureClip: the program reads GraphicCell(i), cell i of the grid counted along the rows, or
// Clip, the rectangle at ClipX, ClipY of ClipWidth by ClipHeight stretched to StretchX by
// StretchY (its own size where they are 0). Each is a bitmap copied out of Picture and handed to
// the host as a picture; a cell is made once until Picture, Rows or Cols change, and a clip read
// again of the same rectangle is the same picture.
#include <algorithm>
#include <iterator>

#include "vbapi/host_services.h"
#include "vbapi/private_data.h"
#include "vbx/picclip/picclip.h"
#include "vbx/picclip/picture_clip_class.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/kernel/global_heap.h"
#include "win16/user/messages.h"
#include "win16/user/painting.h"
#include "win16/user/windows.h"

namespace vbx::picclip {

namespace {

using win16::INT16;

constexpr WORD kPictureFormatNotSupported = 32000;
constexpr WORD kBadGraphicCellIndex = 32006;
constexpr WORD kNoPictureSize = 32007;

const MemberLists& kMembers = kPictureClipMembers;
constexpr WORD kPicture = kMembers.PropertyNumber("Picture");
constexpr WORD kRows = kMembers.PropertyNumber("Rows");
constexpr WORD kCols = kMembers.PropertyNumber("Cols");
constexpr WORD kCellWidth = kMembers.PropertyNumber("CellWidth");
constexpr WORD kCellHeight = kMembers.PropertyNumber("CellHeight");
constexpr WORD kClip = kMembers.PropertyNumber("Clip");
constexpr WORD kGraphicCell = kMembers.PropertyNumber("GraphicCell");

void Create(ControlHandle control) {
    PictureClipData data{};
    data.Rows = 1;
    data.Cols = 1;
    win16::FarWriteRecord(HostDerefControl(control), data);
}

void ForgetCells(ControlHandle control) {
    const auto data = ReadBlock<PictureClipData>(control);
    if (data.cells != 0) win16::GlobalFree(data.cells);
    WriteBlock(control, offsetof(PictureClipData, cells), WORD{0});
    WriteBlock(control, offsetof(PictureClipData, clip), WORD{0});
}

struct CellSize {
    INT16 width;
    INT16 height;
};

CellSize CellOf(const PictureClipData& data) {
    const PictureInfo picture = DescribePicture(data.Picture);
    return {static_cast<INT16>(picture.width / std::max(INT16{data.Cols}, INT16{1})),
            static_cast<INT16>(picture.height / std::max(INT16{data.Rows}, INT16{1}))};
}

// The cell's picture, made the first time it is asked for.
WORD ReadCell(ControlHandle control, INT16 index, DWORD& value) {
    auto data = ReadBlock<PictureClipData>(control);
    const PictureInfo picture = DescribePicture(data.Picture);
    if (picture.type != PictureType::Bitmap) return kNoPictureSize;
    const int32_t count = int32_t{data.Rows} * data.Cols;
    if (index < 0 || index >= count) return kBadGraphicCellIndex;
    if (data.cells == 0) {
        data.cells = win16::GlobalAlloc(win16::GMEM_MOVEABLE | win16::GMEM_ZEROINIT, static_cast<DWORD>(count) * 2);
        WriteBlock(control, offsetof(PictureClipData, cells), data.cells);
    }
    const win16::SEGPTR slot = win16::FarAdvance(win16::GlobalLock(data.cells), static_cast<WORD>(index * 2));
    WORD cell = win16::FarReadWord(slot);
    if (cell == 0) {
        const CellSize size = CellOf(data);
        const auto x = static_cast<INT16>(index % data.Cols * size.width);
        const auto y = static_cast<INT16>(index / data.Cols * size.height);
        cell =
            CutPicture(picture.image, {x, y, static_cast<INT16>(x + size.width), static_cast<INT16>(y + size.height)},
                       size.width, size.height);
        win16::FarWriteWord(slot, cell);
    }
    win16::GlobalUnlock(data.cells);
    value = cell;
    return 0;
}

WORD ReadClip(ControlHandle control, DWORD& value) {
    const auto data = ReadBlock<PictureClipData>(control);
    const PictureInfo picture = DescribePicture(data.Picture);
    if (picture.type != PictureType::Bitmap) return kNoPictureSize;
    const win16::RECT from{data.ClipX, data.ClipY, static_cast<INT16>(data.ClipX + data.ClipWidth),
                           static_cast<INT16>(data.ClipY + data.ClipHeight)};
    if (data.ClipX < 0 || data.ClipY < 0 || data.ClipWidth <= 0 || data.ClipHeight <= 0 || from.right > picture.width ||
        from.bottom > picture.height)
        return kInvalidPropertyValue;
    const INT16 madeOf[6] = {data.ClipX, data.ClipY, data.ClipWidth, data.ClipHeight, data.StretchX, data.StretchY};
    // Element by element: a pointer into the packed block may be misaligned.
    bool same = data.clip != 0;
    for (size_t i = 0; i < std::size(madeOf); ++i) same = same && data.clipMadeOf[i] == madeOf[i];
    if (same) {
        value = data.clip;
        return 0;
    }
    const WORD clip = CutPicture(picture.image, from, data.StretchX > 0 ? data.StretchX : data.ClipWidth,
                                 data.StretchY > 0 ? data.StretchY : data.ClipHeight);
    WriteBlock(control, offsetof(PictureClipData, clip), clip);
    for (size_t i = 0; i < std::size(madeOf); ++i)
        WriteBlock(control, offsetof(PictureClipData, clipMadeOf) + 2 * i, madeOf[i]);
    value = clip;
    return 0;
}

WORD OnRead(ControlHandle control, WORD property, win16::SEGPTR request) {
    auto asked = win16::FarReadRecord<PropertyRequest>(request);
    WORD error = 0;
    const auto data = ReadBlock<PictureClipData>(control);
    switch (property) {
    case kCellWidth: asked.value = static_cast<WORD>(CellOf(data).width); break;
    case kCellHeight: asked.value = static_cast<WORD>(CellOf(data).height); break;
    case kClip: error = ReadClip(control, asked.value); break;
    case kGraphicCell: error = ReadCell(control, asked.index, asked.value); break;
    default: break;
    }
    win16::FarWriteRecord(request, asked);
    return error;
}

// At design time the control takes the picture's size.
void FitPicture(ControlHandle control, const PictureInfo& picture) {
    if (HostGetMode() == kHostModeRunning || picture.type == PictureType::None) return;
    SizeControl(control, kMembers, picture.width, picture.height);
}

WORD OnChange(ControlHandle control, win16::HWND window, WORD property) {
    const auto data = ReadBlock<PictureClipData>(control);
    if (property == kPicture) {
        const PictureInfo picture = DescribePicture(data.Picture);
        if (picture.type != PictureType::None && picture.type != PictureType::Bitmap) {
            WriteBlock(control, offsetof(PictureClipData, Picture), WORD{0});
            return kPictureFormatNotSupported;
        }
        ForgetCells(control);
        FitPicture(control, picture);
        win16::InvalidateRect(window, 0, 1);
    } else if (property == kRows || property == kCols) {
        if (data.Rows < 1 || data.Cols < 1) {
            WriteBlock(control, property == kRows ? offsetof(PictureClipData, Rows) : offsetof(PictureClipData, Cols),
                       INT16{1});
            return kInvalidPropertyValue;
        }
        ForgetCells(control);
    }
    return 0;
}

void Paint(ControlHandle control, win16::HWND window) {
    win16::PAINTSTRUCT paint;
    win16::BeginPaint(window, paint);
    const win16::RECT client = win16::GetClientRect(window);
    win16::HBRUSH white = win16::CreateSolidBrush(0xFFFFFF);
    win16::FillRect(paint.hdc, client, white);
    win16::DeleteObject(white);
    const PictureInfo picture = DescribePicture(ReadBlock<PictureClipData>(control).Picture);
    DrawPicture(paint.hdc, picture, {0, 0, picture.width, picture.height});
    win16::EndPaint(window, paint);
}

}  // namespace

LONG PICCLIPCTLPROC(ControlHandle control, WORD window, WORD message, WORD wParam, LONG lParam) {
    switch (message) {
    case win16::WM_CREATE: Create(control); break;
    case win16::WM_ERASEBKGND: return 1;
    case win16::WM_PAINT: Paint(control, window); return 0;
    case win16::WM_DESTROY: ForgetCells(control); break;
    case kPropertyReadMessage: return OnRead(control, wParam, static_cast<win16::SEGPTR>(lParam));
    case kPropertyChangedMessage: return OnChange(control, window, wParam);
    default: break;
    }
    return HostDefControlProc(control, window, message, wParam, lParam);
}

}  // namespace vbx::picclip
