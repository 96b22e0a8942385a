// Integer and fixed-point geometry records used by the raster.
#pragma once

#include <algorithm>
#include <cstdint>

namespace vrln {

struct TPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Right and bottom are exclusive.
struct TRect {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;

    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    // A rectangle whose width or height is zero or less is empty, for example {5, 0, 5, 10}.
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect IntersectRect(const TRect& a, const TRect& b) {
    TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
    // Rectangles that do not overlap give a zeroed rectangle instead of inverted edges:
    // {0,0,10,10} and {20,0,30,10} would give {20,0,10,10}, which becomes {}.
    if (r.IsEmpty()) return TRect{};
    return r;
}

// Smallest rectangle holding both; an empty rectangle adds nothing.
inline TRect UnionRect(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    // The result can cover area that lies in neither rectangle, for example the gap between two
    // rectangles set apart diagonally.
    return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                 std::max(a.Bottom, b.Bottom)};
}

// 16.16 fixed-point number and point.
using TFixed = int32_t;
// One in 16.16 format: the integer part sits in the upper 16 bits.
constexpr TFixed FixedOne = 0x10000;

struct TFixedPoint {
    TFixed X = 0;
    TFixed Y = 0;
    friend bool operator==(const TFixedPoint&, const TFixedPoint&) = default;
};

struct TFloatPoint {
    double X = 0;
    double Y = 0;
    friend bool operator==(const TFloatPoint&, const TFloatPoint&) = default;
};

inline double FixedToFloat(TFixed f) {
    // For example, 0x18000 gives 98304 / 65536, which is 1.5.
    return f / 65536.0;
}

} // namespace vrln
