#include "vbhost/basic/arithmetic.h"

#include <cstring>

namespace vbhost::basic::arithmetic {

namespace {
constexpr WideInteger kCurrencyScale = 10000;
}

Currency CheckedCurrency(WideInteger scaled) {
    if (scaled < INT64_MIN || scaled > INT64_MAX) Raise(ErrorNumber::kOverflow);
    return Currency{static_cast<int64_t>(scaled)};
}

Currency Multiply(Currency a, Currency b) {
    WideInteger product = static_cast<WideInteger>(a.scaled) * b.scaled;
    WideInteger quotient = product / kCurrencyScale;
    WideInteger rest = product % kCurrencyScale;
    // Half to even at the fourth decimal.
    if (rest > kCurrencyScale / 2 || (rest == kCurrencyScale / 2 && (quotient & 1) != 0)) ++quotient;
    if (rest < -kCurrencyScale / 2 || (rest == -kCurrencyScale / 2 && (quotient & 1) != 0)) --quotient;
    return CheckedCurrency(quotient);
}

double Power(double base, double exponent) {
    if (base == 0 && exponent < 0) Raise(ErrorNumber::kDivisionByZero);
    if (base < 0 && exponent != std::floor(exponent)) Raise(ErrorNumber::kIllegalFunctionCall);
    return CheckedDouble(std::pow(base, exponent));
}

int Compare(const std::string& a, const std::string& b) {
    int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
    if (order != 0) return order < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

std::string Joined(const std::string& a, const std::string& b) {
    if (a.size() + b.size() > 0xFFFF) Raise(ErrorNumber::kOutOfStringSpace);
    return a + b;
}

}  // namespace vbhost::basic::arithmetic
