// Tests of button image generation: measuring, edge scaling of design bitmaps, the per-state tint,
// caption placement, submenu arrows, the styled-box path and the bounded regeneration loop.
#include "engine/MenuEditor.h"

#include "render/TextRender.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrln {
namespace {

// A design whose every pixel names its own position: red = x, green = y, blue a tag, alpha varying,
// so any output pixel tells which source pixel it was copied from.
std::unique_ptr<TBitmap32> PositionBitmap(int32_t w, int32_t h, uint8_t tag = 0x5A) {
    // Alpha is 0x80 + ((x + y) & 0x7F), never below 0x80, so no pixel is 0; e.g. (3, 4) gives
    // 0x8703045A. Red and green hold the coordinates only while they stay below 256.
    auto b = std::make_unique<TBitmap32>(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b->SetPixel(x, y,
                        (uint32_t(0x80 + ((x + y) & 0x7F)) << 24) | (uint32_t(x) << 16) | (uint32_t(y) << 8) |
                            tag);
    return b;
}

std::unique_ptr<TBitmap32> Solid(int32_t w, int32_t h, TColor32 c) {
    auto b = std::make_unique<TBitmap32>(w, h);
    b->Clear(c);
    return b;
}

TFont TestFont(TColor colour = 0x000000) {
    TFont f;
    f.Name = "Liberation Sans";
    f.Size = 10;
    f.Color = colour;
    return f;
}

int32_t AddButton(TMenuEditor& ME, const std::string& caption, std::unique_ptr<TBitmap32> design = nullptr,
                  int32_t edge = 0) {
    // Over and down are copies made before the design is moved into AddNewButton, so these lines
    // must come first; one edge value fills all four edge arguments.
    std::unique_ptr<TBitmap32> over = design ? std::make_unique<TBitmap32>(*design) : nullptr;
    std::unique_ptr<TBitmap32> down = design ? std::make_unique<TBitmap32>(*design) : nullptr;
    const int32_t i = ME.AddNewButton(std::move(design), std::move(over), std::move(down), edge, edge, edge,
                                      edge, caption, 0, 0, 0, 0, 0, 0);
    // Fonts are set after adding so every test measures with the same 10 point face.
    ME.Buttons[i].ButtonFont = TestFont();
    ME.Buttons[i].ButtonHotFont = TestFont();
    return i;
}

void AddSubmenu(TMenuEditor& ME, int32_t i) {
    // The item is pushed straight into the button's list with ParentButton set by hand, which the
    // arrow tests rely on as a button with a submenu.
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->ParentButton = i;
    item->Caption = "Item";
    ME.Buttons[i].Submenu.push_back(std::move(item));
}

// ---- Edge scaling ------------------------------------------------------------------------------

// Every output pixel must come from the source band that corresponds to its own band: border bands
// one-to-one, middle bands anywhere inside the source's middle band.
TEST(ButtonEdgeScaling, BordersAreCopiedExactlyAndOnlyMiddleBandsStretch) {
    const auto src = PositionBitmap(20, 20);
    // Edges are left 3, top 4, right 5, bottom 2, stretching the 20 x 20 design to 100 x 30.
    const auto out = TMenuEditor::GenerateButton(src.get(), 3, 4, 5, 2, 100, 30);
    ASSERT_EQ(out->Width(), 100);
    ASSERT_EQ(out->Height(), 30);
    // For columns with e1 3, e2 5, dn 100, sn 20: x below 3 copies the same column, x from 95 on
    // copies x - 80, i.e. 15 to 19, and any other x must come from source columns 3 to 14.
    auto expectBand = [](int32_t d, int32_t s, int32_t e1, int32_t e2, int32_t dn, int32_t sn) {
        if (d < e1) return s == d;
        if (d >= dn - e2) return s == d - (dn - sn);
        return s >= e1 && s < sn - e2;
    };
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 100; ++x) {
            const TColor32 p = out->Pixel(x, y);
            // Red and green name the source pixel, so one read shows where each output pixel came
            // from.
            const int32_t sx = (p >> 16) & 0xFF, sy = (p >> 8) & 0xFF;
            ASSERT_LT(sx, 20);
            ASSERT_LT(sy, 20);
            ASSERT_EQ(p, src->Pixel(sx, sy)) << "alpha and colour copied as is at " << x << "," << y;
            ASSERT_TRUE(expectBand(x, sx, 3, 5, 100, 20)) << x << "," << y << " from " << sx;
            ASSERT_TRUE(expectBand(y, sy, 4, 2, 30, 20)) << x << "," << y << " from " << sy;
        }
    // The middle bands really stretch: both ends of the source's middle band appear.
    EXPECT_EQ((out->Pixel(3, 10) >> 16) & 0xFF, 3u);
    EXPECT_EQ((out->Pixel(94, 10) >> 16) & 0xFF, 14u);
}

struct TEdgeCase {
    const char* Name;
    int32_t EX1, EY1, EX2, EY2, Width, Height;
};

// Edges larger than the design, negative edges and targets smaller than the edges must neither
// crash nor read outside the design.
TEST(ButtonEdgeScaling, HostileEdgesAreClampedToTheDesign) {
    const TEdgeCase cases[] = {
        {"all edges larger than the design", 30, 30, 30, 30, 100, 30},
        {"left edge alone past the design", 25, 0, 0, 0, 40, 40},
        {"edges summing past the design", 15, 15, 15, 15, 50, 50},
        {"negative edges", -5, -5, -7, -1, 30, 30},
        {"target smaller than the edges", 8, 8, 8, 8, 10, 4},
        {"empty target", 3, 3, 3, 3, 0, 0},
        {"negative target", 3, 3, 3, 3, -20, 10},
    };
    const auto src = PositionBitmap(20, 20);
    for (const TEdgeCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto out =
            TMenuEditor::GenerateButton(src.get(), c.EX1, c.EY1, c.EX2, c.EY2, c.Width, c.Height);
        // Negative sizes give an empty image, not a failure.
        ASSERT_EQ(out->Width(), std::max(0, c.Width));
        ASSERT_EQ(out->Height(), std::max(0, c.Height));
        for (int32_t y = 0; y < out->Height(); ++y)
            for (int32_t x = 0; x < out->Width(); ++x) {
                const TColor32 p = out->Pixel(x, y);
                // A 0 can only be an unpainted pixel, since every design pixel has alpha of at
                // least 0x80; any other pixel must equal the design pixel it names.
                if (p == 0) continue;
                ASSERT_EQ(p, src->Pixel((p >> 16) & 0xFF, (p >> 8) & 0xFF));
            }
    }
    // Oversized edges: the top-left corner is still the design's own corner.
    const auto out = TMenuEditor::GenerateButton(src.get(), 30, 30, 30, 30, 100, 30);
    // Edges of 30 on a 20 pixel design still copy the design's corners unmoved: (0, 0) and (19,
    // 19) land at the same coordinates.
    EXPECT_EQ(out->Pixel(0, 0), src->Pixel(0, 0));
    EXPECT_EQ(out->Pixel(19, 19), src->Pixel(19, 19));
}

TEST(ButtonEdgeScaling, MissingDesignGivesTransparentImagesOfTheButtonSize) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "Home");
    const TMenuEditorButton& B = ME.Buttons[i];
    for (const TBitmap32* image :
         {B.GeneratedNormalB.get(), B.GeneratedMouseOverB.get(), B.GeneratedMouseDownB.get()}) {
        // Without a design every state still gets an image of the button's size, blending and
        // fully transparent.
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->Width(), B.Width);
        EXPECT_EQ(image->Height(), B.Height);
        EXPECT_EQ(image->DrawMode, dmBlend);
        EXPECT_TRUE(std::all_of(image->Bits(), image->Bits() + size_t(image->Width()) * image->Height(),
                                [](TColor32 p) { return p == 0; }));
    }
}

