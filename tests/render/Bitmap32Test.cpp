// TBitmap32: fills, lines, drawing with modes, stretching, flips and rotations.
#include "render/Bitmap32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace vrln {
namespace {

// Each pixel is opaque and its low bits hold y * 16 + x, which is unique for widths up to 16. In 3
// x 2 the values run from 0 to 0x12.
TBitmap32 Numbered(int w, int h) {
    TBitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y, 0xFF000000 | uint32_t(y * 16 + x));
    return b;
}

TEST(Bitmap32, SizeLimitsAreEnforcedBeforeAllocating) {
    TBitmap32 b;
    EXPECT_THROW(b.SetSize(MaxBitmapSide + 1, 1), std::length_error);
    EXPECT_THROW(b.SetSize(16384, 16384), std::length_error); // 256 million pixels
    // A negative side gives an empty bitmap rather than an exception.
    b.SetSize(-5, 3);
    EXPECT_TRUE(b.Empty());
}

// HorzLine and VertLine take their two ends in either order, clip them to the bitmap and leave out
// the pixel at the far end. Line also leaves out its end pixel unless its last argument is true.
TEST(Bitmap32, LinesExcludeTheEndPixelAndClip) {
    TBitmap32 b(10, 4);
    b.HorzLine(7, 1, 2, 0xFF0000FF); // reversed ends cover [2, 7)
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(b.Pixel(x, 1), (x >= 2 && x < 7) ? 0xFF0000FFu : 0u) << x;
    b.VertLine(9, -100, 100, 0xFF00FF00);
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(b.Pixel(9, y), 0xFF00FF00u);
    TBitmap32 d(5, 5);
    d.Line(0, 0, 4, 4, 0xFFFFFFFF);
    EXPECT_EQ(d.Pixel(3, 3), 0xFFFFFFFFu);
    EXPECT_EQ(d.Pixel(4, 4), 0u);
    d.Line(0, 4, 4, 0, 0xFF000001, true);
    EXPECT_EQ(d.Pixel(4, 0), 0xFF000001u);
    d.Line(-1000000, -1000000, 2000000, 2000000, 0xFF000002); // far-off ends only clip
    EXPECT_EQ(d.Pixel(2, 2), 0xFF000002u);
}

// dmOpaque copies the source exactly, its alpha included. With dmBlend, cmBlend keeps the
// destination's alpha while cmMerge over transparent gives the source, and a MasterAlpha of 0
// leaves the destination unchanged.
TEST(Bitmap32, DrawModes) {
    TBitmap32 dst(4, 1);
    dst.Clear(0xFF0000FF);
    TBitmap32 src(2, 1);
    src.Clear(0x80FF0000);

    src.DrawMode = dmOpaque;
    src.DrawTo(dst, 0, 0);
    EXPECT_EQ(dst.Pixel(0, 0), 0x80FF0000u);

    dst.Clear(0x000000FF);
    src.DrawMode = dmBlend;
    src.CombineMode = cmBlend; // keeps the destination's alpha
    src.DrawTo(dst, 0, 0);
    EXPECT_EQ(dst.Pixel(0, 0), BlendColor(0x80FF0000, 0x000000FF));
    EXPECT_EQ(AlphaComponent(dst.Pixel(0, 0)), 0);

    dst.Clear(0x000000FF);
    src.CombineMode = cmMerge;
    src.DrawTo(dst, 2, 0);
    EXPECT_EQ(dst.Pixel(2, 0), 0x80FF0000u); // over transparent, merge gives the source

    dst.Clear(0xFF000000);
    src.MasterAlpha = 0;
    src.DrawTo(dst, 0, 0);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF000000u);

    src.DrawMode = dmCustom;
    // The custom rule receives MasterAlpha as m, which is still 0 here. So it is called even at
    // zero master alpha, and f ^ 0 writes the source pixel unchanged.
    src.OnPixelCombine = [](TColor32 f, TColor32& b, uint32_t m) { b = f ^ m; };
    src.DrawTo(dst, 1, 0);
    EXPECT_EQ(dst.Pixel(1, 0), 0x80FF0000u ^ 0u);
    EXPECT_EQ(dst.Pixel(3, 0), 0xFF000000u); // clipped past the right edge stays
}

