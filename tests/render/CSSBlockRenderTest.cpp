// Styled box rendering: the render cache, background and gradient painter, texts and drawing.
#include "render/CSSBlockStyle.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

constexpr TColor32 Red = 0xFFFF0000, Blue = 0xFF0000FF, White = 0xFFFFFFFF;

// A fixed-size box without borders or radii whose image is exactly its background.
TBitmap32 RenderPlain(TCSSBlockStyle& box, int w, int h) {
    box.SetFixedSize(w, h);
    TBitmap32 img;
    box.GetImage(img, nullptr);
    return img;
}

// Browsers take each pixel's colour at its centre: row p of a gradient over L rows shows the colour at
// (p + 0.5) / L, and the colour of the first (last) stop before (after) it.
TEST(CSSBlockRender, VerticalGradientRowsFollowTheStops) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetLinearFill(true, Red, Blue);
    const TBitmap32 img = RenderPlain(box, 3, 5);
    const int Reds[5] = {230, 178, 128, 76, 26}; // 255 x 0.9, 0.7, 0.5, 0.3, 0.1, halves to even
    for (int p = 0; p < 5; ++p) {
        const TColor32 c = img.Pixel(1, p);
        EXPECT_EQ(RedComponent(c), Reds[p]) << p;
        EXPECT_EQ(BlueComponent(c), Reds[4 - p]) << p;
        EXPECT_EQ(AlphaComponent(c), 255);
    }
    // Stops at 0.5 and 1.0: the rows whose centre lies before the middle take the first stop's colour.
    TCSSBlockStyle late;
    late.SetBackgroundColor(White);
    late.SetFill(TFillSettings{fsVertical, {0.5f, 1.0f}, {Red, Blue}});
    const TBitmap32 img2 = RenderPlain(late, 3, 10);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(img2.Pixel(0, row), Red) << row;
    EXPECT_NEAR(RedComponent(img2.Pixel(0, 5)), 229.5, 1) << "centre 5.5: a tenth of the way to blue";
    EXPECT_NEAR(BlueComponent(img2.Pixel(0, 5)), 25.5, 1);
}

TEST(CSSBlockRender, GradientStopEdgeCases) {
    struct Case {
        const char* name;
        TFillSettings fill;
        int length;
        std::vector<std::pair<int, TColor32>> expected; // row -> colour
    } cases[] = {
        // Two stops at the same position make a sharp step between whole rows.
        {"sharp step",
         {fsVertical, {0.0f, 0.5f, 0.5f, 1.0f}, {Red, Red, Blue, Blue}},
         4,
         {{0, Red}, {1, Red}, {2, Blue}, {3, Blue}}},
        // A step between two rows' centres lands on the nearer side of the pixel grid.
        {"sub-pixel step",
         {fsVertical, {0.0f, 0.4f, 0.4f, 1.0f}, {Red, Red, Blue, Blue}},
         5,
         {{1, Red}, {2, Blue}}},
        // Out of order stops are taken in order of position.
        {"out of order", {fsVertical, {1.0f, 0.0f}, {Blue, Red}}, 4, {{0, 0xFFDF0020}, {3, 0xFF2000DF}}},
        // A position without a colour is ignored.
        {"missing colour",
         {fsVertical, {0.0f, 0.5f, 1.0f}, {Red, Blue}},
         4,
         {{0, 0xFFBF0040}, {2, Blue}, {3, Blue}}},
    };
    for (const Case& c : cases) {
        TCSSBlockStyle box;
        box.SetBackgroundColor(White);
        box.SetFill(c.fill);
        const TBitmap32 img = RenderPlain(box, 2, c.length);
        for (auto [row, colour] : c.expected)
            EXPECT_EQ(img.Pixel(0, row), colour) << c.name << " row " << row;
    }
}