TEST(ButtonEdgeScaling, CachedBackgroundIsReusedWhileTheSizeStaysAndReplacedWhenItChanges) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "Home", PositionBitmap(20, 20), 3);
    // JustRegenerate keeps this pass to the images, with no layout.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    const TBitmap32* cached = ME.Buttons[i].CachedNormalBg.get();
    ASSERT_NE(cached, nullptr);
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    // The same pointer shows the cached background was kept, not rebuilt.
    EXPECT_EQ(ME.Buttons[i].CachedNormalBg.get(), cached);
    // A new fixed size of 90 x 40 makes the cache stale, so it is replaced at the new size.
    ME.SetButtonDimensions(i, true, 90, 40);
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    ASSERT_NE(ME.Buttons[i].CachedNormalBg.get(), cached);
    EXPECT_EQ(ME.Buttons[i].CachedNormalBg->Width(), 90);
    EXPECT_EQ(ME.Buttons[i].GeneratedNormalB->Height(), 40);
}

// ---- Measuring ---------------------------------------------------------------------------------

TEST(ButtonMeasuring, EmptyButtonHasTheMinimumFrameWithoutCaptionMargins) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "");
    // An empty caption adds no caption margins: width 10 and one line of the font's height.
    ME.MeasureAllButtons();
    EXPECT_EQ(ME.Buttons[i].Width, 10);
    EXPECT_EQ(ME.Buttons[i].Height, TextHeight(TestFont(), " "));
}

