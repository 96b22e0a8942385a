// Small drawing aids.
#include "render/DrawingAids.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

TEST(DrawingAids, HatchSwatch) {
    TBitmap32 b(16, 8);
    DrawHatchSwatch(b, false);
    EXPECT_EQ(b.Pixel(0, 0), 0xFFC0C0C0u); // line from (0, 0)
    EXPECT_EQ(b.Pixel(3, 3), 0xFFC0C0C0u);
    EXPECT_EQ(b.Pixel(8, 0), 0xFFC0C0C0u); // next line 8 to the right
    EXPECT_EQ(b.Pixel(1, 0), 0xFFFFFFFFu);
    EXPECT_EQ(b.Pixel(0, 7), 0xFFFFFFFFu); // from (-8, 0): reaches (-1, 7)
    EXPECT_EQ(b.Pixel(1, 1), 0xFFC0C0C0u);
    DrawHatchSwatch(b, true);
    EXPECT_EQ(b.Pixel(0, 7), 0xFFC0C0C0u);
    EXPECT_EQ(b.Pixel(15, 4), 0xFFC0C0C0u);
}

TEST(DrawingAids, MarchingAntsWalkTheOutlineOnce) {
    TBitmap32 b(6, 5);
    b.Clear(0xFF000000);
    DrawMarchingAnts(b, TRect{0, 0, 6, 5}, 0, false);
    int inverted = 0;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            inverted += b.Pixel(x, y) == 0xFFFFFFFF;
    EXPECT_EQ(inverted, 2 * 6 + 2 * 5 - 4); // corners once, not twice
    EXPECT_EQ(b.Pixel(2, 2), 0xFF000000u);

    // Dashed: 4 on, 3 off along the walk, which starts down the left edge.
    b.Clear(0xFF000000);
    DrawMarchingAnts(b, TRect{0, 0, 6, 5}, 0, true);
    const bool onLeft[] = {true, true, true, true}; // counter 0..3 at (0,0)..(0,3)
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(b.Pixel(0, y) == 0xFFFFFFFF, onLeft[y]) << y;
    EXPECT_EQ(b.Pixel(0, 4), 0xFF000000u); // counter 4
    // Phase shifts the pattern; a negative phase works too.
    b.Clear(0xFF000000);
    DrawMarchingAnts(b, TRect{0, 0, 6, 5}, -3, true);
    EXPECT_EQ(b.Pixel(0, 0), 0xFF000000u); // -3 mod 7 = 4
    EXPECT_EQ(b.Pixel(0, 3), 0xFFFFFFFFu); // 0
}

TEST(DrawingAids, SparklesOnlyBrighten) {
    TBitmap32 b(30, 10);
    b.Clear(0xFF202020);
    std::mt19937 rng(7);
    AddSparkles(b, rng);
    EXPECT_EQ(b.CombineMode, cmMerge);
    int white = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 30; ++x) {
            const TColor32 p = b.Pixel(x, y);
            EXPECT_GE(RedComponent(p), 0x20);
            EXPECT_EQ(AlphaComponent(p), 255);
            white += p == 0xFFFFFFFF;
        }
    EXPECT_GE(white, 1);
    EXPECT_LE(white, 30 * 10 / 30 + 1);
}

TEST(DrawingAids, BitmapsEqual) {
    TBitmap32 a(2, 2), b(2, 2), c(4, 1);
    EXPECT_TRUE(BitmapsEqual(&a, &a));
    EXPECT_TRUE(BitmapsEqual(&a, &b));
    EXPECT_FALSE(BitmapsEqual(&a, &c)); // same pixel count, other size
    b.SetPixel(1, 1, 1);
    EXPECT_FALSE(BitmapsEqual(&a, &b));
    EXPECT_FALSE(BitmapsEqual(&a, nullptr));
}

} // namespace
} // namespace vrln
