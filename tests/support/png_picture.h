// A PNG file read back as its pixels, for tests that look at what a command wrote.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "win16/types.h"

struct PngPicture {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> rgb;  // three bytes a pixel, row after row

    win16::COLORREF At(uint32_t x, uint32_t y) const;
    // How many pixels of the rectangle have the colour.
    int Count(const win16::RECT& area, win16::COLORREF colour) const;
};

// Fails the test for a file that is no PNG.
PngPicture ReadPng(const std::filesystem::path& path);