TEST(ButtonMeasuring, CaptionButtonAddsTextBlockEdgesAndMargins) {
    TMenuEditor ME;
    // The caption is two lines; the wider of them sets the text width.
    const int32_t i = AddButton(ME, "Products\nand more", Solid(20, 20, clWhite32), 3);
    // Per-state left edges of 3, 7 and 2: the width counts 7, the largest, while the top stays at
    // 3.
    ME.Buttons[i].ex1 = {3, 7, 2}; // the largest edge of any state counts
    ME.MeasureAllButtons();
    const TMenuEditorButton& B = ME.Buttons[i];
    const int32_t textW = std::max(TextWidth(TestFont(), "Products"), TextWidth(TestFont(), "and more"));
    EXPECT_EQ(B.Width, 7 + 6 + textW + 4 + 4);
    // Two lines, each as tall as "AA", and the fixed size fields mirror the measured size.
    EXPECT_EQ(B.Height, 3 + 3 + 2 * TextHeight(TestFont(), "AA") + 2);
    EXPECT_EQ(B.InsideArea.Left, 7 + 4);
    EXPECT_EQ(B.InsideArea.Top, 3);
    EXPECT_EQ(B.FixedWidth, B.Width);
    EXPECT_EQ(B.FixedHeight, B.Height);
}

TEST(ButtonMeasuring, CaptionMarkupIsMeasuredAsTheBrowserShowsIt) {
    // Tags are not text and "<br>" breaks the line: the same size as the plain caption.
    TMenuEditor ME;
    const int32_t plain = AddButton(ME, "Contact\nus");
    const int32_t marked = AddButton(ME, "<span style=\"color: #c00\">Contact</span><br /><b>us</b>");
    ME.MeasureAllButtons();
    EXPECT_EQ(ME.Buttons[marked].Width, ME.Buttons[plain].Width);
    EXPECT_EQ(ME.Buttons[marked].Height, ME.Buttons[plain].Height);
    // MeasureCaptionBlock measures only the text inside the tags.
    EXPECT_EQ(MeasureCaptionBlock(TestFont(), "<b>Contact</b>").Width(), TextWidth(TestFont(), "Contact"));
}

TEST(ButtonMeasuring, IconMakesBothButtonsOfAHorizontalMenuTaller) {
    TMenuEditor ME;
    const int32_t a = AddButton(ME, "One");
    const int32_t b = AddButton(ME, "Two");
    ME.Buttons[a].Img = Solid(32, 32, 0xFF0000FF);
    ME.MeasureAllButtons();
    // In a horizontal menu one 32 pixel icon raises both buttons to 32, and a's width includes the
    // icon's 32 columns.
    EXPECT_EQ(ME.Buttons[a].Height, 32);
    EXPECT_EQ(ME.Buttons[b].Height, 32);
    EXPECT_EQ(ME.Buttons[a].Width, 6 + 32 + 6 + TextWidth(TestFont(), "One") + 4 + 6);
}

