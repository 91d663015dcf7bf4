// MhState of KEYSTAT.VBX: Value following the lock key every TimerInterval, Change, Value and a
// click turning the key itself, and the panel raised or pressed in.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "tests/vbx/control_library_fixture.h"

namespace {

using Events = std::vector<std::string>;

class KeyStateTest : public ControlLibraryFixture {
protected:
    KeyStateTest() : ControlLibraryFixture("KEYSTAT.VBX") {}

    void LoadKey(const std::string& extra) {
        LoadForm(" Begin MhState Key1\n  Left = 150\n  Top = 150\n  Width = 900\n  Height = 360\n" + extra + " End\n");
    }
    void Wait(int milliseconds) {
        clock->Advance(std::chrono::milliseconds(milliseconds));
        win16::DispatchWaitingMessages();
    }
    bool On(win16::BYTE key) { return (win16::GetKeyState(key) & 1) != 0; }
};

TEST_F(KeyStateTest, ValueFollowsTheKeyEveryTimerInterval) {
    LoadKey("");
    EXPECT_EQ(Number("Key1", "Value"), 0);
    EXPECT_EQ(Number("Key1", "TimerInterval"), 1000);
    Key(win16::VK_CAPITAL);
    Wait(999);
    EXPECT_EQ(Number("Key1", "Value"), 0) << "not yet looked at";
    Wait(1);
    EXPECT_EQ(Number("Key1", "Value"), -1);
    EXPECT_EQ(events, Events{"Key1_Change"});
    EXPECT_EQ(Pixel("Key1", 0, 0), 0x808080u) << "on: pressed in";
}

TEST_F(KeyStateTest, ValueAndAClickTurnTheKey) {
    LoadKey("  Style = 1\n");
    Set("Key1", "Value", -1);
    EXPECT_TRUE(On(win16::VK_NUMLOCK));
    Click("Key1");
    EXPECT_FALSE(On(win16::VK_NUMLOCK));
    EXPECT_EQ(Number("Key1", "Value"), 0);
    EXPECT_EQ(events, (Events{"Key1_Change", "Key1_Change", "Key1_Click"}));
    EXPECT_EQ(Pixel("Key1", 0, 0), 0xFFFFFFu) << "off: raised";
}

}  // namespace
