// The colour picker's arithmetic: code and typed-text edge cases as tables, HSL and HSV against
// Python's colorsys, the wheel and strip, and the tint search against a bound the test computes.
#include "render/ColorPickerMath.h"

#include "render/ColorAdjust.h"

#include "base/PythonOracle.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <sstream>
#include <vector>

namespace vrln {
namespace {

// The oracle tests below check that this path is executable and skip, rather than fail, on
// machines without Python.
constexpr const char* Python = "/usr/bin/python3";

// The macro expands to a bare if-statement whose GTEST_SKIP returns from the test body, so it must
// come first, before any script is built.
#define SKIP_WITHOUT_PYTHON()                                                                                \
    if (access(Python, X_OK) != 0) GTEST_SKIP() << Python << " is missing: the colorsys oracle cannot run"

// Codes have three or six hex digits, with or without a '#', and the short form doubles each
// digit. Reading and validating are separate: "#ff000080" still yields the colour of its first six
// digits but is not valid.
TEST(ColorPickerMath, ColorCodesReadAndWritten) {
    struct {
        const char* Code;
        TColor Expected;
        bool Valid;
    } cases[] = {
        {"#abc", RGBColor(0xAA, 0xBB, 0xCC), true},
        {"abc", RGBColor(0xAA, 0xBB, 0xCC), true},
        {"#ff000080", RGBColor(0xFF, 0, 0), false}, // digits after the sixth are ignored, yet not valid
        {"#12345", clNone, false},
        {"#ggg000", clNone, false},
        {"", clNone, false},
        {"#", clNone, false},
        {"1A2b3C", RGBColor(0x1A, 0x2B, 0x3C), true},
        {"#1A2b3C", RGBColor(0x1A, 0x2B, 0x3C), true},
        {"ab", clNone, false},
        {"#abcd", clNone, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorCodeToColor(c.Code), c.Expected) << c.Code;
        EXPECT_EQ(IsValidColorCode(c.Code), c.Valid) << c.Code;
    }
    // clNone is written as an empty string, not as a code.
    EXPECT_EQ(ColorToColorCode(clNone), "");
    // TColor keeps red in the low byte, as the HSL script below also reads it, so 0x12345678 gives
    // red 78, green 56 and blue 34.
    EXPECT_EQ(ColorToColorCode(RGBColor(0xFF, 0x00, 0x80)), "#FF0080");
    EXPECT_EQ(ColorToColorCode(0x12345678), "#785634"); // only the low 24 bits
}

// The name table has two name-to-code entries and one code-to-name entry whose name is padded with
// spaces. Function forms accept either case, and any alpha in rgba or hsla is dropped. A channel
// out of 0..255 or a missing channel yields no colour, and 50% of 255 becomes 7F.
TEST(ColorPickerMath, TypedTextIsReadAsACode) {
    TColorNames names;
    names.AddNameToColor("red", "FF0000");
    names.AddNameToColor("rebeccapurple", "663399");
    names.AddColorToName("FF0000", " red ");
    struct {
        const char* Text;
        TColor Expected; // clNone: the text holds no colour
    } cases[] = {
        {"rgb(50%, 0, 0)", RGBColor(0x7F, 0, 0)},
        {"RGB(255, 0, 0)", RGBColor(255, 0, 0)},
        {"rgb(255, 0, 0)", RGBColor(255, 0, 0)},
        {"rgba(0, 0, 255, 0.5)", RGBColor(0, 0, 255)},
        {"rgb(300, 0, 0)", clNone},
        {"rgb(-1, 0, 0)", clNone},
        {"rgb(1, 2)", clNone},
        {"rgb(x, 10, 20)", RGBColor(0, 10, 20)}, // a part that is no whole number counts as 0
        {"hsl(120, 100%, 50%)", RGBColor(0, 255, 0)},
        {"hsla(0, 0%, 100%, 1)", RGBColor(255, 255, 255)},
        {"Red", RGBColor(255, 0, 0)},
        {"REBECCAPURPLE", RGBColor(0x66, 0x33, 0x99)},
        {"  #ABC ", RGBColor(0xAA, 0xBB, 0xCC)},
        {"#ff000080", clNone},
        {"nonsense", clNone},
        {"", clNone},
    };
    // ReadColorText returns a code string, or an empty one when it finds no colour. Non-empty
    // results are turned back into a colour so that the comparison does not depend on how the
    // digits are written.
    for (const auto& c : cases) {
        const std::string code = ReadColorText(c.Text, names);
        if (c.Expected == clNone)
            EXPECT_EQ(code, "") << c.Text;
        else
            EXPECT_EQ(ColorCodeToColor(code), c.Expected) << c.Text << " -> " << code;
    }
    EXPECT_EQ(ReadColorText("rgb(50%, 0, 0)", names), "7F0000"); // a code loses its "#" on the way
    // The code lookup accepts a '#' and lower-case digits, and the stored name " red " comes back
    // without its spaces.
    EXPECT_EQ(names.ColorCodeToName("#ff0000"), "red");
    // An unknown code gives an empty name.
    EXPECT_EQ(names.ColorCodeToName("00FF00"), "");
    // An unknown name comes back as the text itself, without its '#'.
    EXPECT_EQ(names.ColorNameToCode("#notaname"), "notaname");
}

// H is in degrees, and S and L are percentages.
TEST(ColorPickerMath, HSLEdgeCases) {
    EXPECT_EQ(HSLToColor(0, 0, 50), RGBColor(128, 128, 128));  // Round(127.5) to even
    EXPECT_EQ(HSLToColor(0, 150, 50), HSLToColor(0, 100, 50)); // S and L are limited
    // A negative lightness is limited to 0, which gives black whatever the hue and saturation.
    EXPECT_EQ(HSLToColor(0, 100, -20), RGBColor(0, 0, 0));
    int H, S, L;
    // A grey has no hue: both hue and saturation are reported as 0.
    ColorToHSL(RGBColor(128, 128, 128), H, S, L);
    EXPECT_EQ(H, 0);
    EXPECT_EQ(S, 0);
    ColorToHSL(RGBColor(255, 0, 255), H, S, L);
    EXPECT_EQ(H, 300);
    ColorToHSL(RGBColor(255, 255, 0), H, S, L); // red and green tie: red wins
    EXPECT_EQ(H, 60);
}

// The grid gives 6 x 5 x 4 = 120 colours, with steps that reach 255, and 9 x 4 x 6 = 216 HSL
// triples, including hue 360. Python's round is half to even, so the conversions must round the
// same way (see the 127.5 case above).
TEST(ColorPickerMath, HSLMatchesColorsys) {
    SKIP_WITHOUT_PYTHON();
    std::vector<TColor> colours;
    for (int r = 0; r <= 255; r += 51)
        for (int g = 7; g <= 255; g += 62)
            for (int b = 3; b <= 255; b += 84)
                colours.push_back(RGBColor(uint8_t(r), uint8_t(g), uint8_t(b)));
    std::vector<std::array<int, 3>> hsl;
    for (int h = 0; h <= 360; h += 45)
        for (int s : {0, 25, 60, 100})
            for (int l : {0, 10, 33, 50, 75, 100})
                hsl.push_back({h, s, l});
    std::ostringstream script;
    script << "import colorsys\nfor c in [";
    for (TColor c : colours)
        script << c << ",";
    // Red is read from the low byte, matching TColor's layout.
    script << "]:\n"
              "    r, g, b = (c & 255) / 255, ((c >> 8) & 255) / 255, ((c >> 16) & 255) / 255\n"
              "    h, l, s = colorsys.rgb_to_hls(r, g, b)\n"
              "    print(round(h * 360), round(s * 100), round(l * 100))\n"
              "for h, s, l in [";
    for (const auto& v : hsl)
        script << "(" << v[0] << "," << v[1] << "," << v[2] << "),";
    script << "]:\n"
              "    r, g, b = colorsys.hls_to_rgb(h / 360 % 1.0, l / 100, s / 100)\n"
              "    print(round(r * 255), round(g * 255), round(b * 255))\n";
    std::istringstream expected(test::RunPython(script.str()));
    for (TColor c : colours) {
        int eh, es, el, H, S, L;
        ASSERT_TRUE(expected >> eh >> es >> el);
        ColorToHSL(c, H, S, L);
        // A hue of exactly one turn is the same as 0.
        EXPECT_EQ(H % 360, eh % 360) << std::hex << c;
        EXPECT_EQ(S, es) << std::hex << c;
        EXPECT_EQ(L, el) << std::hex << c;
    }
    for (const auto& v : hsl) {
        int er, eg, eb;
        ASSERT_TRUE(expected >> er >> eg >> eb);
        EXPECT_EQ(HSLToColor(v[0], v[1], v[2]), RGBColor(uint8_t(er), uint8_t(eg), uint8_t(eb)))
            << v[0] << "," << v[1] << "," << v[2];
    }
}

// S and V run on a 0..255 scale and H is in degrees. Python prints unrounded floats here, so the
// checks below use tolerances, not exact matches.
TEST(ColorPickerMath, HSVMatchesColorsys) {
    SKIP_WITHOUT_PYTHON();
    std::vector<std::array<int, 3>> rgb;
    for (int r = 0; r <= 255; r += 85)
        for (int g = 10; g <= 255; g += 49)
            for (int b = 1; b <= 255; b += 127)
                rgb.push_back({r, g, b});
    std::vector<std::array<int, 3>> hsv;
    for (int h = 0; h <= 360; h += 30)
        for (int s : {0, 64, 200, 255})
            for (int v : {0, 100, 255})
                hsv.push_back({h, s, v});
    std::ostringstream script;
    script << "import colorsys\nfor r, g, b in [";
    for (const auto& c : rgb)
        script << "(" << c[0] << "," << c[1] << "," << c[2] << "),";
    script << "]:\n"
              "    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)\n"
              "    print(h * 360, s * 255, v * 255)\n"
              "for h, s, v in [";
    for (const auto& c : hsv)
        script << "(" << c[0] << "," << c[1] << "," << c[2] << "),";
    script << "]:\n"
              "    r, g, b = colorsys.hsv_to_rgb(h / 360 % 1.0, s / 255, v / 255)\n"
              "    print(r * 255, g * 255, b * 255)\n";
    std::istringstream expected(test::RunPython(script.str()));
    // The wheel's model is integer arithmetic: within one step of the exact values.
    for (const auto& c : rgb) {
        double eh, es, ev;
        ASSERT_TRUE(expected >> eh >> es >> ev);
        int H, S, V;
        RGBToHSV(c[0], c[1], c[2], H, S, V);
        // V is the largest channel, so it should match exactly. Adding 0.5 absorbs the float error
        // in the printed value before truncating.
        EXPECT_EQ(V, int(ev + 0.5));
        EXPECT_NEAR(S, es, 1.0) << c[0] << "," << c[1] << "," << c[2];
        // A grey has no defined hue, so its hue is only compared when the computed saturation is
        // above 0.
        if (S > 0) {
            EXPECT_NEAR(H % 360, eh, 1.0) << c[0] << "," << c[1] << "," << c[2];
        }
    }
    for (const auto& c : hsv) {
        double er, eg, eb;
        ASSERT_TRUE(expected >> er >> eg >> eb);
        // The result is a TColor, so red is the low byte and blue is bits 16 to 23.
        const TColor got = HSVToRGB(c[0], c[1], c[2]);
        EXPECT_NEAR(int(got & 0xFF), er, 1.0) << c[0] << "," << c[1] << "," << c[2];
        EXPECT_NEAR(int((got >> 8) & 0xFF), eg, 1.0) << c[0] << "," << c[1] << "," << c[2];
        EXPECT_NEAR(int((got >> 16) & 0xFF), eb, 1.0) << c[0] << "," << c[1] << "," << c[2];
    }
}

// Traced cases: 0.5 becomes 1, -0.5 becomes -1, 1.5 becomes 2, 5/3 becomes 2 and 4/3 becomes 1. A
// zero product gives 0, and a zero divisor gives -1 rather than stopping the program.
TEST(ColorPickerMath, MulDivRoundsHalvesAwayFromZero) {
    struct {
        int a, b, c, expected;
    } cases[] = {{1, 1, 2, 1}, {-1, 1, 2, -1}, {3, 1, 2, 2}, {5, 1, 3, 2},
                 {4, 1, 3, 1}, {7, 0, 3, 0},   {1, 1, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

// D 275 puts the centre at c = 137. Screen y grows downward, yet a point above the centre reads
// hue 90, and hue 0 is reported as 360. Saturation scales the distance to 255 at the rim, so
// MulDiv(50, 255, 137) = 12750 / 137, about 93.07, which gives 93. A point outside the circle is
// held at 255, and the corner lies up and to the left, at 135.
TEST(ColorPickerMath, WheelPointsAndImage) {
    constexpr int D = 275, c = D / 2;
    struct {
        int X, Y, Hue, Saturation;
    } cases[] = {
        {c + 50, c, 360, MulDiv(50, 255, c)}, // exactly right of the centre
        {c, c - 50, 90, MulDiv(50, 255, c)},  // up
        {c - 50, c, 180, MulDiv(50, 255, c)}, // left
        {c, c + 50, 270, MulDiv(50, 255, c)}, // down
        {c, c, 360, 0},                       // the centre
        {0, 0, 135, 255},                     // outside the circle
    };
    for (const auto& w : cases) {
        int hue, saturation;
        WheelHueSaturationAt(w.X, w.Y, D, hue, saturation);
        EXPECT_EQ(hue, w.Hue) << w.X << "," << w.Y;
        EXPECT_EQ(saturation, w.Saturation) << w.X << "," << w.Y;
    }
    TBitmap32 wheel;
    BuildHSVCircle(wheel, D, 255, 0xFFF0F0F0);
    ASSERT_EQ(wheel.Width(), D);
    EXPECT_EQ(wheel.Pixel(0, 0), 0xFFF0F0F0u);     // the face colour outside
    EXPECT_EQ(wheel.Pixel(c, c), 0xFFFFFFFFu);     // no saturation at the centre
    EXPECT_EQ(wheel.Pixel(D - 1, c), 0xFFFF0000u); // full red at the right edge
    // Hue 90 near the top, saturation Round(136 x 255 / 137) = 253: q = 255 - 253 x 255 x 30 div 15300.
    EXPECT_EQ(wheel.Pixel(c, 1), 0xFF81FF02u);
    // Hue 360 at full saturation puts the marker at (2c, c) = (274, 137), which is D - 1, the
    // right-edge pixel checked above.
    const TPoint right = WheelMarkerCenter(D, 360, 255);
    EXPECT_EQ(right.X, c + c);
    EXPECT_EQ(right.Y, c);
}

// The strip is 149 pixels high. Coloured strips run from 98 down to 2, plain ones from 100 down to
// 0, and a y above the strip is held at 100. Row 75 sits in the middle and gives 50.
TEST(ColorPickerMath, LightnessStrip) {
    struct {
        int Y;
        bool Coloured;
        int Lightness;
    } cases[] = {{0, true, 98},   {0, false, 100},   {149, true, 2},
                 {149, false, 0}, {-30, false, 100}, {75, true, 50}};
    for (const auto& s : cases)
        EXPECT_EQ(StripLightnessAt(s.Y, 149, s.Coloured), s.Lightness) << s.Y;
    TBitmap32 strip;
    // Width 29 and height 149 match the last pixel read, (28, 148).
    BuildLightnessStrip(strip, 29, 149, 0, 100);
    EXPECT_EQ(strip.Pixel(0, 0), 0xFFFFFFFFu);             // lightness 100 at the top
    EXPECT_EQ(strip.Pixel(28, 148) & 0xFFFFFF, 0x050000u); // Round(1/149*100) = 1 at the bottom row
}

// The nearest any tint of the coarse grid brings A to T, by an independent exhaustive loop.
int32_t CoarseGridBest(TColor32 A, TColor32 T) {
    // Starting at INT32_MAX lets the first tint tried become the best.
    int32_t best = INT32_MAX;
    // The loops try 10 hues from -50 to 40, 20 saturations from -100 to 90 and 21 brightnesses
    // from -100 to 100, which makes 4200 tints. Each is scored by the sum of its squared channel
    // differences.
    for (int h = -50; h < 50; h += 10)
        for (int s = -100; s < 100; s += 10)
            for (int b = -100; b <= 100; b += 10) {
                const TColor32 r = AdjustColorHSL(A, h, s, b, false, false);
                const int dr = RedComponent(r) - RedComponent(T), dg = GreenComponent(r) - GreenComponent(T),
                          db = BlueComponent(r) - BlueComponent(T);
                best = std::min(best, dr * dr + dg * dg + db * db);
            }
    return best;
}

// FindTint must come at least as close as the best coarse-grid tint and keep saturation and
// brightness within -100..100. The last case is a tint off the grid (23, -17, 12).
TEST(ColorPickerMath, TintSearchFindsAColourWithinTheGridsReach) {
    struct {
        TColor32 Design, Target;
    } cases[] = {
        {0xFF3366CC, 0xFFCC3333},
        {0xFF3366CC, 0xFF22AA44},
        {0xFF808080, 0xFF404040},
        {0xFFE0A020, 0xFF2040E0},
        {0xFF3366CC, AdjustColorHSL(0xFF3366CC, 23, -17, 12, false, false)},
    };
    for (const auto& c : cases) {
        const TTint t = FindTint(c.Design, c.Target);
        const TColor32 result = AdjustColorHSL(c.Design, t.Hue, t.Saturation, t.Brightness, false, false);
        EXPECT_LE(ColorDistance(result, c.Target), CoarseGridBest(c.Design, c.Target))
            << std::hex << c.Target;
        EXPECT_GE(t.Saturation, -100);
        EXPECT_LE(t.Saturation, 100);
        EXPECT_GE(t.Brightness, -100);
        EXPECT_LE(t.Brightness, 100);
    }
    // A tint on the grid is found exactly.
    const TColor32 target = AdjustColorHSL(0xFF3366CC, 20, -30, 10, false, false);
    const TTint t = FindTint(0xFF3366CC, target);
    EXPECT_EQ(
        ColorDistance(target, AdjustColorHSL(0xFF3366CC, t.Hue, t.Saturation, t.Brightness, false, false)),
        0);
}

// FillRect excludes its right and bottom edges, so the grey square covers pixels (1, 1) to (2, 2),
// and two of those pixels get blue FF.
TEST(ColorPickerMath, DesignAverageColour) {
    TBitmap32 design(4, 4);
    design.Clear(0xFF000000);
    design.FillRect(1, 1, 3, 3, 0xFF808080);
    design.SetPixel(1, 1, 0xFF8080FF);
    design.SetPixel(2, 2, 0xFF8080FF);
    // The inner 2 x 2 area, averaged.
    EXPECT_EQ(AverageDesignColor(design, 1, 1, 1, 1, false), 0xFF8080C0u);
    // Edges that cover the image leave the centre pixel (2, 2).
    EXPECT_EQ(AverageDesignColor(design, 3, 0, 3, 0, false), 0xFF8080FFu);
    EXPECT_EQ(AverageDesignColor(design, 1, 1, 1, 1, true),
              Color32(GrayLevel(0xFF8080C0), GrayLevel(0xFF8080C0), GrayLevel(0xFF8080C0)));
    // An empty bitmap gives 0, alpha included.
    EXPECT_EQ(AverageDesignColor(TBitmap32(), 0, 0, 0, 0, false), 0u);
}

} // namespace
} // namespace vrln
