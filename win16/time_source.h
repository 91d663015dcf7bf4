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

// Starts at a chosen moment and runs on at the real clock's pace.
class OffsetClock : public TimeSource {
public:
    explicit OffsetClock(std::chrono::system_clock::time_point start)
        : start_(start), realStart_(std::chrono::steady_clock::now()) {}
    std::chrono::system_clock::time_point Now() const override {
        return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                            std::chrono::steady_clock::now() - realStart_);
    }

private:
    std::chrono::system_clock::time_point start_;
    std::chrono::steady_clock::time_point realStart_;
};

// Starts at a chosen moment and moves only when told: by hand, or by a step after every reading
// (a clock that runs while something is being timed).
class VirtualClock : public TimeSource {
public:
    explicit VirtualClock(std::chrono::system_clock::time_point start = {}) : now_(start) {}
    std::chrono::system_clock::time_point Now() const override {
        const auto now = now_;
        now_ += stepPerReading_;
        return now;
    }
    void Advance(std::chrono::milliseconds amount) { now_ += amount; }
    void Set(std::chrono::system_clock::time_point moment) { now_ = moment; }
    void AdvanceAfterEveryReading(std::chrono::milliseconds step) { stepPerReading_ = step; }

private:
    mutable std::chrono::system_clock::time_point now_;
    std::chrono::milliseconds stepPerReading_{0};
};

}  // namespace win16