TEST(Bitmap32, BlendedRowsGiveEveryPixelItsOwnCombination) {
    // Rows drawn in blocks (transparent and opaque runs skipped or copied) against the per-pixel
    // combination, over row lengths and offsets that cut the blocks anywhere.
    const TColor32 pattern[] = {0x00000000, 0x00FFFFFF, 0xFF102030, 0xFF405060, 0x80FF0000, 0x01020304,
                                0xFE00FF00, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0xFFFFFFFF,
                                0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x40FFFFFF, 0x00000000, 0xFF000000};
    const int32_t n = int32_t(std::size(pattern));
    TBitmap32 src(n, 1);
    for (int32_t x = 0; x < n; ++x)
        src.SetPixel(x, 0, pattern[x]);
    TBitmap32 ground(n + 8, 1);
    for (int32_t x = 0; x < ground.Width(); ++x)
        ground.SetPixel(x, 0, x % 3 == 0 ? 0xFF336699 : x % 3 == 1 ? 0x80996633 : 0x00000000);

    struct TMode {
        TDrawMode Draw;
        TCombineMode Combine;
        uint8_t Master;
        TPixelCombineEvent Rule;
    };
    // This is the reference for CutAlphaRule. A foreground with any alpha lowers a more opaque
    // destination's alpha to 255 minus the foreground alpha and keeps its colour. For example, a
    // foreground alpha of 0x80 cuts an opaque destination to 0x7F.
    auto oldCut = [](TColor32 f, TColor32& b, uint32_t) {
        const uint32_t fa = f >> 24;
        if (fa > 0 && 255 - fa < (b >> 24)) b = (b & 0x00FFFFFF) | ((255 - fa) << 24);
    };
    // The modes cover merge and blend at full and partial master alpha, plus the custom rule, so
    // every path for transparent, opaque and partial runs is compared.
    const TMode modes[] = {{dmBlend, cmMerge, 255, {}},
                           {dmBlend, cmMerge, 128, {}},
                           {dmBlend, cmBlend, 255, {}},
                           {dmBlend, cmBlend, 77, {}},
                           {dmCustom, cmBlend, 255, CutAlphaRule}};
    // Runs start at source offsets 0 to 4 and reach up to the end of the 18-pixel pattern, and are
    // drawn at x 0 to 3. The ground is n + 8 wide, so every run fits, with pixels left over on
    // both sides.
    for (const TMode& mode : modes)
        for (int32_t first = 0; first < 5; ++first)
            for (int32_t length = 1; first + length <= n; ++length)
                for (int32_t at = 0; at < 4; ++at) {
                    // Both bitmaps start from the same ground for each run, so any difference
                    // comes only from the draw being tested.
                    TBitmap32 drawn = ground, expected = ground;
                    const TDrawSettings settings{mode.Draw, mode.Combine, mode.Master, mode.Rule};
                    src.DrawTo(drawn, at, 0, TRect{first, 0, first + length, 1}, settings);
                    for (int32_t k = 0; k < length; ++k) {
                        // The rows are one pixel high, so Bits() index at + k is pixel (at + k,
                        // 0). The expected pixel is built one pixel at a time, through the rule
                        // each block path must match.
                        TColor32& b = expected.Bits()[at + k];
                        if (mode.Draw == dmCustom)
                            oldCut(pattern[first + k], b, 255);
                        else
                            TBitmap32::CombinePixelInto(pattern[first + k], b, settings);
                    }
                    // Every pixel is compared, including those outside the run, so a block path
                    // that spills past the run also fails.
                    for (int32_t x = 0; x < ground.Width(); ++x)
                        ASSERT_EQ(drawn.Pixel(x, 0), expected.Pixel(x, 0))
                            << "mode " << int(mode.Draw) << "/" << int(mode.Combine) << "/"
                            << int(mode.Master) << " first " << first << " length " << length << " at " << at
                            << " x " << x;
                }
}

