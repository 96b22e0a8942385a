// Rounding helpers shared by every part of the program.
// "Rounded" always means half to even, independent of the floating-point environment.
#pragma once

#include <cmath>
#include <cstdint>

namespace vrln {

// Rounds to the nearest integer; an exact half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEvenF(double x) {
    double r = std::floor(x);
    double d = x - r;
    if (d > 0.5 || (d == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r;
}

inline int32_t RoundHalfEven(double x) {
    double r = RoundHalfEvenF(x);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

// Integer division truncating toward zero, as the classic `div` does (C++ already truncates;
// the name documents intent at call sites that port integer formulas).
constexpr int32_t DivTrunc(int32_t a, int32_t b) {
    return a / b;
}

} // namespace vrln