TEST(ButtonMeasuring, VerticalMenuGivesEqualWidthsAndAlignedCaptions) {
    TMenuEditor ME;
    ME.Vertical = true;
    const int32_t a = AddButton(ME, "One");
    const int32_t b = AddButton(ME, "Second");
    ME.Buttons[a].Img = Solid(32, 16, 0xFF0000FF);
    ME.MeasureAllButtons();
    const TMenuEditorButton& A = ME.Buttons[a];
    const TMenuEditorButton& B = ME.Buttons[b];
    // A vertical menu gives both buttons one width and the same caption start, so b gets the 32 +
    // 6 margin of a's icon though it has none.
    EXPECT_EQ(A.Width, B.Width);
    EXPECT_EQ(A.InsideArea.Left + A.TextArea.Left, B.InsideArea.Left + B.TextArea.Left);
    EXPECT_EQ(B.TextMarginLeft, A.TextMarginLeft);
    EXPECT_EQ(A.TextMarginLeft, 32 + 6);
}

TEST(ButtonMeasuring, FixedSizeSmallerThanMeasuredShrinksTheCaptionArea) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "A rather long caption");
    ME.SetButtonDimensions(i, true, 30, 12);
    ME.MeasureAllButtons();
    const TMenuEditorButton& B = ME.Buttons[i];
    EXPECT_EQ(B.Width, 30);
    EXPECT_EQ(B.Height, 12);
    // The fixed size wins over the measured one, and the caption area shrinks to what is left: 30
    // - 6 - 6 - 4 - 4 = 10.
    EXPECT_EQ(B.TextArea.Width, 30 - 6 - 6 - 4 - 4);
    EXPECT_EQ(B.FixedWidth, 30);
}

TEST(ButtonMeasuring, ArrowColumnInVerticalMenusForAllInHorizontalOnlyForTheSubmenuButton) {
    for (bool vertical : {true, false}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        TMenuEditor ME;
        ME.Vertical = vertical;
        const int32_t a = AddButton(ME, "One");
        const int32_t b = AddButton(ME, "Two");
        AddSubmenu(ME, a);
        ME.MeasureAllButtons();
        // The default arrow column is 15 wide: every button gets it in a vertical menu, only the
        // button with a list in a horizontal one; a 5 pixel arrow bitmap makes it 13.
        EXPECT_EQ(ME.Buttons[a].ArrowWidth, 15);
        EXPECT_EQ(ME.Buttons[b].ArrowWidth, vertical ? 15 : 0);
        ME.ButArrowB = Solid(5, 5, clBlack32);
        ME.MeasureAllButtons();
        EXPECT_EQ(ME.Buttons[a].ArrowWidth, 13);
    }
}

// ---- Tint --------------------------------------------------------------------------------------

TEST(ButtonTint, EachStateGetsItsOwnTintAndGrayscaleAloneIsHonoured) {
    TMenuEditor ME;
    constexpr TColor32 colour = 0xFFC03020;
    const int32_t i = AddButton(ME, "", Solid(20, 20, colour), 2);
    // Over gets greyscale alone with no HSL shift, down only lightness 50, normal nothing.
    ME.SetButtonHSL(i, bsOver, 0, 0, 0, true);
    ME.SetButtonHSL(i, bsDown, 0, 0, 50, false);
    ME.GenerateButtonBitmaps(i, false, true, false, true);
    const TMenuEditorButton& B = ME.Buttons[i];
    const int32_t x = B.Width / 2, y = B.Height / 2;
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x, y), colour);
    // Weights 61, 174 and 21 sum to 256: 192 * 61 + 48 * 174 + 32 * 21 = 20736, and 20736 / 256 =
    // 81, so the grey is 0x51.
    const uint32_t grey = (0xC0 * 61 + 0x30 * 174 + 0x20 * 21) / 256;
    EXPECT_EQ(B.GeneratedMouseOverB->Pixel(x, y), 0xFF000000u | grey << 16 | grey << 8 | grey);
    const TColor32 bright = B.GeneratedMouseDownB->Pixel(x, y);
    // Lightness 50 moves each channel half way to 255: 0xC0 = 192 becomes 192 + 50 * 63 / 100 =
    // 223, allowed to be off by 1.
    auto lighter = [](int32_t c) { return c + 50 * (255 - c) / 100; };
    EXPECT_NEAR(int32_t((bright >> 16) & 0xFF), lighter(0xC0), 1);
    EXPECT_NEAR(int32_t((bright >> 8) & 0xFF), lighter(0x30), 1);
    EXPECT_NEAR(int32_t(bright & 0xFF), lighter(0x20), 1);

    ME.GenerateButtonBitmaps(i, false, false, false, true);
    EXPECT_EQ(B.GeneratedMouseOverB->Pixel(x, y), colour) << "no tint without UseHSL";
}

