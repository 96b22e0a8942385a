// TBitmap32::LineAA: antialiased straight line between real-valued ends.
//
// The line is walked along its major axis one pixel column (or row) at a time. A column receives
// the length of the line inside it along that axis; across the line that amount is split between
// the two pixels nearest to the line's position at the middle of the piece (pixel p takes
// 1 - frac, pixel p + 1 takes frac), so a line at a whole coordinate lies in exactly one row.
#include "render/Bitmap32.h"

#include "base/Rounding.h"

#include <algorithm>
#include <cmath>

namespace vrln {

void TBitmap32::LineAA(double x1, double y1, double x2, double y2, TColor32 c) {
    if (Empty() || (c >> 24) == 0) return;
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    if (x1 == x2 && y1 == y2) return;

    // u runs along the major axis, v across it. Halved differences stay finite for any finite
    // ends; the slope across is at most 1 in size.
    const double hdx = x2 * 0.5 - x1 * 0.5, hdy = y2 * 0.5 - y1 * 0.5;
    const bool xMajor = std::fabs(hdx) >= std::fabs(hdy);
    double u1 = xMajor ? x1 : y1, v1 = xMajor ? y1 : x1;
    double u2 = xMajor ? x2 : y2, v2 = xMajor ? y2 : x2;
    if (u1 > u2) {
        std::swap(u1, u2);
        std::swap(v1, v2);
    }
    const double hdu = u2 * 0.5 - u1 * 0.5;
    if (hdu == 0) return;
    const double slope = (v2 * 0.5 - v1 * 0.5) / hdu;
    const int32_t uSize = xMajor ? FWidth : FHeight;
    const int32_t vSize = xMajor ? FHeight : FWidth;

    // Columns (rows) to visit: those of the line inside the bitmap, narrowed to where the line
    // passes within reach of it across, so far-off ends cost nothing.
    double first = std::max(std::floor(u1), 0.0);
    double last = std::min(std::ceil(u2) - 1, double(uSize - 1));
    if (slope == 0) {
        if (v1 < -1 || v1 >= vSize) return;
    } else {
        double ua = u1 + (-2 - v1) / slope, ub = u1 + (vSize + 1 - v1) / slope;
        if (ua > ub) std::swap(ua, ub);
        first = std::max(first, std::floor(ua) - 1);
        last = std::min(last, std::ceil(ub) + 1);
    }
    if (!(first <= last)) return;

    auto plot = [&](int32_t u, int32_t v, double coverage) {
        if (v < 0 || v >= vSize) return;
        const int32_t a = std::min(RoundHalfEven(coverage * 255), 255);
        if (a <= 0) return;
        const TColor32 f = WithScaledAlpha(c, uint32_t(a));
        if (xMajor)
            BlendPixel(u, v, f);
        else
            BlendPixel(v, u, f);
    };

    for (int32_t u = int32_t(first); u <= int32_t(last); ++u) {
        const double a = std::max(u1, double(u)), b = std::min(u2, double(u) + 1);
        const double len = b - a;
        if (len <= 0) continue;
        // Across: the line's position at the middle of its piece in this column.
        const double v = v1 + ((a + b) * 0.5 - u1) * slope;
        if (!(v > -2 && v < vSize + 1)) continue;
        const double p = std::floor(v), frac = v - p;
        plot(u, int32_t(p), len * (1 - frac));
        plot(u, int32_t(p) + 1, len * frac);
    }
}

} // namespace vrln
