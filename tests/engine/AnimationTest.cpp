// Button animation effects (the frame lists of shine, pulse, blink, sparkle and shrink, their rebuild
// after generation and their playback on the canvas) and the steps of submenu appearance transitions
// and hover fades.
#include "FakeWindow.h"
#include "base/Rounding.h"
#include "engine/MenuEditor.h"
#include "render/DrawingAids.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vrln {
namespace {

// Half transparent, so a brightening that touches alpha shows. Brightened by 20 and 40 percent:
// each channel c becomes c + p * (255 - c) div 100 (0x33 -> 0x5B / 0x84, 0x66 -> 0x84 / 0xA3,
// 0x99 -> 0xAD / 0xC1).
constexpr TColor32 Base = 0x80336699;
// Alpha stays at 0x80 in both brightened colours.
constexpr TColor32 Plus20 = 0x805B84AD;
constexpr TColor32 Plus40 = 0x8084A3C1;

// Adds a button whose three generated state images are all w x h, filled with c and set to blend,
// and gives it fresh button and active CSS styles. Returns the new button's index, which is the
// last one.
int32_t AddSolid(TMenuEditor& ME, int32_t w, int32_t h, TColor32 c = Base) {
    TMenuEditorButton B;
    for (auto* image : {&B.GeneratedNormalB, &B.GeneratedMouseOverB, &B.GeneratedMouseDownB}) {
        *image = std::make_unique<TBitmap32>(w, h);
        (*image)->Clear(c);
        (*image)->DrawMode = dmBlend;
    }
    B.ButtonElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonActiveElement = std::make_unique<TCSSBlockStyle>();
    ME.Buttons.push_back(std::move(B));
    return ME.ButtonCount() - 1;
}

TMenuEditorSubmenuItem& AddItem(TSubmenuItems& list, const std::string& caption) {
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->Caption = caption;
    // Every item added after the first shares the first item's container style object, so all
    // items of one list point at the same style.
    item->MenuContainerElement =
        list.empty() ? std::make_shared<TCSSBlockStyle>() : list.front()->MenuContainerElement;
    list.push_back(std::move(item));
    // The item lives on the heap behind a unique_ptr, so the returned reference stays valid when
    // later items grow the list.
    return *list.back();
}

// The frame intervals in order, so a whole frame timing can be compared as one vector.
std::vector<int32_t> Intervals(const TEditableImage& Img) {
    std::vector<int32_t> v;
    for (const TEditableFrame& F : Img.Frames)
        v.push_back(F.AnimateInterval);
    return v;
}

// The animation of one effect on the normal state of a w x h button of colour c.
std::unique_ptr<TEditableImage> Build(TButtonAnimationEffect Effect, int32_t w, int32_t h,
                                      TColor32 c = Base) {
    TMenuEditor ME;
    const int32_t i = AddSolid(ME, w, h, c);
    ME.Buttons[i].NormalAnimationEffect = Effect;
    // Only the normal state has an effect, so only NormalAnimationImg may be built.
    ME.GenerateAnimationImages(i);
    EXPECT_FALSE(ME.Buttons[i].OverAnimationImg) << "states without an effect get no animation";
    EXPECT_FALSE(ME.Buttons[i].DownAnimationImg);
    // The image is moved out before ME is destroyed, so the frames outlive the editor.
    return std::move(ME.Buttons[i].NormalAnimationImg);
}

// Number of pixels of B that differ from what Expected(x, y) says; the first one is reported.
template <typename F> int32_t CountMismatches(const TBitmap32& B, F&& Expected, std::string& First) {
    // Pixels are scanned row by row. "n++ == 0" records the position of the first mismatch only,
    // while still counting all of them.
    int32_t n = 0;
    for (int32_t y = 0; y < B.Height(); ++y)
        for (int32_t x = 0; x < B.Width(); ++x)
            if (B.Pixel(x, y) != Expected(x, y) && n++ == 0)
                First = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return n;
}

// ---- Frame lists -------------------------------------------------------------------------------

TEST(ButtonAnimation, JewelShineSweepsTheDiagonalBandThenRestsOnThePlainImage) {
    // For a 30 x 20 button the sweep has (30 + 20) div 10 = 5 frames of 75 ms, then a 1000 ms rest
    // on the plain image. Looping with RepeatCount 0 is expected.
    const auto img = Build(baeGold, 30, 20);
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->Looping);
    EXPECT_EQ(img->RepeatCount, 0);
    EXPECT_EQ(Intervals(*img), (std::vector<int32_t>{75, 75, 75, 75, 75, 1000}))
        << "(30 + 20) div 10 shine frames";
    for (int32_t f = 0; f < img->Count; ++f) {
        const bool rest = f == img->Count - 1;
        // A pixel is in the band of frame f when x = j + 10 f - y for some j in 0 .. 11.
        auto expected = [&](int32_t x, int32_t y) {
            // Example: in frame 2, pixel (15, 10) gives j = 25 - 20 = 5, which is inside the band,
            // so it must be Plus40.
            const int32_t j = x + y - 10 * f;
            return !rest && j >= 0 && j <= 11 ? Plus40 : Base;
        };
        std::string first;
        EXPECT_EQ(CountMismatches(img->Frames[f].B, expected, first), 0)
            << "frame " << f << " first at " << first;
        EXPECT_EQ(img->Frames[f].B.Width(), 30);
        EXPECT_EQ(img->Frames[f].B.Height(), 20);
    }
}

