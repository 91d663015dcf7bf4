// SpinButton of SPIN.VBX: its starting values, SpinUp and SpinDown on pressing an arrow and
// again every Delay milliseconds while it is held over it, the orientations, and the pixels of
// the arrows up and pressed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/vbx/control_library_fixture.h"

namespace {

using win16::COLORREF;
using Events = std::vector<std::string>;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kDarkGrey = 0x808080;

class SpinButtonTest : public ControlLibraryFixture {
protected:
    SpinButtonTest() : ControlLibraryFixture("SPIN.VBX") {}

    // Spin1, 20 by 40 pixels.
    void LoadSpin(const std::string& extra = "") {
        LoadForm(" Begin SpinButton Spin1\n  Left = 150\n  Top = 150\n  Width = 300\n  Height = 600\n" + extra +
                 " End\n");
    }
    void Wait(int milliseconds) {
        clock->Advance(std::chrono::milliseconds(milliseconds));
        win16::DispatchWaitingMessages();
    }
    void MoveTo(int x, int y) {
        win16::MoveMouse(Screen("Spin1", x, y));
        win16::DispatchWaitingMessages();
    }
};

TEST_F(SpinButtonTest, StartsAsTheDesignerPlacesIt) {
    LoadSpin();
    const std::pair<const char*, int32_t> expected[] = {
        {"Delay", 250},
        {"BorderThickness", 1},
        {"TdThickness", 2},
        {"SpinOrientation", 0},
        {"SpinForeColor", 0},
        {"LightColor", static_cast<int32_t>(kWhite)},
        {"ShadeColor", static_cast<int32_t>(kDarkGrey)},
        {"BackColor", 0xC0C0C0},
    };
    for (const auto& [property, value] : expected) EXPECT_EQ(Number("Spin1", property), value) << property;
}

TEST_F(SpinButtonTest, AnArrowHeldSpinsAtOnceAndEveryDelay) {
    LoadSpin();
    Press("Spin1", 10, 5);
    EXPECT_EQ(events, Events{"Spin1_SpinUp"}) << "at once";
    Wait(249);
    EXPECT_EQ(events.size(), 1u);
    Wait(1);
    Wait(250);
    EXPECT_EQ(events, (Events{"Spin1_SpinUp", "Spin1_SpinUp", "Spin1_SpinUp"})) << "every 250 ms held";
    MoveTo(10, 35);
    Wait(500);
    EXPECT_EQ(events.size(), 3u) << "none while the mouse is off the arrow held";
    MoveTo(10, 5);
    Wait(250);
    EXPECT_EQ(events.size(), 4u) << "again once back over it";
    Release("Spin1", 10, 5);
    Wait(1000);
    EXPECT_EQ(events.size(), 4u) << "none once let go";

    events.clear();
    Set("Spin1", "Delay", 100);
    Press("Spin1", 10, 35);
    for (int step = 0; step < 3; ++step) Wait(100);
    Release("Spin1", 10, 35);
    EXPECT_EQ(events, (Events(4, "Spin1_SpinDown"))) << "the lower arrow, every 100 ms";
}

TEST_F(SpinButtonTest, HorizontalHasDownAtTheLeft) {
    LoadForm(
        " Begin SpinButton Spin1\n  Left = 150\n  Top = 150\n  Width = 600\n  Height = 300\n"
        "  SpinOrientation = 1\n End\n");
    Click("Spin1", 5, 10);
    Click("Spin1", 35, 10);
    EXPECT_EQ(events, (Events{"Spin1_SpinDown", "Spin1_SpinUp"}));
}

TEST_F(SpinButtonTest, ArrowsAreRaisedAndShowPressedWhileHeld) {
    LoadSpin();
    EXPECT_EQ(Pixel("Spin1", 0, 0), kBlack) << "the border";
    EXPECT_EQ(Pixel("Spin1", 1, 1), kWhite) << "the upper box, raised";
    EXPECT_EQ(Pixel("Spin1", 18, 18), kDarkGrey) << "its shadow";
    EXPECT_EQ(Pixel("Spin1", 10, 10), kBlack) << "the arrow in the middle";
    Press("Spin1", 10, 5);
    EXPECT_EQ(Pixel("Spin1", 1, 1), kDarkGrey) << "held: pressed in";
    EXPECT_EQ(Pixel("Spin1", 1, 21), kWhite) << "the other stays raised";
    Release("Spin1", 10, 5);
    EXPECT_EQ(Pixel("Spin1", 1, 1), kWhite);
}

}  // namespace
