#include <gtest/gtest.h>

#include "tests/win16/user_machine.h"
#include "win16/kernel/pascal_call.h"
#include "win16/user/timers.h"
#include "win16/user/windows.h"

using namespace win16;

namespace {

class UserTimersTest : public UserMachine {
protected:
    int TimerMessages(HWND window) {
        auto messages = MessagesOf(window);
        return static_cast<int>(std::count(messages.begin(), messages.end(), WM_TIMER));
    }
};

TEST_F(UserTimersTest, TimerFiresWhenDueOnTheMachineClock) {
    HWND window = Make(0, {0, 0, 10, 10});
    EXPECT_EQ(SetTimer(window, 7, 750, 0), 7u);
    Advance(749);
    Pump();
    EXPECT_EQ(TimerMessages(window), 0);
    Advance(1);
    Pump();
    ASSERT_EQ(TimerMessages(window), 1);
    EXPECT_EQ(log.back().wParam, 7);
    EXPECT_EQ(log.back().lParam, 0);
    // Missed intervals do not pile up: one message, then due again an interval later.
    Advance(3000);
    Pump();
    EXPECT_EQ(TimerMessages(window), 2);
    Advance(749);
    Pump();
    EXPECT_EQ(TimerMessages(window), 2);
    Advance(1);
    Pump();
    EXPECT_EQ(TimerMessages(window), 3);
}

TEST_F(UserTimersTest, RunningForAWhileStopsAtEveryDueMoment) {
    HWND clock750 = Make(0, {0, 0, 10, 10});
    HWND clock1000 = Make(0, {0, 0, 10, 10});
    SetTimer(clock750, 1, 750, 0);
    SetTimer(clock1000, 1, 1000, 0);
    std::vector<std::pair<HWND, DWORD>> ticks;
    handlers[WM_TIMER] = [&](HWND window, WPARAM, LPARAM) {
        ticks.emplace_back(window, GetTickCount());
        return 0;
    };
    RunFor(*clock, std::chrono::milliseconds(3100));
    EXPECT_EQ(ticks, (std::vector<std::pair<HWND, DWORD>>{{clock750, 750},
                                                          {clock1000, 1000},
                                                          {clock750, 1500},
                                                          {clock1000, 2000},
                                                          {clock750, 2250},
                                                          {clock750, 3000},
                                                          {clock1000, 3000}}));
    EXPECT_EQ(GetTickCount(), 3100u);
}

// The loop has ended at the quit request: the time passes, and no due timer keeps it turning.
TEST_F(UserTimersTest, RunningForAWhileAfterAQuitRequestDispatchesNothing) {
    HWND window = Make(0, {0, 0, 10, 10});
    SetTimer(window, 1, 1, 0);
    PostQuitMessage(0);
    RunFor(*clock, std::chrono::milliseconds(1000));
    EXPECT_EQ(TimerMessages(window), 0);
    EXPECT_EQ(GetTickCount(), 1000u);
}

TEST_F(UserTimersTest, NoTimerFiresMoreOftenThanTheClockTicks) {
    HWND window = Make(0, {0, 0, 10, 10});
    SetTimer(window, 1, 1, 0);
    SetTimer(window, 2, 0, 0);
    int ticks[3] = {};
    handlers[WM_TIMER] = [&](HWND, WPARAM id, LPARAM) {
        ++ticks[id];
        return 0;
    };
    RunFor(*clock, std::chrono::milliseconds(1000));
    EXPECT_EQ(ticks[1], 18);
    EXPECT_EQ(ticks[2], 18);
}

TEST_F(UserTimersTest, TimersComeAfterPaintAndPostedMessages) {
    HWND window = Make(WS_VISIBLE, {0, 0, 10, 10});
    SetTimer(window, 1, 55, 0);
    Advance(55);
    PostMessage(window, WM_USER, 0, 0);
    log.clear();
    Pump();
    EXPECT_EQ(MessagesOf(window), (std::vector<UINT>{WM_USER, WM_PAINT, WM_ERASEBKGND, WM_TIMER}));
}

TEST_F(UserTimersTest, SettingAgainRestartsAndKillingStops) {
    HWND window = Make(0, {0, 0, 10, 10});
    SetTimer(window, 1, 100, 0);
    Advance(60);
    SetTimer(window, 1, 100, 0);
    Advance(60);
    Pump();
    EXPECT_EQ(TimerMessages(window), 0) << "restarted at the second SetTimer";
    EXPECT_TRUE(KillTimer(window, 1));
    EXPECT_FALSE(KillTimer(window, 1));
    Advance(1000);
    Pump();
    EXPECT_EQ(TimerMessages(window), 0);
}

TEST_F(UserTimersTest, TimersRunOut) {
    HWND window = Make(0, {0, 0, 10, 10});
    for (UINT id = 1; id <= 32; ++id) ASSERT_EQ(SetTimer(window, id, 100, 0), id);
    EXPECT_EQ(SetTimer(window, 33, 100, 0), 0u);
    EXPECT_EQ(SetTimer(0, 0, 100, 0), 0u);
    EXPECT_EQ(SetTimer(window, 5, 200, 0), 5u) << "replacing one takes no new timer";
    EXPECT_EQ(SetTimer(0x7FFE, 1, 100, 0), 0u) << "no such window";
}

TEST_F(UserTimersTest, CallbackIsCalledInsteadOfTheWindowProcedure) {
    HWND window = Make(0, {0, 0, 10, 10});
    std::vector<std::pair<WORD, DWORD>> calls;
    FARPROC callback = machine.thunks().Create(
        Thunk{[](void* context, const CallFrame& frame) -> DWORD {
                  PascalArgumentReader arguments(frame.words);
                  arguments.Next<HWND>();
                  arguments.Next<UINT>();
                  WORD id = arguments.Next<UINT>();
                  DWORD time = arguments.Next<DWORD>();
                  static_cast<std::vector<std::pair<WORD, DWORD>>*>(context)->emplace_back(id, time);
                  return 0;
              },
              &calls, 10, 0});
    UINT id = SetTimer(0, 0, 60, callback);
    EXPECT_NE(id, 0u);
    Advance(60);
    Pump();
    EXPECT_EQ(calls, (std::vector<std::pair<WORD, DWORD>>{{static_cast<WORD>(id), 60}}));
    EXPECT_EQ(TimerMessages(window), 0);
}

}  // namespace