TEST(ButtonTint, NewDesignResetsTheTintAndHandsBackTheOldDesign) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "Home", Solid(20, 20, clWhite32), 2);
    ME.SetButtonHSL(i, bsDown, 10, -20, 30, true);
    // A new design hands back the old bitmaps indexed by state; the normal one is the white
    // design.
    auto old = ME.SetButtonBitmaps(i, Solid(10, 10, clBlack32), nullptr, nullptr, 1, 1, 1, 1, false, 0, 0, 0,
                                   0, 0, 0, false);
    ASSERT_NE(old[bsNormal], nullptr);
    EXPECT_EQ(old[bsNormal]->Pixel(0, 0), clWhite32);
    for (TButtonState s : {bsNormal, bsOver, bsDown}) {
        int32_t h = 1, sat = 1, l = 1;
        bool grey = true;
        ME.GetButtonHSL(i, s, h, sat, l, grey);
        // Every state's hue, saturation and lightness are back to 0 and greyscale off.
        EXPECT_EQ(h | sat | l, 0);
        EXPECT_FALSE(grey);
    }
    EXPECT_TRUE(ME.HasButtonPropertiesChanged());
    const auto freed =
        ME.SetButtonBitmaps(i, nullptr, nullptr, nullptr, 0, 0, 0, 0, true, 0, 0, 0, 0, 0, 0, false);
    EXPECT_EQ(freed[bsNormal], nullptr);
}

// ---- Caption placement and faces ---------------------------------------------------------------

// Columns where the black caption darkened the white design.
std::pair<int32_t, int32_t> InkColumns(const TBitmap32& image) {
    // Blue below 0x80 marks ink on a white design; each column stops at its first hit, and (-1,
    // -1) means no ink at all.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < image.Width(); ++x)
        for (int32_t y = 0; y < image.Height(); ++y)
            if ((image.Pixel(x, y) & 0xFF) < 0x80) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(ButtonFaces, CaptionIsPlacedLeftCentredOrRight) {
    struct TCase {
        TButtonTextAlign Align;
        bool Centered, RightAligned;
    };
    for (const TCase& c :
         {TCase{btaLeft, false, false}, TCase{btaCenter, true, false}, TCase{btaRight, false, true}}) {
        SCOPED_TRACE(int(c.Align));
        TMenuEditor ME;
        const int32_t i = AddButton(ME, "Home", Solid(20, 20, clWhite32), 2);
        TMenuEditorButton& B = ME.Buttons[i];
        B.TextAlign = c.Align;
        // A 200 pixel width keeps the three alignments well apart.
        ME.SetButtonDimensions(i, true, 200, 30);
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
        // TextArea is relative to InsideArea, so adding both gives the caption area in button
        // coordinates.
        const TSizeRect area{B.TextArea.Left + B.InsideArea.Left, B.TextArea.Top + B.InsideArea.Top,
                             B.TextArea.Width, B.TextArea.Height};
        const TCaptionPlacement P = ME.GetCaptionPlacement(i, area, B.ButtonFont);
        const int32_t textW = TextWidth(TestFont(), "Home");
        EXPECT_EQ(P.Centered, c.Centered);
        EXPECT_EQ(P.RightAligned, c.RightAligned);
        const int32_t left = c.Align == btaLeft     ? area.Left
                             : c.Align == btaCenter ? area.Left + (area.Width - textW) / 2
                                                    : area.Left + area.Width - textW;
        // Right aligned placement reports the text's right end as TextX, that is left + textW.
        EXPECT_EQ(P.TextX, c.RightAligned ? left + textW : left);
        EXPECT_EQ(P.TextY, area.Top + (area.Height - TextHeight(TestFont(), "AA")) / 2);
        const auto [first, last] = InkColumns(*B.GeneratedNormalB);
        ASSERT_GE(first, 0) << "caption drawn";
        // Ink must lie within the text's span give or take a pixel and begin within 3 pixels of
        // its left end.
        EXPECT_GE(first, left - 1);
        EXPECT_LE(last, left + textW + 1);
        EXPECT_LE(first, left + 3);
        // Text never changes the background's alpha.
        EXPECT_EQ(B.GeneratedNormalB->Pixel(first, B.Height / 2) >> 24, 0xFFu);
    }
}

TEST(ButtonFaces, StuckIconLeadsTheCaption) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "Home", Solid(20, 20, clWhite32), 2);
    TMenuEditorButton& B = ME.Buttons[i];
    B.TextAlign = btaLeft;
    B.IconStick = true;
    B.Img = Solid(10, 8, 0xFF00FF00);
    ME.MeasureAllButtons();
    const TSizeRect area{0, 0, 100, 30};
    // In a 100 x 30 area the 10 x 8 icon sits at x 0, centred at (30 - 8) / 2 = 11, and the
    // caption follows at 10 + 6 = 16.
    const TCaptionPlacement P = ME.GetCaptionPlacement(i, area, B.ButtonFont);
    EXPECT_EQ(P.IconX, 0);
    EXPECT_EQ(P.IconY, (30 - 8) / 2);
    EXPECT_EQ(P.TextX, 10 + 6);
    ME.GenerateButtonBitmaps(i, true, false, false, true);
    // The stuck icon sits on the left of the caption, without a caption margin before it.
    const int32_t x = B.InsideArea.Left + B.TextArea.Left;
    // The icon's first column is the caption area's start, and its row is the 8 pixel icon centred
    // in that area.
    const int32_t y = B.InsideArea.Top + B.TextArea.Top + (B.TextArea.Height - 8) / 2;
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x, y), 0xFF00FF00u);
    EXPECT_EQ(B.InsideArea.Left, 6);
}

