// Alpha utilities.
#include "render/AlphaUtils.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

TEST(AlphaUtils, ColorKeyCopyInvertSnap) {
    TBitmap32 b(3, 1);
    b.SetPixel(0, 0, 0x12FF00FF);
    b.SetPixel(1, 0, 0x00000000);
    b.SetPixel(2, 0, 0xF5FE00FF);
    ColorKeyToAlpha(b, 0xFFFF00FF); // the key's alpha plays no part
    // A pixel whose colour matches the key becomes fully transparent; every other pixel becomes
    // fully opaque. The third pixel's 0xFE differs from the key by one, so it stays opaque.
    EXPECT_EQ(b.Pixel(0, 0), 0x00FF00FFu);
    EXPECT_EQ(b.Pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(b.Pixel(2, 0), 0xFFFE00FFu);

    TBitmap32 src(3, 1);
    src.SetPixel(0, 0, 0x7F000000);
    // CopyAlpha sets each pixel's alpha from src and keeps its colour. The source pixels not set
    // here are zero, so they give alpha 0.
    CopyAlpha(b, src);
    EXPECT_EQ(b.Pixel(0, 0), 0x7FFF00FFu);
    EXPECT_EQ(b.Pixel(2, 0), 0x00FE00FFu);

    InvertAlpha(b);
    // Inversion gives 255 minus alpha, so 0x7F (127) becomes 0x80 (128).
    EXPECT_EQ(b.Pixel(0, 0), 0x80FF00FFu);
    EXPECT_EQ(b.Pixel(1, 0), 0xFF000000u); // took alpha 0 from src, then inverted

    b.SetPixel(1, 0, 0xF5000000);
    b.SetPixel(2, 0, 0xF6000000);
    // Alphas above the threshold become 255: 246 is raised and 245 stays as it is.
    SnapAlpha(b, 245);
    EXPECT_EQ(b.Pixel(1, 0), 0xF5000000u); // not above the threshold
    EXPECT_EQ(b.Pixel(2, 0), 0xFF000000u);
}

// Only the overlap of the two bitmaps, 2 x 4, takes the source alpha. Pixel (1, 3) lies inside it,
// while (2, 0) lies outside and keeps alpha 0.
TEST(AlphaUtils, CopyAlphaOfADifferentSizeStaysInBounds) {
    TBitmap32 dst(4, 4), src(2, 6);
    src.Clear(0xFF000000);
    CopyAlpha(dst, src);
    EXPECT_EQ(AlphaComponent(dst.Pixel(1, 3)), 255);
    EXPECT_EQ(AlphaComponent(dst.Pixel(2, 0)), 0);
}

} // namespace
} // namespace vrln
