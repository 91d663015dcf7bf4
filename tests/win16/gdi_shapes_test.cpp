// Shapes, raster operations, hatches and blits on pixels: each case against what its definition
// gives, and XOR drawn twice giving back the picture it drew on.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/win16/gdi_machine.h"
#include "win16/gdi/bitmaps.h"
#include "win16/gdi/clipping.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/lines.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/pixels.h"
#include "win16/gdi/shapes.h"
#include "win16/gdi/text.h"

using namespace win16;

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);

class GdiShapesTest : public GdiMachine {
protected:
    GdiShapesTest() { gdi.screen().Fill({0, 0, 640, 480}, kWhite); }

    // Draws with a pen and a brush of these colours selected, then puts the old ones back.
    void With(COLORREF pen, HBRUSH brush, const std::function<void()>& draw, INT16 penWidth = 1) {
        HPEN made = CreatePen(PS_SOLID, penWidth, pen);
        HGDIOBJ oldPen = SelectObject(dc, made);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        draw();
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(made);
        DeleteObject(brush);
    }
    // A picture that is not one colour, to draw over.
    void Stripes() {
        for (int y = 0; y < 100; ++y) gdi.screen().Fill({0, y, 100, y + 1}, y % 2 == 0 ? kRed : kGrey);
    }
    std::vector<COLORREF> Snapshot() const {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) pixels.push_back(gdi.Pixel(static_cast<INT16>(x), static_cast<INT16>(y)));
        return pixels;
    }
};

struct MixCase {
    INT16 mode;
    COLORREF pen, destination, result;
};

TEST_F(GdiShapesTest, EachBinaryRasterOperationMixesThePenWithThePixel) {
    constexpr COLORREF p = 0x00F0CC33, d = 0x00AA55FF;
    const MixCase cases[] = {
        {R2_BLACK, p, d, 0},
        {R2_NOTMERGEPEN, p, d, ~(p | d) & 0xFFFFFF},
        {R2_MASKNOTPEN, p, d, ~p & d & 0xFFFFFF},
        {R2_NOTCOPYPEN, p, d, ~p & 0xFFFFFF},
        {R2_MASKPENNOT, p, d, p & ~d & 0xFFFFFF},
        {R2_NOT, p, d, ~d & 0xFFFFFF},
        {R2_XORPEN, p, d, p ^ d},
        {R2_NOTMASKPEN, p, d, ~(p & d) & 0xFFFFFF},
        {R2_MASKPEN, p, d, p & d},
        {R2_NOTXORPEN, p, d, ~(p ^ d) & 0xFFFFFF},
        {R2_NOP, p, d, d},
        {R2_MERGENOTPEN, p, d, (~p | d) & 0xFFFFFF},
        {R2_COPYPEN, p, d, p},
        {R2_MERGEPENNOT, p, d, (p | ~d) & 0xFFFFFF},
        {R2_MERGEPEN, p, d, p | d},
        {R2_WHITE, p, d, 0xFFFFFF},
    };
    for (const MixCase& mix : cases) {
        gdi.screen().Set(5, 5, mix.destination);
        EXPECT_EQ(SetROP2(dc, mix.mode) != 0, true);
        With(mix.pen, GetStockObject(NULL_BRUSH), [&] {
            MoveTo(dc, 5, 5);
            LineTo(dc, 6, 5);
        });
        EXPECT_EQ(gdi.Pixel(5, 5), mix.result) << "mode " << mix.mode;
    }
    EXPECT_EQ(SetROP2(dc, 17), 0) << "no such mode";
    EXPECT_EQ(GetROP2(dc), R2_WHITE);
}

