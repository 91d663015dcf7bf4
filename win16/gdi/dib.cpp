#include "win16/gdi/dib.h"

#include <algorithm>

#include "win16/byte_order.h"

namespace win16 {

namespace {

constexpr DWORD kCoreHeaderSize = 12;
constexpr DWORD kInfoHeaderSize = 40;
constexpr long kMostPixels = 16L * 1024 * 1024;

struct Header {
    int width = 0;
    int height = 0;  // negative: the rows run from the top
    int bits = 0;
    DWORD compression = BI_RGB;
    size_t colours = 0;
    size_t paletteAt = 0;
    size_t paletteEntry = 4;  // RGBQUAD; 3 for a core header's RGBTRIPLE
};

std::optional<Header> ReadHeader(std::span<const BYTE> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    Header header;
    const DWORD size = DwordAt(bytes, 0);
    if (size == kCoreHeaderSize && bytes.size() >= kCoreHeaderSize) {
        header.width = WordAt(bytes, 4);
        header.height = WordAt(bytes, 6);
        header.bits = WordAt(bytes, 10);
        header.paletteEntry = 3;
    } else if (size >= kInfoHeaderSize && bytes.size() >= kInfoHeaderSize) {
        header.width = static_cast<int32_t>(DwordAt(bytes, 4));
        header.height = static_cast<int32_t>(DwordAt(bytes, 8));
        header.bits = WordAt(bytes, 14);
        header.compression = DwordAt(bytes, 16);
        header.colours = DwordAt(bytes, 32);
    } else {
        return std::nullopt;
    }
    header.paletteAt = size;
    if (header.bits <= 8 && (header.colours == 0 || header.colours > (size_t{1} << header.bits)))
        header.colours = size_t{1} << header.bits;
    if (header.bits > 8) header.colours = 0;
    const bool known = header.bits == 1 || header.bits == 4 || header.bits == 8 || header.bits == 24;
    const bool encoding = header.compression == BI_RGB || (header.compression == BI_RLE8 && header.bits == 8) ||
                          (header.compression == BI_RLE4 && header.bits == 4);
    const long height = std::labs(header.height);
    if (!known || !encoding || header.width <= 0 || height == 0 ||
        static_cast<long>(header.width) * height > kMostPixels)
        return std::nullopt;
    return header;
}

class Decoder {
public:
    Decoder(const Header& header, std::span<const BYTE> palette, std::span<const BYTE> bits)
        : header_(header), palette_(palette), bits_(bits), height_(std::abs(header.height)) {
        image_.width = header.width;
        image_.height = height_;
        image_.bitsPerPixel = header.bits;
        image_.pixels.assign(static_cast<size_t>(header.width) * static_cast<size_t>(height_), 0);
    }

    std::optional<DibPixels> Run() {
        const bool done = header_.compression == BI_RGB ? Rows() : RunLengths(header_.compression == BI_RLE4);
        if (!done) return std::nullopt;
        return std::move(image_);
    }

private:
    COLORREF Entry(size_t index) const {
        const size_t at = index * header_.paletteEntry;
        if (index >= header_.colours || at + 3 > palette_.size()) return 0;
        return RGB(palette_[at + 2], palette_[at + 1], palette_[at]);
    }
    // Row `row` counted as stored: from the bottom unless the height is negative.
    void Put(int x, int row, COLORREF colour) {
        if (x < 0 || x >= image_.width || row < 0 || row >= height_) return;
        const int y = header_.height > 0 ? height_ - 1 - row : row;
        image_.pixels[static_cast<size_t>(y) * static_cast<size_t>(image_.width) + static_cast<size_t>(x)] = colour;
    }

    bool Rows() {
        const size_t stride = ((static_cast<size_t>(header_.width) * static_cast<size_t>(header_.bits) + 31) / 32) * 4;
        if (bits_.size() < stride * static_cast<size_t>(height_)) return false;
        for (int row = 0; row < height_; ++row) {
            const BYTE* line = bits_.data() + stride * static_cast<size_t>(row);
            for (int x = 0; x < header_.width; ++x) {
                switch (header_.bits) {
                case 1: Put(x, row, Entry((line[x / 8] >> (7 - x % 8)) & 1U)); break;
                case 4: Put(x, row, Entry(x % 2 == 0 ? line[x / 2] >> 4 : line[x / 2] & 0x0FU)); break;
                case 8: Put(x, row, Entry(line[x])); break;
                default: {
                    const BYTE* pixel = line + static_cast<ptrdiff_t>(x) * 3;
                    Put(x, row, RGB(pixel[2], pixel[1], pixel[0]));
                }
                }
            }
        }
        return true;
    }

