// Timers on the machine's time source. A due timer yields one WM_TIMER when the queue is asked
// for it and is then due again one interval later; missed intervals do not pile up.
#pragma once
#include <chrono>
#include <optional>
#include <vector>

#include "win16/time_source.h"
#include "win16/types.h"

namespace win16 {

// Timers come from the PC's clock, which ticks 18.2 times a second: none fires more often.
constexpr UINT kShortestTimerInterval = 55;

struct Timer {
    HWND window = 0;
    UINT id = 0;
    UINT interval = 0;  // milliseconds
    FARPROC callback = 0;
    std::chrono::system_clock::time_point due;
};

class TimerTable {
public:
    explicit TimerTable(INT16 limit) : limit_(limit) {}

    // Replaces a timer of the same window and id. Returns the timer's id (a new one for window
    // 0), or 0 when every timer is in use.
    UINT Set(HWND window, UINT id, UINT interval, FARPROC callback, std::chrono::system_clock::time_point now);
    bool Kill(HWND window, UINT id);
    void KillAllOf(HWND window);
    // The timer that fell due first among those of `window` (0: any).
    Timer* FirstDue(HWND window, std::chrono::system_clock::time_point now);
    // When the next timer falls due; none without timers.
    std::optional<std::chrono::system_clock::time_point> NextDue() const;
    const std::vector<Timer>& timers() const { return timers_; }

private:
    Timer* Find(HWND window, UINT id);

    std::vector<Timer> timers_;
    INT16 limit_;
    UINT nextSystemId_ = 1;
};

// TIMERPROC: (HWND, UINT message, UINT id, DWORD time), Pascal; `callback` 0 for none. An
// interval below one tick of the PC's clock counts as one tick, 55 ms.
UINT SetTimer(HWND window, UINT id, UINT interval, FARPROC callback);
BOOL KillTimer(HWND window, UINT id);

// For the host: lets `span` of machine time pass on a virtual clock, stopping at each moment a
// timer falls due to run the message loop, as the program would have run it then.
void RunFor(VirtualClock& clock, std::chrono::milliseconds span);

}  // namespace win16
