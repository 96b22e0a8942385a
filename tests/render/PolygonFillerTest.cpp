// The antialiased even-odd polygon filler against exact rectangle coverage, shoelace areas and a
// plain per-subsample-row reference of the coverage it promises.
#include "render/PolygonFiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace vrln {
namespace {

using TPoly = std::vector<TFloatPoint>;

constexpr TColor32 Opaque = 0xFF3366CC;

// A transparent bitmap in merge mode: an opaque colour filled into it keeps its colour and
// carries the coverage in its alpha.
TBitmap32 CoverageBitmap(int32_t w, int32_t h) {
    TBitmap32 b(w, h);
    b.CombineMode = cmMerge;
    return b;
}

double Shoelace(const TPoly& p) {
    double s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const TFloatPoint& a = p[i];
        const TFloatPoint& b = p[(i + 1) % p.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return std::fabs(s) / 2;
}

// The coverage the filler promises, computed the plain way: each pixel row sampled at 8 heights
// y + (i + 0.5) / 8, the crossings there sorted and paired (even-odd), and each pixel credited
// with the exact length of the inside intervals within it.
std::vector<double> ReferenceCoverage(int32_t w, int32_t h, const std::vector<TPoly>& polys) {
    std::vector<double> cov(size_t(w) * h, 0.0);
    for (int32_t s = 0; s < 8 * h; ++s) {
        const double ys = (s + 0.5) / 8;
        std::vector<double> xs;
        for (const TPoly& p : polys)
            for (size_t i = 0; i < p.size(); ++i) {
                const TFloatPoint& a = p[i];
                const TFloatPoint& b = p[(i + 1) % p.size()];
                if ((a.Y <= ys && ys < b.Y) || (b.Y <= ys && ys < a.Y))
                    xs.push_back(a.X + (ys - a.Y) * (b.X - a.X) / (b.Y - a.Y));
            }
        std::sort(xs.begin(), xs.end());
        if (xs.size() % 2) xs.push_back(std::numeric_limits<double>::max());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            const double lo = std::clamp(xs[i], 0.0, double(w)), hi = std::clamp(xs[i + 1], 0.0, double(w));
            for (int32_t x = int32_t(std::floor(lo)); x < w && x < hi; ++x)
                cov[size_t(s / 8) * w + x] += (std::min(hi, x + 1.0) - std::max(lo, double(x))) / 8;
        }
    }
    return cov;
}

void ExpectMatchesReference(const TBitmap32& b, const std::vector<TPoly>& polys) {
    const std::vector<double> cov = ReferenceCoverage(b.Width(), b.Height(), polys);
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x) {
            // x is resolved to 1/256 pixel, so a pixel may differ by one step of alpha.
            const int expected = int(std::lround(cov[size_t(y) * b.Width() + x] * 255));
            ASSERT_NEAR(AlphaComponent(b.Pixel(x, y)), expected, 1) << x << "," << y;
        }
}

double TotalCoverage(const TBitmap32& b) {
    double sum = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            sum += AlphaComponent(b.Pixel(x, y)) / 255.0;
    return sum;
}

