// Blend and merge arithmetic against a floating-point reference, exhaustively over small tables.
#include "render/PixelBlend.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vrln {
namespace {

// Nearest integer to a non-negative real; exact halves round up, as the merge division does. The
// small nudge keeps a true half that floating point computed as x.4999... on the upper side.
uint32_t RoundUp(double x) {
    return uint32_t(std::floor(x + 0.5 + 1e-9));
}

TEST(PixelBlend, Div255IsExactRounding) {
    for (uint32_t x = 0; x <= 255u * 255u * 2; ++x)
        ASSERT_EQ(Div255(x), RoundUp(x / 255.0)) << x;
}

TEST(PixelBlend, BlendKeepsDestinationAlphaAndMixesColour) {
    // Every source alpha and channel value against a table of destination values.
    const uint32_t channels[] = {0, 1, 77, 128, 200, 254, 255};
    for (uint32_t a = 0; a <= 255; ++a)
        for (uint32_t f : channels)
            for (uint32_t b : channels)
                for (uint32_t ba : {0u, 90u, 255u}) {
                    TColor32 src = Color32(uint8_t(f), uint8_t(255 - f), uint8_t(f / 2), uint8_t(a));
                    TColor32 dst = Color32(uint8_t(b), uint8_t(b / 3), uint8_t(255 - b), uint8_t(ba));
                    TColor32 r = BlendColor(src, dst);
                    ASSERT_EQ(AlphaComponent(r), ba);
                    ASSERT_EQ(RedComponent(r), RoundUp((f * a + b * (255.0 - a)) / 255.0));
                    ASSERT_EQ(GreenComponent(r), RoundUp(((255 - f) * a + (b / 3) * (255.0 - a)) / 255.0));
                    ASSERT_EQ(BlueComponent(r), RoundUp(((f / 2) * a + (255 - b) * (255.0 - a)) / 255.0));
                }
}

TEST(PixelBlend, MergeIsSourceOverWithAlpha) {
    const uint32_t channels[] = {0, 1, 64, 128, 199, 255};
    for (uint32_t a = 0; a <= 255; ++a)
        for (uint32_t ba = 0; ba <= 255; ba += 5)
            for (uint32_t f : channels)
                for (uint32_t b : channels) {
                    TColor32 src = Color32(uint8_t(f), 0, uint8_t(255 - f), uint8_t(a));
                    TColor32 dst = Color32(uint8_t(b), 255, uint8_t(b), uint8_t(ba));
                    TColor32 r = MergeColor(src, dst);
                    if (a == 0) {
                        ASSERT_EQ(r, dst);
                        continue;
                    }
                    // Reference: out_a = a + ba(1-a); out_c = (c_f a + c_b ba (1-a)) / out_a.
                    double fa = a / 255.0, fb = ba / 255.0 * (1 - fa);
                    double outA = fa + fb;
                    ASSERT_EQ(AlphaComponent(r), RoundUp(outA * 255)) << a << " " << ba;
                    ASSERT_EQ(RedComponent(r), RoundUp((f * fa + b * fb) / outA)) << a << " " << ba;
                    ASSERT_EQ(GreenComponent(r), RoundUp((0 * fa + 255 * fb) / outA)) << a << " " << ba;
                    ASSERT_EQ(BlueComponent(r), RoundUp(((255 - f) * fa + b * fb) / outA)) << a << " " << ba;
                }
}

TEST(PixelBlend, MasterAlphaScalesSourceAlpha) {
    for (uint32_t a = 0; a <= 255; ++a)
        for (uint32_t m = 0; m <= 255; ++m)
            ASSERT_EQ(AlphaComponent(WithScaledAlpha(SetAlpha(0x123456, uint8_t(a)), m)),
                      RoundUp(a * m / 255.0));
}

} // namespace
} // namespace vrln
