// The command's clock: it runs at the real clock's pace from a chosen moment (or from now), or
// frozen, and machine time can be moved on by hand, so that waiting for a control's timers takes
// no real time.
#pragma once
#include <chrono>

#include "win16/time_source.h"

namespace cli {

class AdvancingClock : public win16::TimeSource {
public:
    explicit AdvancingClock(std::chrono::system_clock::time_point start = std::chrono::system_clock::now())
        : start_(start), realStart_(std::chrono::steady_clock::now()) {}

    std::chrono::system_clock::time_point Now() const override {
        if (frozen_) return start_ + skipped_;
        return start_ + skipped_ +
               std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() -
                                                                               realStart_);
    }
    // From now on, machine time passes only as it is moved on, so that a run from a script is the
    // same run however fast the computer runs it.
    void Freeze() {
        start_ = Now();
        skipped_ = {};
        frozen_ = true;
    }
    // Moves the clock on to `moment`; a moment already past changes nothing.
    void AdvanceTo(std::chrono::system_clock::time_point moment) {
        auto now = Now();
        if (moment > now) skipped_ += moment - now;
    }

private:
    std::chrono::system_clock::time_point start_;
    std::chrono::steady_clock::time_point realStart_;
    std::chrono::system_clock::duration skipped_{0};
    bool frozen_ = false;
};

}  // namespace cli