    // Pairs of a count and a colour (two alternating nibbles for RLE4); a zero count escapes: 0
    // ends a row, 1 the bitmap, 2 moves on, more are that many literal pixels padded to a word.
    bool RunLengths(bool nibbles) {
        int x = 0;
        int row = 0;
        size_t at = 0;
        auto colourOf = [&](BYTE value, int i) {
            return Entry(nibbles ? (i % 2 == 0 ? value >> 4 : value & 0x0FU) : value);
        };
        while (at + 1 < bits_.size()) {
            const BYTE count = bits_[at];
            const BYTE value = bits_[at + 1];
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i) Put(x++, row, colourOf(value, i));
                continue;
            }
            if (value == 0) {
                x = 0;
                ++row;
            } else if (value == 1) {
                return true;
            } else if (value == 2) {
                if (at + 1 >= bits_.size()) return false;
                x += bits_[at];
                row += bits_[at + 1];
                at += 2;
            } else {
                const size_t bytes = nibbles ? (value + 1U) / 2 : value;
                if (at + bytes > bits_.size()) return false;
                for (int i = 0; i < value; ++i) Put(x++, row, colourOf(bits_[at + (nibbles ? i / 2 : i)], i));
                at += (bytes + 1) & ~size_t{1};
            }
        }
        return true;  // an encoding that stops without its end mark keeps what it drew
    }

    const Header& header_;
    std::span<const BYTE> palette_;
    std::span<const BYTE> bits_;
    int height_;
    DibPixels image_;
};

}  // namespace

size_t DibHeaderSize(std::span<const BYTE> bytes) {
    std::optional<Header> header = ReadHeader(bytes);
    return header ? header->paletteAt + header->colours * header->paletteEntry : 0;
}

std::optional<DibPixels> DecodeDib(std::span<const BYTE> bytes, std::optional<std::span<const BYTE>> bits) {
    std::optional<Header> header = ReadHeader(bytes);
    if (!header) return std::nullopt;
    const size_t paletteEnd = header->paletteAt + header->colours * header->paletteEntry;
    if (paletteEnd > bytes.size()) return std::nullopt;
    const std::span<const BYTE> palette = bytes.subspan(header->paletteAt, paletteEnd - header->paletteAt);
    return Decoder(*header, palette, bits ? *bits : bytes.subspan(paletteEnd)).Run();
}

std::vector<BYTE> EncodeDib(const DibPixels& image) {
    const size_t stride = ((static_cast<size_t>(image.width) * 24 + 31) / 32) * 4;
    std::vector<BYTE> bytes(kInfoHeaderSize + stride * static_cast<size_t>(image.height), 0);
    auto putWord = [&](size_t at, DWORD value) {
        bytes[at] = static_cast<BYTE>(value & 0xFF);
        bytes[at + 1] = static_cast<BYTE>((value >> 8) & 0xFF);
    };
    auto putDword = [&](size_t at, DWORD value) {
        putWord(at, value & 0xFFFF);
        putWord(at + 2, value >> 16);
    };
    putDword(0, kInfoHeaderSize);
    putDword(4, static_cast<DWORD>(image.width));
    putDword(8, static_cast<DWORD>(image.height));
    putWord(12, 1);
    putWord(14, 24);
    putDword(20, static_cast<DWORD>(stride * static_cast<size_t>(image.height)));
    for (int y = 0; y < image.height; ++y) {
        BYTE* line = bytes.data() + kInfoHeaderSize + stride * static_cast<size_t>(image.height - 1 - y);
        for (int x = 0; x < image.width; ++x) {
            const COLORREF colour =
                image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
            line[x * 3] = static_cast<BYTE>((colour >> 16) & 0xFF);
            line[x * 3 + 1] = static_cast<BYTE>((colour >> 8) & 0xFF);
            line[x * 3 + 2] = static_cast<BYTE>(colour & 0xFF);
        }
    }
    return bytes;
}

}  // namespace win16
