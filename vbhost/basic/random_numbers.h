// Rnd and Randomize as Visual Basic computes them: a 24-bit linear congruential sequence
// x = (x * 1140671485 + 12820163) mod 2^24 from the seed 327680, Rnd = x / 2^24.
#pragma once
#include <cstdint>

namespace vbhost::basic {

class RandomNumbers {
public:
    // Rnd and Rnd(positive): the next number.
    float Next();
    // Rnd(0): the last number again.
    float Last() const { return Fraction(); }
    // Rnd(negative): the seed from the argument's bits, then the next number.
    float Reseeded(float argument);
    // Randomize n: the middle bytes of the seed from the Double's high word.
    void Randomize(double seed);

private:
    float Fraction() const { return static_cast<float>(seed_) / 16777216.0f; }
    uint32_t seed_ = 0x50000;
};

}  // namespace vbhost::basic
