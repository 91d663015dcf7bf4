#include <gtest/gtest.h>

#include "tests/support/test_names.h"
#include "tests/win16/user_machine.h"
#include "win16/gdi/gdi_system.h"
#include "win16/sound/sound_system.h"
#include "win16/user/painting.h"
#include "win16/user/system_facts.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

class UserSystemFactsTest : public UserMachine {};

TEST_F(UserSystemFactsTest, BeepsAreRecordedAndSoundOnTheSpeaker) {
    MessageBeep(0);
    MessageBeep(MB_ICONEXCLAMATION);
    EXPECT_EQ(machine.user().facts().beeps(), (std::vector<UINT>{0, MB_ICONEXCLAMATION}));
    ASSERT_EQ(machine.sound().sounded().size(), 2u);
    EXPECT_GT(machine.sound().sounded()[0].frequency, 0u);
}

TEST_F(UserSystemFactsTest, FlashInvertsTheCaptionAndTheSecondCallRestoresIt) {
    HWND form = Make(WS_VISIBLE | WS_CAPTION, {0, 0, 200, 100});
    Pump();
    const COLORREF activeCaption = GetSysColor(COLOR_ACTIVECAPTION);
    const COLORREF inactiveCaption = GetSysColor(COLOR_INACTIVECAPTION);
    EXPECT_EQ(machine.gdi().Pixel(100, 10), activeCaption);
    EXPECT_EQ(FlashWindow(form, 1), 1) << "it looked active";
    EXPECT_EQ(machine.gdi().Pixel(100, 10), inactiveCaption);
    for (int i = 0; i < 5; ++i) Yield();
    EXPECT_EQ(FlashWindow(form, 0), 0) << "it looked inactive";
    EXPECT_EQ(machine.gdi().Pixel(100, 10), activeCaption);
    EXPECT_EQ(FlashWindow(form, 0), 1);
    const auto& flashes = machine.user().facts().flashes();
    ASSERT_EQ(flashes.size(), 3u);
    EXPECT_EQ(flashes[0].invert, 1);
    EXPECT_FALSE(flashes[0].captionActiveAfter);
    EXPECT_TRUE(flashes[1].captionActiveAfter);
    EXPECT_EQ(flashes[1].yieldsBefore - flashes[0].yieldsBefore, 5u);
    EXPECT_EQ(FlashWindow(0x7FFE, 1), 0);
}

TEST_F(UserSystemFactsTest, InactiveWindowFlashesToTheActiveLook) {
    HWND first = Make(WS_VISIBLE | WS_CAPTION, {0, 0, 200, 100});
    HWND second = Make(WS_VISIBLE | WS_CAPTION, {0, 200, 200, 300});
    Pump();
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(machine.gdi().Pixel(100, 10), GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(FlashWindow(first, 1), 0);
    EXPECT_EQ(machine.gdi().Pixel(100, 10), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(SetActiveWindow(first), second);
    EXPECT_EQ(machine.gdi().Pixel(100, 210), GetSysColor(COLOR_INACTIVECAPTION));
}

struct MetricCase {
    std::string name;
    INT16 index;
    INT16 value;
};

class UserMetricsTest : public UserSystemFactsTest, public ::testing::WithParamInterface<MetricCase> {};

TEST_P(UserMetricsTest, MetricHasItsDefault) { EXPECT_EQ(GetSystemMetrics(GetParam().index), GetParam().value); }

INSTANTIATE_TEST_SUITE_P(
    Defaults, UserMetricsTest,
    ::testing::Values(MetricCase{"SM_CXSCREEN", SM_CXSCREEN, 640}, MetricCase{"SM_CYSCREEN", SM_CYSCREEN, 480},
                      MetricCase{"SM_MOUSEPRESENT", SM_MOUSEPRESENT, 1}, MetricCase{"SM_CYCAPTION", SM_CYCAPTION, 20},
                      MetricCase{"SM_CXBORDER", SM_CXBORDER, 1}, MetricCase{"SM_CXVSCROLL", SM_CXVSCROLL, 17},
                      MetricCase{"SM_CXFRAME", SM_CXFRAME, 4}, MetricCase{"SM_CYFULLSCREEN", SM_CYFULLSCREEN, 460},
                      MetricCase{"SM_CMETRICS", SM_CMETRICS, 0}, MetricCase{"PastTheLast", -1, 0}),
    NameOfCase());

TEST(UserSystemFactsConfiguration, MetricsAndKeyboardFollowTheConfiguration) {
    MachineConfiguration configuration;
    configuration.gdi.width = 800;
    configuration.user.mousePresent = false;
    configuration.user.keyboardType = 3;
    configuration.user.functionKeys = 10;
    Machine machine(configuration, std::make_unique<VirtualClock>());
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 0);
    EXPECT_EQ(GetKeyboardType(0), 3);
    EXPECT_EQ(GetKeyboardType(1), 0);
    EXPECT_EQ(GetKeyboardType(2), 10);
    EXPECT_EQ(GetKeyboardType(3), 0);
}

TEST_F(UserSystemFactsTest, TickCountIsMachineTimeSinceStart) {
    EXPECT_EQ(GetTickCount(), 0u);
    Advance(1500);
    EXPECT_EQ(GetTickCount(), 1500u);
    EXPECT_EQ(GetCurrentTime(), 1500u);
    // 49.7 days on, the count wraps as a 32-bit number does.
    Advance(static_cast<int>(0xFFFFFFFFu - 1500u));
    Advance(2);
    EXPECT_EQ(GetTickCount(), 1u);
}

TEST_F(UserSystemFactsTest, YieldTakesOneTurnOfTheLoopAndIsCounted) {
    HWND window = Make(0, {0, 0, 10, 10});
    PostMessage(window, WM_USER, 0, 0);
    PostMessage(window, WM_USER + 1, 0, 0);
    log.clear();
    Yield();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER}));
    Yield();
    Yield();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER, WM_USER + 1}));
    EXPECT_EQ(machine.user().facts().yields(), 3u);
    PostQuitMessage(0);
    Yield();
    MSG message;
    EXPECT_EQ(GetMessage(message, 0, 0, 0), 0) << "the quit request is left for the program's loop";
}

}  // namespace
