#include "vbhost/basic/random_numbers.h"

#include <cstring>

namespace vbhost::basic {

namespace {
constexpr uint32_t kMultiplier = 1140671485;
constexpr uint32_t kIncrement = 12820163;
constexpr uint32_t kMask = 0xFFFFFF;
}  // namespace

float RandomNumbers::Next() {
    seed_ = (seed_ * kMultiplier + kIncrement) & kMask;
    return Fraction();
}

float RandomNumbers::Reseeded(float argument) {
    uint32_t bits;
    std::memcpy(&bits, &argument, sizeof bits);
    seed_ = (bits + (bits >> 24)) & kMask;
    return Next();
}

void RandomNumbers::Randomize(double seed) {
    uint64_t bits;
    std::memcpy(&bits, &seed, sizeof bits);
    auto high = static_cast<uint32_t>(bits >> 32);
    uint32_t mixed = ((high & 0xFFFF) ^ (high >> 16)) << 8;
    seed_ = (seed_ & 0xFF) | (mixed & 0xFFFF00);
}

}  // namespace vbhost::basic
