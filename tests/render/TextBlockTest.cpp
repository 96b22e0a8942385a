// Text blocks: line splitting, block measurement and line placement, checked by comparing the ink
// of each line band with renderings of the lines alone.
#include "render/TextBlock.h"
#include "render/TextRender.h"

#include "InkBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace vrln {
namespace {

// Builds an Arial font of the given size and weight; every other TFont field keeps its default.
TFont Arial(int32_t size, bool bold = false) {
    TFont f;
    f.Name = "Arial";
    f.Size = size;
    f.Bold = bold;
    return f;
}

using test::AlphaInk;
using test::Canvas;
using test::InkBox;

// The pixels of rows [top, bottom) of a, compared with those of b shifted down by dy.
::testing::AssertionResult SameBand(const TBitmap32& a, const TBitmap32& b, int32_t top, int32_t bottom,
                                    int32_t dy) {
    // Stops at the first differing pixel and names its position. Every caller here passes dy = 0,
    // so the same rows of both bitmaps are compared.
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.PixelS(x, y - dy))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
    return ::testing::AssertionSuccess();
}

// CRLF counts as one break, and a lone LF or a lone CR each count as one. LF followed by CR counts
// as two breaks, which gives an empty middle line. Trailing empty lines are dropped but leading
// ones stay, so "\n\nOne" keeps two empty lines and "\r\n" gives no lines at all.
TEST(TextBlock, SplitsAtEveryKindOfLineBreakAndDropsTrailingEmptyLines) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"One", {"One"}},
        {"One\r\nThree", {"One", "Three"}},
        {"One\nThree", {"One", "Three"}},
        {"One\rThree", {"One", "Three"}},
        {"One\n\rThree", {"One", "", "Three"}},
        {"One\r\n\r\nThree", {"One", "", "Three"}},
        {"One\n", {"One"}},
        {"One\r\n\r\n\n\r", {"One"}},
        {"\n\nOne", {"", "", "One"}},
        {"\r\n", {}},
        {"A\r", {"A"}},
    };
    for (const Case& c : cases) {
        // The views point into c.text, which outlives them; they are copied to strings only so
        // that the vectors can be compared.
        const std::vector<std::string_view> got = SplitTextLines(c.text);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.end()), c.lines)
            << testing::PrintToString(c.text);
    }
}

TEST(TextBlock, MeasureIsWidestLineByLinesTimesLineHeight) {
    const TBitmap32 canvas = Canvas(10, 10, Arial(10));
    // "Three" is wider than "One", so its right edge is the width expected for any block that
    // contains it.
    const TRect one = MeasureTextBlock(canvas, "One"), three = MeasureTextBlock(canvas, "Three");
    const TRect a = MeasureTextBlock(canvas, "A");
    EXPECT_EQ(one.Left, 0);
    EXPECT_EQ(one.Top, 0);
    EXPECT_LT(one.Right, three.Right);
    // The line height is the height TextHeight reports for "A". The next check shows that it does
    // not depend on the text, which is why a block's height is a line count times a.Bottom.
    EXPECT_EQ(a.Bottom, TextHeight(canvas.Font, "A"));
    EXPECT_EQ(one.Bottom, a.Bottom) << "every line is as high as \"A\"";

    // Each text has two non-empty lines once trailing empty lines are dropped. The box is
    // therefore Three's width by two line heights, whatever the order of the lines and the kind of
    // break.
    for (const char* text : {"One\nThree", "Three\r\nOne", "One\rThree\n", "One\nThree\r\n\r\n\n"}) {
        const TRect r = MeasureTextBlock(canvas, text);
        EXPECT_EQ(r, (TRect{0, 0, three.Right, 2 * a.Bottom})) << testing::PrintToString(std::string(text));
    }
    // Leading empty lines still count, so three lines give 3 * a.Bottom.
    EXPECT_EQ(MeasureTextBlock(canvas, "\n\nOne").Bottom, 3 * a.Bottom);
    // Splitting yields no lines here, so the result is the zero rect rather than a one-line box.
    EXPECT_EQ(MeasureTextBlock(canvas, ""), TRect{});
    EXPECT_EQ(MeasureTextBlock(canvas, "\n\n"), TRect{});

    // The canvas's font decides.
    const TBitmap32 large = Canvas(10, 10, Arial(20));
    // The same text measures wider on the 20-point canvas, so the measure follows the canvas's
    // font rather than a fixed one.
    EXPECT_GT(MeasureTextBlock(large, "One\nThree").Right, three.Right);
    // A canvas without pixels stands for one without a device: nothing to measure with.
    TBitmap32 none;
    none.Font = Arial(10);
    EXPECT_EQ(MeasureTextBlock(none, "One\nThree"), TRect{});
    // A zero-width canvas counts as having no pixels too.
    EXPECT_EQ(MeasureTextBlock(Canvas(0, 10, Arial(10)), "One"), TRect{});
}