TEST(ButtonAnimation, ShrinkClearsRoundedTwelfthsOfTheEdges) {
    // Rows and Cols give the cleared depth for each of the five moving frames, as k twelfths of
    // the height and width for k = 1, 2, 3, 2, 1. For 24 x 12, 12 / 12 = 1 gives rows 1, 2, 3, 2,
    // 1 and 24 / 12 = 2 gives cols 2, 4, 6, 4, 2.
    struct Case {
        int32_t W, H;
        std::vector<int32_t> Rows, Cols;
    };
    // 30 x 18 has halves: 1.5 -> 2, 4.5 -> 4, 2.5 -> 2, 7.5 -> 8 (half to even).
    const Case cases[] = {{24, 12, {1, 2, 3, 2, 1}, {2, 4, 6, 4, 2}},
                          {30, 18, {2, 3, 4, 3, 2}, {2, 5, 8, 5, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + " x " + std::to_string(c.H));
        const auto img = Build(baeShrink, c.W, c.H);
        ASSERT_TRUE(img);
        EXPECT_EQ(Intervals(*img), (std::vector<int32_t>{100, 100, 100, 100, 100, 1000}));
        for (int32_t f = 0; f < img->Count; ++f) {
            // The sixth frame is the 1000 ms rest and clears nothing.
            const int32_t rows = f < 5 ? c.Rows[f] : 0, cols = f < 5 ? c.Cols[f] : 0;
            auto expected = [&](int32_t x, int32_t y) {
                const bool cleared = y < rows || y >= c.H - rows || x < cols || x >= c.W - cols;
                // Cleared edge pixels are fully transparent zero, and the rest keeps Base
                // unchanged.
                return cleared ? 0u : Base;
            };
            std::string first;
            EXPECT_EQ(CountMismatches(img->Frames[f].B, expected, first), 0)
                << "frame " << f << " first at " << first;
        }
    }
}

TEST(ButtonAnimation, PulseAndBlinkFrameLists) {
    struct Case {
        TButtonAnimationEffect Effect;
        std::vector<int32_t> Intervals;
        std::vector<TColor32> Colours; // every pixel of the frame
    };
    // Pulse brightens by 20, 40 and 20 percent and rests on Base. The blink alternates a fully
    // transparent frame with Base. Both rest for 1000 ms.
    const Case cases[] = {
        {baePulse, {100, 100, 100, 1000}, {Plus20, Plus40, Plus20, Base}},
        {baeHighVoltage, {100, 100, 100, 1000}, {0, Base, 0, Base}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.Effect));
        const auto img = Build(c.Effect, 17, 9);
        ASSERT_TRUE(img);
        EXPECT_TRUE(img->Looping);
        EXPECT_EQ(Intervals(*img), c.Intervals);
        // Asserted first, so indexing c.Colours[f] below stays in range.
        ASSERT_EQ(img->Count, int32_t(c.Colours.size()));
        for (int32_t f = 0; f < img->Count; ++f) {
            const TBitmap32& B = img->Frames[f].B;
            ASSERT_EQ(B.Width(), 17);
            ASSERT_EQ(B.Height(), 9);
            std::string first;
            EXPECT_EQ(CountMismatches(
                          B, [&](int32_t, int32_t) { return c.Colours[f]; }, first),
                      0)
                << "frame " << f << " first at " << first;
        }
    }
}

