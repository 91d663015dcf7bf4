// The keyboard status panel on a form the host loaded: its three styles on the screen, the lock
// toggles it shows after keys pressed through the message loop, its polling timer in run mode
// only, and the GDI objects it gives back.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <variant>

#include "tests/vbhost/forms_fixture.h"
#include "vbapi/host_services.h"
#include "vbhost/service_dispatcher.h"
#include "win16/gdi/device_caps.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/machine.h"
#include "win16/memory/far_memory.h"
#include "win16/user/keyboard.h"
#include "win16/user/message_queue.h"
#include "win16/user/painting.h"
#include "win16/user/timers.h"
#include "win16/user/user_system.h"

namespace {

using namespace std::chrono_literals;
using win16::COLORREF;
using win16::INT16;
using win16::RECT;

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kBlack = 0x00000000;
constexpr COLORREF kGrey = 0x00C0C0C0;  // the BackColor it gives itself

constexpr win16::BYTE kPanelKeys[] = {win16::VK_CAPITAL, win16::VK_NUMLOCK, win16::VK_INSERT};

std::string FormWithStyle(int style) {
    return "VERSION 1.00\nBegin Form Form1\n   Width = 6000\n   Height = 3000\n"
           "   Begin KBStat KBStat1\n      Left = 150\n      Top = 150\n      Width = 3600\n      Height = 600\n"
           "      Style = " +
           std::to_string(style) + "\n   End\nEnd\n";
}

class KeyboardStatusTest : public FormsFixture {
protected:
    void LoadShown(int style) {
        Load(FormWithStyle(style));
        win16::DispatchWaitingMessages();
    }

    win16::HWND Window() { return Get("KBStat1").window; }
    win16::SEGPTR Block() { return vbapi::HostDerefControl(Get("KBStat1").handle); }
    win16::WORD BlockWord(win16::WORD offset) { return win16::FarReadWord(win16::FarAdvance(Block(), offset)); }

    // A pixel of the control's client area.
    COLORREF At(int x, int y) {
        win16::POINT origin = win16::ClientToScreen(Window(), win16::POINT{0, 0});
        return machine.gdi().Pixel(static_cast<INT16>(origin.x + x), static_cast<INT16>(origin.y + y));
    }

    // Panel 1 to 3: five average characters of the control's font wide, one character high,
    // centred in the client area's height.
    RECT PanelRect(int number) {
        win16::HDC dc = win16::GetDC(Window());
        win16::HGDIOBJ previous = win16::SelectObject(dc, BlockWord(1));
        win16::TEXTMETRIC metrics;
        win16::GetTextMetrics(dc, metrics);
        win16::SelectObject(dc, previous);
        win16::ReleaseDC(Window(), dc);
        RECT client = win16::GetClientRect(Window());
        int width = 5 * metrics.tmAveCharWidth;
        int left = (width + 10) * number + 5;
        int mid = client.bottom / 2;
        int half = metrics.tmHeight / 2;
        return {static_cast<INT16>(left), static_cast<INT16>(mid - half), static_cast<INT16>(left + width),
                static_cast<INT16>(mid + half)};
    }

    // Pixels other than the background inside a panel, clear of its frames: its label.
    int InkIn(int number) {
        RECT r = PanelRect(number);
        int ink = 0;
        for (int y = r.top + 1; y < r.bottom; ++y)
            for (int x = r.left + 1; x < r.right; ++x) ink += At(x, y) != kGrey ? 1 : 0;
        return ink;
    }

    static void Toggle(win16::BYTE key) {
        win16::PressKey(key);
        win16::ReleaseKey(key);
    }

    const win16::Timer* TimerOf(win16::HWND window) {
        const auto& timers = machine.user().timers().timers();
        auto found = std::ranges::find(timers, window, &win16::Timer::window);
        return found == timers.end() ? nullptr : &*found;
    }
};

TEST_F(KeyboardStatusTest, EachStyleFramesTheControlAndItsPanels) {
    struct Case {
        int style;
        COLORREF outerTopLeft, outerBottomRight;  // the frame 2 pixels in; flat has none
        COLORREF panelTopLeft, panelBottomRight;  // the panel's frames 1 and 2 pixels out
    };
    const Case cases[] = {{0, kWhite, kBlack, kBlack, kWhite}, {1, kBlack, kWhite, kWhite, kBlack}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.style);
        LoadShown(each.style);
        RECT client = win16::GetClientRect(Window());
        EXPECT_EQ(At(2, 2), each.outerTopLeft);
        EXPECT_EQ(At(client.right - 2, client.bottom - 2), each.outerBottomRight);
        for (int number = 1; number <= 3; ++number) {
            RECT r = PanelRect(number);
            for (int out = 1; out <= 2; ++out) {
                EXPECT_EQ(At(r.left - out, r.top - out), each.panelTopLeft);
                EXPECT_EQ(At(r.right + out, r.bottom + out), each.panelBottomRight);
            }
            EXPECT_EQ(At(r.left, r.top), kGrey);
        }
        host.forms().Unload(*host.forms().forms().back());
    }

    LoadShown(2);
    EXPECT_EQ(At(2, 2), kGrey);
    for (int number = 1; number <= 3; ++number) {
        RECT r = PanelRect(number);
        EXPECT_EQ(At(r.left, r.top), kBlack);
        EXPECT_EQ(At(r.right, r.bottom), kBlack);
        EXPECT_EQ(At(r.left - 1, r.top - 1), kGrey);
        EXPECT_EQ(At(r.right + 1, r.bottom + 1), kGrey);
    }
}