// Centred lines: the shorter line starts (w(Three) - w(One)) div 2 further right than it does alone
// at X; the widest line stays at X. Both renderings, system (on opaque white, ink seen in the colour)
// and coverage (on transparent, ink seen in alpha).
TEST(TextBlock, CentredLinesShiftByHalfTheWidthDifference) {
    const TFont font = Arial(10);
    const int32_t X = 20, Y = 6, lh = TextHeight(font, "A");
    // Integer division truncates: if Three were 26 wide and One 19, the shift would be 3.
    const int32_t shift = (TextWidth(font, "Three") - TextWidth(font, "One")) / 2;
    // A shift of at least 3 pixels cannot be confused with a one-pixel difference in edge ink.
    ASSERT_GT(shift, 2);
    // False runs coverage rendering, whose ink shows in alpha; true runs system rendering on
    // white, whose ink shows in the colour channels.
    for (bool system : {false, true}) {
        auto canvas = [&] {
            TBitmap32 b = Canvas(140, 60, font);
            if (system) b.Clear(clWhite32);
            return b;
        };
        // For system rendering, any pixel whose RGB is not pure white is ink; for coverage,
        // AlphaInk decides.
        auto ink = [&](TColor32 c) { return system ? (c & 0xFFFFFF) != 0xFFFFFF : AlphaInk(c); };
        TBitmap32 block = canvas(), oneAlone = canvas(), threeAlone = canvas();
        // The arguments after the colour are the system flag, the centring flag and the
        // right-alignment flag.
        DrawTextBlock(block, X, Y, "One\r\nThree", clBlack32, system, true, false);
        DrawTextBlock(oneAlone, X, Y, "One", clBlack32, system, false, false);
        // Three is drawn one line height lower, where it sits as the block's second line. As the
        // widest line it is not shifted, so that band must match pixel for pixel.
        DrawTextBlock(threeAlone, X, Y + lh, "Three", clBlack32, system, false, false);
        // band0 covers only the rows [Y, Y + lh) of the first line.
        const TRect band0 = InkBox(block, ink, Y, Y + lh), alone0 = InkBox(oneAlone, ink);
        ASSERT_FALSE(alone0.IsEmpty());
        EXPECT_EQ(band0.Left, alone0.Left + shift) << system;
        EXPECT_EQ(band0.Right, alone0.Right + shift) << system;
        EXPECT_EQ(band0.Top, alone0.Top) << system;
        EXPECT_TRUE(SameBand(block, threeAlone, Y + lh, Y + 2 * lh, 0)) << system;
    }
}

// With an odd width difference the half is truncated, not rounded up.
TEST(TextBlock, CentringTruncatesTheHalfDifference) {
    const TFont font = Arial(10);
    const int32_t wa = TextWidth(font, "ab");
    std::string longer;
    int32_t wl = 0;
    // Longer strings are tried until the width difference to "ab" is odd. If none is odd, the last
    // candidate is kept and the ASSERT_NE below stops the test.
    for (const char* candidate : {"abcd", "abcde", "abcdef", "abcdefg", "abcdefgh"}) {
        wl = TextWidth(font, candidate);
        longer = candidate;
        if ((wl - wa) % 2 != 0) break;
    }
    ASSERT_NE((wl - wa) % 2, 0) << "no odd width difference found";
    TBitmap32 block = Canvas(140, 40, font), alone = Canvas(140, 40, font);
    DrawTextBlock(block, 10, 0, "ab\n" + longer, clBlack32, false, true, false);
    DrawTextBlock(alone, 10, 0, "ab", clBlack32, false, false, false);
    const int32_t lh = TextHeight(font, "A");
    // With wa = 11 and wl = 26, for example, the difference is 15 and the first line must start 7
    // pixels to the right, not 8.
    EXPECT_EQ(InkBox(block, 0, lh).Left, InkBox(alone).Left + (wl - wa) / 2);
}

