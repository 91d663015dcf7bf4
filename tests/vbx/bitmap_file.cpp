#include "tests/vbx/bitmap_file.h"

namespace {

void Put16(std::string& bytes, uint32_t value) {
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}
void Put32(std::string& bytes, uint32_t value) {
    Put16(bytes, value & 0xFFFF);
    Put16(bytes, value >> 16);
}

}  // namespace

std::string BitmapFile(int width, int height, const std::function<win16::COLORREF(int x, int y)>& pixel) {
    const auto rowBytes = static_cast<uint32_t>((width * 3 + 3) / 4 * 4);
    const uint32_t imageSize = rowBytes * static_cast<uint32_t>(height);
    std::string file = "BM";
    Put32(file, 14 + 40 + imageSize);
    Put32(file, 0);
    Put32(file, 14 + 40);
    Put32(file, 40);
    Put32(file, static_cast<uint32_t>(width));
    Put32(file, static_cast<uint32_t>(height));
    Put16(file, 1);
    Put16(file, 24);
    for (uint32_t field : {0u, imageSize, 0u, 0u, 0u, 0u}) Put32(file, field);
    // Rows from the bottom, each pixel blue, green, red.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const win16::COLORREF colour = pixel(x, y);
            file.push_back(static_cast<char>((colour >> 16) & 0xFF));
            file.push_back(static_cast<char>((colour >> 8) & 0xFF));
            file.push_back(static_cast<char>(colour & 0xFF));
        }
        file.append(rowBytes - static_cast<uint32_t>(width) * 3, '\0');
    }
    return file;
}
