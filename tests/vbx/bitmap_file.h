// A 24-bit .BMP file of given pixels, as a program of the time would load it with LoadPicture or
// a form's stash would hold it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "win16/types.h"

// `pixel(x, y)` gives each pixel's RGB colour (red in the low byte), from the top left.
std::string BitmapFile(int width, int height, const std::function<win16::COLORREF(int x, int y)>& pixel);
