// The processor's clock speed from the time a loop of fixed cost takes.
#include <algorithm>
#include <cstdint>

#include "vudazo/system/system.h"
#include "win16/dos/dos.h"

namespace vudazo {

namespace {

constexpr int kOuterCount = 10;
constexpr int kInnerCount = 47227;
constexpr int32_t kHundredthsPerMinute = 6000;
// K x 100 / t is the clock in hundredths of a megahertz when the whole loop costs K x 10,000
// cycles: 4770 for 101 cycles an iteration (processors so slow that the loop takes 2.43 seconds or
// more), 1452 for about 30.7 (every faster one).
constexpr int32_t kSlowCalibration = 4770;
constexpr int32_t kFastCalibration = 1452;
constexpr int32_t kSlowLoopHundredths = 243;
constexpr int32_t kLargestInteger = 32767;

// Seconds and hundredths from MS-DOS; the minutes are left out, so the loop must take less than
// one.
int32_t ReadHundredths() {
    win16::CpuRegisters registers;
    registers.set_ah(0x2C);
    win16::DOS3Call(registers);
    return int32_t{registers.dh()} * 100 + registers.dl();
}

volatile uint64_t loopSeed = 1;
volatile uint64_t loopResult;

// The body stands in for one instruction of fixed cost, which 64-bit processors lack: rounds of an
// add and an exclusive or, each waiting for the one before, so 30 single-cycle operations in one
// chain that nothing can fold or run in parallel. With the counting beside it an iteration costs
// about 30.7 cycles of any current processor, as the fast calibration expects.
constexpr int kChainRounds = 15;

void FixedCostLoop() {
    uint64_t chain = loopSeed;
    for (int outer = 0; outer < kOuterCount; ++outer) {
        for (int inner = 0; inner < kInnerCount; ++inner) {
            for (int round = 0; round < kChainRounds; ++round)
                chain = (chain + 0x9E3779B97F4A7C15u) ^ 0xD1B54A32D192ED03u;
        }
    }
    loopResult = chain;
}

// In hundredths of a megahertz, for a loop that took t hundredths of a second; 32767 where that
// does not fit an Integer, as for a loop that ended within one tick of the clock (t = 0).
INT16 MhzForElapsed(int32_t t) {
    if (t == 0) return kLargestInteger;
    const int32_t k = t < kSlowLoopHundredths ? kFastCalibration : kSlowCalibration;
    const int32_t hundredthsOfMegahertz = (k / t) * 100 + ((k % t) * 100) / t;
    return static_cast<INT16>(std::min(hundredthsOfMegahertz, kLargestInteger));
}

}  // namespace

INT16 MHZ() {
    const int32_t start = ReadHundredths();
    FixedCostLoop();
    int32_t elapsed = ReadHundredths() - start;
    if (elapsed < 0) elapsed += kHundredthsPerMinute;
    return MhzForElapsed(elapsed);
}

}  // namespace vudazo
