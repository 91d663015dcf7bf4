// Device-independent bitmaps as files and programs lay them out: a BITMAPINFOHEADER (or the older
// BITMAPCOREHEADER) with its colour table, then the rows from the bottom up, each padded to four
// bytes; 1, 4, 8 or 24 bits a pixel, 4 and 8 also run-length encoded (BI_RLE4, BI_RLE8).
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "win16/types.h"

namespace win16 {

constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;

struct DibPixels {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::vector<COLORREF> pixels;  // row by row from the top
};

// `header` at the info header; `bits` the rows (none: they follow the colour table). Nothing for
// a header, size or encoding it does not know, or data that ends too soon.
std::optional<DibPixels> DecodeDib(std::span<const BYTE> header, std::optional<std::span<const BYTE>> bits = {});
// The bytes at the info header to the end of the colour table.
size_t DibHeaderSize(std::span<const BYTE> header);
// A 24-bit BI_RGB DIB of the pixels: its info header, then its rows.
std::vector<BYTE> EncodeDib(const DibPixels& image);

}  // namespace win16
