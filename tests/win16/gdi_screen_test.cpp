#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "tests/support/png_picture.h"
#include "tests/win16/gdi_machine.h"
#include "win16/gdi/device_caps.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/objects.h"

using namespace win16;

using GdiScreenTest = GdiMachine;

TEST_F(GdiScreenTest, TheScreenIsWrittenAsAPng) {
    gdi.screen().Fill({0, 0, 640, 480}, kWhite);
    HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
    FillRect(dc, RECT{5, 7, 6, 8}, brush);
    DeleteObject(brush);
    const std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "gdi_screen_test.png";
    gdi.WriteScreenPng(path);
    PngPicture image = ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(image.width, 640u);
    ASSERT_EQ(image.height, 480u);
    EXPECT_EQ(image.At(5, 7), RGB(10, 20, 30));
    EXPECT_EQ(image.At(6, 7), kWhite) << "the next pixel is white";
}

TEST_F(GdiScreenTest, TheChangeCountGoesUpOnlyWhenAPixelTakesANewColour) {
    Framebuffer& screen = gdi.screen();
    screen.Fill({0, 0, 640, 480}, kWhite);
    const uint64_t painted = screen.changes();
    screen.Fill({0, 0, 640, 480}, kWhite);
    screen.Set(3, 4, kWhite);
    screen.Set(700, 4, kBlack);
    EXPECT_EQ(screen.changes(), painted) << "nothing took a new colour";
    screen.Set(3, 4, kBlack);
    screen.Fill({10, 10, 12, 12}, kBlack);
    screen.Invert({0, 0, 1, 2});
    EXPECT_EQ(screen.changes(), painted + 1 + 4 + 2);
    EXPECT_EQ(screen.pixels()[4 * 640 + 3], kBlack);
}

TEST(FramebufferTest, AWholeFillShowsAroundWhatIsDrawnOnPartLater) {
    Framebuffer pixels(4, 3);
    pixels.Fill({0, 0, 4, 3}, RGB(1, 2, 3));
    pixels.Fill({-5, -5, 50, 50}, RGB(7, 8, 9));
    EXPECT_EQ(pixels.Pixel(3, 2), RGB(7, 8, 9)) << "a fill past the edges fills the whole";
    EXPECT_EQ(pixels.changes(), 24u);
    pixels.Set(1, 1, kBlack);
    pixels.Invert({3, 2, 4, 3});
    EXPECT_EQ(pixels.Pixel(0, 0), RGB(7, 8, 9));
    EXPECT_EQ(pixels.Pixel(1, 1), kBlack);
    EXPECT_EQ(pixels.pixels()[2 * 4 + 3], RGB(7, 8, 9) ^ 0x00FFFFFF);
    EXPECT_EQ(pixels.pixels()[2 * 4 + 2], RGB(7, 8, 9));
    pixels.Fill({0, 0, 4, 3}, kWhite);
    EXPECT_EQ(pixels.Pixel(1, 1), kWhite) << "a later whole fill covers what was drawn";
}

TEST_F(GdiScreenTest, AnUnwritablePngIsAnErrorNamingTheFile) {
    EXPECT_THROW(gdi.WriteScreenPng("/nonexistent/folder/shot.png"), std::runtime_error);
}

TEST_F(GdiScreenTest, TheDisplayReportsItsSizeAndResolution) {
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 640);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 480);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 24);
    EXPECT_EQ(GetDeviceCaps(dc, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), 169);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASDISPLAY);
    EXPECT_EQ(GetDeviceCaps(0x1234, HORZRES), 0);
}

TEST(GdiConfiguredScreenTest, SizeAndResolutionComeFromTheConfiguration) {
    MachineConfiguration configuration;
    configuration.gdi.width = 800;
    configuration.gdi.height = 600;
    configuration.gdi.pixelsPerInch = 120;
    Machine machine{configuration, std::make_unique<VirtualClock>()};
    Gdi& gdi = machine.gdi();
    HDC dc = gdi.OpenDeviceContext({0, 0}, {-100, -100, 2000, 2000});
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 800);
    EXPECT_EQ(GetDeviceCaps(dc, VERTRES), 600);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 120);
    FillRect(dc, RECT{-10, -10, 1000, 1000}, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(gdi.Pixel(799, 599), kWhite);
    EXPECT_EQ(gdi.Pixel(800, 0), kInvalidColour);
    EXPECT_EQ(gdi.Pixel(-1, 0), kInvalidColour);
    gdi.CloseDeviceContext(dc);
}
