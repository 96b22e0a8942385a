// Colour conversions and colour text.
#include "render/Color.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

TEST(Color, ConversionsBetweenTheTwoLayouts) {
    EXPECT_EQ(Color32FromColor(RGBColor(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(WinColor(0x80123456), RGBColor(0x12, 0x34, 0x56));
    // System colours resolve through the classic table: button face, window, window text.
    EXPECT_EQ(Color32FromColor(0xFF00000F), 0xFFD4D0C8u);
    EXPECT_EQ(Color32FromColor(0xFF000005), 0xFFFFFFFFu);
    EXPECT_EQ(Color32FromColor(0xFF000008), 0xFF000000u);
}

TEST(Color, HexText) {
    struct Case {
        const char* text;
        TColor32 expected;
    } cases[] = {
        {"FF8000", 0xFFFF8000},   {"ff8000", 0xFFFF8000}, {"000000", 0xFF000000},
        {"12345678", 0xFF345678}, // masked to 24 bits
        {"", 0xFF000000},         {"zz0000", 0xFF000000}, {"#FF0000", 0xFF000000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexToColor32(c.text), c.expected) << c.text;

    EXPECT_EQ(ColorToHexRRGGBB(RGBColor(0xAB, 0x01, 0xEF)), "AB01EF");
    EXPECT_EQ(ColorToHtml(RGBColor(0xAB, 0x01, 0xEF)), "#ab01ef");
    EXPECT_EQ(ColorToHtml(0xFF00000F), "#d4d0c8");
}

} // namespace
} // namespace vrln
