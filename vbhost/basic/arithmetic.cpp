#include "vbhost/basic/arithmetic.h"

#include <cstring>

#include "win16/user/ansi_characters.h"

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

int CompareText(const std::string& a, const std::string& b) {
    size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        win16::BYTE left = win16::AnsiUpperChar(static_cast<win16::BYTE>(a[i]));
        win16::BYTE right = win16::AnsiUpperChar(static_cast<win16::BYTE>(b[i]));
        if (left != right) return left < right ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

int Compare(const std::string& a, const std::string& b, CompareMode mode) {
    return mode == CompareMode::Text ? CompareText(a, b) : Compare(a, b);
}

std::string Joined(const std::string& a, const std::string& b) {
    if (a.size() + b.size() > 0xFFFF) Raise(ErrorNumber::kOutOfStringSpace);
    return a + b;
}

}  // namespace vbhost::basic::arithmetic

namespace vbhost::basic {

int16_t Holds(Operator op, int order) {
    switch (op) {
    case Operator::Equal: return Holds<Operator::Equal>(order);
    case Operator::NotEqual: return Holds<Operator::NotEqual>(order);
    case Operator::Less: return Holds<Operator::Less>(order);
    case Operator::Greater: return Holds<Operator::Greater>(order);
    case Operator::LessOrEqual: return Holds<Operator::LessOrEqual>(order);
    default: return Holds<Operator::GreaterOrEqual>(order);
    }
}

}  // namespace vbhost::basic
