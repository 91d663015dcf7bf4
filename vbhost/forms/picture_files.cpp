#include "vbhost/forms/picture_files.h"

#include <algorithm>

#include "win16/byte_order.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/dib.h"
#include "win16/gdi/metafiles.h"

namespace vbhost {

namespace {

using win16::BYTE;
using Bytes = std::span<const BYTE>;

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kIconEntrySize = 16;
constexpr int kIconSide = 32;
constexpr win16::DWORD kPlaceableKey = 0x9AC6CDD7;
constexpr size_t kPlaceableSize = 22;
constexpr int kScreenPixelsPerInch = 96;

using win16::DwordAt;
using win16::WordAt;

std::optional<Picture> ReadBitmap(Bytes bytes) {
    if (bytes.size() < kFileHeaderSize + 12) return std::nullopt;
    const Bytes header = bytes.subspan(kFileHeaderSize);
    const win16::DWORD bitsAt = DwordAt(bytes, 10);
    std::optional<Bytes> bits;
    if (bitsAt >= kFileHeaderSize + win16::DibHeaderSize(header) && bitsAt < bytes.size()) bits = bytes.subspan(bitsAt);
    std::optional<win16::DibPixels> image = win16::DecodeDib(header, bits);
    if (!image) return std::nullopt;
    Picture picture;
    picture.image = win16::CreateBitmapOf(image->width, image->height, image->pixels);
    picture.width = image->width;
    picture.height = image->height;
    return picture;
}

// The image an icon's directory offers that Windows 3.1 shows: 32 by 32, of the most colours.
std::optional<Bytes> IconImage(Bytes bytes) {
    const win16::WORD count = WordAt(bytes, 4);
    if (bytes.size() < 6 + kIconEntrySize * count || count == 0) return std::nullopt;
    size_t best = 0;
    int bestScore = -1;
    for (size_t i = 0; i < count; ++i) {
        const Bytes entry = bytes.subspan(6 + kIconEntrySize * i, kIconEntrySize);
        const int side = entry[0] == 0 ? 256 : entry[0];
        const int colours = entry[2] == 0 ? 256 : entry[2];
        const int score = (side == kIconSide ? 1000 : 0) + colours;
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    const Bytes entry = bytes.subspan(6 + kIconEntrySize * best, kIconEntrySize);
    const win16::DWORD size = DwordAt(entry, 8);
    const win16::DWORD at = DwordAt(entry, 12);
    if (at >= bytes.size() || size > bytes.size() - at) return std::nullopt;
    return bytes.subspan(at, size);
}

std::optional<Picture> ReadIcon(Bytes bytes) {
    std::optional<Bytes> image = IconImage(bytes);
    if (!image || image->size() < 40) return std::nullopt;
    // The header's height counts the colour rows and the mask's together.
    const size_t headerSize = win16::DibHeaderSize(*image);
    if (headerSize < 40 || headerSize > image->size()) return std::nullopt;
    std::vector<BYTE> header(image->begin(), image->begin() + static_cast<ptrdiff_t>(headerSize));
    const auto width = static_cast<int>(DwordAt(*image, 4));
    const int height = static_cast<int>(DwordAt(*image, 8)) / 2;
    if (height <= 0) return std::nullopt;
    header[8] = static_cast<BYTE>(height & 0xFF);
    header[9] = static_cast<BYTE>((height >> 8) & 0xFF);
    header[10] = header[11] = 0;
    const Bytes rest = image->subspan(header.size());
    std::optional<win16::DibPixels> colours = win16::DecodeDib(header, rest);
    if (!colours) return std::nullopt;
    const size_t colourRows = ((static_cast<size_t>(width) * colours->bitsPerPixel + 31) / 32) * 4 * height;
    const size_t maskStride = ((static_cast<size_t>(width) + 31) / 32) * 4;
    if (rest.size() < colourRows + maskStride * height) return std::nullopt;
    std::vector<win16::COLORREF> mask(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const BYTE* row = rest.data() + colourRows + maskStride * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x)
            mask[static_cast<size_t>(y * width + x)] = (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 0xFFFFFF : 0;
    }
    Picture picture;
    picture.kind = PictureKind::Icon;
    picture.image = win16::CreateBitmapOf(width, height, colours->pixels);
    picture.mask = win16::CreateBitmapOf(width, height, mask, true);
    picture.width = width;
    picture.height = height;
    return picture;
}

// A placeable header gives the picture's size: its bounds in units of `inch` to the inch.
std::optional<Picture> ReadMetafile(Bytes bytes) {
    Bytes records = bytes;
    std::optional<std::pair<int, int>> size;
    if (bytes.size() >= kPlaceableSize && DwordAt(bytes, 0) == kPlaceableKey) {
        const auto left = static_cast<win16::INT16>(WordAt(bytes, 6));
        const auto top = static_cast<win16::INT16>(WordAt(bytes, 8));
        const auto right = static_cast<win16::INT16>(WordAt(bytes, 10));
        const auto bottom = static_cast<win16::INT16>(WordAt(bytes, 12));
        const int inch = std::max<int>(WordAt(bytes, 14), 1);
        size = std::pair{std::abs(right - left) * kScreenPixelsPerInch / inch,
                         std::abs(bottom - top) * kScreenPixelsPerInch / inch};
        records = bytes.subspan(kPlaceableSize);
    }
    const win16::HMETAFILE metafile = win16::CreateMetaFileOf(records);
    if (metafile == 0) return std::nullopt;
    Picture picture;
    picture.kind = PictureKind::Metafile;
    picture.metafile = metafile;
    const win16::RECT extent = win16::MetaFileExtent(metafile);
    picture.width = size ? size->first : extent.right - extent.left;
    picture.height = size ? size->second : extent.bottom - extent.top;
    return picture;
}

}  // namespace

std::optional<Picture> ReadPicture(Bytes bytes) {
    std::optional<Picture> picture;
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') picture = ReadBitmap(bytes);
    else if (bytes.size() >= 6 && WordAt(bytes, 0) == 0 && WordAt(bytes, 2) == 1) picture = ReadIcon(bytes);
    else picture = ReadMetafile(bytes);
    if (picture && (picture->image != 0 || picture->metafile != 0)) picture->file.assign(bytes.begin(), bytes.end());
    return picture && (picture->image != 0 || picture->metafile != 0) ? picture : std::nullopt;
}

std::vector<BYTE> BitmapFile(win16::HBITMAP bitmap) {
    const win16::Framebuffer* pixels = win16::BitmapPixels(bitmap);
    if (pixels == nullptr) return {};
    win16::DibPixels image{pixels->width(), pixels->height(), 24, {}};
    for (int y = 0; y < pixels->height(); ++y)
        for (int x = 0; x < pixels->width(); ++x) image.pixels.push_back(pixels->Pixel(x, y));
    std::vector<BYTE> dib = win16::EncodeDib(image);
    std::vector<BYTE> file(kFileHeaderSize, 0);
    const auto total = static_cast<win16::DWORD>(kFileHeaderSize + dib.size());
    const auto bitsAt = static_cast<win16::DWORD>(kFileHeaderSize + 40);
    file[0] = 'B';
    file[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        file[2 + i] = static_cast<BYTE>((total >> (8 * i)) & 0xFF);
        file[10 + i] = static_cast<BYTE>((bitsAt >> (8 * i)) & 0xFF);
    }
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

}  // namespace vbhost
