// Shadow presets, corner rounding schemes, growth of outer corners inside a rounded container, and the
// classification of radii back into schemes.
#include "render/CSSBlockStyle.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace vrln {
namespace {

using B = TCSSBlockStyle;

// Builds radii from four corners given clockwise from top-left, each with equal x and y radii.
// TCornerRadii keeps x,y pairs starting at top-right, so tl fills the last pair: Corners(9, 0, 0,
// 9) gives {0, 0, 0, 0, 9, 9, 9, 9}.
TCornerRadii Corners(int32_t tl, int32_t tr, int32_t br, int32_t bl) {
    return {tr, tr, br, br, bl, bl, tl, tl};
}

// Each preset must set exactly the listed outer and inset shadows, and must switch off any shadow
// it does not list.
TEST(CSSBlockEffects, ShadowPresets) {
    struct Shadow {
        TColor32 color;
        int32_t x, y, blur, spread;
    };
    // An empty optional means that shadow is expected to be off after the preset. bceClear
    // therefore expects both off.
    struct Case {
        TCSSShadowEffect effect;
        std::optional<Shadow> box, inset;
    } cases[] = {
        {bceShadowSmall, Shadow{0xFF333333, 1, 1, 3, -1}, {}},
        {bceShadowMedium, Shadow{0xFF333333, 1, 1, 5, -1}, {}},
        {bceShadowLarge, Shadow{0xFF333333, 2, 2, 9, -1}, {}},
        {bceShadowDirectSmall, Shadow{0xFF333333, 0, 0, 4, -1}, {}},
        {bceShadowDirectMedium, Shadow{0xFF333333, 0, 0, 6, -1}, {}},
        {bceShadowDirectLarge, Shadow{0xFF333333, 0, 0, 10, -1}, {}},
        {bceShadowInnerSmall, {}, Shadow{0xFF333333, 0, 0, 3, -1}},
        {bceShadowInnerMedium, {}, Shadow{0xFF333333, 0, 0, 5, -1}},
        {bceShadowInnerLarge, {}, Shadow{0xFF333333, 0, 0, 9, -1}},
        {bceWhiteGlowSmall, Shadow{0xFFFFFFFF, 0, 0, 3, 0}, {}},
        {bceWhiteGlowMedium, Shadow{0xFFFFFFFF, 0, 0, 5, 0}, {}},
        {bceWhiteGlowLarge, Shadow{0xFFFFFFFF, 0, 0, 7, 0}, {}},
        {bceWhiteInnerGlowSmall, {}, Shadow{0xFFFFFFFF, 0, 0, 3, 0}},
        {bceWhiteInnerGlowMedium, {}, Shadow{0xFFFFFFFF, 0, 0, 5, 0}},
        {bceWhiteInnerGlowLarge, {}, Shadow{0xFFFFFFFF, 0, 0, 7, 0}},
        {bceEdgeRaised, {}, Shadow{0xFFFFFFFF, 0, 1, 1, 0}},
        {bceEdgeSunken, {}, Shadow{0xFFFFFFFF, 0, -1, 2, 0}},
        {bceBevelRaised, {}, Shadow{0xFFFFFFFF, 0, 3, 4, -1}},
        {bceDropped, {}, Shadow{0xFF222222, 0, 1, 3, -1}},
        {bceDroppedDeep, {}, Shadow{0xFF222222, 0, 3, 5, -1}},
        {bceVistaGlow, Shadow{0xFFFFFFFF, 0, 0, 3, 0}, Shadow{0xFFFFFFFF, 0, 0, 7, -1}},
        {bceGoldenGlow, Shadow{0xFFFFFF00, 0, 0, 7, -1}, Shadow{0xFFFFFF00, 0, 0, 7, -1}},
        {bceClear, {}, {}},
    };
    // Compares one shadow after ApplyCSSEffect with the wanted one. before is the same shadow as
    // seeded before the call, so a preset that disables it can be checked for keeping Color and
    // Blur.
    auto expect = [](const TShadowSettings& got, const std::optional<Shadow>& want,
                     const TShadowSettings& before, int effect) {
        if (!want) {
            EXPECT_FALSE(got.HasShadow) << effect;
            // Turning a shadow off keeps its values.
            EXPECT_EQ(got.Color, before.Color) << effect;
            EXPECT_EQ(got.Blur, before.Blur) << effect;
            return;
        }
        // TShadowSettings takes spread before blur, the reverse of Shadow's member order, so the
        // fields are reordered here.
        EXPECT_EQ(got, (TShadowSettings{true, want->color, want->x, want->y, want->spread, want->blur}))
            << effect;
    };
    for (const Case& c : cases) {
        B box;
        // Both shadows are first seeded with distinct values that no preset uses. Values kept by a
        // preset that turns a shadow off can then be told apart from defaults and from each other.
        box.SetShadow(false, 0xFF010203, 9, 9, 9, 9);
        box.SetShadow(true, 0xFF040506, 8, 8, 8, 8);
        // These snapshots feed the kept-value check in expect.
        const TShadowSettings boxBefore = box.BoxShadow(), insetBefore = box.InsetShadow();
        box.ApplyCSSEffect(c.effect);
        expect(box.BoxShadow(), c.box, boxBefore, c.effect);
        expect(box.InsetShadow(), c.inset, insetBefore, c.effect);
    }
}

// bceNone and two values the test treats as unknown presets must leave both shadows untouched,
// including whether each is on.
TEST(CSSBlockEffects, NoneAndUnknownPresetsChangeNothing) {
    for (TCSSShadowEffect e : {bceNone, TCSSShadowEffect(24), TCSSShadowEffect(31)}) {
        B box;
        // Every field gets a different value, so any change by the preset shows in the
        // whole-struct comparison.
        box.SetShadow(false, 0xFF010203, 1, 2, 3, 4);
        box.SetShadow(true, 0xFF040506, 5, 6, 7, 8);
        const TShadowSettings b = box.BoxShadow(), i = box.InsetShadow();
        box.ApplyCSSEffect(e);
        EXPECT_EQ(box.BoxShadow(), b) << int(e);
        EXPECT_EQ(box.InsetShadow(), i) << int(e);
    }
}

// Without a container, a scheme sets all four corners from the given radius and the item's place
// in its row or column. creRound with radius 0 yields square corners.
TEST(CSSBlockEffects, RoundingSchemesWithoutContainer) {
    struct Case {
        TCornerRoundingEffect effect;
        int32_t radius;
        bool first, last, horizontal;
        TCornerRadii expected;
    } cases[] = {
        {creSquare, 6, true, true, true, Corners(0, 0, 0, 0)},
        {creRound, 6, false, false, true, Corners(6, 6, 6, 6)},
        {creRound, 0, false, false, true, Corners(0, 0, 0, 0)},
        {creAllButTopLeftRound, 6, false, false, true, Corners(0, 6, 6, 6)},
        {creTopRound, 6, false, false, false, Corners(6, 6, 0, 0)},
        {creBottomRound, 6, false, false, false, Corners(0, 0, 6, 6)},
        // Outer corners only: the middle of a row stays square, a single button is rounded all round.
        {creOuter, 6, false, false, true, Corners(0, 0, 0, 0)},
        {creOuter, 6, true, true, true, Corners(6, 6, 6, 6)},
        {creOuter, 6, true, false, true, Corners(6, 0, 0, 6)},
        {creOuter, 6, false, true, true, Corners(0, 6, 6, 0)},
        {creOuter, 6, true, false, false, Corners(6, 6, 0, 0)},
        {creOuter, 6, false, true, false, Corners(0, 0, 6, 6)},
    };
    for (const Case& c : cases) {
        B box;
        // Every radius starts distinct and non-zero, so a corner the scheme left untouched would
        // fail the comparison, even where zero is expected.
        box.SetRadii(TCornerRadii{1, 2, 3, 4, 5, 6, 7, 8});
        // A null container with creUnset means no container scheme takes part.
        box.RoundCornersByRoundingEffect(c.effect, c.radius, c.first, c.last, c.horizontal, nullptr,
                                         creUnset);
        EXPECT_EQ(box.Radii(), c.expected) << c.effect << " first " << c.first << " last " << c.last;
    }

    // Unset, or a negative radius: nothing changes.
    const TCornerRadii before{1, 2, 3, 4, 5, 6, 7, 8};
    // creUnset, or any negative radius even with creSquare, must leave all eight radii exactly as
    // they were.
    for (auto [effect, radius] :
         {std::pair{creUnset, 5}, std::pair{creRound, -1}, std::pair{creSquare, -1}}) {
        B box;
        box.SetRadii(before);
        box.RoundCornersByRoundingEffect(effect, radius, true, true, true, nullptr, creUnset);
        EXPECT_EQ(box.Radii(), before) << effect;
    }
}

// With creFitContainer an item rounds only the outer corners that its container rounds, using the
// radius passed in (5), and squares the rest.
TEST(CSSBlockEffects, FitContainerTakesTheContainersPatternOnOuterCorners) {
    B topRounded; // the container's own radii are replaced by its scheme
    topRounded.SetBorderRadius(3);
    B topOnly; // no scheme: the corners rounded in the container count
    topOnly.SetRadii(Corners(8, 8, 0, 0));
    struct Case {
        const B* container;
        TCornerRoundingEffect containerEffect;
        bool first, last, horizontal;
        TCornerRadii expected;
    } cases[] = {
        {&topRounded, creTopRound, true, false, false, Corners(5, 5, 0, 0)},
        {&topRounded, creTopRound, false, false, false, Corners(0, 0, 0, 0)},
        {&topRounded, creTopRound, false, true, false, Corners(0, 0, 0, 0)},
        {&topRounded, creTopRound, true, true, false, Corners(5, 5, 0, 0)},
        {&topOnly, creUnset, true, false, false, Corners(5, 5, 0, 0)},
        {&topOnly, creUnset, false, true, false, Corners(0, 0, 0, 0)},
        // In a row the first box takes the left corners, the last the right ones.
        {&topOnly, creUnset, true, false, true, Corners(5, 0, 0, 0)},
        {&topOnly, creUnset, false, true, true, Corners(0, 5, 0, 0)},
        {&topRounded, creRound, true, true, true, Corners(5, 5, 5, 5)},
        {&topRounded, creBottomRound, true, false, true, Corners(0, 0, 0, 5)},
        // The container's scheme decides, whatever radii it holds now.
        {&topOnly, creBottomRound, false, true, false, Corners(0, 0, 5, 5)},
        {&topRounded, creSquare, true, true, false, Corners(0, 0, 0, 0)},
        // A container fitted to its own container (not produced by the system) rounds nothing.
        {&topRounded, creFitContainer, true, true, false, Corners(0, 0, 0, 0)},
        {nullptr, creUnset, true, true, false, Corners(0, 0, 0, 0)},
    };
    for (const Case& c : cases) {
        B item;
        // Starting at 9 shows that corners left unrounded are reset to 0 rather than kept.
        item.SetBorderRadius(9);
        item.RoundCornersByRoundingEffect(creFitContainer, 5, c.first, c.last, c.horizontal, c.container,
                                          c.containerEffect);
        EXPECT_EQ(item.Radii(), c.expected)
            << c.containerEffect << " first " << c.first << " last " << c.last << " row " << c.horizontal;
        // The predicate must agree with the rounding result: true only with a container and at
        // least one rounded corner. For example, topOnly with the item first in a column gives top
        // corners 5 and true; last in the column gives all 0 and false.
        EXPECT_EQ(B::NeedsToBeRoundedByContainer(creFitContainer, 5, c.first, c.last, c.horizontal,
                                                 c.container, c.containerEffect),
                  c.container && !(c.expected == Corners(0, 0, 0, 0)));
    }
}

// Under a top-rounded container, only an item that is first in the column needs rounding. Each of
// the following gives false: radius 0, no container, an own scheme other than creFitContainer, or
// a middle item in a fully rounded container.
TEST(CSSBlockEffects, NeedsToBeRoundedByContainer) {
    B container;
    EXPECT_TRUE(
        B::NeedsToBeRoundedByContainer(creFitContainer, 4, true, true, false, &container, creTopRound));
    EXPECT_FALSE(
        B::NeedsToBeRoundedByContainer(creFitContainer, 4, false, true, false, &container, creTopRound));
    EXPECT_FALSE(
        B::NeedsToBeRoundedByContainer(creFitContainer, 0, true, true, false, &container, creTopRound));
    EXPECT_FALSE(B::NeedsToBeRoundedByContainer(creFitContainer, 4, true, true, false, nullptr, creTopRound));
    EXPECT_FALSE(B::NeedsToBeRoundedByContainer(creRound, 4, true, true, false, &container, creTopRound));
    EXPECT_FALSE(
        B::NeedsToBeRoundedByContainer(creFitContainer, 4, false, false, false, &container, creRound));
}

// A container of the given size with one radius, border and padding everywhere.
void MakeContainer(B& c, int32_t w, int32_t h, int32_t radius, int32_t border, int32_t padding) {
    c.SetWidth(w);
    c.SetHeight(h);
    c.SetBorderRadius(radius);
    c.SetBorderWidth(border);
    c.SetPadding(padding);
}

TEST(CSSBlockEffects, OuterCornersGrowUntilTheyStayInside) {
    // Expected radii from an independent double-precision model of the 45-degree test; every case stops
    // well away from the limit, where single and double precision agree.
    B container;
    // Radius 10 minus border 1 gives the inner radius 9 that square outer corners grow to.
    MakeContainer(container, 200, 100, 10, 1, 0);
    B elliptic; // x radius 20, y radius 10, border 1: inner radii 19 x 9
    elliptic.SetWidth(200);
    elliptic.SetHeight(100);
    elliptic.SetBorderWidth(1);
    elliptic.SetRadii(TCornerRadii{20, 10, 20, 10, 20, 10, 20, 10});
    // Padding differs by axis (3 horizontally, 1 vertically), so growth must keep the x and y
    // radii in proportion, as the "elliptic" case checks.
    elliptic.SetPaddingLeft(3);
    elliptic.SetPaddingRight(3);
    elliptic.SetPaddingTop(1);
    elliptic.SetPaddingBottom(1);
    B padded;
    // Padding 2 on every side stops growth well short of the inner radius 9.
    MakeContainer(padded, 200, 100, 10, 1, 2);
    struct Case {
        const char* name;
        const B* container;
        TCornerRadii start;
        bool first, last, horizontal;
        TCornerRadii expected;
    } cases[] = {
        // Radius 10, border 1, padding 0: a square item grows to the inner radius 9.
        {"first of a column", &container, Corners(0, 0, 0, 0), true, false, false, Corners(9, 9, 0, 0)},
        {"last of a column", &container, Corners(0, 0, 0, 0), false, true, false, Corners(0, 0, 9, 9)},
        {"first of a row", &container, Corners(0, 0, 0, 0), true, false, true, Corners(9, 0, 0, 9)},
        {"only one", &container, Corners(0, 0, 0, 0), true, true, true, Corners(9, 9, 9, 9)},
        {"middle", &container, Corners(0, 0, 0, 0), false, false, false, Corners(0, 0, 0, 0)},
        {"already inside", &container, Corners(9, 9, 9, 9), true, true, false, Corners(9, 9, 9, 9)},
        // Padding 2: the growth stops at 2.5, stored rounded half to even as 2.
        {"padded", &padded, Corners(0, 0, 0, 0), true, false, false, Corners(2, 2, 0, 0)},
        // Elliptic container, padding 3 x 1: radii 6 x 3 grow in proportion to 10.5 x 5.25 -> 10 x 5.
        {"elliptic", &elliptic, TCornerRadii{6, 3, 0, 0, 0, 0, 6, 3}, true, false, false,
         TCornerRadii{10, 5, 0, 0, 0, 0, 10, 5}},
        {"elliptic square", &elliptic, Corners(0, 0, 0, 0), true, false, false,
         TCornerRadii{7, 7, 0, 0, 0, 0, 7, 7}},
    };
    for (const Case& c : cases) {
        B item;
        item.SetRadii(c.start);
        // The breach is read before rounding, so it reflects the starting radii. creUnset with 0
        // lets the container's own radii count.
        const bool breached =
            item.DoCornersBreachParent(c.first, c.last, c.horizontal, *c.container, creUnset, 0);
        item.RoundCornersIfBreachesParent(c.first, c.last, c.horizontal, *c.container, creUnset, 0);
        EXPECT_EQ(item.Radii(), c.expected) << c.name;
        // A breach must be reported exactly when rounding changes the radii. For example, "already
        // inside" starts and ends at 9 and reports none.
        EXPECT_EQ(breached, !(c.start == c.expected)) << c.name;
    }
}

TEST(CSSBlockEffects, BreachUsesTheContainersSchemeAndFittedRadii) {
    B container;
    // The container's own radius is 0, so any rounding below comes from the scheme passed with
    // each call.
    MakeContainer(container, 200, 100, 0, 1, 0);
    // The container's radii come from its scheme: top rounded with 10 gives the first item 9 at the top.
    B item;
    // First in a column meets the container's rounded top corners. Last meets its square bottom
    // ones, so there is no breach.
    EXPECT_TRUE(item.DoCornersBreachParent(true, false, false, container, creTopRound, 10));
    EXPECT_FALSE(item.DoCornersBreachParent(false, true, false, container, creTopRound, 10));
    // As both first and last, only the top corners grow, to 10 - 1 = 9.
    item.RoundCornersIfBreachesParent(true, true, false, container, creTopRound, 10);
    EXPECT_EQ(item.Radii(), Corners(9, 9, 0, 0));
    // Once grown, the same corners no longer breach.
    EXPECT_FALSE(item.DoCornersBreachParent(true, true, false, container, creTopRound, 10));

    // Radii larger than the container are fitted first: 21 x 11 with radius 20 -> factor 11/40 -> 6 - 1 = 5.
    B small;
    MakeContainer(small, 21, 11, 20, 1, 0);
    B item2;
    // First of a row takes the left corners, top-left and bottom-left.
    item2.RoundCornersIfBreachesParent(true, false, true, small, creUnset, 0);
    EXPECT_EQ(item2.Radii(), Corners(5, 0, 0, 5));

    // No breach when the inner radius is 0 or the padding is larger than it.
    B flat;
    // Border 4 equals radius 4, leaving an inner radius of 0.
    MakeContainer(flat, 200, 100, 4, 4, 0);
    EXPECT_FALSE(B().DoCornersBreachParent(true, true, false, flat, creUnset, 0));
    B deep;
    // Padding 12 exceeds the inner radius 10 - 1 = 9.
    MakeContainer(deep, 200, 100, 10, 1, 12);
    EXPECT_FALSE(B().DoCornersBreachParent(true, true, false, deep, creUnset, 0));
}

// Sizes, radii, borders and paddings at the int32_t limits, negative ones included, must not
// overflow, and growth must end in both calls.
TEST(CSSBlockEffects, GrowthEndsForExtremeValues) {
    struct Case {
        int32_t size, radius, border, padding;
    } cases[] = {
        {2147483647, 2147483647, 0, 0}, {2147483647, 1 << 30, 0, -2147483647 - 1},
        {1 << 30, 1 << 29, -5, 0},      {100, 50, -2147483647 - 1, 0},
        {100, 50, 2147483647, 0},
    };
    for (const Case& c : cases) {
        B container;
        MakeContainer(container, c.size, c.size, c.radius, c.border, c.padding);
        B item;
        // Item radii mix negative values, zero and both int32_t extremes.
        item.SetRadii(TCornerRadii{-5, 7, 0, 0, 0, 0, 2147483647, -2147483647 - 1});
        item.RoundCornersIfBreachesParent(true, true, false, container, creUnset, 0);
        (void)item.DoCornersBreachParent(true, true, true, container, creRound, 2147483647);
        // Reaching this point, clean under the sanitizers, is the check.
    }
    // A growth far longer than any real box needs is cut short, leaving a larger but finite radius.
    B huge;
    // Border and padding are 0, so the inner radius is 2^28. Growth toward it is cut short, so TLx
    // ends above 1000 but below 2^28.
    MakeContainer(huge, 1 << 30, 1 << 30, 1 << 28, 0, 0);
    B item;
    // First in a column, so the top corners grow, and TLx is one of them.
    item.RoundCornersIfBreachesParent(true, false, false, huge, creUnset, 0);
    EXPECT_GT(item.Radii().TLx, 1000);
    EXPECT_LT(item.Radii().TLx, 1 << 28);
}

// GetCornerStyles maps the x radii back to the set of schemes that would produce them. All zero
// matches both creSquare and creRound, since round with radius 0 is square. Rounded corners need
// not be equal: 3 and 1 still count as creTopRound. A diagonal pattern, three rounded corners
// other than the all-but-top-left set, or a negative radius match no scheme.
TEST(CSSBlockEffects, CornerStyles) {
    // Short alias of CornerEffectBit, which gives each scheme's bit in the expected set.
    const auto bit = CornerEffectBit;
    struct Case {
        TCornerRadii radii;
        TCornerRoundingEffects expected;
    } cases[] = {
        {Corners(0, 0, 0, 0), TCornerRoundingEffects(bit(creSquare) | bit(creRound))},
        {Corners(3, 3, 3, 3), bit(creRound)},
        {Corners(3, 1, 0, 0), bit(creTopRound)},
        {Corners(0, 0, 3, 1), bit(creBottomRound)},
        {Corners(0, 3, 3, 3), bit(creAllButTopLeftRound)},
        {Corners(3, 0, 3, 0), 0},
        {Corners(3, 3, 3, 0), 0},
        {Corners(-1, 3, 3, 3), 0},
        // Only the x radii count.
        {TCornerRadii{0, 5, 0, 5, 0, 5, 0, 5}, TCornerRoundingEffects(bit(creSquare) | bit(creRound))},
    };
    for (const Case& c : cases) {
        B box;
        box.SetRadii(c.radii);
        // The x radii are streamed without separators, only to label a failing case.
        EXPECT_EQ(box.GetCornerStyles(), c.expected)
            << c.radii.TLx << c.radii.TRx << c.radii.BRx << c.radii.BLx;
    }
}

// FlattenButtonCorners zeroes both radii of the two corners on the given side and leaves the rest.
// For example, bsTop clears the top-right pair (positions 0 and 1) and the top-left pair (6 and
// 7), keeping the values 3 to 6.
TEST(CSSBlockEffects, FlattenButtonCorners) {
    struct Case {
        TBlockSide side;
        TCornerRadii expected;
    } cases[] = {
        {bsTop, {0, 0, 3, 4, 5, 6, 0, 0}},
        {bsRight, {0, 0, 0, 0, 5, 6, 7, 8}},
        {bsBottom, {1, 2, 0, 0, 0, 0, 7, 8}},
        {bsLeft, {1, 2, 3, 4, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        B box;
        box.SetRadii(TCornerRadii{1, 2, 3, 4, 5, 6, 7, 8});
        // Each case starts from the distinct values 1 to 8, so the expected arrays show exactly
        // which four positions were cleared.
        box.FlattenButtonCorners(c.side);
        EXPECT_EQ(box.Radii(), c.expected) << c.side;
    }
}

} // namespace
} // namespace vrln
