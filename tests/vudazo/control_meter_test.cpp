// The Meter control on a form: its starting values, the bar's length for UnitsDone of
// UnitsTotal (Inverse, totals of 0, values beyond the range), the percentage text in two colours
// over the two parts, the repaints that property changes cause, and the measure that the host's
// loaded message makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "vbapi/host_services.h"
#include "win16/gdi/gdi_system.h"
#include "win16/memory/far_memory.h"
#include "win16/user/message_queue.h"
#include "win16/user/painting.h"

namespace {

using vbhost::PropertyValue;
using win16::COLORREF;
using win16::INT16;
using win16::WORD;

constexpr COLORREF kRed = 0x000000FF;
constexpr COLORREF kWhite = 0x00FFFFFF;

// Private data block offsets.
constexpr WORD kPercentShown = 8;
constexpr WORD kMeasuredWidth = 14;
constexpr WORD kMeasuredHeight = 16;
constexpr WORD kHorizontal = 18;
constexpr WORD kClientRect = 20;

class MeterTest : public FormsFixture {
protected:
    ~MeterTest() override {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    // A form with Meter1, whose client area (inside its one-pixel border) is width by height,
    // painted; `extra` holds more lines of its block in the form file.
    void LoadMeter(int width, int height, const std::string& extra = "") {
        objectsBefore = machine.gdi().LiveObjects();
        Load(
            "VERSION 1.00\nBegin Form Form1\n Left = 0\n Top = 0\n Width = 7500\n Height = 6000\n"
            " Begin Meter Meter1\n  Left = 150\n  Top = 150\n  Width = " +
            std::to_string((width + 2) * 15) + "\n  Height = " + std::to_string((height + 2) * 15) + "\n" + extra +
            " End\nEnd\n");
        ASSERT_EQ(win16::GetClientRect(Meter()),
                  (win16::RECT{0, 0, static_cast<INT16>(width), static_cast<INT16>(height)}));
        win16::DispatchWaitingMessages();
    }

    win16::HWND Meter() { return Get("Meter1").window; }
    WORD Field(WORD offset) {
        return win16::FarReadWord(win16::FarAdvance(vbapi::HostDerefControl(Get("Meter1").handle), offset));
    }
    void Set(const std::string& property, int32_t value) {
        SetProperty("Meter1", property, PropertyValue(value));
        win16::DispatchWaitingMessages();
    }
    void RepaintNow() {
        win16::InvalidateRect(Meter(), win16::SEGPTR{0}, 0);
        win16::UpdateWindow(Meter());
    }

    // In the control's client coordinates.
    COLORREF Pixel(int x, int y) {
        win16::POINT screen =
            win16::ClientToScreen(Meter(), win16::POINT{static_cast<INT16>(x), static_cast<INT16>(y)});
        return machine.gdi().Pixel(screen.x, screen.y);
    }
    std::vector<COLORREF> Row(int y, int width) {
        std::vector<COLORREF> row;
        for (int x = 0; x < width; ++x) row.push_back(Pixel(x, y));
        return row;
    }
    std::vector<COLORREF> Column(int x, int height) {
        std::vector<COLORREF> column;
        for (int y = 0; y < height; ++y) column.push_back(Pixel(x, y));
        return column;
    }
    // The bar's colour over the first `filled` of `size` pixels, the other after them.
    static std::vector<COLORREF> Split(int size, int filled, COLORREF first, COLORREF second) {
        std::vector<COLORREF> line(static_cast<size_t>(size), second);
        for (int i = 0; i < filled; ++i) line[static_cast<size_t>(i)] = first;
        return line;
    }
    std::vector<COLORREF> Area(int width, int height) {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }

    int objectsBefore = 0;
};

TEST_F(MeterTest, StartsRedOnWhiteAtZeroOfAHundredAndTheFormFileOverrides) {
    LoadMeter(200, 20);
    EXPECT_EQ(Property("Meter1", "ForeColor"), PropertyValue(static_cast<int32_t>(kRed)));
    EXPECT_EQ(Property("Meter1", "BackColor"), PropertyValue(static_cast<int32_t>(kWhite)));
    EXPECT_EQ(Property("Meter1", "UnitsTotal"), PropertyValue(100));
    EXPECT_EQ(Property("Meter1", "UnitsDone"), PropertyValue(0));
    EXPECT_EQ(Row(0, 200), Split(200, 0, kRed, kWhite));
    host.forms().Unload(*host.forms().forms().back());

    LoadMeter(200, 20, "  ForeColor = &H0000FF00&\n  UnitsTotal = 4\n  UnitsDone = 1\n");
    EXPECT_EQ(Field(kPercentShown), 25);
    EXPECT_EQ(Row(0, 200), Split(200, 50, 0x0000FF00, kWhite));
}

// The text's pixels are found by drawing '50%' over an empty bar: a total of 0 keeps the
// percentage shown last. Over the bar the text is white, over the rest red.
TEST_F(MeterTest, HalfABarShowsItsTextInTheOtherColourOnEachPart) {
    LoadMeter(200, 20);
    int objectsLoaded = machine.gdi().LiveObjects();
    Set("UnitsDone", 50);
    std::vector<COLORREF> painted = Area(200, 20);
    Set("UnitsTotal", 0);
    RepaintNow();
    EXPECT_EQ(Field(kPercentShown), 50);
    std::vector<COLORREF> textOnly = Area(200, 20);

    std::vector<COLORREF> expected;
    int glyphPixels[2] = {0, 0};
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 200; ++x) {
            bool glyph = textOnly[static_cast<size_t>(y * 200 + x)] == kRed;
            bool bar = x < 100;
            if (glyph) ++glyphPixels[bar ? 0 : 1];
            expected.push_back(glyph == bar ? kWhite : kRed);
        }
    }
    EXPECT_GT(glyphPixels[0], 0) << "the text lies over both parts";
    EXPECT_GT(glyphPixels[1], 0);
    EXPECT_EQ(painted, expected);
    EXPECT_EQ(machine.gdi().LiveObjects(), objectsLoaded);
    host.forms().Unload(*host.forms().forms().back());
    EXPECT_EQ(machine.gdi().LiveObjects(), objectsBefore);
}

