// The machine's one clock. Tools run on the real clock; tests advance a virtual one by hand.
#pragma once
#include <chrono>
#include <cstdint>

namespace win16 {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    virtual std::chrono::system_clock::time_point Now() const = 0;
};

class RealClock : public TimeSource {
public:
    std::chrono::system_clock::time_point Now() const override;
};

// Starts at a chosen moment and moves only when told.
class VirtualClock : public TimeSource {
public:
    explicit VirtualClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}
    std::chrono::system_clock::time_point Now() const override { return now_; }
    void Advance(std::chrono::milliseconds amount) { now_ += amount; }
    void Set(std::chrono::system_clock::time_point moment) { now_ = moment; }

private:
    std::chrono::system_clock::time_point now_;
};

}  // namespace win16