TEST(ButtonAnimation, SparkleFramesAddWhitePointsOnly) {
    constexpr TColor32 Dark = 0xFF202020;
    // most = 40 * 15 / 30 + 1 = 21 white points per frame at most.
    const int32_t w = 40, h = 15, most = w * h / 30 + 1;
    const auto img = Build(baeSparkle, w, h, Dark);
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->Looping);
    EXPECT_EQ(Intervals(*img), (std::vector<int32_t>{200, 200, 200})) << "no resting frame";
    for (int32_t f = 0; f < img->Count; ++f) {
        const TBitmap32& B = img->Frames[f].B;
        int32_t white = 0, other = 0;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const TColor32 p = B.Pixel(x, y);
                const uint8_t r = RedComponent(p);
                if (p == 0xFFFFFFFFu)
                    ++white;
                else if (p != Dark && !(AlphaComponent(p) == 0xFF && r > 0x20 && r == GreenComponent(p) &&
                                        r == BlueComponent(p)))
                    ++other;
            }
        EXPECT_GE(white, 1) << "frame " << f;
        EXPECT_LE(white, most) << "frame " << f;
        EXPECT_EQ(other, 0) << "frame " << f << ": sparkles are white over the image";
    }
    EXPECT_FALSE(BitmapsEqual(&img->Frames[0].B, &img->Frames[1].B)) << "each frame scatters anew";
    // The positions come from a per-button seed: building again gives the same frames.
    const auto again = Build(baeSparkle, w, h, Dark);
    // Equal results from two separate editors show the scatter does not change from one build to
    // the next.
    for (int32_t f = 0; f < img->Count; ++f)
        EXPECT_TRUE(BitmapsEqual(&img->Frames[f].B, &again->Frames[f].B));
}

TEST(ButtonAnimation, GenerationWithFacesRebuildsFromTheStateImages) {
    TMenuEditor ME;
    auto design = std::make_unique<TBitmap32>(20, 10);
    design->Clear(0xFF336699);
    auto over = std::make_unique<TBitmap32>(20, 10);
    over->Clear(0xFF996633);
    // Design and over images are given and the down image is null; the down image compared below
    // comes from generation.
    const int32_t i =
        ME.AddNewButton(std::move(design), std::move(over), nullptr, 2, 2, 2, 2, "", 0, 0, 0, 0, 0, 0);
    TMenuEditorButton& B = ME.Buttons[i];
    B.OverAnimationEffect = baePulse;
    // Generation rebuilds the animations too, so setting an effect and regenerating is enough to
    // create or drop its image.
    ME.GenerateButtonBitmaps(i, true, true, false, true);
    ASSERT_TRUE(B.OverAnimationImg);
    EXPECT_FALSE(B.NormalAnimationImg);
    EXPECT_FALSE(B.DownAnimationImg);
    EXPECT_TRUE(BitmapsEqual(&B.OverAnimationImg->Frames.back().B, B.GeneratedMouseOverB.get()))
        << "the over effect rests on the generated over image";

    B.OverAnimationEffect = baeNone;
    B.DownAnimationEffect = baeShrink;
    ME.GenerateButtonBitmaps(i, true, true, false, true);
    EXPECT_FALSE(B.OverAnimationImg) << "an effect switched off loses its image";
    ASSERT_TRUE(B.DownAnimationImg);
    // The down animation takes its screen width from the generated down image.
    EXPECT_EQ(B.DownAnimationImg->ScreenWidth, B.GeneratedMouseDownB->Width());
}

// ---- Playback ----------------------------------------------------------------------------------

