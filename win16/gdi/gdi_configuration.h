// How the machine's display is set up: the screen's size and resolution, and where the fonts are.
#pragma once
#include <filesystem>

#include "win16/types.h"

namespace win16 {

struct GdiConfiguration {
    INT16 width = 640;
    INT16 height = 480;
    INT16 pixelsPerInch = 96;
    // Where Debian's fonts-liberation package puts its faces.
    std::filesystem::path fontDirectory = "/usr/share/fonts/truetype/liberation";
    // Where printed pages go; empty: a fresh folder made at the first page.
    std::filesystem::path printerFolder;
};

}  // namespace win16