TEST(TextBlock, RightAlignedLinesEndAtX) {
    const TFont font = Arial(10);
    const int32_t X = 120, lh = TextHeight(font, "A");
    TBitmap32 block = Canvas(140, 50, font);
    // The last argument set to true selects right alignment, so each line ends at X.
    DrawTextBlock(block, X, 4, "One\nThree\nProducts", 0xFF0000FF, false, false, true);
    int32_t line = 0;
    for (const char* text : {"One", "Three", "Products"}) {
        const int32_t top = 4 + line * lh;
        const TRect band = InkBox(block, top, top + lh);
        // The ink may end up to 3 pixels before X or 1 pixel past it, because of the last glyph's
        // side bearing and antialiased edge.
        EXPECT_LE(band.Right, X + 1) << text;
        EXPECT_GE(band.Right, X - 3) << text;
        // Pixel for pixel the line drawn alone, left-aligned at X minus its width.
        TBitmap32 alone = Canvas(140, 50, font);
        // Right alignment places a line at X minus its TextWidth, so a left-aligned draw at that x
        // must reproduce the band exactly.
        DrawTextBlock(alone, X - TextWidth(font, text), top, text, 0xFF0000FF, false, false, false);
        EXPECT_TRUE(SameBand(block, alone, top, top + lh, 0)) << text;
        ++line;
    }
    // Left alignment when neither flag is set: every line starts at X.
    TBitmap32 left = Canvas(140, 50, font);
    DrawTextBlock(left, 10, 4, "One\nThree", 0xFF0000FF, false, false, false);
    // The tolerance of 1 allows for the different first glyphs of the two lines.
    EXPECT_NEAR(InkBox(left, 4, 4 + lh).Left, InkBox(left, 4 + lh, 4 + 2 * lh).Left, 1);
}

TEST(TextBlock, SystemRenderingUsesTheFontColourAndKeepsAlpha) {
    TFont font = Arial(12);
    font.Color = RGBColor(0, 160, 0);
    TBitmap32 b = Canvas(100, 40, font);
    // The background is transparent white, so any alpha change made by the renderer would show.
    b.Clear(0x00FFFFFF);
    DrawTextBlock(b, 2, 2, "Home\nMenu", 0xFFFF0000, true, false, false);
    bool green = false;
    for (int32_t i = 0; i < b.Width() * b.Height(); ++i) {
        const TColor32 p = b.Bits()[i];
        // Nothing the system renderer writes may leave alpha at anything but 0.
        ASSERT_EQ(AlphaComponent(p), 0);
        // The background has red equal to blue, and a green ink blends both channels from equal
        // values to 0. Red therefore stays equal to blue only if the red Colour argument is
        // ignored.
        ASSERT_EQ(RedComponent(p), BlueComponent(p)) << "the Colour argument is not used";
        // At least one fully covered pixel must carry exactly the font's colour.
        green |= (p & 0xFFFFFF) == 0x00A000;
    }
    EXPECT_TRUE(green);
    // Coverage rendering uses the Colour argument and writes alpha.
    TBitmap32 c = Canvas(100, 40, font);
    DrawTextBlock(c, 2, 2, "Home\nMenu", 0xFFFF0000, false, false, false);
    const TRect ink = InkBox(c);
    ASSERT_FALSE(ink.IsEmpty());
    // The ink is taller than one line, so both lines were drawn.
    EXPECT_GT(ink.Height(), TextHeight(font, "A"));
    for (int32_t i = 0; i < c.Width() * c.Height(); ++i) {
        if (AlphaInk(c.Bits()[i])) {
            ASSERT_EQ(c.Bits()[i] & 0xFFFFFF, 0xFF0000u);
        }
    }
}