TEST(ButtonAnimation, DrawAnimationsDrawsOnlyWhenARunningAnimationChangesFrame) {
    TBitmap32 canvas(120, 60);
    TMenuEditor ME;
    // The test supplies a white canvas and counts redraws through OnDraw.
    ME.AreaB = &canvas;
    ME.BackgroundColor = 0xFFFFFFFF;
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    const int32_t i = AddSolid(ME, 30, 20, 0xFF336699);
    TMenuEditorButton& B = ME.Buttons[i];
    // Buttons are placed without drawing, so X and Y are set before any playback.
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});

    // No effects, then an effect on a state the button is not in: nothing runs.
    for (int k = 0; k < 100; ++k)
        ME.DrawAnimations();
    B.OverAnimationEffect = baeHighVoltage;
    ME.GenerateAnimationImages(i);
    for (int k = 0; k < 100; ++k)
        ME.DrawAnimations();
    EXPECT_EQ(draws, 0);
    // The button stays in its normal state, so an over animation neither advances nor redraws,
    // even over 100 ticks.
    EXPECT_EQ(B.OverAnimationImg->FrameIndex, 0) << "an animation of another state does not advance";

    // The blink on the current state: its first frame is transparent and shows on the canvas.
    B.NormalAnimationEffect = baeHighVoltage;
    ME.GenerateAnimationImages(i);
    ME.DrawButtons(true);
    draws = 0;
    // After drawing, the first blink frame, which is fully transparent, replaces the solid image,
    // so the white background shows through.
    EXPECT_EQ(canvas.Pixel(B.X + 5, B.Y + 5), 0xFFFFFFFFu) << "the transparent frame replaces the image";
    // Per the test's comments each call counts as 25 ms. Four calls reach the 100 ms interval
    // without advancing.
    for (int k = 0; k < 4; ++k)
        ME.DrawAnimations(); // 100 ms: still the first frame
    EXPECT_EQ(draws, 0);
    ME.DrawAnimations(); // 125 ms: the second frame
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(B.NormalAnimationImg->FrameIndex, 1);
    EXPECT_EQ(canvas.Pixel(B.X + 5, B.Y + 5), 0xFF336699u);
}

// ---- Submenu appearance ------------------------------------------------------------------------

struct TStepRecord {
    // A snapshot of the first item's transparency and step and the two progress flags after one
    // step. The defaulted == and the << operator below let EXPECT_EQ compare and print it.
    int32_t Transparency, TransStep;
    bool Fading, Moving;
    bool operator==(const TStepRecord&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TStepRecord& r) {
    return os << "{" << r.Transparency << ", " << r.TransStep << ", " << r.Fading << ", " << r.Moving << "}";
}

// Opens button 0's submenu with Effect the way opening does, then records ten steps.
std::vector<TStepRecord> RunAppearance(TMenuEditor& ME, TMenuShowEffect Effect,
                                       TMenuEditorSubmenuItem& First) {
    // The fade effects are taken as the enum range mseFade .. mseFadeSide, so this depends on the
    // enum's order.
    const bool fades = Effect >= mseFade && Effect <= mseFadeSide;
    ME.MenuShowEffect = Effect;
    // A transition starts at step 10, and a fading one also starts at transparency 10.
    First.TransStep = 10;
    First.CurrentTransparency = fades ? 10 : 0;
    ME.InTransitionProgress = true;
    ME.InFadeProgress = fades;
    std::vector<TStepRecord> steps;
    for (int k = 0; k < 10; ++k) {
        ME.IncreaseTransitionStep();
        steps.push_back(
            {First.CurrentTransparency, First.TransStep, ME.InFadeProgress, ME.InTransitionProgress});
    }
    return steps;
}

TEST(SubmenuAppearance, FadeEndsAtTheTransparencyLevelAndTheMoveAfterNineSteps) {
    struct Case {
        TMenuShowEffect Effect;
        int32_t Level;
        std::vector<int32_t> Fade; // CurrentTransparency after each step
        int32_t FadeSteps;         // steps during which the fade counts as running
    };
    // The step goes 20, 30 .. 90 over steps 1 to 8 and resets to 0 at step 9. The move flag holds
    // through step 9 and drops at step 10. The fade resets to 0 once it would reach the level, for
    // example at step 5 for level 60. Levels 0 and 100 both run until step 9. GrowSide never
    // fades.
    const Case cases[] = {
        {mseFade, 60, {20, 30, 40, 50, 0, 0, 0, 0, 0, 0}, 5},
        {mseFadeCorner, 0, {20, 30, 40, 50, 60, 70, 80, 90, 0, 0}, 9},
        {mseFadeTop, 100, {20, 30, 40, 50, 60, 70, 80, 90, 0, 0}, 9},
        {mseGrowSide, 60, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.Effect)) + " at level " + std::to_string(c.Level));
        TMenuEditor ME;
        ME.TransparencyLevel = c.Level;
        AddSolid(ME, 30, 20);
        ME.Buttons[0].SubmenuOpen = true;
        TMenuEditorSubmenuItem& first = AddItem(ME.Buttons[0].Submenu, "One");
        AddItem(ME.Buttons[0].Submenu, "Two");
        const std::vector<TStepRecord> steps = RunAppearance(ME, c.Effect, first);
        for (int k = 0; k < 10; ++k) {
            // k is zero based, so k < c.FadeSteps means the finishing step still counts as fading.
            const TStepRecord expected{c.Fade[k], k < 8 ? 20 + 10 * k : 0, k < c.FadeSteps, k < 9};
            EXPECT_EQ(steps[k], expected) << "step " << k + 1;
        }
    }
}

