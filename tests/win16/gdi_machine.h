// A machine with a device context over the whole screen, for the GDI tests. Every test must leave
// as many GDI objects alive as it found.
#pragma once
#include <gtest/gtest.h>

#include "tests/support/text_machine.h"
#include "win16/gdi/gdi_system.h"

class GdiMachine : public TextMachine {
protected:
    GdiMachine() : gdi(machine.gdi()), dc(gdi.OpenDeviceContext({0, 0}, {0, 0, 640, 480})) {}

    void TearDown() override {
        gdi.CloseDeviceContext(dc);
        EXPECT_EQ(gdi.LiveObjects(), 0) << "a GDI object was left behind";
    }

    // How many pixels of the rectangle [left, right) x [top, bottom) have the colour.
    int Count(int left, int top, int right, int bottom, win16::COLORREF colour) const {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                count += gdi.Pixel(static_cast<win16::INT16>(x), static_cast<win16::INT16>(y)) == colour ? 1 : 0;
            }
        }
        return count;
    }

    win16::Gdi& gdi;
    win16::HDC dc;
};

constexpr win16::COLORREF kBlack = win16::RGB(0, 0, 0);
constexpr win16::COLORREF kWhite = win16::RGB(255, 255, 255);
constexpr win16::COLORREF kRed = win16::RGB(255, 0, 0);
constexpr win16::COLORREF kBlue = win16::RGB(0, 0, 255);

namespace win16 {
inline std::ostream& operator<<(std::ostream& out, const PixelRect& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline std::ostream& operator<<(std::ostream& out, const RECT& r) {
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
}  // namespace win16
