// The Clock control on a form: the text it shows (compared pixel for pixel with the same text
// drawn the same way), its time zone, 12-hour form and labels, the elapsed-time mode, the Alarm
// event, and its timer, which runs only while the program does.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "tests/vbhost/forms_fixture.h"
#include "win16/gdi/fill.h"
#include "win16/gdi/gdi_system.h"
#include "win16/gdi/objects.h"
#include "win16/gdi/text.h"
#include "win16/local_time.h"
#include "win16/user/message_queue.h"
#include "win16/user/painting.h"
#include "win16/user/timers.h"
#include "win16/user/user_system.h"

namespace {

using namespace std::chrono_literals;
using win16::COLORREF;

constexpr COLORREF kBack = 0x00FFFF00;
constexpr COLORREF kFore = 0x000000FF;

class ClockControlTest : public FormsFixture {
protected:
    ClockControlTest() {
        host.forms().SetEventHandler(
            [this](vbhost::Control& control, const std::string& procedure, std::span<int32_t>) {
                if (!control.IsForm()) events.push_back(procedure);
            });
    }
    // The forms go before the event log that their last messages could write to.
    ~ClockControlTest() override { UnloadAll(); }

    void SetLocalTime(int hour, int minute, int second) {
        clock->Set(
            win16::FromLocal({.year = 2026, .month = 6, .day = 15, .hour = hour, .minute = minute, .second = second}));
    }

    // A clock in BackColor kBack and ForeColor kFore with the given property lines.
    void LoadClock(const std::string& properties) {
        Load(
            "VERSION 1.00\nBegin Form Form1\n   Begin Clock Clock1\n      Width = 3000\n      Height = 600\n"
            "      BackColor = &H00FFFF00&\n      ForeColor = &H000000FF&\n" +
            properties + "   End\nEnd\n");
    }
    // Loaded at that time of day, its creation messages handled and painted.
    void StartClock(int hour, int minute, int second, const std::string& properties) {
        SetLocalTime(hour, minute, second);
        LoadClock(properties);
        Settle();
    }
    void UnloadAll() {
        while (!host.forms().forms().empty()) host.forms().Unload(*host.forms().forms().back());
    }

    win16::HWND Window() { return Get("Clock1").window; }
    // The messages waiting after loading (the clock's start message among them), then painting.
    void Settle() {
        win16::DispatchWaitingMessages();
        win16::UpdateWindow(Get("Form1").window);
    }
    void Repaint() {
        win16::InvalidateRect(Window(), win16::SEGPTR{0}, 0);
        win16::UpdateWindow(Window());
    }

    std::vector<COLORREF> ClientPixels() {
        win16::RECT client = win16::GetClientRect(Window());
        win16::POINT origin = win16::ClientToScreen(Window(), win16::POINT{0, 0});
        std::vector<COLORREF> pixels;
        for (int y = 0; y < client.bottom; ++y)
            for (int x = 0; x < client.right; ++x)
                pixels.push_back(machine.gdi().Pixel(static_cast<win16::INT16>(origin.x + x),
                                                     static_cast<win16::INT16>(origin.y + y)));
        return pixels;
    }

    // The text in the clock's font and colours centred on a background of kBack, drawn over
    // what the clock showed.
    std::vector<COLORREF> Reference(const std::string& text) {
        win16::HDC dc = win16::GetDC(Window());
        win16::RECT client = win16::GetClientRect(Window());
        win16::HBRUSH brush = win16::CreateSolidBrush(kBack);
        win16::FillRect(dc, client, brush);
        win16::DeleteObject(brush);
        auto font = static_cast<win16::HFONT>(win16::SendMessage(Window(), win16::WM_GETFONT, 0, 0));
        win16::HGDIOBJ previous = win16::SelectObject(dc, font);
        win16::SetTextColor(dc, kFore);
        win16::SetBkColor(dc, kBack);
        win16::DrawText(dc, text, client, 0x25);
        win16::SelectObject(dc, previous);
        win16::ReleaseDC(Window(), dc);
        return ClientPixels();
    }