TEST_F(KeyboardStatusTest, PanelsStandFivePlusTenCharactersApartInAnEightPointHelvFont) {
    LoadShown(0);
    const auto& font = std::get<win16::Font>(*machine.gdi().objects().Find(BlockWord(1))).logical;
    win16::HDC dc = win16::GetDC(Window());
    INT16 dpi = win16::GetDeviceCaps(dc, win16::LOGPIXELSY);
    win16::ReleaseDC(Window(), dc);
    EXPECT_EQ(font.lfHeight, dpi * 8 / 72);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfPitchAndFamily, win16::FF_SWISS);
    EXPECT_EQ(std::string(font.lfFaceName.data()), "Helv");

    RECT first = PanelRect(1);
    RECT second = PanelRect(2);
    int width = first.right - first.left;
    EXPECT_GT(width, 0);
    EXPECT_EQ(first.left, width + 15);
    EXPECT_EQ(second.left - first.left, width + 10);
}

TEST_F(KeyboardStatusTest, OnlyThePanelsWhoseTogglesAreOnShowTheirLabels) {
    Toggle(win16::VK_CAPITAL);
    win16::DispatchWaitingMessages();
    LoadShown(0);
    EXPECT_GT(InkIn(1), 0);
    EXPECT_EQ(InkIn(2), 0);
    EXPECT_EQ(InkIn(3), 0);
    EXPECT_EQ(BlockWord(5), 1);
    EXPECT_EQ(BlockWord(7), 0);
    EXPECT_EQ(BlockWord(9), 0);
}

TEST_F(KeyboardStatusTest, WhileRunningAToggledKeyShowsWithinOnePollAndHoldingItKeepsTheLook) {
    LoadShown(1);
    for (int panel = 0; panel < 3; ++panel) {
        SCOPED_TRACE(panel);
        int number = panel + 1;
        Toggle(kPanelKeys[panel]);
        win16::DispatchWaitingMessages();
        EXPECT_EQ(InkIn(number), 0);  // not before the timer asks
        win16::RunFor(*clock, 350ms);
        EXPECT_GT(InkIn(number), 0);
        Toggle(kPanelKeys[panel]);
        win16::RunFor(*clock, 350ms);
        EXPECT_EQ(InkIn(number), 0);
    }

    // Held down with its toggle on: state -1, redrawn with the same label.
    win16::PressKey(win16::VK_NUMLOCK);
    win16::RunFor(*clock, 350ms);
    EXPECT_EQ(BlockWord(7), 0xFFFF);
    int held = InkIn(2);
    EXPECT_GT(held, 0);
    win16::ReleaseKey(win16::VK_NUMLOCK);
    win16::RunFor(*clock, 350ms);
    EXPECT_EQ(BlockWord(7), 1);
    EXPECT_EQ(InkIn(2), held);
}

TEST_F(KeyboardStatusTest, ThePollingTimerRunsOnlyInRunMode) {
    LoadShown(0);
    const win16::Timer* timer = TimerOf(Window());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->id, Window());
    EXPECT_EQ(timer->interval, 350u);
    EXPECT_EQ(BlockWord(3), Window());
    host.forms().Unload(*host.forms().forms().back());
    EXPECT_TRUE(machine.user().timers().timers().empty());

    host.services().mode = 1;
    LoadShown(0);
    EXPECT_EQ(TimerOf(Window()), nullptr);
    EXPECT_EQ(BlockWord(3), 0);
    Toggle(win16::VK_NUMLOCK);
    win16::RunFor(*clock, 1000ms);
    EXPECT_EQ(InkIn(2), 0);  // drawn again only when painted
    win16::InvalidateRect(Window(), win16::SEGPTR{0}, 1);
    win16::DispatchWaitingMessages();
    EXPECT_GT(InkIn(2), 0);
}

TEST_F(KeyboardStatusTest, SettingStyleRedrawsTheWholeControlWithTheNewLook) {
    LoadShown(0);
    EXPECT_EQ(At(2, 2), kWhite);
    SetProperty("KBStat1", "Style", vbhost::PropertyValue(2));
    win16::DispatchWaitingMessages();
    EXPECT_EQ(At(2, 2), kGrey);  // the old outer frame filled over
    RECT r = PanelRect(1);
    EXPECT_EQ(At(r.left - 2, r.top - 2), kGrey);
    EXPECT_EQ(At(r.left, r.top), kBlack);

    SetProperty("KBStat1", "Style", vbhost::PropertyValue(1));
    win16::DispatchWaitingMessages();
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(r.left - 1, r.top - 1), kWhite);
}

TEST_F(KeyboardStatusTest, EveryGdiObjectIsGivenBackAndTheFontGoesWithTheForm) {
    int before = machine.gdi().LiveObjects();
    LoadShown(0);
    int shown = machine.gdi().LiveObjects();
    for (win16::BYTE key : kPanelKeys) Toggle(key);
    win16::RunFor(*clock, 700ms);
    win16::InvalidateRect(Window(), win16::SEGPTR{0}, 1);
    win16::DispatchWaitingMessages();
    EXPECT_EQ(machine.gdi().LiveObjects(), shown);
    host.forms().Unload(*host.forms().forms().back());
    EXPECT_EQ(machine.gdi().LiveObjects(), before);
}

}  // namespace
