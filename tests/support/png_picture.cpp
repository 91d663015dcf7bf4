#include "tests/support/png_picture.h"

#include <gtest/gtest.h>
#include <png.h>

win16::COLORREF PngPicture::At(uint32_t x, uint32_t y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return win16::RGB(rgb[at], rgb[at + 1], rgb[at + 2]);
}

int PngPicture::Count(const win16::RECT& area, win16::COLORREF colour) const {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) == colour ? 1 : 0;
    return count;
}

PngPicture ReadPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_NE(png_image_begin_read_from_file(&image, path.c_str()), 0) << image.message;
    image.format = PNG_FORMAT_RGB;
    PngPicture read{image.width, image.height, std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
    EXPECT_NE(png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr), 0) << image.message;
    return read;
}