TEST(Bitmap32, DrawToClipsSourceAndDestination) {
    TBitmap32 src = Numbered(4, 4);
    TBitmap32 dst(3, 3);
    src.DrawTo(dst, -1, -2); // source pixel (1, 2) lands at (0, 0)
    EXPECT_EQ(dst.Pixel(0, 0), src.Pixel(1, 2));
    EXPECT_EQ(dst.Pixel(2, 1), src.Pixel(3, 3));
    EXPECT_EQ(dst.Pixel(0, 2), 0u);
    dst.Clear();
    src.DrawTo(dst, 1, 1, TRect{-2, -2, 2, 2}); // part of the source rectangle lies outside
    EXPECT_EQ(dst.Pixel(0, 0), 0u);
    EXPECT_EQ(dst.Pixel(2, 2), 0u); // rectangle's (0,0) is at (1+2, 1+2), outside
    // The source rectangle from (2, 2) to (4, 4) drawn at (0, 0) puts source (3, 3) at (1, 1).
    src.DrawTo(dst, 0, 0, TRect{2, 2, 4, 4});
    EXPECT_EQ(dst.Pixel(1, 1), src.Pixel(3, 3));
    // Drawing a bitmap onto itself reads the original pixels.
    TBitmap32 self = Numbered(4, 1);
    const TBitmap32 before = self;
    // Copying from left to right in place would spread pixel 0 across the whole row. Pixel 3 must
    // hold the original pixel 2.
    self.DrawTo(self, 1, 0);
    EXPECT_EQ(self.Pixel(1, 0), before.Pixel(0, 0));
    EXPECT_EQ(self.Pixel(3, 0), before.Pixel(2, 0));
}

TEST(Bitmap32, DraftStretchAveragesBlocksAndIgnoresTransparentColour) {
    TBitmap32 src(4, 2);
    src.FillRect(0, 0, 2, 2, 0xFF000000);
    src.FillRect(2, 0, 4, 2, 0xFFFFFFFF);
    src.SetPixel(3, 1, 0x00FF0000); // transparent red must not tint the average
    TBitmap32 dst(2, 1);
    src.StretchDrawTo(dst, TRect{0, 0, 2, 1}, TResampler::Draft);
    // Halving 4 x 2 to 2 x 1 gives each destination pixel a 2 x 2 block, and the left block is all
    // black.
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF000000u);
    // The right block has three opaque whites and one alpha-0 red. Alpha averages to (765 + 2) / 4
    // = 191, and colours weighted by alpha leave the red out, so the result is white.
    EXPECT_EQ(dst.Pixel(1, 0), Color32(255, 255, 255, 191));
    // Magnification repeats pixels.
    TBitmap32 big(8, 4);
    // Doubling 4 x 2 to 8 x 4 repeats each source pixel in a 2 x 2 square: (1, 1) comes from
    // source (0, 0), and (5, 3) from source (2, 1).
    src.StretchDrawTo(big, big.BoundsRect(), TResampler::Draft);
    EXPECT_EQ(big.Pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(big.Pixel(5, 3), 0xFFFFFFFFu);
}