TEST(SubmenuAppearance, StepsReachShownNestedListsOnlyAndNeedTheProgressFlag) {
    TMenuEditor ME;
    AddSolid(ME, 30, 20);
    TMenuEditorButton& B = ME.Buttons[0];
    B.SubmenuOpen = true;
    TMenuEditorSubmenuItem& first = AddItem(B.Submenu, "One");
    TMenuEditorSubmenuItem& parent = AddItem(B.Submenu, "Two");
    TMenuEditorSubmenuItem& nested = AddItem(parent.Submenu, "Nested");
    TMenuEditorSubmenuItem& closedParent = AddItem(B.Submenu, "Three");
    TMenuEditorSubmenuItem& hidden = AddItem(closedParent.Submenu, "Hidden");
    parent.SubmenuOpen = true;
    // TransStep and CurrentTransparency both get 10 through the chained assignment.
    for (TMenuEditorSubmenuItem* item : {&first, &nested, &hidden})
        item->TransStep = item->CurrentTransparency = 10;
    ME.MenuShowEffect = mseFadeSide;

    // Both progress flags are still false here.
    ME.IncreaseTransitionStep();
    EXPECT_EQ(first.TransStep, 10) << "nothing moves without InTransitionProgress";

    ME.InTransitionProgress = ME.InFadeProgress = true;
    ME.IncreaseTransitionStep();
    EXPECT_EQ(first.TransStep, 20);
    EXPECT_EQ(nested.TransStep, 20);
    EXPECT_EQ(nested.CurrentTransparency, 20);
    // Hidden's parent item is closed, so its list is not shown.
    EXPECT_EQ(hidden.TransStep, 10) << "a closed nested submenu is not stepped";
    EXPECT_EQ(hidden.CurrentTransparency, 10);

    // With every submenu shown the closed one steps too; a closed button submenu does not count.
    ME.AllSubmenusAlwaysOpen = true;
    ME.IncreaseTransitionStep();
    EXPECT_EQ(hidden.TransStep, 20);
    ME.AllSubmenusAlwaysOpen = false;
    B.SubmenuOpen = false;
    // With the button's submenu closed even its first level is skipped. First stays at 30 from the
    // previous step, and with nothing shown left running the flag drops.
    ME.IncreaseTransitionStep();
    EXPECT_EQ(first.TransStep, 30);
    EXPECT_FALSE(ME.InTransitionProgress) << "nothing shown is running";
}

TEST(SubmenuAppearance, GrowSideWidensTheDrawnListStepByStep) {
    TBitmap32 canvas(400, 300);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    TFont f;
    // A font is set so the item captions give the list a real width.
    f.Name = "Liberation Sans";
    f.Size = 10;
    ME.ItemFont = ME.ItemHotFont = f;
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    AddSolid(ME, 40, 20);
    ME.Buttons[0].SubmenuOpen = true;
    ME.OpenMenuBtn = 0;
    TMenuEditorSubmenuItem& first = AddItem(ME.Buttons[0].Submenu, "First item");
    AddItem(ME.Buttons[0].Submenu, "Second");
    // Drawing once at full size records the list's complete right and bottom edges.
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    const int32_t fullRight = ME.LastSubmenuRight,
                  fullBottom = ME.LastSubmenuBottom; // the list starts at x 0
    ASSERT_GT(fullRight, 40);

    ME.MenuShowEffect = mseGrowSide;
    first.TransStep = 10;
    ME.InTransitionProgress = true;
    ME.DrawButtons(true);
    // At step 10 the drawn width is rounded half to even. For example, a full right of 125 gives
    // 12.5, which rounds to 12.
    EXPECT_EQ(ME.LastSubmenuRight, RoundHalfEven(fullRight * 0.1));
    draws = 0;
    for (int32_t t = 20; t <= 100; t += 10) {
        ME.IncreaseTransitionStep();
        // Step 100 draws exactly the full width, with no rounding.
        const int32_t expected = t < 100 ? RoundHalfEven(fullRight * t / 100.0) : fullRight;
        EXPECT_EQ(ME.LastSubmenuRight, expected) << "at " << t << " %";
        EXPECT_EQ(ME.LastSubmenuBottom, fullBottom) << "only the width grows";
    }
    // Each of the nine steps from 20 to 100 redraws once.
    EXPECT_EQ(draws, 9);
    ME.IncreaseTransitionStep();
    EXPECT_EQ(draws, 9) << "a finished transition does not redraw";
}