TEST(ButtonFaces, ArrowTrianglesAreDrawnWhereTheMenuNeedsThem) {
    for (bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "vertical" : "horizontal");
        TMenuEditor ME;
        ME.Vertical = vertical;
        const int32_t i = AddButton(ME, "", Solid(20, 20, clWhite32), 2);
        AddSubmenu(ME, i);
        ME.Buttons[i].ButtonFont = TestFont(RGBColor(255, 0, 0));
        ME.Buttons[i].ButtonHotFont = TestFont(RGBColor(0, 0, 255));
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = false, .JustRegenerate = true});
        const TMenuEditorButton& B = ME.Buttons[i];
        const TBitmap32& image = *B.GeneratedNormalB;
        const int32_t w = image.Width(), h = image.Height();
        int32_t painted = 0;
        // Horizontal: a downward triangle of rows 7, 5, 3 and 1 pixels wide, row k starting k
        // columns in; vertical: the same widths as columns pointing right.
        for (int32_t k = 0; k < 4; ++k) {
            if (!vertical) {
                const int32_t y = 2 + (h - 4 - 4) / 2 + k, x = w - 15 - 2 + 4;
                for (int32_t px = x + k; px < x + 7 - k; ++px, ++painted)
                    ASSERT_EQ(image.Pixel(px, y), 0xFFFF0000u);
                EXPECT_EQ(image.Pixel(x + 7 - k, y), clWhite32) << "end pixel left out";
                EXPECT_EQ(B.GeneratedMouseOverB->Pixel(x + k, y), 0xFF0000FFu) << "hot colour";
            } else {
                const int32_t y = 2 + (h - 4 - 7) / 2, x = w - 2 - 8 + k;
                for (int32_t py = y + k; py < y + 7 - k; ++py, ++painted)
                    ASSERT_EQ(image.Pixel(x, py), 0xFFFF0000u);
                EXPECT_EQ(image.Pixel(x, y + 7 - k), clWhite32);
            }
        }
        EXPECT_EQ(painted, vertical ? 7 + 5 + 3 + 1 : 7 + 5 + 3 + 1);
        // With an empty caption only the arrow uses red, so the red pixel count must equal the 16
        // painted.
        const int32_t red = int32_t(std::count(image.Bits(), image.Bits() + size_t(w) * h, 0xFFFF0000u));
        EXPECT_EQ(red, painted) << "nothing else drawn";
    }
}

