// FillEllipticPie: the Bézier arc, the flattened polygon, and the rounded-corner quarter it fills
// against the ellipse's own geometry.
#include "render/EllipticPie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vrln {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double CornerStart = 3 * Pi / 4, CornerEnd = 9 * Pi / 4;
constexpr TColor32 Opaque = 0xFF000000;

TFixed Fx(double v) {
    return TFixed(std::lround(v * FixedOne));
}

double Px(TFixed f) {
    return f / 65536.0;
}

double TotalCoverage(const TBitmap32& b) {
    double sum = 0;
    for (int32_t y = 0; y < b.Height(); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            sum += AlphaComponent(b.Pixel(x, y)) / 255.0;
    return sum;
}

// A corner piece as the rounded outline makes it: origin at the centre, quarter x >= 0, y >= 0.
TBitmap32 CornerPiece(double rx, double ry, int32_t margin = 2) {
    TBitmap32 b(int32_t(std::ceil(rx)) + margin, int32_t(std::ceil(ry)) + margin);
    b.CombineMode = cmMerge;
    FillEllipticPie(b, TFixedPoint{0, 0}, Fx(rx), Fx(ry), CornerStart, CornerEnd, Opaque);
    return b;
}

struct Radii {
    double rx, ry;
};
const Radii CornerRadii[] = {{4, 4}, {10, 10}, {25, 7}, {7, 25}, {60, 60}, {13.5, 9.25}};

TEST(EllipticPie, BezierArcLiesOnTheEllipseAtEndsAndMiddles) {
    // Each cubic piece with k = 4/3 (1 - cos h) / sin h meets the ellipse at its ends and at
    // t = 1/2; the list ends with the arc's end point again and the centre twice.
    const TFixedPoint centre{Fx(3.5), Fx(-2.25)};
    const double rx = 40, ry = 17;
    const std::vector<TFixedPoint> p = EllipticPieBezier(centre, Fx(rx), Fx(ry), CornerStart, CornerEnd);
    ASSERT_EQ(p.size(), 1u + 3 * 2 + 3); // a sweep of 3pi/2 is halved once
    auto onEllipse = [&](double x, double y) {
        const double u = (x - Px(centre.X)) / rx, v = (y - Px(centre.Y)) / ry;
        return std::hypot(u, v);
    };
    for (size_t i = 0; i + 3 < 7; i += 3) {
        double x[4], y[4];
        for (int j = 0; j < 4; ++j)
            x[j] = Px(p[i + j].X), y[j] = Px(p[i + j].Y);
        EXPECT_NEAR(onEllipse(x[0], y[0]), 1, 1e-5);
        EXPECT_NEAR(onEllipse(x[3], y[3]), 1, 1e-5);
        const double mx = (x[0] + 3 * x[1] + 3 * x[2] + x[3]) / 8,
                     my = (y[0] + 3 * y[1] + 3 * y[2] + y[3]) / 8;
        EXPECT_NEAR(onEllipse(mx, my), 1, 1e-5);
    }
    // Start at 3pi/4 (upper left in bitmap coordinates), end at 9pi/4 (upper right).
    EXPECT_NEAR(Px(p[0].X), 3.5 - rx * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(Px(p[0].Y), -2.25 - ry * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(Px(p[6].X), 3.5 + rx * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(Px(p[6].Y), -2.25 - ry * std::sqrt(0.5), 1e-4);
    EXPECT_EQ(p[7], p[6]);
    EXPECT_EQ(p[8], centre);
    EXPECT_EQ(p[9], centre);

    // Sweeps are halved until narrower than pi; negligible arcs are dropped.
    EXPECT_EQ(EllipticPieBezier({}, Fx(5), Fx(5), 0, Pi).size(), 1u + 3 * 2 + 3);
    EXPECT_EQ(EllipticPieBezier({}, Fx(5), Fx(5), 0, 2 * Pi).size(), 1u + 3 * 4 + 3);
    EXPECT_EQ(EllipticPieBezier({}, Fx(5), Fx(5), 0, -0.5).size(), 1u + 3 + 3);
    EXPECT_TRUE(EllipticPieBezier({}, 0, 0, 0, Pi).empty());
    EXPECT_TRUE(EllipticPieBezier({}, 30, 30, 0, 1).empty()); // 1 x 60 units is below 100
    EXPECT_TRUE(EllipticPieBezier({}, Fx(5), Fx(5), 0, std::nan("")).empty());
}

TEST(EllipticPie, FlattenedEdgesNearTheBitmapAreShort) {
    // Inside the bitmap the arc is split until its control legs total at most 2 pixels, so no
    // polygon edge there is longer than that; far outside, segments stay whole.
    const std::vector<TFixedPoint> v =
        EllipticPiePolygon(70, 70, TFixedPoint{0, 0}, Fx(60), Fx(60), CornerStart, CornerEnd);
    ASSERT_GT(v.size(), 10u);
    size_t longOutside = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) {
        const double x0 = Px(v[i].X), y0 = Px(v[i].Y), x1 = Px(v[i + 1].X), y1 = Px(v[i + 1].Y);
        const double len = std::fabs(x1 - x0) + std::fabs(y1 - y0);
        if (v[i + 1].X == 0 && v[i + 1].Y == 0) continue; // the straight closing segment
        const bool touchesBitmap = std::max(x0, x1) >= 0 && std::min(x0, x1) <= 70 && std::max(y0, y1) >= 0 &&
                                   std::min(y0, y1) <= 70;
        if (touchesBitmap) {
            EXPECT_LE(len, 2.0 + 1e-3) << i;
        } else if (len > 2) {
            ++longOutside;
        }
    }
    EXPECT_GT(longOutside, 0u);
    // Wholly on one side of the bitmap: nothing.
    EXPECT_TRUE(EllipticPiePolygon(30, 30, TFixedPoint{Fx(-100), Fx(10)}, Fx(50), Fx(50), 0, 2 * Pi).empty());
    EXPECT_TRUE(EllipticPiePolygon(30, 30, TFixedPoint{Fx(10), Fx(90)}, Fx(50), Fx(50), 0, 2 * Pi).empty());
}

// Area of the pie's Bézier outline inside the quarter x >= 0, y >= 0 for a corner pie with centre
// (0, 0): the second cubic runs from (0, ry) through the quarter and leaves it where y turns
// negative; by Green's theorem the area is half the integral of x y' - y x' along it up to there
// (the two axes add nothing).
double BezierQuarterArea(const std::vector<TFixedPoint>& p) {
    double x[4], y[4];
    for (int j = 0; j < 4; ++j)
        x[j] = Px(p[3 + j].X), y[j] = Px(p[3 + j].Y);
    auto at = [](const double* c, double t) {
        const double s = 1 - t;
        return s * s * s * c[0] + 3 * s * s * t * c[1] + 3 * s * t * t * c[2] + t * t * t * c[3];
    };
    auto slope = [](const double* c, double t) {
        const double s = 1 - t;
        return 3 * (s * s * (c[1] - c[0]) + 2 * s * t * (c[2] - c[1]) + t * t * (c[3] - c[2]));
    };
    double lo = 0, hi = 1; // y falls through 0 once along this piece
    for (int i = 0; i < 100; ++i)
        (at(y, (lo + hi) / 2) > 0 ? lo : hi) = (lo + hi) / 2;
    const int n = 20000;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double t = lo * i / n;
        const double f = at(x, t) * slope(y, t) - at(y, t) * slope(x, t);
        sum += f * (i == 0 || i == n ? 1 : i % 2 ? 4 : 2);
    }
    return std::fabs(sum * lo / n / 3) / 2;
}

TEST(EllipticPie, CornerQuarterHasTheQuarterEllipseArea) {
    // The 3pi/4-wide Bézier pieces stray outside the ellipse by at most 0.00315 of the radius;
    // the flattening chords cut slightly inside the curve.
    constexpr double Bulge = 0.00315;
    for (const Radii& r : CornerRadii) {
        const TBitmap32 b = CornerPiece(r.rx, r.ry);
        const double cov = TotalCoverage(b);
        const double ellipse = Pi * r.rx * r.ry / 4;
        const double bezier =
            BezierQuarterArea(EllipticPieBezier({}, Fx(r.rx), Fx(r.ry), CornerStart, CornerEnd));
        // The Bézier outline lies between the ellipse and the ellipse grown by the bulge.
        EXPECT_GE(bezier, ellipse);
        EXPECT_LE(bezier, ellipse * (1 + Bulge) * (1 + Bulge));
        // The filled pixels add up to the outline's area less the thin slivers between the
        // chords and the curve (about 0.1 to 0.25 pixel for any radius: chords of at most 2
        // pixels lose about chord^3 / 12r each, over an arc of some r chords).
        EXPECT_LE(cov, bezier + 0.02) << r.rx << "x" << r.ry;
        EXPECT_GE(cov, bezier - 0.35) << r.rx << "x" << r.ry;
        EXPECT_NEAR(cov, ellipse, ellipse * 2 * Bulge + 0.35) << r.rx << "x" << r.ry;
    }
}

TEST(EllipticPie, CornerQuarterIsFullInsideAndEmptyOutside) {
    for (const Radii& r : CornerRadii) {
        const TBitmap32 b = CornerPiece(r.rx, r.ry, 6);
        for (int32_t y = 0; y < b.Height(); ++y)
            for (int32_t x = 0; x < b.Width(); ++x) {
                const uint8_t a = AlphaComponent(b.Pixel(x, y));
                // Full when the pixel's corner farthest from the centre lies inside the ellipse
                // shrunk by the chords' sag (at most chord^2 / 8 times the curvature: under 0.3
                // pixel for chords of 2 pixels on these radii); empty when its nearest corner lies
                // outside the ellipse grown by the Bézier bulge.
                const double sag = 0.3, bulge = 1.00315;
                const double far = std::hypot((x + 1) / (r.rx - sag), (y + 1) / (r.ry - sag));
                const double near = std::hypot(x / (r.rx * bulge + 0.01), y / (r.ry * bulge + 0.01));
                if (far <= 1) {
                    ASSERT_EQ(a, 255) << r.rx << "x" << r.ry << " " << x << "," << y;
                }
                if (near >= 1) {
                    ASSERT_EQ(a, 0) << r.rx << "x" << r.ry << " " << x << "," << y;
                }
            }
    }
}

TEST(EllipticPie, CircleCornerIsSymmetricUpToItsApproximations) {
    // Mirrored in the diagonal, a circle's quarter differs only by the sampling (x exact, y in
    // eighths: up to 1/16 of a pixel) when the Bézier pieces are themselves symmetric about the
    // diagonal (start pi); the corner's pieces (start 3pi/4) add their bulge on one side.
    constexpr double Bulge = 0.00315;
    for (double r : {4.0, 10.0, 33.0, 60.0})
        for (double start : {Pi, CornerStart}) {
            TBitmap32 b(int32_t(r) + 2, int32_t(r) + 2);
            b.CombineMode = cmMerge;
            FillEllipticPie(b, TFixedPoint{0, 0}, Fx(r), Fx(r), start, start + 1.5 * Pi, Opaque);
            const double limit = 255 * (1.0 / 16 + (start == Pi ? 0 : Bulge * r)) + 1;
            for (int32_t y = 0; y < b.Height(); ++y)
                for (int32_t x = 0; x < y; ++x)
                    ASSERT_LE(
                        std::abs(int(AlphaComponent(b.Pixel(x, y))) - int(AlphaComponent(b.Pixel(y, x)))),
                        limit)
                        << r << " " << start << " " << x << "," << y;
        }
}

TEST(EllipticPie, BlendsWithTheBitmapsCombineMode) {
    for (TCombineMode mode : {cmBlend, cmMerge}) {
        TBitmap32 b(12, 12);
        b.Clear(0x80FFFFFF);
        b.CombineMode = mode;
        FillEllipticPie(b, TFixedPoint{0, 0}, Fx(10), Fx(10), CornerStart, CornerEnd, 0xFF102030);
        EXPECT_EQ(b.Pixel(2, 2), CombineColor(0xFF102030, 0x80FFFFFF, mode));
        EXPECT_EQ(b.Pixel(11, 11), 0x80FFFFFFu);
    }
}

TEST(EllipticPie, SurvivesExtremeArguments) {
    TBitmap32 b(50, 40);
    b.CombineMode = cmMerge;
    // A huge radius: the arc is far outside and culled, the bitmap lies wholly inside.
    FillEllipticPie(b, TFixedPoint{0, 0}, Fx(30000), Fx(30000), CornerStart, CornerEnd, Opaque);
    EXPECT_NEAR(TotalCoverage(b), 50 * 40, 1e-9);
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const TFixed big = std::numeric_limits<TFixed>::max();
    struct Case {
        TFixedPoint centre;
        TFixed rx, ry;
        double a1, a2;
    };
    const Case cases[] = {
        {{0, 0}, big, big, CornerStart, CornerEnd}, {{big, -big}, big, big, 0, 2 * Pi},
        {{0, 0}, Fx(20), Fx(20), nan, 1},           {{0, 0}, Fx(20), Fx(20), 0, inf},
        {{0, 0}, Fx(20), Fx(20), -1e300, 1e300},    {{Fx(25), Fx(20)}, Fx(20), Fx(15), 0, 1e6},
        {{Fx(25), Fx(20)}, -Fx(20), Fx(15), 0, 3},  {{Fx(25), Fx(20)}, 0, 0, 0, 2 * Pi},
    };
    for (const Case& c : cases) {
        TBitmap32 t(50, 40);
        FillEllipticPie(t, c.centre, c.rx, c.ry, c.a1, c.a2, Opaque);
    }
    // Nothing at all for zero radii or a bitmap without pixels.
    TBitmap32 z(50, 40), empty;
    FillEllipticPie(z, TFixedPoint{Fx(25), Fx(20)}, 0, 0, 0, 2 * Pi, Opaque);
    FillEllipticPie(empty, TFixedPoint{0, 0}, Fx(5), Fx(5), CornerStart, CornerEnd, Opaque);
    EXPECT_EQ(TotalCoverage(z), 0);
}

} // namespace
} // namespace vrln