TEST_F(MeterTest, TheBarFillsItsShareOfTheMeasuredWidth) {
    struct Case {
        int total;
        int done;
        int inverse;
        WORD percent;
        int filled;  // of 200 pixels
    };
    const Case cases[] = {
        {100, 50, 0, 50, 100},
        {100, 150, 0, 100, 200},
        {100, 150, -1, 100, 0},
        {100, -1, 0, 100, 200},  // 65535 done
        {3, 1, 0, 33, 66},
        {3, 1, -1, 33, 134},         // the text still reads 33%
        {20000, 10000, 0, 50, 100},  // 100 x 10000 needs 32 bits
        {-1, 32767, 0, 49, 98},      // a total of 65535
        {0, 5, 0, 0, 0},
        {0, 5, -1, 0, 0},  // empty, the percentage as measured
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::to_string(each.total) + " " + std::to_string(each.done) + " " + std::to_string(each.inverse));
        LoadMeter(200, 20);
        Set("UnitsTotal", each.total);
        Set("Inverse", each.inverse);
        Set("UnitsDone", each.done);
        RepaintNow();
        EXPECT_EQ(Field(kPercentShown), each.percent);
        EXPECT_EQ(Row(0, 200), Split(200, each.filled, kRed, kWhite));
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(MeterTest, ATallWindowFillsFromTheBottomUp) {
    LoadMeter(30, 100);
    EXPECT_EQ(Field(kHorizontal), 0);
    Set("UnitsDone", 50);
    std::vector<COLORREF> expected = Split(100, 50, kWhite, kRed);
    EXPECT_EQ(Column(0, 100), expected);
    EXPECT_EQ(Column(29, 100), expected);
}

TEST_F(MeterTest, SilentLeavesOnlyTheTwoColouredParts) {
    LoadMeter(200, 20, "  Silent = -1\n  UnitsDone = 42\n");
    std::vector<COLORREF> expected;
    for (int y = 0; y < 20; ++y) {
        std::vector<COLORREF> row = Split(200, 84, kRed, kWhite);
        expected.insert(expected.end(), row.begin(), row.end());
    }
    EXPECT_EQ(Area(200, 20), expected);
}

// Centred, the text would start far below a window lower than it and is not seen.
TEST_F(MeterTest, ATextTallerThanTheWindowIsNotDrawn) {
    LoadMeter(200, 6);
    Set("UnitsDone", 50);
    for (int y = 0; y < 6; ++y) EXPECT_EQ(Row(y, 200), Split(200, 100, kRed, kWhite)) << "row " << y;
}

// UnitsTotal waits for the next repaint; the other three repaint at once.
TEST_F(MeterTest, ChangesOfUnitsDoneInverseAndSilentRepaint) {
    struct Case {
        const char* property;
        int32_t value;
        int filled;  // of 200 pixels, what the repaint shows
    };
    // Before the change: 50 of 400 done, shown as 50 of 100.
    const Case cases[] = {{"UnitsTotal", 200, 100}, {"UnitsDone", 100, 50}, {"Inverse", -1, 176}, {"Silent", -1, 24}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.property);
        LoadMeter(200, 20, "  UnitsDone = 50\n");
        Set("UnitsTotal", 400);
        ASSERT_EQ(Row(0, 200), Split(200, 100, kRed, kWhite));
        Set(each.property, each.value);
        EXPECT_EQ(Row(0, 200), Split(200, each.filled, kRed, kWhite));
        host.forms().Unload(*host.forms().forms().back());
    }
}

TEST_F(MeterTest, Message1001MeasuresTheWindowAndResizesKeepTheOldScaleUntilThen) {
    LoadMeter(200, 20, "  UnitsDone = 50\n");
    EXPECT_EQ(win16::ReadRect(win16::FarAdvance(vbapi::HostDerefControl(Get("Meter1").handle), kClientRect)),
              (win16::RECT{0, 0, 200, 20}));
    SetProperty("Meter1", "Width", (300 + 2) * 15);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(Row(0, 300), Split(300, 100, kRed, kWhite));

    EXPECT_EQ(win16::SendMessage(Meter(), vbapi::kControlLoadedMessage, 0, 0), 0);
    EXPECT_EQ(Field(kMeasuredWidth), 300);
    EXPECT_EQ(Field(kMeasuredHeight), 20);
    EXPECT_EQ(Field(kPercentShown), 0);
    RepaintNow();
    EXPECT_EQ(Row(0, 300), Split(300, 150, kRed, kWhite));

    // As wide as high counts as horizontal.
    SetProperty("Meter1", "Width", (20 + 2) * 15);
    win16::SendMessage(Meter(), vbapi::kControlLoadedMessage, 0, 0);
    EXPECT_EQ(Field(kHorizontal), 1);
    SetProperty("Meter1", "Width", (19 + 2) * 15);
    win16::SendMessage(Meter(), vbapi::kControlLoadedMessage, 0, 0);
    EXPECT_EQ(Field(kHorizontal), 0);
}

}  // namespace