TPoly Rect(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

TEST(PolygonFiller, RectangleEdgesGiveExactCoverage) {
    // Horizontal edges at multiples of 1/8 and vertical ones at multiples of 1/256 are resolved
    // exactly; each pixel's alpha is its covered fraction of 255, rounded.
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {{2.25, 1, 7.5, 4.75},
                          {0.125, 0.5, 3.875, 2.375},
                          {5, 0, 6, 6},
                          {1.5, 2.25, 1.75, 2.5},
                          {-3, -2, 12.5, 9}};
    for (const Case& c : cases)
        for (bool reversed : {false, true}) {
            TBitmap32 b = CoverageBitmap(12, 6);
            TPoly p = Rect(c.x1, c.y1, c.x2, c.y2);
            if (reversed) std::reverse(p.begin(), p.end());
            PolygonFillAA(b, p, Opaque);
            for (int32_t y = 0; y < 6; ++y)
                for (int32_t x = 0; x < 12; ++x) {
                    const double cx = std::max(0.0, std::min(c.x2, x + 1.0) - std::max(c.x1, double(x)));
                    const double cy = std::max(0.0, std::min(c.y2, y + 1.0) - std::max(c.y1, double(y)));
                    const uint32_t a = uint32_t(std::floor(cx * cy * 255 + 0.5));
                    const TColor32 p = b.Pixel(x, y);
                    ASSERT_EQ(AlphaComponent(p), a) << c.x1 << " " << c.y1 << " pixel " << x << "," << y;
                    if (a)
                        ASSERT_EQ(p & 0xFFFFFF, Opaque & 0xFFFFFF);
                    else
                        ASSERT_EQ(p, 0u);
                }
        }
    // The example: a left edge at 2.25 leaves 3/4 of the pixel, 191 of 255.
    TBitmap32 b = CoverageBitmap(12, 6);
    PolygonFillAA(b, Rect(2.25, 0, 8, 6), Opaque);
    EXPECT_EQ(AlphaComponent(b.Pixel(2, 3)), 191);
    EXPECT_EQ(AlphaComponent(b.Pixel(3, 3)), 255);
}

TEST(PolygonFiller, EvenOddLeavesHoles) {
    // A square inside a square, both the same way round: the nonzero rule would fill the inner
    // one, even-odd leaves it empty. Given as one filler with two polygons and as one polygon
    // list, the result is the same.
    const TPoly outer = Rect(1, 1, 11, 11), inner = Rect(4, 4, 8, 8);
    TBitmap32 b = CoverageBitmap(12, 12);
    const std::vector<TPoly> both{outer, inner};
    PolyPolygonFillAA(b, both, Opaque);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 12; ++x) {
            const bool inOuter = x >= 1 && x < 11 && y >= 1 && y < 11;
            const bool inInner = x >= 4 && x < 8 && y >= 4 && y < 8;
            ASSERT_EQ(AlphaComponent(b.Pixel(x, y)), inOuter && !inInner ? 255 : 0) << x << "," << y;
        }

    // A pentagram: its centre pentagon is crossed twice and stays empty.
    TPoly star;
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        star.push_back({20 + 18 * std::cos(a), 20 + 18 * std::sin(a)});
    }
    TBitmap32 s = CoverageBitmap(40, 40);
    PolygonFillAA(s, star, Opaque);
    EXPECT_EQ(AlphaComponent(s.Pixel(20, 20)), 0);
    EXPECT_EQ(AlphaComponent(s.Pixel(20, 5)), 255); // inside the top point
    ExpectMatchesReference(s, {star});

    // Two overlapping rectangles as separate polygons: the overlap cancels.
    TBitmap32 o = CoverageBitmap(10, 4);
    const std::vector<TPoly> overlap{Rect(0, 0, 6, 4), Rect(3.5, 0, 10, 4)};
    PolyPolygonFillAA(o, overlap, Opaque);
    EXPECT_EQ(AlphaComponent(o.Pixel(2, 1)), 255);
    EXPECT_EQ(AlphaComponent(o.Pixel(3, 1)), 128);
    EXPECT_EQ(AlphaComponent(o.Pixel(4, 1)), 0);
    EXPECT_EQ(AlphaComponent(o.Pixel(5, 1)), 0);
    EXPECT_EQ(AlphaComponent(o.Pixel(6, 1)), 255);
}

TEST(PolygonFiller, SlopedShapesMatchSampledCoverageAndArea) {
    const std::vector<TPoly> shapes{
        {{1.3, 2.7}, {37.9, 5.1}, {12.4, 29.6}},                                  // triangle
        {{2, 2}, {30, 3.3}, {18.2, 14.9}, {36.6, 28.1}, {4.4, 25}, {9.7, 13.05}}, // concave
        {{0.5, 0.5}, {39.5, 29.5}, {39.5, 0.5}, {0.5, 29.5}},                     // bow tie
    };
    for (const TPoly& p : shapes) {
        TBitmap32 b = CoverageBitmap(40, 31);
        PolygonFillAA(b, p, Opaque);
        ExpectMatchesReference(b, {p});
    }
    // Simple polygons: the coverage adds up to the area. Sampling 8 heights per pixel is exact
    // for straight edges except near vertices, and each pixel rounds by at most 1/510.
    for (size_t i = 0; i < 2; ++i) {
        TBitmap32 b = CoverageBitmap(40, 31);
        PolygonFillAA(b, shapes[i], Opaque);
        EXPECT_NEAR(TotalCoverage(b), Shoelace(shapes[i]), 0.3) << i;
    }
}

