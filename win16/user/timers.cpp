#include "win16/user/timers.h"

#include <algorithm>

#include "win16/machine.h"
#include "win16/user/message_queue.h"
#include "win16/user/user_system.h"
#include "win16/user/windows.h"

namespace win16 {

Timer* TimerTable::Find(HWND window, UINT id) {
    auto found = std::ranges::find_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; });
    return found == timers_.end() ? nullptr : &*found;
}

UINT TimerTable::Set(HWND window, UINT id, UINT interval, FARPROC callback, std::chrono::system_clock::time_point now) {
    interval = std::max<UINT>(interval, kShortestTimerInterval);
    auto due = now + std::chrono::milliseconds(interval);
    if (Timer* existing = window != 0 ? Find(window, id) : nullptr) {
        *existing = Timer{window, id, interval, callback, due};
        return id;
    }
    if (timers_.size() >= static_cast<size_t>(std::max<INT16>(limit_, 0))) return 0;
    if (window == 0) {
        while (nextSystemId_ == 0 || Find(0, nextSystemId_) != nullptr) ++nextSystemId_;
        id = nextSystemId_++;
    }
    timers_.push_back(Timer{window, id, interval, callback, due});
    return id;
}

bool TimerTable::Kill(HWND window, UINT id) {
    return std::erase_if(timers_, [&](const Timer& t) { return t.window == window && t.id == id; }) != 0;
}

void TimerTable::KillAllOf(HWND window) {
    std::erase_if(timers_, [&](const Timer& t) { return t.window == window; });
}

Timer* TimerTable::FirstDue(HWND window, std::chrono::system_clock::time_point now) {
    Timer* first = nullptr;
    for (Timer& timer : timers_) {
        if (window != 0 && timer.window != window) continue;
        if (timer.due > now) continue;
        if (first == nullptr || timer.due < first->due) first = &timer;
    }
    return first;
}

std::optional<std::chrono::system_clock::time_point> TimerTable::NextDue() const {
    auto earliest = std::ranges::min_element(timers_, {}, &Timer::due);
    if (earliest == timers_.end()) return std::nullopt;
    return earliest->due;
}

UINT SetTimer(HWND window, UINT id, UINT interval, FARPROC callback) {
    Machine& machine = Machine::Current();
    if (window != 0 && !IsWindow(window)) return 0;
    return machine.user().timers().Set(window, id, interval, callback, machine.time().Now());
}

BOOL KillTimer(HWND window, UINT id) { return Machine::Current().user().timers().Kill(window, id) ? 1 : 0; }

void RunFor(VirtualClock& clock, std::chrono::milliseconds span) {
    User& user = Machine::Current().user();
    TimerTable& timers = user.timers();
    auto end = clock.Now() + span;
    DispatchWaitingMessages();
    for (auto due = timers.NextDue(); due && *due <= end && !user.queue().QuitPosted(); due = timers.NextDue()) {
        if (*due > clock.Now()) clock.Set(*due);
        DispatchWaitingMessages();
    }
    clock.Set(end);
    DispatchWaitingMessages();
}

}  // namespace win16