// ---- Styled boxes ------------------------------------------------------------------------------

TEST(ButtonStyledBox, ImagesHaveTheMeasuredSizeAndEachBoxLook) {
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.ButtonElement->SetBorderWidth(2);
    ME.ButtonElement->SetBorderColor(0xFF102030);
    ME.ButtonElement->SetPadding(3);
    ME.ButtonElement->SetBackgroundColor(0xFFE0E0E0);
    ME.ButtonActiveElement->SetBorderWidth(2);
    ME.ButtonActiveElement->SetBorderColor(0xFF304050);
    ME.ButtonActiveElement->SetPadding(3);
    ME.ButtonActiveElement->SetBackgroundColor(0xFF80C0FF);
    const int32_t i = AddButton(ME, "Home");
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    const TMenuEditorButton& B = ME.Buttons[i];
    const int32_t textW = TextWidth(TestFont(), "Home"), textH = TextHeight(TestFont(), "AA");
    // The box is border 2, padding 3, the caption, then padding and border again, in both
    // directions.
    EXPECT_EQ(B.Width, 2 + 3 + textW + 3 + 2);
    EXPECT_EQ(B.Height, 2 + 3 + textH + 3 + 2);
    for (const TBitmap32* image :
         {B.GeneratedNormalB.get(), B.GeneratedMouseOverB.get(), B.GeneratedMouseDownB.get()}) {
        EXPECT_EQ(image->Width(), B.Width);
        EXPECT_EQ(image->Height(), B.Height);
    }
    // The normal image uses ButtonElement's border colour, the over image ButtonActiveElement's,
    // and the down image shows the active background just inside the 2 pixel border.
    EXPECT_EQ(B.GeneratedNormalB->Pixel(B.Width / 2, 0), 0xFF102030u);
    EXPECT_EQ(B.GeneratedMouseOverB->Pixel(B.Width / 2, 0), 0xFF304050u);
    EXPECT_EQ(B.GeneratedMouseDownB->Pixel(2, 2), 0xFF80C0FFu);
    // In the styled path both these offsets stay 0.
    EXPECT_EQ(B.TextDrawOfsX, 0);
    EXPECT_EQ(B.InsideArea.Left, 0);
}

TEST(ButtonStyledBox, FixedSizeSetsTheBoxAndTheInsideArea) {
    TMenuEditor ME;
    ME.UseCSS = true;
    ME.ButtonElement->SetBorderWidth(1);
    ME.ButtonElement->SetPadding(4);
    const int32_t i = AddButton(ME, "Home");
    ME.SetButtonDimensions(i, true, 120, 40);
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    const TMenuEditorButton& B = ME.Buttons[i];
    EXPECT_EQ(B.GeneratedNormalB->Width(), 120);
    EXPECT_EQ(B.GeneratedNormalB->Height(), 40);
    // The inside area is the fixed size less border 1 and padding 4 on each side: 120 - 10 and 40
    // - 10.
    EXPECT_EQ(B.InsideArea.Width, 120 - 10);
    EXPECT_EQ(B.InsideArea.Height, 40 - 10);
}

TEST(ButtonStyledBox, ArrowAndFreeIconGoIntoTheContentLayer) {
    TMenuEditor ME;
    ME.UseCSS = true;
    for (TCSSBlockStyle* box : {ME.ButtonElement.get(), ME.ButtonActiveElement.get()}) {
        box->SetBorderWidth(1);
        box->SetPadding(2);
        box->SetBackgroundColor(clWhite32);
    }
    const int32_t i = AddButton(ME, "Home");
    AddSubmenu(ME, i);
    TMenuEditorButton& B = ME.Buttons[i];
    B.ButtonFont = TestFont(RGBColor(255, 0, 0));
    B.ButtonHotFont = TestFont(RGBColor(0, 0, 255));
    B.Img = Solid(6, 6, 0xFF00FF00);
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = false, .JustRegenerate = true});
    const TRect content = B.ButtonElement->InnerContentSize();
    const int32_t lw = content.Width(), lh = content.Height();
    EXPECT_EQ(lw, B.InsideArea.Width);
    // The arrow's 4 rows are centred in the content, and the 7 columns at its right end carry the
    // normal font's red.
    const int32_t y = content.Top + (lh - 4) / 2;
    for (int32_t x = lw - 7; x < lw; ++x)
        EXPECT_EQ(B.GeneratedNormalB->Pixel(content.Left + x, y), 0xFFFF0000u) << x;
    EXPECT_EQ(B.GeneratedMouseOverB->Pixel(content.Left + lw - 4, y + 3), 0xFF0000FFu);
    // A free left icon sits at the left of the inside area, centred vertically.
    EXPECT_EQ(B.IconDrawOfsX, 0);
    EXPECT_EQ(B.IconDrawOfsY, (B.InsideArea.Height - 6) / 2);
    // Two pixels into the 6 x 6 icon from its top-left corner lands on green.
    EXPECT_EQ(B.GeneratedNormalB->Pixel(content.Left + 2, content.Top + B.IconDrawOfsY + 2), 0xFF00FF00u);
}

