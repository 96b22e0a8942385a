// TBitmap32::LineAA: coverage along and across the line, end pieces, clipping and blending.
#include "render/Bitmap32.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vrln {
namespace {

constexpr TColor32 Opaque = 0xFF2040C0;

TBitmap32 CoverageBitmap(int32_t w, int32_t h) {
    TBitmap32 b(w, h);
    b.CombineMode = cmMerge; // on transparent pixels the alpha is the coverage
    return b;
}

int A(const TBitmap32& b, int32_t x, int32_t y) {
    return AlphaComponent(b.Pixel(x, y));
}

double TotalCoverage(const TBitmap32& b) {
    double sum = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            sum += A(b, x, y) / 255.0;
    return sum;
}

TEST(LineAA, HorizontalLineCoversColumnsByLength) {
    // From 2.5 to 10 at y = 3, in both directions: half of pixel 2, all of 3..9, nothing of 10,
    // and nothing outside row 3.
    for (bool reversed : {false, true}) {
        TBitmap32 b = CoverageBitmap(14, 6);
        if (reversed)
            b.LineAA(10, 3, 2.5, 3, Opaque);
        else
            b.LineAA(2.5, 3, 10, 3, Opaque);
        for (int32_t y = 0; y < 6; ++y)
            for (int32_t x = 0; x < 14; ++x) {
                const int expected = y != 3 ? 0 : x == 2 ? 128 : (x >= 3 && x <= 9) ? 255 : 0;
                ASSERT_EQ(A(b, x, y), expected) << x << "," << y;
            }
        EXPECT_EQ(b.Pixel(5, 3), Opaque);
    }
}

TEST(LineAA, VerticalLineCoversRowsByLength) {
    TBitmap32 b = CoverageBitmap(6, 9);
    b.LineAA(4, 0.5, 4, 7, Opaque);
    for (int32_t y = 0; y < 9; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const int expected = x != 4 ? 0 : y == 0 ? 128 : y < 7 ? 255 : 0;
            ASSERT_EQ(A(b, x, y), expected) << x << "," << y;
        }
}

TEST(LineAA, FractionalPositionSplitsBetweenTwoPixels) {
    // One pixel thick across: at y = 3.25 row 3 keeps 3/4 and row 4 takes 1/4.
    struct Case {
        double x1, y1, x2, y2;
        int32_t px1, py1, px2, py2; // the two pixels of column (row) 1
    };
    const Case cases[] = {{0, 3.25, 8, 3.25, 1, 3, 1, 4}, {2.25, 0, 2.25, 6, 2, 1, 3, 1}};
    for (const Case& c : cases) {
        TBitmap32 b = CoverageBitmap(8, 6);
        b.LineAA(c.x1, c.y1, c.x2, c.y2, Opaque);
        EXPECT_EQ(A(b, c.px1, c.py1), 191);
        EXPECT_EQ(A(b, c.px2, c.py2), 64);
        EXPECT_NEAR(TotalCoverage(b), c.x1 == c.x2 ? 6 : 8, 0.01);
    }
}

TEST(LineAA, SlopedLineGivesEachStepOnePixelOfCoverage) {
    // Along its major axis every whole column (row) receives exactly one pixel of coverage in
    // two neighbouring pixels, and the ends receive their fractions: the total equals the
    // extent along the major axis.
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {1.5, 2.25, 17.5, 12.75}, {3.3, 18.6, 9.1, 0.4}, {0, 0, 15, 15}, {16.5, 1, 2.75, 4}};
    for (const Case& c : cases) {
        TBitmap32 b = CoverageBitmap(20, 20);
        b.LineAA(c.x1, c.y1, c.x2, c.y2, Opaque);
        const bool xMajor = std::fabs(c.x2 - c.x1) >= std::fabs(c.y2 - c.y1);
        const double extent = std::max(std::fabs(c.x2 - c.x1), std::fabs(c.y2 - c.y1));
        // Each pixel rounds its alpha, by at most 1/510.
        EXPECT_NEAR(TotalCoverage(b), extent, 2 * extent / 510 + 0.01) << c.x1;
        // Every pixel lies within a pixel of the line across it.
        for (int32_t y = 0; y < 20; ++y)
            for (int32_t x = 0; x < 20; ++x) {
                if (A(b, x, y) == 0) continue;
                // The line's position at the middle of its piece in this column (row).
                const double lo = xMajor ? std::min(c.x1, c.x2) : std::min(c.y1, c.y2);
                const double hi = xMajor ? std::max(c.x1, c.x2) : std::max(c.y1, c.y2);
                const int32_t k = xMajor ? x : y;
                const double u = (std::max(lo, double(k)) + std::min(hi, k + 1.0)) / 2;
                const double t = xMajor ? (u - c.x1) / (c.x2 - c.x1) : (u - c.y1) / (c.y2 - c.y1);
                const double v = xMajor ? c.y1 + t * (c.y2 - c.y1) : c.x1 + t * (c.x2 - c.x1);
                ASSERT_LT(std::fabs((xMajor ? y : x) - v), 1.0 + 1e-9) << x << "," << y;
            }
    }
}