// ---- Hover fades -------------------------------------------------------------------------------

TEST(HoverFade, ButtonsAndItemsOfShownListsStepTwentyPercent) {
    struct Case {
        int32_t Start;
        THoverDirection Dir;
        std::vector<int32_t> Values; // HoverTransparency after each step until the flag drops
    };
    // Steps move 20 points toward 100 when going up or toward 0 when going down, clamped at the
    // ends. The listed values run until the flag drops. From 0 going up, step 5 reaches 100 and
    // still runs, and step 6 drops the flag. Starting at 100 going up, or with no direction, drops
    // it at once.
    const Case cases[] = {
        {0, hdUp, {20, 40, 60, 80, 100, 100}},
        {40, hdDown, {20, 0, 0}}, // a fade reversed half way
        {100, hdUp, {100}},       // already there: not running
        {50, hdNone, {50}},
    };
    for (const Case& c : cases) {
        // The same fade on a button, on an item of its open submenu and on an item of an open nested
        // submenu; an item of a closed nested submenu stays where it is.
        TMenuEditor ME;
        AddSolid(ME, 30, 20);
        TMenuEditorButton& B = ME.Buttons[0];
        B.SubmenuOpen = true;
        TMenuEditorSubmenuItem& item = AddItem(B.Submenu, "One");
        // The chain runs from One to Two to Three. Both One and Two are opened below, so Three is
        // shown.
        TMenuEditorSubmenuItem& nestedItem = AddItem(AddItem(item.Submenu, "Two").Submenu, "Three");
        item.SubmenuOpen = true;
        item.Submenu.front()->SubmenuOpen = true;
        TMenuEditorSubmenuItem& closedParent = AddItem(B.Submenu, "Four");
        TMenuEditorSubmenuItem& hidden = AddItem(closedParent.Submenu, "Hidden");
        for (int32_t* t : {&B.HoverTransparency, &item.HoverTransparency, &nestedItem.HoverTransparency})
            *t = c.Start;
        B.HoverDir = item.HoverDir = nestedItem.HoverDir = c.Dir;
        // Hidden's parent Four is closed, so its upward fade never moves it off 0.
        hidden.HoverDir = hdUp;
        ME.InHoverFadeProgress = true;
        for (size_t k = 0; k < c.Values.size(); ++k) {
            SCOPED_TRACE("start " + std::to_string(c.Start) + ", step " + std::to_string(k + 1));
            ME.IncreaseHoverFadeStep();
            EXPECT_EQ(B.HoverTransparency, c.Values[k]);
            EXPECT_EQ(item.HoverTransparency, c.Values[k]);
            EXPECT_EQ(nestedItem.HoverTransparency, c.Values[k]);
            const bool last = k + 1 == c.Values.size();
            EXPECT_EQ(ME.InHoverFadeProgress, !last) << "the step that finishes still counts as running";
        }
        EXPECT_EQ(hidden.HoverTransparency, 0);
        // A fade that really ran ends with its direction reset to hdNone and JustFinishedHover
        // set.
        if (c.Dir != hdNone && c.Values.size() > 1) {
            EXPECT_EQ(B.HoverDir, hdNone);
            EXPECT_EQ(nestedItem.HoverDir, hdNone);
            EXPECT_TRUE(B.JustFinishedHover);
            EXPECT_TRUE(nestedItem.JustFinishedHover);
        }
        // Without the flag nothing moves.
        B.HoverDir = hdDown;
        const int32_t before = B.HoverTransparency;
        ME.IncreaseHoverFadeStep();
        EXPECT_EQ(B.HoverTransparency, before);
    }
}

