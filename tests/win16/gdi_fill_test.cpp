#include <gtest/gtest.h>

#include "tests/win16/gdi_machine.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/shapes.h"

using namespace win16;

using GdiFillTest = GdiMachine;

TEST_F(GdiFillTest, FillRectCoversLeftAndTopButNotRightAndBottom) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    HBRUSH brush = CreateSolidBrush(kRed);
    EXPECT_EQ(FillRect(dc, RECT{10, 20, 15, 23}, brush), 1);
    EXPECT_EQ(Count(0, 0, 100, 100, kRed), 15);
    EXPECT_EQ(Count(10, 20, 15, 23, kRed), 15);
    EXPECT_EQ(gdi.Pixel(15, 20), kWhite);
    EXPECT_EQ(gdi.Pixel(10, 23), kWhite);
    EXPECT_EQ(gdi.Pixel(9, 20), kWhite);
    EXPECT_EQ(gdi.Pixel(10, 19), kWhite);
    DeleteObject(brush);
}

TEST_F(GdiFillTest, FillRectReadsTheProgramsRect) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    SEGPTR rect = Buffer(8);
    WriteRect(rect, {1, 2, 3, 4});
    EXPECT_EQ(FillRect(dc, rect, GetStockObject(BLACK_BRUSH)), 1);
    EXPECT_EQ(Count(0, 0, 10, 10, kBlack), 4);
}

TEST_F(GdiFillTest, NoBrushFillsNothing) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    for (HBRUSH brush : {HBRUSH{0}, GetStockObject(NULL_BRUSH), GetStockObject(BLACK_PEN), HBRUSH{0x7777}}) {
        FillRect(dc, RECT{0, 0, 10, 10}, brush);
    }
    EXPECT_EQ(Count(0, 0, 10, 10, kWhite), 100);
}

TEST_F(GdiFillTest, FillingIsClippedAndPlacedByTheDeviceContext) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    HDC window = gdi.OpenDeviceContext({600, 470}, {600, 470, 700, 500});
    FillRect(window, RECT{-10, -10, 100, 100}, GetStockObject(GRAY_BRUSH));
    EXPECT_EQ(Count(0, 0, 640, 480, RGB(128, 128, 128)), 40 * 10) << "within the clip and the screen";
    EXPECT_EQ(gdi.Pixel(600, 470), RGB(128, 128, 128));
    gdi.CloseDeviceContext(window);
}

TEST_F(GdiFillTest, StockBrushColours) {
    const std::pair<INT16, COLORREF> brushes[] = {{WHITE_BRUSH, kWhite},
                                                  {LTGRAY_BRUSH, RGB(192, 192, 192)},
                                                  {GRAY_BRUSH, RGB(128, 128, 128)},
                                                  {DKGRAY_BRUSH, RGB(64, 64, 64)},
                                                  {BLACK_BRUSH, kBlack}};
    for (auto [number, colour] : brushes) {
        FillRect(dc, RECT{0, 0, 1, 1}, GetStockObject(number));
        EXPECT_EQ(gdi.Pixel(0, 0), colour) << number;
    }
}

TEST_F(GdiFillTest, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    HBRUSH brush = CreateSolidBrush(kBlue);
    HGDIOBJ previous = SelectObject(dc, brush);
    EXPECT_EQ(Rectangle(dc, 10, 10, 15, 14), 1);
    EXPECT_EQ(Count(0, 0, 40, 40, kBlack), 14) << "the frame of columns 10..14 and rows 10..13";
    EXPECT_EQ(Count(11, 11, 14, 13, kBlue), 6);
    EXPECT_EQ(gdi.Pixel(15, 10), kWhite);
    EXPECT_EQ(gdi.Pixel(10, 14), kWhite);
    SelectObject(dc, previous);
    DeleteObject(brush);
}

TEST_F(GdiFillTest, FrameRectAndInvertRect) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    EXPECT_EQ(FrameRect(dc, RECT{0, 0, 4, 3}, GetStockObject(BLACK_BRUSH)), 1);
    EXPECT_EQ(Count(0, 0, 10, 10, kBlack), 10);
    EXPECT_EQ(gdi.Pixel(1, 1), kWhite);
    InvertRect(dc, RECT{0, 0, 2, 2});
    EXPECT_EQ(gdi.Pixel(0, 0), kWhite);
    EXPECT_EQ(gdi.Pixel(1, 1), kBlack);
    EXPECT_EQ(gdi.Pixel(2, 0), kBlack);
}
