// The screen as a PNG file: 8-bit red, green and blue.
#pragma once
#include <filesystem>

#include "win16/gdi/framebuffer.h"

namespace win16 {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& path, const Framebuffer& screen);

}  // namespace win16