TEST(Bitmap32, DraftStretchTakesEachPixelsBlockWhereverTheMappingIsCut) {
    // Every destination pixel against the block rule worked out on its own: pixel i of n takes
    // source pixels [i * m / n, (i + 1) * m / n) (at least one), averaged weighting colours by alpha.
    TBitmap32 src(9, 7);
    for (int32_t y = 0; y < src.Height(); ++y)
        for (int32_t x = 0; x < src.Width(); ++x)
            src.SetPixel(x, y,
                         Color32(uint8_t(x * 29), uint8_t(y * 37), uint8_t(x * y * 5),
                                 uint8_t(x == 4 ? 0 : 255 - y * 20)));
    // With dmOpaque the averaged pixel replaces the ground instead of being blended over it, so it
    // can be compared exactly.
    src.DrawMode = dmOpaque;
    struct TCase {
        const char* Name;
        TRect From, To;
    };
    // In the last two cases the target rectangle extends past the 16 x 10 destination, or one
    // source pixel fills a large area. Blocks are still measured from the full target rectangle,
    // not from its visible part.
    const TCase cases[] = {
        {"shrunk", {0, 0, 9, 7}, {2, 1, 6, 4}},
        {"grown", {0, 0, 9, 7}, {0, 0, 23, 17}},
        {"wider, lower", {1, 2, 8, 7}, {1, 1, 19, 3}},
        {"a part of the source", {3, 1, 6, 6}, {0, 0, 7, 11}},
        {"cut by the destination's edges", {0, 0, 9, 7}, {-5, -3, 20, 12}},
        {"one pixel stretched", {4, 3, 5, 4}, {2, 2, 13, 9}},
    };
    // Dividing from a common origin means neighbouring blocks meet without gaps. For 9 source
    // pixels into 4, the blocks are [0, 2), [2, 4), [4, 6) and [6, 9).
    auto block = [](int64_t i, int64_t n, int64_t m, int64_t& a, int64_t& b) {
        a = i * m / n;
        // When magnifying, i * m / n can repeat, so the block is widened to at least one pixel.
        // For 9 into 23, pixel 0 takes [0, 1).
        b = std::max((i + 1) * m / n, a + 1);
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap32 dst(16, 10);
        dst.Clear(0xFF123456);
        src.DrawTo(dst, c.To, c.From, TResampler::Draft);
        for (int32_t y = 0; y < dst.Height(); ++y)
            for (int32_t x = 0; x < dst.Width(); ++x) {
                TColor32 expected = 0xFF123456;
                if (x >= c.To.Left && x < c.To.Right && y >= c.To.Top && y < c.To.Bottom) {
                    int64_t x0, x1, y0, y1;
                    block(x - c.To.Left, c.To.Width(), c.From.Width(), x0, x1);
                    block(y - c.To.Top, c.To.Height(), c.From.Height(), y0, y1);
                    uint64_t a = 0, r = 0, g = 0, b = 0, count = 0;
                    for (int64_t sy = y0; sy < y1; ++sy)
                        for (int64_t sx = x0; sx < x1; ++sx) {
                            const TColor32 p = src.Pixel(int32_t(c.From.Left + sx), int32_t(c.From.Top + sy));
                            const uint64_t pa = p >> 24;
                            a += pa;
                            r += ((p >> 16) & 0xFF) * pa;
                            g += ((p >> 8) & 0xFF) * pa;
                            b += (p & 0xFF) * pa;
                            ++count;
                        }
                    // A block of one pixel is that pixel as it is, transparent colour and all.
                    expected = count == 1 ? src.Pixel(int32_t(c.From.Left + x0), int32_t(c.From.Top + y0))
                               : a == 0   ? 0
                                          : TColor32(std::min<uint64_t>((a + count / 2) / count, 255) << 24) |
                                              TColor32(((r + a / 2) / a) << 16) |
                                              TColor32(((g + a / 2) / a) << 8) | TColor32((b + a / 2) / a);
                }
                ASSERT_EQ(dst.Pixel(x, y), expected) << "at " << x << ", " << y;
            }
    }
}

// Destination centres map to source positions -0.25, 0.25, 0.75 and 1.25 when 2 pixels become 4,
// and those past the ends clamp. So pixel 1 takes 255 × 0.25, which rounds to 64, and pixel 2
// takes 255 × 0.75, which rounds to 191.
TEST(Bitmap32, LinearStretchInterpolatesBetweenCentres) {
    TBitmap32 src(2, 1);
    src.SetPixel(0, 0, 0xFF000000);
    src.SetPixel(1, 0, 0xFFFFFFFF);
    TBitmap32 dst(4, 1);
    src.StretchDrawTo(dst, dst.BoundsRect(), TResampler::Linear);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF000000u); // clamped at the edge
    EXPECT_EQ(dst.Pixel(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(RedComponent(dst.Pixel(1, 0)), 64);  // a quarter of the way
    EXPECT_EQ(RedComponent(dst.Pixel(2, 0)), 191); // three quarters
}

TEST(Bitmap32, FlipsAndRotations) {
    const TBitmap32 orig = Numbered(3, 2);
    TBitmap32 b = orig;
    b.Rotate90();
    // Rotating by 90 degrees swaps the sides, so 3 x 2 becomes 2 x 3.
    ASSERT_EQ(b.Width(), 2);
    ASSERT_EQ(b.Height(), 3);
    EXPECT_EQ(b.Pixel(1, 0), orig.Pixel(0, 0)); // clockwise: top-left goes to top-right
    // Clockwise, the bottom-left corner becomes the top-left corner.
    EXPECT_EQ(b.Pixel(0, 0), orig.Pixel(0, 1));
    b.Rotate270();
    // Rotating by 270 degrees undoes the 90-degree rotation, so all six pixels match the original
    // again.
    EXPECT_TRUE(std::equal(b.Bits(), b.Bits() + 6, orig.Bits()));
    b.Rotate180();
    EXPECT_EQ(b.Pixel(0, 0), orig.Pixel(2, 1));
    b.Rotate180();
    // Each flip is undone before the next step, so every check compares against the unrotated
    // original.
    b.FlipHorz();
    EXPECT_EQ(b.Pixel(0, 1), orig.Pixel(2, 1));
    b.FlipHorz();
    b.FlipVert();
    EXPECT_EQ(b.Pixel(2, 0), orig.Pixel(2, 1));
}

// The sizes are compared first, so std::equal only runs when both buffers hold the same number of
// pixels.
bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + size_t(a.Width()) * a.Height(), b.Bits());
}