TEST_F(GdiShapesTest, ShapesDrawnTwiceInXorGiveBackWhatWasThere) {
    Stripes();
    const std::vector<COLORREF> before = Snapshot();
    SetROP2(dc, R2_XORPEN);
    auto draw = [&] {
        With(
            kBlue, CreateHatchBrush(HS_DIAGCROSS, kGreen),
            [&] {
                Rectangle(dc, 5, 5, 40, 30);
                Ellipse(dc, 20, 20, 90, 70);
                Pie(dc, 10, 40, 60, 95, 60, 60, 10, 95);
                const POINT star[] = {{50, 5}, {60, 45}, {30, 20}, {70, 20}, {40, 45}};
                Polygon(dc, star);
                MoveTo(dc, 0, 0);
                LineTo(dc, 99, 60);
            },
            3);
    };
    draw();
    EXPECT_NE(Snapshot(), before);
    draw();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(GdiShapesTest, AnEllipseFitsItsRectangleAndFillsItsInside) {
    With(kBlue, CreateSolidBrush(kGreen), [&] { Ellipse(dc, 10, 10, 31, 21); });  // centre (20, 15), radii 10 and 5
    for (POINT outline : {POINT{10, 15}, POINT{30, 15}, POINT{20, 10}, POINT{20, 20}})
        EXPECT_EQ(gdi.Pixel(outline.x, outline.y), kBlue) << outline.x << "," << outline.y;
    for (POINT outside : {POINT{9, 15}, POINT{31, 15}, POINT{20, 9}, POINT{20, 21}, POINT{11, 11}})
        EXPECT_EQ(gdi.Pixel(outside.x, outside.y), kWhite) << outside.x << "," << outside.y;
    EXPECT_EQ(gdi.Pixel(20, 15), kGreen);
    EXPECT_EQ(gdi.Pixel(12, 15), kGreen);
    EXPECT_EQ(Count(0, 0, 40, 40, kWhite) + Count(0, 0, 40, 40, kBlue) + Count(0, 0, 40, 40, kGreen), 1600);
}

TEST_F(GdiShapesTest, ARoundedRectangleCutsItsCornersByItsCornerEllipse) {
    With(kBlue, CreateSolidBrush(kGreen), [&] { RoundRect(dc, 10, 10, 51, 31, 11, 11); });
    for (POINT side : {POINT{30, 10}, POINT{30, 30}, POINT{10, 20}, POINT{50, 20}, POINT{15, 10}, POINT{45, 30}})
        EXPECT_EQ(gdi.Pixel(side.x, side.y), kBlue) << side.x << "," << side.y;
    for (POINT corner : {POINT{10, 10}, POINT{50, 10}, POINT{10, 30}, POINT{50, 30}})
        EXPECT_EQ(gdi.Pixel(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
    EXPECT_EQ(gdi.Pixel(11, 11), kBlue) << "the corner's arc, 5 pixels in radius around (15, 15)";
    EXPECT_EQ(gdi.Pixel(13, 13), kGreen);
    EXPECT_EQ(gdi.Pixel(30, 20), kGreen);
}

TEST_F(GdiShapesTest, AnInsideFramePenKeepsWithinTheBoundingRectangle) {
    for (INT16 style : {PS_SOLID, PS_INSIDEFRAME}) {
        gdi.screen().Fill({0, 0, 100, 100}, kWhite);
        HPEN pen = CreatePen(style, 5, kBlue);
        HGDIOBJ old = SelectObject(dc, pen);
        Rectangle(dc, 20, 20, 41, 41);
        Ellipse(dc, 60, 20, 81, 41);
        SelectObject(dc, old);
        DeleteObject(pen);
        const bool inside = style == PS_INSIDEFRAME;
        EXPECT_EQ(gdi.Pixel(18, 30), inside ? kWhite : kBlue) << "a centred pen reaches outside";
        EXPECT_EQ(gdi.Pixel(20, 30), kBlue);
        EXPECT_EQ(gdi.Pixel(24, 30), inside ? kBlue : kWhite) << "an inside frame is all inside";
        EXPECT_EQ(gdi.Pixel(40, 30), kBlue);
        EXPECT_EQ(gdi.Pixel(42, 30), inside ? kWhite : kBlue);
        EXPECT_EQ(gdi.Pixel(58, 30), inside ? kWhite : kBlue);
        EXPECT_EQ(gdi.Pixel(64, 30), inside ? kBlue : kWhite);
    }
}

TEST_F(GdiShapesTest, ArcsRunCounterClockwiseFromTheirStartToTheirEnd) {
    // Centre (50, 50), radius 20; from three o'clock to twelve o'clock is the top right quarter.
    With(kRed, GetStockObject(NULL_BRUSH), [&] { Arc(dc, 30, 30, 71, 71, 90, 50, 50, 0); });
    EXPECT_EQ(gdi.Pixel(70, 50), kRed) << "its start";
    EXPECT_EQ(gdi.Pixel(50, 30), kRed) << "its end";
    const auto at = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return POINT{static_cast<INT16>(std::lround(50 + 20 * std::cos(radians))),
                     static_cast<INT16>(std::lround(50 - 20 * std::sin(radians)))};
    };
    EXPECT_EQ(gdi.Pixel(at(45).x, at(45).y), kRed);
    for (double outside : {135.0, 180.0, 270.0, 315.0})
        EXPECT_EQ(gdi.Pixel(at(outside).x, at(outside).y), kWhite) << outside << " degrees";
    EXPECT_EQ(Count(0, 0, 100, 100, kRed), Count(50, 30, 71, 51, kRed)) << "nothing outside the quarter";
}

TEST_F(GdiShapesTest, APieFillsItsSliceAndDrawsItsRadii) {
    // The bottom left quarter: from nine o'clock to six o'clock.
    With(kBlue, CreateSolidBrush(kGreen), [&] { Pie(dc, 30, 30, 71, 71, 0, 50, 50, 100); });
    EXPECT_EQ(gdi.Pixel(40, 50), kBlue) << "the radius to nine o'clock";
    EXPECT_EQ(gdi.Pixel(50, 60), kBlue) << "the radius to six o'clock";
    EXPECT_EQ(gdi.Pixel(42, 58), kGreen) << "inside the slice";
    EXPECT_EQ(gdi.Pixel(58, 42), kWhite) << "the opposite quarter";
    EXPECT_EQ(gdi.Pixel(58, 58), kWhite);
}

TEST_F(GdiShapesTest, APolygonFillsByItsModeAndHatchesShowWhatLiesBelow) {
    const POINT star[] = {{50, 0}, {65, 45}, {25, 17}, {75, 17}, {35, 45}};
    SetBkMode(dc, TRANSPARENT);
    With(kBlue, CreateSolidBrush(kGreen), [&] { Polygon(dc, star); });
    EXPECT_EQ(gdi.Pixel(50, 24), kWhite) << "the middle is outside by the even-odd rule";
    EXPECT_EQ(gdi.Pixel(50, 10), kGreen);
    SetPolyFillMode(dc, WINDING);
    With(kBlue, CreateSolidBrush(kGreen), [&] { Polygon(dc, star); });
    EXPECT_EQ(gdi.Pixel(50, 24), kGreen) << "and inside by the winding rule";

    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    With(kBlue, CreateHatchBrush(HS_HORIZONTAL, kRed), [&] { Rectangle(dc, 0, 0, 20, 20); });
    EXPECT_EQ(gdi.Pixel(5, 8), kRed) << "every eighth row";
    EXPECT_EQ(gdi.Pixel(5, 9), kWhite) << "transparent between";
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, kGrey);
    With(kBlue, CreateHatchBrush(HS_VERTICAL, kRed), [&] { Rectangle(dc, 0, 0, 20, 20); });
    EXPECT_EQ(gdi.Pixel(8, 5), kRed);
    EXPECT_EQ(gdi.Pixel(9, 5), kGrey) << "opaque gaps take the background";
}

TEST_F(GdiShapesTest, AClipRectangleNarrowsWhereTheContextDraws) {
    EXPECT_EQ(IntersectClipRect(dc, 10, 10, 20, 20), SIMPLEREGION);
    With(kBlue, CreateSolidBrush(kGreen), [&] { Rectangle(dc, 0, 0, 50, 50); });
    EXPECT_EQ(Count(0, 0, 50, 50, kWhite), 2500 - 100);
    EXPECT_EQ(gdi.Pixel(10, 10), kGreen);
    EXPECT_EQ(IntersectClipRect(dc, 30, 30, 40, 40), NULLREGION);
    EXPECT_EQ(IntersectClipRect(0, 0, 0, 1, 1), 0) << "no such device context";
}

TEST_F(GdiShapesTest, BitmapsCopyThroughMemoryContextsAndRasterOperations) {
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 2);
    ASSERT_NE(bitmap, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    EXPECT_EQ(SetPixel(memory, 0, 0, kRed), kRed);
    EXPECT_EQ(SetPixel(memory, 3, 1, kBlue), kBlue);
    EXPECT_EQ(GetPixel(memory, 4, 0), kInvalidColour) << "outside the bitmap";
    EXPECT_EQ(SelectObject(dc, bitmap), 0) << "a window's context takes no bitmap";

    EXPECT_EQ(BitBlt(dc, 10, 10, 4, 2, memory, 0, 0, SRCCOPY), 1);
    EXPECT_EQ(gdi.Pixel(10, 10), kRed);
    EXPECT_EQ(gdi.Pixel(13, 11), kBlue);
    EXPECT_EQ(gdi.Pixel(11, 10), kBlack) << "a new bitmap is black";

    EXPECT_EQ(StretchBlt(dc, 20, 10, -8, 4, memory, 0, 0, 4, 2, SRCCOPY), 1) << "twice as large, mirrored";
    EXPECT_EQ(gdi.Pixel(20, 10), kWhite) << "its right edge is left out";
    EXPECT_EQ(gdi.Pixel(18, 10), kRed);
    EXPECT_EQ(gdi.Pixel(19, 11), kRed);
    EXPECT_EQ(gdi.Pixel(12, 10), kBlack);
    EXPECT_EQ(gdi.Pixel(12, 13), kBlue);
    EXPECT_EQ(gdi.Pixel(13, 12), kBlue);

    Stripes();
    const std::vector<COLORREF> before = Snapshot();
    BitBlt(dc, 1, 1, 4, 2, memory, 0, 0, SRCINVERT);
    PatBlt(dc, 0, 0, 50, 50, DSTINVERT);
    PatBlt(dc, 0, 0, 50, 50, DSTINVERT);
    BitBlt(dc, 1, 1, 4, 2, memory, 0, 0, SRCINVERT);
    EXPECT_EQ(Snapshot(), before);

    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
}

TEST_F(GdiShapesTest, MonochromeBitmapsTakeTheTextAndBackgroundColours) {
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP mask = CreateCompatibleBitmap(memory, 2, 1);
    ASSERT_TRUE(IsMonochrome(mask)) << "compatible with the memory context's one-pixel monochrome bitmap";
    HGDIOBJ old = SelectObject(memory, mask);
    SetPixel(memory, 1, 0, kGrey);
    EXPECT_EQ(GetPixel(memory, 1, 0), kWhite) << "a light grey is white";
    SetTextColor(dc, kRed);
    SetBkColor(dc, kBlue);
    BitBlt(dc, 0, 0, 2, 1, memory, 0, 0, SRCCOPY);
    EXPECT_EQ(gdi.Pixel(0, 0), kRed) << "black takes the text colour";
    EXPECT_EQ(gdi.Pixel(1, 0), kBlue) << "white the background colour";

    gdi.screen().Set(5, 5, kGreen);
    SetBkColor(dc, kGreen);
    BitBlt(memory, 0, 0, 2, 1, dc, 5, 5, SRCCOPY);
    EXPECT_EQ(GetPixel(memory, 0, 0), kWhite) << "the background colour becomes white";
    EXPECT_EQ(GetPixel(memory, 1, 0), kBlack);
    SelectObject(memory, old);
    DeleteObject(mask);
    DeleteDC(memory);
}

}  // namespace
