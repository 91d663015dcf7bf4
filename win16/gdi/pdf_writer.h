// A printed page as a PDF file of one page, through cairo: the page's pixels at their size on
// the paper.
#pragma once
#include <filesystem>

#include "win16/gdi/framebuffer.h"

namespace win16 {

// `pixelsPerInch` gives the paper's size; throws std::runtime_error when the file cannot be
// written.
void WritePdfPage(const std::filesystem::path& path, const Framebuffer& page, int pixelsPerInch);

}  // namespace win16