TEST(Bitmap32, ACopyAndItsOriginalChangeIndependently) {
    // Every way of changing a bitmap, applied to the original and to a copy in turn: the other one
    // keeps its pixels, and the changed one looks as a bitmap that was never copied would.
    TBitmap32 stamp(2, 2);
    stamp.Clear(0x80FF8000);
    stamp.DrawMode = dmBlend;
    // Each change must alter a 5 x 4 Numbered bitmap. SetPixelS uses (4, 3), the last pixel, and
    // SetSize keeps the same size, so only the sharing of pixels between the two bitmaps is being
    // tested.
    const std::vector<std::pair<const char*, std::function<void(TBitmap32&)>>> changes = {
        {"SetPixel", [](TBitmap32& b) { b.SetPixel(1, 1, 0xFF123456); }},
        {"SetPixelS", [](TBitmap32& b) { b.SetPixelS(4, 3, 0xFF123456); }},
        {"BlendPixel", [](TBitmap32& b) { b.BlendPixel(2, 2, 0x80123456); }},
        {"ScanLine", [](TBitmap32& b) { b.ScanLine(2)[3] = 0xFF123456; }},
        {"Bits", [](TBitmap32& b) { b.Bits()[7] = 0xFF123456; }},
        {"Clear", [](TBitmap32& b) { b.Clear(0xFF00FF00); }},
        {"FillRect", [](TBitmap32& b) { b.FillRect(1, 1, 3, 3, 0xFF00FF00); }},
        {"FillRectBlend", [](TBitmap32& b) { b.FillRectBlend(0, 1, 4, 2, 0x8000FF00); }},
        {"FrameRect", [](TBitmap32& b) { b.FrameRect(0, 0, 4, 3, 0xFF00FF00); }},
        {"HorzLine", [](TBitmap32& b) { b.HorzLine(0, 2, 5, 0xFF00FF00); }},
        {"VertLineBlend", [](TBitmap32& b) { b.VertLineBlend(3, 0, 4, 0x8000FF00); }},
        {"Line", [](TBitmap32& b) { b.Line(0, 0, 4, 3, 0xFF00FF00, true); }},
        {"LineAA", [](TBitmap32& b) { b.LineAA(0.2, 0.5, 4.7, 3.1, 0xFF00FF00); }},
        {"ResetAlpha", [](TBitmap32& b) { b.ResetAlpha(7); }},
        {"FlipHorz", [](TBitmap32& b) { b.FlipHorz(); }},
        {"FlipVert", [](TBitmap32& b) { b.FlipVert(); }},
        {"Rotate90", [](TBitmap32& b) { b.Rotate90(); }},
        {"Rotate180", [](TBitmap32& b) { b.Rotate180(); }},
        {"Rotate270", [](TBitmap32& b) { b.Rotate270(); }},
        {"SetSize to the same size", [](TBitmap32& b) { b.SetSize(5, 4); }},
        {"Resize", [](TBitmap32& b) { b.Resize(6, 3, 0xFF0000FF); }},
        {"drawn onto", [&](TBitmap32& b) { stamp.DrawTo(b, 1, 1); }},
        {"stretched onto",
         [&](TBitmap32& b) {
             stamp.StretchDrawTo(b, TRect{0, 0, 5, 3}, TResampler::Linear);
         }},
        {"drawn onto itself",
         [](TBitmap32& b) {
             b.DrawTo(b, 1, 1, TDrawSettings{dmBlend, cmMerge, 200, {}});
         }},
    };
    for (const auto& [name, change] : changes)
        for (bool changeTheCopy : {false, true}) {
            TBitmap32 original = Numbered(5, 4);
            TBitmap32 copy = original;
            TBitmap32& changed = changeTheCopy ? copy : original;
            const TBitmap32& kept = changeTheCopy ? original : copy;
            change(changed);
            // A bitmap that was never copied gets the same change and serves as the reference for
            // the changed one.
            TBitmap32 never = Numbered(5, 4);
            change(never);
            EXPECT_TRUE(SamePixels(kept, Numbered(5, 4))) << name << (changeTheCopy ? " (copy changed)" : "");
            EXPECT_TRUE(SamePixels(changed, never)) << name << (changeTheCopy ? " (copy changed)" : "");
            EXPECT_FALSE(SamePixels(changed, kept)) << name << " changes nothing: the case shows no fault";
        }
}