TEST(LineAA, ZeroLengthAndNonFiniteDrawNothing) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const double lines[][4] = {{3.5, 2.5, 3.5, 2.5}, {0, 0, inf, 3}, {nan, 1, 4, 1}, {1, 1, 4, -inf}};
    for (const auto& l : lines) {
        TBitmap32 b = CoverageBitmap(8, 6);
        b.LineAA(l[0], l[1], l[2], l[3], Opaque);
        EXPECT_EQ(TotalCoverage(b), 0);
    }
}

TEST(LineAA, FarOffEndsAreClippedToTheSameLine) {
    // Lines with far-off ends draw inside the bitmap what their part near the bitmap draws.
    struct Case {
        double x1, y1, x2, y2; // far-off ends
        double n1, n2;         // the same line's major coordinates just outside the bitmap
    };
    const Case cases[] = {
        {-1e9, 5, 1e9, 5, -6, 30},           {-1e6, -0.9e6 + 0.3, 1e6, 0.9e6 + 0.3, -6, 30},
        {-1e7, 7.7, 1e7, 7.7 + 0.5, -6, 30}, {4.25, -1e8, 4.25, 1e8, -6, 20},
        {-2e6, 3e6, 2e6, -3e6 + 30, -6, 20}, // steep: y-major
    };
    for (const Case& c : cases) {
        TBitmap32 far = CoverageBitmap(24, 14), near = CoverageBitmap(24, 14);
        far.LineAA(c.x1, c.y1, c.x2, c.y2, Opaque);
        const bool xMajor = std::fabs(c.x2 - c.x1) >= std::fabs(c.y2 - c.y1);
        auto at = [&](double u) {
            const double t = xMajor ? (u - c.x1) / (c.x2 - c.x1) : (u - c.y1) / (c.y2 - c.y1);
            return xMajor ? TFloatPoint{u, c.y1 + t * (c.y2 - c.y1)}
                          : TFloatPoint{c.x1 + t * (c.x2 - c.x1), u};
        };
        const TFloatPoint p = at(c.n1), q = at(c.n2);
        near.LineAA(p.X, p.Y, q.X, q.Y, Opaque);
        EXPECT_GT(TotalCoverage(near), 5);
        for (int32_t y = 0; y < 14; ++y)
            for (int32_t x = 0; x < 24; ++x)
                ASSERT_NEAR(A(far, x, y), A(near, x, y), 1) << x << "," << y;
    }
    // Wholly outside, or absurdly far: nothing drawn and no crash.
    TBitmap32 b = CoverageBitmap(10, 10);
    b.LineAA(-5, -3, 40, -1.5, Opaque);
    b.LineAA(11, -100, 12, 100, Opaque);
    b.LineAA(-1e308, 1e308, -1e308, -1e308, Opaque);
    EXPECT_EQ(TotalCoverage(b), 0);
    b.LineAA(-1e308, 4, 1e308, 4, Opaque);
    EXPECT_NEAR(TotalCoverage(b), 10, 0.01);
}

TEST(LineAA, BlendsWithTheBitmapsCombineMode) {
    const TColor32 background = 0x80FF0000;
    for (TCombineMode mode : {cmBlend, cmMerge})
        for (TColor32 colour : {0xFF0000FFu, 0x5500FF00u}) {
            TBitmap32 b(6, 3);
            b.Clear(background);
            b.CombineMode = mode;
            b.LineAA(0.5, 1, 6, 1, colour);
            EXPECT_EQ(b.Pixel(0, 1), CombineColor(WithScaledAlpha(colour, 128), background, mode));
            EXPECT_EQ(b.Pixel(3, 1), CombineColor(colour, background, mode));
            EXPECT_EQ(b.Pixel(3, 0), background);
        }
}

} // namespace
} // namespace vrln
