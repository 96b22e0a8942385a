// Hue, saturation and brightness adjustment, checked against Python's colorsys as the HSL oracle.
#include "render/ColorAdjust.h"

#include "base/PythonOracle.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vrln {
namespace {

// Brightness +100 must turn every channel to 255 and -100 every channel to 0 whatever the hue,
// with the alpha byte passed through unchanged; the inputs cover black, a mixed colour,
// half-transparent white and a near-grey.
TEST(ColorAdjust, BrightnessExtremesAndGrayscale) {
    for (TColor32 c : {0xFF000000u, 0xFF123456u, 0x80FFFFFFu, 0xFF7F807Fu}) {
        // The expected value keeps only c's alpha byte and sets red, green and blue to FF, so
        // 0x80FFFFFF must come back as 0x80FFFFFF.
        EXPECT_EQ(AdjustColorHSL(c, 0, 0, 100, false, false), (c & 0xFF000000) | 0xFFFFFF);
        EXPECT_EQ(AdjustColorHSL(c, 0, 0, -100, false, false), c & 0xFF000000);
    }
    // (61*R + 174*G + 21*B) shr 8
    EXPECT_EQ(AdjustColorHSL(0x40FF8000, 0, 0, 0, true, false), 0x40939393u); // (61*255 + 174*128) >> 8 = 147
    // Integer brightness steps truncate: 100 + 50*(255-100)/100 = 177.
    EXPECT_EQ(RedComponent(AdjustColorHSL(0xFF640000, 0, 0, 50, false, false)), 177);
    // This mirrors the brightening case: the step 50 x 101 / 100 = 50.5 truncates to 50, so red
    // becomes 51, not 50.
    EXPECT_EQ(RedComponent(AdjustColorHSL(0xFF650000, 0, 0, -50, false, false)), 51); // 101 - 50
}

// With the last flag set, a fully transparent pixel skips hue and saturation but still takes
// grayscale. The third check shows that without the flag the same pixel is changed.
TEST(ColorAdjust, IgnoreTransparencyAppliesOnlyGrayscaleAndBrightness) {
    const TColor32 transparentRed = 0x00FF0000;
    EXPECT_EQ(AdjustColorHSL(transparentRed, 33, 50, 0, false, true), transparentRed);
    // Pure red through the grayscale weights gives 61 x 255 >> 8 = 15555 >> 8 = 60 = 0x3C in each
    // channel, and alpha 0 is kept.
    EXPECT_EQ(AdjustColorHSL(transparentRed, 33, 50, 0, true, true), 0x003C3C3Cu);
    EXPECT_NE(AdjustColorHSL(transparentRed, 33, 0, 0, false, false), transparentRed);
}

// Builds one Python script holding all 6 x 5 x 4 = 120 cases. The script prints one integer per
// case in the same nested order as the loops below, so the two sides pair up line by line.
TEST(ColorAdjust, HueAndSaturationMatchColorsys) {
    const TColor32 colours[] = {0xFFFF0000, 0xFF3366CC, 0xFF808080, 0xFFE0F0A0, 0xFF102030, 0xFFFFFF00};
    const int hues[] = {0, 25, -40, 100, 150};
    const int sats[] = {0, 60, -30, -100};
    std::ostringstream script;
    script << "import colorsys, math\n"
              "def rnd(v):\n"
              "    return int(round(v * 255))\n" // Python's round is half to even
              "cases = [";
    // Only the RGB bits go to Python, as decimal integers. The script reads red from bits 16 to
    // 23, as TColor32 does.
    for (TColor32 c : colours)
        for (int h : hues)
            for (int s : sats)
                script << "(" << (c & 0xFFFFFF) << "," << h << "," << s << "),";
    // The hue moves by h/100 of a turn, so 25 is a quarter turn. A positive s moves S toward 1 by
    // s percent of the remaining gap, and a negative s scales S down: for example, S 0.5 with s 60
    // gives 0.5 + 0.5 x 0.6 = 0.8.
    script << "]\n"
              "for c, h, s in cases:\n"
              "    r, g, b = ((c >> 16) & 255) / 255, ((c >> 8) & 255) / 255, (c & 255) / 255\n"
              "    H, L, S = colorsys.rgb_to_hls(r, g, b)\n"
              "    H = (H + h / 100) % 1.0\n"
              "    S = S + (1 - S) * s / 100 if s > 0 else S + s * S / 100\n"
              "    r, g, b = colorsys.hls_to_rgb(H, L, S)\n"
              "    print(rnd(r) << 16 | rnd(g) << 8 | rnd(b))\n";
    std::istringstream expected(test::RunPython(script.str()));
    for (TColor32 c : colours)
        for (int h : hues)
            for (int s : sats) {
                uint32_t want = 0;
                // ASSERT ends the test if the script printed fewer numbers than there are cases,
                // rather than comparing against a stale value.
                ASSERT_TRUE(expected >> want);
                const TColor32 got = AdjustColorHSL(c, h, s, 0, false, false);
                // One step of difference is allowed where two float computations of an exact half differ.
                for (int shift : {16, 8, 0})
                    EXPECT_NEAR(int((got >> shift) & 0xFF), int((want >> shift) & 0xFF), 1)
                        << std::hex << c << std::dec << " hue " << h << " sat " << s;
                // Every input colour is opaque, and hue or saturation changes must leave that
                // alpha at FF.
                EXPECT_EQ(AlphaComponent(got), 0xFF);
            }
}

// With all adjustments at zero, the bitmap must stay identical byte for byte, including the fully
// transparent pixel. Grayscale alone must make every pixel grey and keep its alpha.
TEST(ColorAdjust, BitmapIsUntouchedWithoutChangesAndGreyWithGrayscale) {
    TBitmap32 b(3, 1);
    b.SetPixel(0, 0, 0xFFFF0000);
    b.SetPixel(1, 0, 0x8000FF00);
    b.SetPixel(2, 0, 0x000000FF);
    const TBitmap32 before = b;
    AdjustBitmapHSL(b, 0, 0, 0, false, false);
    EXPECT_TRUE(std::equal(b.Bits(), b.Bits() + 3, before.Bits()));
    AdjustBitmapHSL(b, 0, 0, 0, true, false);
    for (int x = 0; x < 3; ++x) {
        const TColor32 p = b.Pixel(x, 0);
        EXPECT_EQ(RedComponent(p), GreenComponent(p));
        EXPECT_EQ(GreenComponent(p), BlueComponent(p));
        EXPECT_EQ(AlphaComponent(p), AlphaComponent(before.Pixel(x, 0)));
    }
    // The copy is taken from before, which still holds the original colours, not from the bitmap
    // that has just been greyed.
    TBitmap32 grey;
    GrayscaleCopy(grey, before);
    EXPECT_EQ(grey.Pixel(1, 0), 0x80ADADADu); // 174*255 >> 8 = 173
}

} // namespace
} // namespace vrln
