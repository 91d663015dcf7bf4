// Picture files: any bytes are read as a .BMP, .ICO or .WMF on a fresh machine and, when they
// hold a picture, drawn on a memory device context; bytes that are no picture are refused, never
// a crash or a read past their end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "vbhost/forms/picture_files.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/objects.h"
#include "win16/machine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    win16::Machine machine({}, std::make_unique<win16::VirtualClock>());
    vbhost::Pictures pictures;
    std::optional<vbhost::Picture> picture = vbhost::ReadPicture(std::span<const uint8_t>(data, size));
    if (!picture) return 0;
    const int16_t handle = pictures.Add(std::move(*picture));
    win16::HDC dc = win16::CreateCompatibleDC(0);
    win16::HBITMAP canvas = win16::CreateCompatibleBitmap(0, 64, 64);
    win16::HGDIOBJ previous = win16::SelectObject(dc, canvas);
    pictures.Draw(handle, dc, 0, 0);
    win16::SelectObject(dc, previous);
    win16::DeleteObject(canvas);
    win16::DeleteDC(dc);
    return 0;
}
