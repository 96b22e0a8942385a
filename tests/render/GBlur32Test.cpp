// Alpha-only Gaussian blur: kernel weights and trimming, edges, colour.
#include "render/GBlur32.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrln {
namespace {

double KeptSum(const TGaussKernel& k) {
    double s = 0;
    for (int i = -100; i <= 100; ++i)
        s += k.Weight(i);
    return s;
}

TEST(GBlur32, KernelWeightsSumToOneAndTrimAsTheTailsAllow) {
    for (double radius : {1 / 2.2, 1 / 1.7, 1.0, 1.5, 3.0, 12.5, 25.0, 50.0, 100.0}) {
        const TGaussKernel k = MakeGaussKernel(radius);
        EXPECT_NEAR(KeptSum(k), 1.0, 1e-5) << radius;
        // Nothing outside the half-width; symmetric inside.
        for (int i = k.HalfWidth + 1; i <= 100; ++i)
            EXPECT_EQ(k.Weight(i), 0.0f) << radius;
        for (int i = 1; i <= k.HalfWidth; ++i)
            EXPECT_EQ(k.Weight(i), k.Weight(-i)) << radius;
        // Independent check of the trim: the first half-width whose two untrimmed Gaussian tails beyond
        // it weigh at least 1/510 of the whole (then the loop steps past it), never below 1.
        double total = 0;
        for (int i = -100; i <= 100; ++i)
            total += std::exp(-std::pow(i / radius, 2) / 2);
        int expected = 100;
        double tail = 0;
        while (expected > 1) {
            tail += 2 * std::exp(-std::pow(expected / radius, 2) / 2) / total;
            --expected;
            if (tail >= 1.0 / 510) break;
        }
        EXPECT_EQ(k.HalfWidth, expected) << radius;
    }
    EXPECT_EQ(MakeGaussKernel(1 / 2.2).HalfWidth, 1); // three taps
    EXPECT_GT(MakeGaussKernel(50).HalfWidth, 100 / 2);
    EXPECT_THROW(MakeGaussKernel(0), std::invalid_argument);
}

TEST(GBlur32, OpaqueInteriorStaysOpaqueEdgesFadeColourIsReplaced) {
    TBitmap32 b(60, 40);
    b.Clear(0xFF123456);
    GaussianBlurAlpha(b, 0x80FF0000, 3);
    EXPECT_EQ(b.Pixel(30, 20), 0xFFFF0000u);        // RGB from the colour, alpha from the blur only
    EXPECT_LT(AlphaComponent(b.Pixel(0, 20)), 255); // outside counts as transparent
    EXPECT_LT(AlphaComponent(b.Pixel(0, 0)), AlphaComponent(b.Pixel(0, 20)));
    EXPECT_EQ(b.Pixel(0, 20) & 0x00FFFFFF, 0xFF0000u);
}

TEST(GBlur32, SpreadsASinglePointSymmetricallyAndConservesMass) {
    TBitmap32 b(41, 41);
    b.SetPixel(20, 20, 0xFF000000);
    GaussianBlurAlpha(b, 0, 2);
    EXPECT_EQ(b.Pixel(18, 20), b.Pixel(22, 20));
    EXPECT_EQ(b.Pixel(20, 17), b.Pixel(17, 20));
    EXPECT_GT(AlphaComponent(b.Pixel(20, 20)), AlphaComponent(b.Pixel(21, 20)));
    // A 40 x 40 opaque square blurred keeps its total alpha up to the truncation of each pixel.
    TBitmap32 sq(80, 80);
    sq.FillRect(20, 20, 60, 60, 0xFF000000);
    GaussianBlurAlpha(sq, 0, 4);
    double total = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            total += AlphaComponent(sq.Pixel(x, y));
    EXPECT_LE(total, 40.0 * 40 * 255);
    EXPECT_GT(total, 40.0 * 40 * 255 - 80 * 80); // each pixel loses less than 1 to truncation
}

} // namespace
} // namespace vrln