// Resize keeps each pixel at its coordinates, fills new area with the given colour, crops when
// shrinking, and keeps settings such as DrawMode.
TEST(Bitmap32, ResizeKeepsPixelsInPlaceAndGroundsTheRest) {
    TBitmap32 b = Numbered(3, 2);
    b.DrawMode = dmBlend;
    const TBitmap32 before = b;
    b.Resize(5, 3, 0xFF00FF00);
    ASSERT_EQ(b.Width(), 5);
    EXPECT_EQ(b.Pixel(2, 1), before.Pixel(2, 1));
    EXPECT_EQ(b.Pixel(3, 0), 0xFF00FF00u);
    EXPECT_EQ(b.Pixel(0, 2), 0xFF00FF00u);
    EXPECT_EQ(b.DrawMode, dmBlend); // the bitmap keeps its settings
    b.Resize(2, 1, 0);
    EXPECT_EQ(b.Pixel(1, 0), before.Pixel(1, 0));
}

TEST(Bitmap32, DrawingWithOtherSettingsLeavesTheBitmapsOwn) {
    TBitmap32 src(1, 1), dst(1, 1);
    src.Clear(0x80FF0000);
    dst.Clear(0xFF0000FF);
    // Settings passed to DrawTo apply only to that call. The bitmap's own DrawMode stays dmOpaque,
    // as the check below shows.
    src.DrawTo(dst, 0, 0, TDrawSettings{dmBlend, cmMerge, 255, {}});
    EXPECT_EQ(dst.Pixel(0, 0), MergeColor(0x80FF0000, 0xFF0000FF));
    EXPECT_EQ(src.DrawMode, dmOpaque);
}

// FillRectBlend combines through the bitmap's CombineMode. With cmBlend the transparent ground
// keeps alpha 0, so only the colour changes.
TEST(Bitmap32, BlendedFillsUseTheCombineMode) {
    TBitmap32 b(2, 1);
    b.Clear(0x00000000);
    b.CombineMode = cmBlend;
    b.FillRectBlend(0, 0, 1, 1, 0xFFFF0000);
    EXPECT_EQ(b.Pixel(0, 0), 0x00FF0000u); // blend keeps the transparent destination's alpha
    b.CombineMode = cmMerge;
    b.FillRectBlend(1, 0, 2, 1, 0xFFFF0000);
    EXPECT_EQ(b.Pixel(1, 0), 0xFFFF0000u);
    // ResetAlpha with no argument makes every pixel opaque, which shows the red colour written
    // under alpha 0.
    b.ResetAlpha();
    EXPECT_EQ(b.Pixel(0, 0), 0xFFFF0000u);
}

} // namespace
} // namespace vrln