TEST(TextLines, CentredLinesAreCentredInTheWholeBitmap) {
    const TFont font = Arial(10);
    const int32_t W = 151, lh = TextHeight(font, "A");
    TBitmap32 lines = Canvas(W, 50, font);
    // Unlike DrawTextBlock's centring, each line here is centred in the whole bitmap width. X only
    // adds an offset, as checked at the end.
    DrawTextLines(lines, 0, 5, "Home\nProducts and services", 0xFF000000, true, true, false);
    int32_t row = 0;
    for (const char* text : {"Home", "Products and services"}) {
        const int32_t top = 5 + row * lh;
        const TRect band = InkBox(lines, top, top + lh);
        ASSERT_FALSE(band.IsEmpty()) << text;
        // The margins left and right of the ink must match within 3 pixels.
        EXPECT_NEAR(band.Left, W - band.Right, 3) << text;
        TBitmap32 alone = Canvas(W, 50, font);
        // The reference is level 2 coverage at (W - width) / 2, truncated; for a 60-pixel line in
        // W = 151 that is x = 45.
        DrawTextCoverage(alone, (W - TextWidth(font, text)) / 2, top, text, 0xFF000000, 2);
        EXPECT_TRUE(SameBand(lines, alone, top, top + lh, 0)) << text;
        ++row;
    }
    // X offsets the centred position.
    TBitmap32 shifted = Canvas(W, 50, font);
    DrawTextLines(shifted, 7, 5, "Home\nProducts and services", 0xFF000000, true, true, false);
    // Every line moves by the X of 7, so the whole ink box starts 7 pixels further right.
    EXPECT_EQ(InkBox(shifted).Left, InkBox(lines).Left + 7);
}

TEST(TextLines, FlagSelectsSupersampledCoverageOrSystemRendering) {
    TFont font = Arial(10);
    font.Color = RGBColor(0, 0, 255);
    TBitmap32 coverage = Canvas(120, 40, font), system = Canvas(120, 40, font),
              level0 = Canvas(120, 40, font);
    // Here true in the sixth argument selects coverage rendering, the reverse of DrawTextBlock's
    // system flag.
    DrawTextLines(coverage, 3, 3, "Contact us", 0xFF000000, true, false, false);
    DrawTextLines(system, 3, 3, "Contact us", 0xFF000000, false, false, false);
    DrawTextBlock(level0, 3, 3, "Contact us", 0xFF000000, false, false, false);
    EXPECT_FALSE(InkBox(coverage).IsEmpty());
    EXPECT_TRUE(InkBox(system).IsEmpty()) << "system rendering leaves the transparent alpha";
    bool blue = false;
    // Blue can only come from font.Color, since the Colour argument is black.
    for (int32_t i = 0; i < system.Width() * system.Height(); ++i)
        blue |= BlueComponent(system.Bits()[i]) > 0;
    EXPECT_TRUE(blue);
    // Level 2 supersampling, not the level 0 of DrawTextBlock.
    int differing = 0;
    // DrawTextBlock renders coverage at level 0, so more than 10 differing pixels show that
    // DrawTextLines uses another level.
    for (int32_t i = 0; i < coverage.Width() * coverage.Height(); ++i)
        differing += coverage.Bits()[i] != level0.Bits()[i];
    EXPECT_GT(differing, 10);
    TBitmap32 ref = Canvas(120, 40, font);
    DrawTextCoverage(ref, 3, 3, "Contact us", 0xFF000000, 2);
    // All 40 rows equal a level 2 DrawTextCoverage at the same spot.
    EXPECT_TRUE(SameBand(coverage, ref, 0, 40, 0));
    // Right alignment as in DrawTextBlock.
    TBitmap32 right = Canvas(120, 40, font);
    DrawTextLines(right, 110, 3, "Contact us", 0xFF000000, true, false, true);
    EXPECT_NEAR(InkBox(right).Right, 110, 3);
}

TEST(TextBlock, ManyLinesAndOffBitmapPositionsAreHarmless) {
    const TFont font = Arial(10);
    std::string many;
    // The final "\n" produces a trailing empty line, which is dropped, so there are exactly 5000
    // lines.
    for (int i = 0; i < 5000; ++i)
        many += "Line\n";
    TBitmap32 b = Canvas(60, 30, font);
    EXPECT_EQ(MeasureTextBlock(b, many).Bottom, 5000 * TextHeight(font, "A"));
    // The block starts 40 rows above the bitmap, yet the later lines fall inside it and leave ink.
    DrawTextBlock(b, 0, -40, many, clBlack32, false, true, false);
    EXPECT_FALSE(InkBox(b).IsEmpty());
    TBitmap32 c = Canvas(60, 30, font);
    // Positions near the int32 limits put all the text outside the bitmap, so the canvas must stay
    // without ink.
    DrawTextBlock(c, INT32_MAX - 5, INT32_MIN + 5, "One\nThree", clBlack32, false, false, true);
    DrawTextLines(c, INT32_MIN, INT32_MAX, "One\nThree", clBlack32, true, true, false);
    EXPECT_TRUE(InkBox(c).IsEmpty());
}

} // namespace
} // namespace vrln
