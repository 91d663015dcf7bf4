// Gauge of GAUGE.VBX: its starting values, the bar's length and the needle's angle for Value
// between Min and Max in each style, the Inner margins, a Value out of range refused, and Change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbx/control_library_fixture.h"
#include "vbhost/forms/form_file.h"
#include "vbhost/forms/property_error.h"
#include "win16/gdi/bitmaps.h"

namespace {

using win16::COLORREF;
using win16::RECT;
using Events = std::vector<std::string>;

constexpr COLORREF kBlue = 0xFF0000;

class GaugeTest : public ControlLibraryFixture {
protected:
    GaugeTest() : ControlLibraryFixture("GAUGE.VBX") {}

    // Gauge1, 100 by 50 pixels.
    void LoadGauge(const std::string& extra) {
        LoadForm(" Begin Gauge Gauge1\n  Left = 150\n  Top = 150\n  Width = 1500\n  Height = 750\n" + extra + " End\n");
    }
};

TEST_F(GaugeTest, ABarFillsByValueInsideItsMargins) {
    LoadGauge("  Value = 25\n");
    EXPECT_EQ(Number("Gauge1", "Max"), 100);
    EXPECT_EQ(Number("Gauge1", "Min"), 0);
    EXPECT_EQ(Extent("Gauge1", kBlue), (RECT{0, 0, 25, 50})) << "a quarter of the way";
    Set("Gauge1", "InnerLeft", 10);
    Set("Gauge1", "InnerTop", 5);
    Set("Gauge1", "InnerRight", 10);
    Set("Gauge1", "Min", -100);
    EXPECT_EQ(Extent("Gauge1", kBlue), (RECT{10, 5, 60, 50})) << "Value 25 of -100 to 100 in 80 pixels";
    Set("Gauge1", "Style", 1);
    EXPECT_EQ(Extent("Gauge1", kBlue), (RECT{10, 22, 90, 50})) << "a vertical bar rises from the bottom";
}

TEST_F(GaugeTest, TheBarLiesOverItsPictureWhoseSizeAutoSizeTakes) {
    LoadGauge("  Value = 50\n  AutoSize = -1\n");
    vbhost::Picture yellow;
    yellow.image = win16::CreateBitmapOf(40, 20, std::vector<COLORREF>(800, 0x00FFFF));
    yellow.width = 40;
    yellow.height = 20;
    Set("Gauge1", "Picture", host.forms().pictures().Add(std::move(yellow)));
    EXPECT_EQ(Number("Gauge1", "Width"), 40 * 15);
    EXPECT_EQ(Extent("Gauge1", 0x00FFFF), (RECT{20, 0, 40, 20})) << "the picture where the bar is not";
    EXPECT_EQ(Extent("Gauge1", kBlue), (RECT{0, 0, 20, 20}));
}

TEST_F(GaugeTest, ANeedleSweepsItsCircle) {
    struct Case {
        int style, value;
        int x, y;  // a pixel the needle crosses
        const char* what;
    };
    const Case cases[] = {
        {2, 0, 10, 49, "half circle at Min: to the left"},
        {2, 100, 90, 49, "at Max: to the right"},
        {2, 50, 50, 10, "half way: straight up"},
        {3, 0, 50, 45, "whole circle at Min: down"},
        {3, 25, 30, 25, "a quarter round clockwise: the left"},
        {3, 50, 50, 5, "half way round: up"},
    };
    for (const Case& each : cases) {
        LoadGauge("  Style = " + std::to_string(each.style) + "\n  Value = " + std::to_string(each.value) + "\n");
        EXPECT_EQ(Pixel("Gauge1", each.x, each.y), kBlue) << each.what;
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(GaugeTest, AValueOutOfRangeIsRefusedAndEachChangeIsRaised) {
    LoadGauge("  Value = 10\n");
    EXPECT_EQ(events, Events{}) << "no Change for the form file's value";
    Set("Gauge1", "Value", 20);
    try {
        Set("Gauge1", "Value", 101);
        FAIL() << "beyond Max";
    } catch (const vbhost::PropertyError& error) {
        EXPECT_EQ(error.number(), 380);
    }
    EXPECT_EQ(Number("Gauge1", "Value"), 20) << "the value stays";
    EXPECT_EQ(events, Events{"Gauge1_Change"});
    EXPECT_THROW(LoadGauge("  Value = -5\n"), vbhost::FormFileError) << "nor in the form file";
}

}  // namespace