TEST(CSSBlockRender, GradientRepeatsUnderTransparentBorders) {
    // The gradient is an image the size of the area inside the borders, repeated over the whole box:
    // a transparent border shows the far end of the gradient on the near side.
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetBorderWidth(2);
    box.SetBorderColor(0);
    box.SetLinearFill(false, Red, Blue);
    const TBitmap32 img = RenderPlain(box, 40, 10);
    for (int x = 3; x < 38; ++x)
        EXPECT_LT(RedComponent(img.Pixel(x, 5)), RedComponent(img.Pixel(x - 1, 5))) << x;
    EXPECT_EQ(img.Pixel(0, 5), img.Pixel(36, 5));
    EXPECT_EQ(img.Pixel(1, 0), img.Pixel(37, 0));
    EXPECT_EQ(img.Pixel(38, 9), img.Pixel(2, 9));
    EXPECT_EQ(img.Pixel(39, 5), img.Pixel(3, 5));
}

TEST(CSSBlockRender, GradientsMixPremultipliedColours) {
    // White to transparent black and back: mixed with premultiplied colours, as browsers mix them,
    // the pixels between stay white and only fade, so over a white background nothing darkens. A mix
    // of plain colours would turn them grey.
    TCSSBlockStyle box;
    box.SetBackgroundColor(White);
    box.SetFill(TFillSettings{fsHorizontal, {0.0f, 0.5f, 1.0f}, {0xFFFFFFFF, 0x00000000, 0xFFFFFFFF}});
    const TBitmap32 img = RenderPlain(box, 7, 1);
    for (int x = 0; x < 7; ++x)
        EXPECT_EQ(img.Pixel(x, 0), White) << x;
    // Opaque red to transparent blue over white: the pixels keep red's hue while they fade.
    TCSSBlockStyle fade;
    fade.SetBackgroundColor(White);
    fade.SetFill(TFillSettings{fsHorizontal, {0.0f, 1.0f}, {Red, 0x000000FF}});
    const TBitmap32 faded = RenderPlain(fade, 4, 1);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(RedComponent(faded.Pixel(x, 0)), 255) << x;
        EXPECT_EQ(GreenComponent(faded.Pixel(x, 0)), BlueComponent(faded.Pixel(x, 0))) << x;
    }
    EXPECT_LT(GreenComponent(faded.Pixel(0, 0)), GreenComponent(faded.Pixel(3, 0)));
}

TEST(CSSBlockRender, SnapshotSkipsUnchangedPreparationsAndNoticesChanges) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Red);
    box.SetFixedSize(20, 10);
    TBitmap32 img;
    box.GetImage(img, nullptr);
    EXPECT_TRUE(box.ImageRegenerated);
    box.GetImage(img, nullptr);
    EXPECT_FALSE(box.ImageRegenerated);
    box.GetImage(img, nullptr, false, true); // TextLess differs
    EXPECT_TRUE(box.ImageRegenerated);
    box.SetBackgroundColor(Blue);
    box.GetImage(img, nullptr, false, true);
    EXPECT_TRUE(box.ImageRegenerated);
    EXPECT_EQ(img.Pixel(0, 0), Blue);
    box.ClearCache();
    box.GetImage(img, nullptr, false, true);
    EXPECT_TRUE(box.ImageRegenerated);
}

TEST(CSSBlockRender, CrudeImageIsTransparentAndAFullPreparationRendersAfterIt) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Red);
    box.SetFixedSize(8, 4);
    TBitmap32 img;
    box.GetImage(img, nullptr, true);
    ASSERT_EQ(img.Width(), 8);
    EXPECT_EQ(img.Pixel(3, 2), 0u);
    box.GetImage(img, nullptr, false);
    EXPECT_TRUE(box.ImageRegenerated);
    EXPECT_EQ(img.Pixel(3, 2), Red);
}

TEST(CSSBlockRender, AutoSizeGrowsAroundTheFace) {
    TCSSBlockStyle box;
    box.SetPadding(5);
    TBitmap32 face(40, 20);
    face.Clear(Blue);
    TBitmap32 img;
    box.GetImage(img, &face);
    EXPECT_EQ(img.Width(), 50);
    EXPECT_EQ(img.Height(), 30);
    EXPECT_EQ(box.InnerContentSize(), (TRect{5, 5, 45, 25}));
    EXPECT_EQ(img.Pixel(5, 5), Blue);
    EXPECT_EQ(img.Pixel(4, 5), 0u);
}