TEST(ButtonFaces, FreeIconIsCentredInItsColumn) {
    TMenuEditor ME;
    const int32_t i = AddButton(ME, "Home", Solid(20, 20, clWhite32), 2);
    TMenuEditorButton& B = ME.Buttons[i];
    B.ImgAlign = imaTop;
    B.Img = Solid(8, 8, 0xFF00FF00);
    ME.SetButtonDimensions(i, true, 100, 60);
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = false, .JustRegenerate = true});
    // The icon is centred across its column and sits at the column's top; the column is 8 + 6
    // tall.
    const int32_t x = B.InsideArea.Left + B.IconArea.Left + (B.IconArea.Width - 8) / 2;
    const int32_t y = B.InsideArea.Top + B.IconArea.Top;
    EXPECT_EQ(B.IconArea.Height, 8 + 6);
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x, y), 0xFF00FF00u);
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x + 7, y + 7), 0xFF00FF00u);
    // The columns just left and right of the 8 pixel icon stay white.
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x - 1, y), clWhite32);
    EXPECT_EQ(B.GeneratedNormalB->Pixel(x + 8, y), clWhite32);
}

// ---- Regeneration ------------------------------------------------------------------------------

TEST(ButtonRegeneration, WrapperSizeThatNeverSettlesStopsAfterABoundedNumberOfPasses) {
    TMenuEditor ME;
    ME.UseCSS = true;
    // Each pass lays out and draws; a draw needs a canvas.
    TBitmap32 canvas(200, 60);
    ME.AreaB = &canvas;
    AddButton(ME, "Home");
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor& E) {
        ++draws;
        // The layout recomputes the wrapper's size; a width unlike any before never settles.
        E.WrapperElement->SetWidth(1000 + draws);
    };
    // Every draw changes the wrapper width, so no pass settles and the loop gives up after 8
    // draws.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    EXPECT_EQ(draws, 8);

    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    ME.RegenerateButtonBitmaps(
        {.DrawFaces = true, .UseHSL = true, .JustRegenerate = false}); // back to the laid-out size
    // Draws are counted from here, after a pass that brought the wrapper back to its laid-out
    // size.
    draws = 0;
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    EXPECT_EQ(draws, 1) << "a settled wrapper needs one pass";
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    EXPECT_EQ(draws, 1) << "JustRegenerate does not lay out";
}

TEST(ButtonRegeneration, SelButtonFixedSizeNeedsExactlyOneSelectedButton) {
    TMenuEditor ME;
    AddButton(ME, "One");
    AddButton(ME, "Two");
    int32_t events = 0;
    ME.OnButtonSizeChanged = [&](TMenuEditor&) { ++events; };
    ME.SelectedBtns = {0, 1};
    // With two buttons selected the call does nothing: no event and no fixed size.
    ME.SetSelButtonFixedSize(50, 20);
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(ME.Buttons[0].FixedSize);
    ME.SelectedBtns = {1};
    // With exactly one selected, the fixed size is set and OnButtonSizeChanged fires once.
    ME.SetSelButtonFixedSize(50, 20);
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(ME.Buttons[1].FixedSize);
    EXPECT_EQ(ME.Buttons[1].FixedWidth, 50);
}

} // namespace
} // namespace vrln
