// Twips, Visual Basic's unit of positions and sizes, and the screen's pixels: 15 to a pixel at
// the machine's 96 dots an inch.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "win16/machine.h"

namespace vbhost {

inline int32_t TwipsPerPixel() { return 1440 / win16::Machine::Current().configuration().gdi.pixelsPerInch; }
inline int32_t TwipsOf(int pixels) { return pixels * TwipsPerPixel(); }
// Kept within what a 16-bit coordinate holds.
inline win16::INT16 PixelsOf(double twips) {
    return static_cast<win16::INT16>(std::clamp(std::floor(twips / TwipsPerPixel()), -32768.0, 32767.0));
}

}  // namespace vbhost