TEST(CSSBlockRender, TextOnTransparentBoxHasPartialAlphaAndOnOpaqueBoxKeepsAlpha) {
    TFont font;
    font.Name = "Liberation Sans";
    font.Size = 14;
    TCSSBlockStyle clear;
    clear.SetText("Hg", font, 0, 0, false, false, true, false);
    const TBitmap32 a = RenderPlain(clear, 40, 24);
    int partial = 0, opaque = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const uint8_t alpha = AlphaComponent(a.Pixel(x, y));
            partial += alpha > 0 && alpha < 255;
            opaque += alpha == 255;
        }
    EXPECT_GT(partial, 5);
    EXPECT_GT(opaque, 5);

    TCSSBlockStyle solid;
    solid.SetBackgroundColor(0xFFFFFFFF);
    solid.SetText("Hg", font, 0, 0, false, false, true, false);
    solid.AddText("Hg", font, 20, 0, false, false, false, true); // mixed: forced system rendering too
    const TBitmap32 b = RenderPlain(solid, 40, 24);
    bool inked = false;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            EXPECT_EQ(AlphaComponent(b.Pixel(x, y)), 255);
            inked |= RedComponent(b.Pixel(x, y)) < 128;
        }
    EXPECT_TRUE(inked);
}

TEST(CSSBlockRender, MixedTextLinesOnATransparentBoxKeepTheCoverageLinesAlpha) {
    // The first line is drawn with coverage (it writes alpha), the last with forced system
    // rendering (it keeps alpha): the first line's ink must survive the last line.
    TFont font;
    font.Name = "Liberation Sans";
    font.Size = 14;
    TCSSBlockStyle box;
    box.SetText("Hg", font, 0, 0, false, false, true, false);
    box.AddText("Hg", font, 30, 0, false, false, false, true);
    const TBitmap32 img = RenderPlain(box, 60, 24);
    int firstInk = 0, secondInk = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            (x < 30 ? firstInk : secondInk) += AlphaComponent(img.Pixel(x, y)) > 0;
    EXPECT_GT(firstInk, 10);
    EXPECT_EQ(secondInk, 0); // system rendering on a transparent box leaves it transparent
}

TEST(CSSBlockRender, DrawBlendsWithAlphaAndRefusesNegativeAlpha) {
    TCSSBlockStyle box;
    box.SetBackgroundColor(Red);
    box.SetFixedSize(4, 4);
    TBitmap32 dest(10, 10);
    dest.Clear(White);
    box.Draw(dest, nullptr, 3, 3, 128);
    EXPECT_EQ(dest.Pixel(4, 4), BlendColor(0x80FF0000, White));
    EXPECT_EQ(dest.Pixel(2, 2), White);
    EXPECT_THROW(box.Draw(dest, nullptr, 0, 0, -1), std::out_of_range);
}

TEST(CSSBlockRender, BackgroundLayerColourAndImageShowUnderATransparentBox) {
    TCSSBlockStyle box;
    box.UseBackgroundColor(0x00123456);
    const TBitmap32 img = RenderPlain(box, 4, 4);
    EXPECT_EQ(img.Pixel(1, 1), 0x00123456u);

    TBitmap32 under(10, 10);
    under.Clear(0xFF00FF00);
    under.SetPixel(3, 2, 0xFFABCDEF);
    box.InitializeBackground(&under, 2, 2);
    TBitmap32 img2;
    box.GetImage(img2, nullptr);
    EXPECT_EQ(img2.Pixel(1, 0), 0x00ABCDEFu); // layer image RGB with alpha 0
}

TEST(CSSBlockRender, ExtremeSizesFromOutsideDoNotFail) {
    TCSSBlockStyle box;
    box.SetBorderWidth(2000000000);
    box.SetPadding(2000000000);
    box.SetShadow(false, Red, 5, 5, -7, 2000000000);
    box.SetShadow(true, Red, -5, 5, 2000000000, -2000000000);
    box.SetBorderRadius(-3);
    box.SetFixedSize(8, 8);
    TBitmap32 dest(8, 8);
    EXPECT_NO_THROW(box.Draw(dest, nullptr, 0, 0));
}

} // namespace
} // namespace vrln