TEST(PolygonFiller, ClipsFarOffAndNegativeCoordinates) {
    const std::vector<TPoly> shapes{
        {{-1e7, -3.3}, {1e7, 4.6}, {-2.5, 1e7}},          // huge triangle over the bitmap
        {{-40, -40}, {8.5, 3.25}, {-40, 9}},              // mostly above and left
        {{12.25, 2}, {1e9, 2}, {1e9, 7.5}, {12.25, 7.5}}, // runs off the right side
        {{30, 1}, {50, 1}, {40, 8}},                      // wholly right of the bitmap
        {{-9, -9}, {-1, -9}, {-1, 40}},                   // wholly left of the bitmap
        {{5, -1e9}, {5.5, 1e9}, {6.5, 1e9}},              // needle through every row
    };
    for (const TPoly& p : shapes) {
        TBitmap32 b = CoverageBitmap(20, 10);
        PolygonFillAA(b, p, Opaque);
        ExpectMatchesReference(b, {p});
    }
    // Runs off the right side: the dropped right edge leaves the row inside up to the border.
    TBitmap32 r = CoverageBitmap(20, 10);
    PolygonFillAA(r, shapes[2], Opaque);
    EXPECT_EQ(AlphaComponent(r.Pixel(12, 4)), 191);
    EXPECT_EQ(AlphaComponent(r.Pixel(19, 4)), 255);

    // Coordinates beyond any bitmap are clamped: a rectangle of +-1e300 still covers everything.
    TBitmap32 all = CoverageBitmap(7, 5);
    PolygonFillAA(all, Rect(-1e300, -1e300, 1e300, 1e300), Opaque);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 7; ++x)
            ASSERT_EQ(all.Pixel(x, y), Opaque);

    // Non-finite points make the polygon void.
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    for (const TPoly& p : {TPoly{{0, 0}, {inf, 0}, {0, 5}}, TPoly{{0, 0}, {6, nan}, {0, 5}}}) {
        TBitmap32 b = CoverageBitmap(7, 5);
        PolygonFillAA(b, p, Opaque);
        EXPECT_EQ(TotalCoverage(b), 0);
    }
}

TEST(PolygonFiller, BlendsWithTheBitmapsCombineMode) {
    // Pixel 0 fully covered, pixel 1 half covered, pixel 2 untouched.
    const TPoly p = Rect(0, 0, 1.5, 1);
    const TColor32 background = 0x80FF0000;
    for (TColor32 colour : {0xFF0000FFu, 0x6600FF00u}) {
        for (TCombineMode mode : {cmBlend, cmMerge}) {
            TBitmap32 b(3, 1);
            b.Clear(background);
            b.CombineMode = mode;
            PolygonFillAA(b, p, colour);
            EXPECT_EQ(b.Pixel(0, 0), CombineColor(colour, background, mode));
            EXPECT_EQ(b.Pixel(1, 0), CombineColor(WithScaledAlpha(colour, 128), background, mode));
            EXPECT_EQ(b.Pixel(2, 0), background);
        }
    }
    // Blend keeps the destination's alpha even under full coverage of an opaque colour.
    TBitmap32 b(3, 1);
    b.Clear(background);
    PolygonFillAA(b, p, 0xFF0000FF);
    EXPECT_EQ(b.Pixel(0, 0), 0x800000FFu);
    // A transparent colour changes nothing.
    PolygonFillAA(b, Rect(0, 0, 3, 1), 0x00FFFFFF);
    EXPECT_EQ(b.Pixel(2, 0), background);
}

TEST(PolygonFiller, FixedPointInputMatchesFloat) {
    const TPoly p{{1.25, 0.5}, {17.75, 3.125}, {9.5, 11.875}};
    std::vector<TFixedPoint> fixedPoly;
    for (const TFloatPoint& q : p)
        fixedPoly.push_back({TFixed(std::lround(q.X * FixedOne)), TFixed(std::lround(q.Y * FixedOne))});
    TBitmap32 a = CoverageBitmap(20, 12), b = CoverageBitmap(20, 12);
    PolygonFillAA(a, p, Opaque);
    PolygonFillAA(b, std::span<const TFixedPoint>(fixedPoly), Opaque);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 20; ++x)
            ASSERT_EQ(a.Pixel(x, y), b.Pixel(x, y)) << x << "," << y;
}

TEST(PolygonFiller, ReusedFillerForgetsPolygonsAfterFill) {
    TPolygonFiller f;
    TBitmap32 a = CoverageBitmap(10, 10);
    f.AddPolygon(Rect(0, 0, 3, 3));
    f.Fill(a, Opaque);
    EXPECT_FALSE(f.HasEdges());
    // A wider bitmap after a narrower one, then a narrower again: scratch is reused safely.
    TBitmap32 wide = CoverageBitmap(300, 4), narrow = CoverageBitmap(5, 5);
    f.AddPolygon(Rect(290.5, 1, 400, 3));
    f.Fill(wide, Opaque);
    f.AddPolygon(Rect(1, 1, 2, 2));
    f.Fill(narrow, Opaque);
    EXPECT_EQ(AlphaComponent(wide.Pixel(290, 2)), 128);
    EXPECT_EQ(AlphaComponent(wide.Pixel(299, 2)), 255);
    EXPECT_EQ(TotalCoverage(narrow), 1);
    EXPECT_EQ(AlphaComponent(narrow.Pixel(1, 1)), 255);
}

} // namespace
} // namespace vrln