TEST(HoverFade, EveryRunningStepRedrawsAndTheIdleOneDoesNot) {
    TBitmap32 canvas(100, 50);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    AddSolid(ME, 30, 20);
    ME.Buttons[0].HoverDir = hdUp;
    ME.InHoverFadeProgress = true;
    for (int k = 0; k < 8; ++k)
        ME.IncreaseHoverFadeStep();
    // From 0 upward the five running steps each redraw. The step that drops the flag and the two
    // idle ones after it do not.
    EXPECT_EQ(draws, 5) << "a full hover fade takes five steps";
}

// A styled-box menu with hover fades on: two flat buttons, the first with a list of two items.
struct FadingMenu {
    // A canvas, CSS boxes and hover fades, with two buttons whose first one owns items One and
    // Two. First points at the heap item, so it stays valid while the editor lives.
    TBitmap32 Canvas{200, 120};
    TMenuEditor ME;
    TMenuEditorSubmenuItem* First = nullptr;

    FadingMenu() {
        ME.AreaB = &Canvas;
        ME.UseCSS = true;
        ME.MenuItemsFadeOnMouseOver = true;
        AddSolid(ME, 30, 20);
        AddSolid(ME, 30, 20);
        First = &AddItem(ME.Buttons[0].Submenu, "One");
        AddItem(ME.Buttons[0].Submenu, "Two");
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    }
};

TEST(HoverFade, DrawingAHotButtonOrItemStartsItsFadeOnlyWhenItsBoxesAreFlat) {
    struct Case {
        const char* Name;
        bool GradientButton;
        THoverDirection Expected;
    };
    const Case cases[] = {{"flat boxes fade", false, hdUp}, {"a gradient does not fade", true, hdNone}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FadingMenu M;
        TMenuEditorButton& B = M.ME.Buttons[0];
        if (c.GradientButton)
            B.ButtonActiveElement->SetFill(TFillSettings{fsVertical, {0, 1}, {0xFF000000, 0xFFFFFFFF}});
        B.State = bsOver;
        // Drawing a button in the over state marks it WasHot. Only a flat box also starts an
        // upward fade and sets the progress flag.
        M.ME.DrawButtons(true);
        EXPECT_TRUE(B.WasHot);
        EXPECT_EQ(B.HoverDir, c.Expected);
        EXPECT_EQ(M.ME.InHoverFadeProgress, c.Expected == hdUp);
        EXPECT_FALSE(M.ME.Buttons[1].WasHot);

        B.State = bsNormal;
        M.ME.DrawButtons(true);
        EXPECT_FALSE(B.WasHot);
        // Leaving the hot state always sets the direction to hdDown, whatever the fill.
        EXPECT_EQ(B.HoverDir, hdDown) << "turning back fades down whatever the fill";
    }
}

TEST(HoverFade, OnlyAShownItemDrawnHotStartsAFadeAndCodeGenerationStartsNone) {
    FadingMenu M;
    // The list is closed: rendering every list for the page's code must not count as hovering.
    M.ME.HoveredSubmenuItem = M.First;
    // The list is rendered while closed, with First marked as hovered, yet neither that nor the
    // following draw marks it hot.
    M.ME.RenderSubmenuTree(M.ME.Buttons[0].Submenu);
    M.ME.DrawButtons(true);
    EXPECT_FALSE(M.First->WasHot);
    EXPECT_EQ(M.First->HoverDir, hdNone);
    EXPECT_FALSE(M.ME.InHoverFadeProgress);

    M.ME.Buttons[0].SubmenuOpen = true;
    M.ME.OpenMenuBtn = 0;
    // Once the list is open and set as the open button's menu, drawing the hovered item marks it
    // hot and starts its fade, while the other item stays untouched.
    M.ME.DrawButtons(true);
    EXPECT_TRUE(M.First->WasHot);
    EXPECT_EQ(M.First->HoverDir, hdUp);
    EXPECT_TRUE(M.ME.InHoverFadeProgress);
    EXPECT_FALSE(M.ME.Buttons[0].Submenu[1]->WasHot);
}

} // namespace
} // namespace vrln