    void ExpectShows(const std::string& text) {
        std::vector<COLORREF> shown = ClientPixels();
        EXPECT_NE(std::ranges::find(shown, kFore), shown.end()) << "no text drawn, expected '" << text << "'";
        EXPECT_TRUE(shown == Reference(text)) << "expected '" << text << "'";
    }

    std::vector<std::string> events;
};

TEST_F(ClockControlTest, ShowsTheTimeOfDayInTheFormItsPropertiesAsk) {
    struct Case {
        int hour, minute, second;
        const char* properties;
        const char* text;
    };
    const Case cases[] = {
        {0, 30, 0, "TimeFormat = 1\n", " 0:30:00 AM "},
        {12, 15, 0, "TimeFormat = 1\n", "12:15:00 PM "},
        {13, 5, 0, "TimeFormat = 1\n", " 1:05:00 PM "},
        {15, 30, 0, "", "15:30:00 PM "},
        {15, 30, 0, "TimeLabel = 2\nHideSecs = -1\n", "15:30   "},
        {9, 5, 7, "TimeLabel = 1\n", " 9:05:07 am "},
        {3, 0, 0, "TimeZone = -5\n", "22:00:00 PM "},
        {20, 0, 0, "TimeZone = 12\n", " 8:00:00 AM "},
        {23, 59, 59, "TimeZone = 1\nTimeFormat = 1\n", " 0:59:59 AM "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        StartClock(each.hour, each.minute, each.second, each.properties);
        ExpectShows(each.text);
        UnloadAll();
    }
}

TEST_F(ClockControlTest, AlarmMatchesTheDisplayedHourOrInTimerModeTheTwentyFourHourOne) {
    struct Case {
        int hour;
        const char* properties;
        bool fires;
    };
    const Case cases[] = {
        {3, "TimeFormat = 1\nAlarm_Hr = 3\n", true},    {15, "TimeFormat = 1\nAlarm_Hr = 3\n", true},
        {15, "TimeFormat = 1\nAlarm_Hr = 15\n", false}, {15, "TimeFormat = 1\nAlarm_Hr = 15\nTimerMode = -1\n", true},
        {15, "Alarm_Hr = 15\nAlarm_Min = 1\n", false},  {15, "Alarm_Hr = 15\nAlarmEnable = 0\n", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.properties);
        StartClock(each.hour, 0, 30, std::string("AlarmEnable = -1\n") + each.properties);
        events.clear();
        Repaint();
        EXPECT_EQ(events, each.fires ? std::vector<std::string>{"Clock1_Alarm"} : std::vector<std::string>{});
        UnloadAll();
    }
}

// Ticks every 750 ms from 06:59:59: the k-th falls in the alarm's minute for k from 2 to 81.
TEST_F(ClockControlTest, AlarmIsRaisedOnEveryTickOfTheMinuteWhileEnabled) {
    StartClock(6, 59, 59, "AlarmEnable = -1\nAlarm_Hr = 7\n");
    EXPECT_TRUE(events.empty());
    win16::RunFor(*clock, 30s);  // ticks 1 to 40
    EXPECT_EQ(events.size(), 39u);
    SetProperty("Clock1", "AlarmEnable", vbhost::PropertyValue(0));
    win16::RunFor(*clock, 10s);  // to 53
    EXPECT_EQ(events.size(), 39u);
    SetProperty("Clock1", "AlarmEnable", vbhost::PropertyValue(-1));
    win16::RunFor(*clock, 50s);  // to 120, past 07:01
    EXPECT_EQ(events.size(), 39u + 28u);
    for (const std::string& event : events) EXPECT_EQ(event, "Clock1_Alarm");
}

TEST_F(ClockControlTest, TimerModeCountsFromTheStartMessageAndFromAChangeOfEnabled) {
    struct Case {
        const char* properties;
        std::chrono::milliseconds elapsed;
        const char* text;
    };
    const Case cases[] = {
        {"", 90s, " 0:01:30 "},
        {"HideSecs = -1\n", 90s, "  0:01 "},
        {"", 90s + 999ms, " 0:01:30 "},
        {"", 100h, "100:00:00 "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        SetLocalTime(10, 0, 0);
        LoadClock(std::string("TimerMode = -1\n") + each.properties);
        clock->Advance(10s);  // before the start message is handled: not counted
        Settle();
        clock->Advance(each.elapsed);
        Repaint();
        ExpectShows(each.text);
        UnloadAll();
    }

    StartClock(10, 0, 0, "TimerMode = -1\n");
    clock->Advance(50s);
    SetProperty("Clock1", "Enabled", vbhost::PropertyValue(0));
    clock->Advance(5s);
    Repaint();
    ExpectShows(" 0:00:05 ");
}

TEST_F(ClockControlTest, RunningItRedrawsEvery750MillisecondsWithItsWindowAsTimer) {
    StartClock(8, 0, 0, "");
    const auto& timers = machine.user().timers().timers();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].window, Window());
    EXPECT_EQ(timers[0].id, Window());
    EXPECT_EQ(timers[0].interval, 750);
    ExpectShows(" 8:00:00 AM ");
    win16::RunFor(*clock, 1500ms);
    ExpectShows(" 8:00:01 AM ");
    win16::RunFor(*clock, 750ms);
    ExpectShows(" 8:00:02 AM ");
    UnloadAll();
    EXPECT_TRUE(machine.user().timers().timers().empty());
}

// A tick redraws without erasing: a narrower text must still show alone.
TEST_F(ClockControlTest, ATickThatNarrowsTheTextLeavesNothingOfTheOldOne) {
    struct Case {
        int hour, minute, second;
        const char* properties;
        const char* before;
        const char* assigned;  // while running, or none
        int32_t value;
        std::chrono::milliseconds running;  // one tick, or two to reach the next second
        const char* after;
    };
    const Case cases[] = {
        {12, 59, 59, "TimeFormat = 1\n", "12:59:59 PM ", nullptr, 0, 1500ms, " 1:00:00 PM "},
        {23, 59, 59, "", "23:59:59 PM ", nullptr, 0, 1500ms, " 0:00:00 AM "},
        {15, 30, 0, "", "15:30:00 PM ", "HideSecs", -1, 750ms, "15:30 PM "},
        {15, 30, 0, "", "15:30:00 PM ", "TimeLabel", 2, 750ms, "15:30:00   "},
        {15, 30, 0, "", "15:30:00 PM ", "TimerMode", -1, 750ms, " 0:00:00 "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.after);
        StartClock(each.hour, each.minute, each.second, each.properties);
        ExpectShows(each.before);
        if (each.assigned != nullptr) SetProperty("Clock1", each.assigned, vbhost::PropertyValue(each.value));
        win16::RunFor(*clock, each.running);
        ExpectShows(each.after);
        UnloadAll();
    }
}

TEST_F(ClockControlTest, AtDesignTimeItHasNoTimerAndDrawsOnlyWhenAsked) {
    host.services().mode = 1;
    StartClock(8, 0, 0, "");
    EXPECT_TRUE(machine.user().timers().timers().empty());
    ExpectShows(" 8:00:00 AM ");
    win16::RunFor(*clock, 5s);
    ExpectShows(" 8:00:00 AM ");  // nothing asked for a redraw
    Repaint();
    ExpectShows(" 8:00:05 AM ");
}

TEST_F(ClockControlTest, KeepsTheFontItIsGivenAndLeavesNoDrawingObjectsBehind) {
    StartClock(8, 0, 0, "FontSize = 12\n");
    EXPECT_EQ(win16::SendMessage(Window(), win16::WM_GETFONT, 0, 0), Get("Clock1").font);
    EXPECT_NE(Get("Clock1").font, 0);
    const int live = machine.gdi().LiveObjects();
    win16::RunFor(*clock, 3s);
    win16::InvalidateRect(Window(), win16::SEGPTR{0}, 1);  // erased as well
    win16::UpdateWindow(Window());
    EXPECT_EQ(machine.gdi().LiveObjects(), live);

    win16::HFONT font = win16::GetStockObject(win16::ANSI_FIXED_FONT);
    EXPECT_EQ(win16::SendMessage(Window(), win16::WM_SETFONT, font, 1), 0);
    EXPECT_EQ(win16::SendMessage(Window(), win16::WM_GETFONT, 0, 0), font);
    Repaint();
    ExpectShows(" 8:00:03 AM ");
}

}  // namespace
