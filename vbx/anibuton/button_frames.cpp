#include "vbx/anibuton/button_frames.h"

#include <algorithm>
#include <span>

#include "vbapi/private_data.h"
#include "vbx/shared/control_window.h"
#include "vbx/shared/pictures.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/dib.h"
#include "win16/kernel/global_heap.h"
#include "win16/memory/far_memory.h"

namespace vbx::anibuton {

namespace {

constexpr WORD kEndOfFrames = 0xFFFF;
constexpr WORD kFrameHeaderBytes = 6;

// The slot of the frame's handle in the block, locked for the caller to unlock.
win16::SEGPTR Slot(WORD frames, INT16 frame) {
    return win16::FarAdvance(win16::GlobalLock(frames), static_cast<WORD>((frame - 1) * 2));
}

DWORD Dword(std::span<const BYTE> bytes, size_t at) {
    return static_cast<DWORD>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                              static_cast<DWORD>(bytes[at + 3]) << 24);
}

// The bytes of the DIB at the start: its header and colours, then its rows (as many as its info
// header says when it says, for an encoded one).
size_t DibBytes(std::span<const BYTE> bytes, const win16::DibPixels& image) {
    constexpr size_t kInfoHeaderBytes = 40;
    const size_t header = win16::DibHeaderSize(bytes);
    if (Dword(bytes, 0) >= kInfoHeaderBytes && Dword(bytes, 20) != 0) return header + Dword(bytes, 20);
    const auto rowBytes = static_cast<size_t>((image.width * image.bitsPerPixel + 31) / 32 * 4);
    return header + rowBytes * static_cast<size_t>(image.height);
}

// A bitmap of the DIB at the start of the bytes, as a picture; how many bytes it took.
WORD PictureOfDib(std::span<const BYTE> bytes, size_t& taken) {
    std::optional<win16::DibPixels> image = win16::DecodeDib(bytes);
    if (!image) return 0;
    taken = DibBytes(bytes, *image);
    if (taken > bytes.size()) return 0;
    return HostCreatePicture(win16::CreateBitmapOf(image->width, image->height, image->pixels));
}

}  // namespace

WORD FramePicture(const AnimatedButtonData& data, INT16 frame) {
    if (data.frames == 0 || frame < 1 || frame > data.frameCount) return 0;
    const WORD picture = win16::FarReadWord(Slot(data.frames, frame));
    win16::GlobalUnlock(data.frames);
    return picture;
}

void SetFramePicture(ControlHandle control, INT16 frame, WORD picture) {
    auto data = ReadBlock<AnimatedButtonData>(control);
    if (frame < 1 || frame > data.frameCount + 1) return;
    if (frame > data.frameCount) {
        const auto bytes = static_cast<DWORD>(frame * 2);
        data.frames = data.frames == 0 ? win16::GlobalAlloc(win16::GMEM_MOVEABLE | win16::GMEM_ZEROINIT, bytes)
                                       : win16::GlobalReAlloc(data.frames, bytes, win16::GMEM_ZEROINIT);
        if (data.frames == 0) return;
        WriteBlock(control, offsetof(AnimatedButtonData, frames), data.frames);
        WriteBlock(control, offsetof(AnimatedButtonData, frameCount), frame);
    }
    win16::FarWriteWord(Slot(data.frames, frame), picture);
    win16::GlobalUnlock(data.frames);
}

WORD LoadStashedFrames(ControlHandle control, const StashedBytes& stashed) {
    ForgetFrames(control);
    const std::span<const BYTE> bytes = win16::FarBytes(stashed.bytes, stashed.length);
    size_t at = 0;
    for (INT16 frame = 1;; ++frame) {
        if (bytes.size() - at < kFrameHeaderBytes) return kInvalidPropertyValue;
        const WORD kind = static_cast<WORD>(bytes[at] | bytes[at + 1] << 8);
        at += kFrameHeaderBytes;
        if (kind == kEndOfFrames) return 0;
        size_t taken = 0;
        const WORD picture = PictureOfDib(bytes.subspan(at), taken);
        if (picture == 0) return kInvalidPropertyValue;
        SetFramePicture(control, frame, picture);
        at += taken;
    }
}

void ForgetFrames(ControlHandle control) {
    const auto data = ReadBlock<AnimatedButtonData>(control);
    if (data.frames != 0) win16::GlobalFree(data.frames);
    WriteBlock(control, offsetof(AnimatedButtonData, frames), WORD{0});
    WriteBlock(control, offsetof(AnimatedButtonData, frameCount), INT16{0});
}

win16::POINT LargestFrame(const AnimatedButtonData& data) {
    win16::POINT largest{0, 0};
    for (INT16 frame = 1; frame <= data.frameCount; ++frame) {
        const PictureInfo picture = DescribePicture(FramePicture(data, frame));
        largest.x = std::max(largest.x, INT16{picture.width});
        largest.y = std::max(largest.y, INT16{picture.height});
    }
    return largest;
}

}  // namespace vbx::anibuton
