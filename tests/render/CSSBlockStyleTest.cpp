// The styled box model: the size rule in both sizing modes, colour statistics, reading gradients back,
// and radius fitting.
#include "render/CSSBlockStyle.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using B = TCSSBlockStyle;

TEST(CSSBlockStyle, AutoSizeWrapsTheContent) {
    B box;
    box.SetPadding(5);
    box.SetInnerContentSize(TRect{0, 0, 40, 20});
    EXPECT_EQ(box.Width(), 50);
    EXPECT_EQ(box.Height(), 30);
    EXPECT_EQ(box.InnerContentSize(), (TRect{5, 5, 45, 25}));

    // Content placed away from the origin stays where it is.
    B placed;
    placed.SetPadding(2);
    placed.SetBorderWidth(1);
    placed.SetInnerContentSize(TRect{3, 4, 13, 14});
    EXPECT_EQ(placed.InnerContentSize(), (TRect{3, 4, 13, 14}));
    EXPECT_EQ(placed.Width(), 16);
    EXPECT_EQ(placed.Height(), 16);
}

TEST(CSSBlockStyle, FixedSizeCollapsesTheContentWhenEdgesDoNotFit) {
    B box;
    box.SetBorderWidth(8);
    box.SetPadding(5);
    box.SetFixedSize(20, 10);
    EXPECT_EQ(box.SizingMode(), bsmFixed);
    EXPECT_EQ(box.InnerContentSize(), (TRect{13, 13, 13, 13}));
    EXPECT_EQ(box.Width(), 20);
    EXPECT_EQ(box.Height(), 10);

    B roomy;
    roomy.SetBorderLeftWidth(1);
    roomy.SetPaddingRight(3);
    roomy.SetFixedSize(20, 10);
    EXPECT_EQ(roomy.InnerContentSize(), (TRect{1, 0, 17, 10}));
}

TEST(CSSBlockStyle, ProjectColorsCountBordersBeforeTheBackground) {
    B box;
    box.SetBorderColor(0xFF000000);
    box.SetBackgroundColor(0xFFFFFFFF);
    TProjectColors pc;
    box.GetProjectColors(pc);
    ASSERT_EQ(pc.size(), 2u);
    EXPECT_EQ(pc[0].Color, 0xFF000000u);
    EXPECT_EQ(pc[0].TimesUsed, 4);
    EXPECT_EQ(pc[1].Color, 0xFFFFFFFFu);
    EXPECT_EQ(pc[1].TimesUsed, 4);

    // A second box with a white background moves white to the front.
    B white;
    white.SetBackgroundColor(0xFFFFFFFF);
    white.SetBorderColor(0x00FF0000); // alpha 0: not counted
    white.GetProjectColors(pc);
    ASSERT_EQ(pc.size(), 2u);
    EXPECT_EQ(pc[0].Color, 0xFFFFFFFFu);
    EXPECT_EQ(pc[0].TimesUsed, 8);
}

TEST(CSSBlockStyle, AdvancedFillNeedsAStopNearTheMiddle) {
    constexpr TColor32 Red = 0xFFFF0000, Green = 0xFF00FF00, Yellow = 0xFFFFFF00, Blue = 0xFF0000FF;
    B box;
    box.SetLinearFillEx(true, Red, Blue, 0.5f, Green, 0.51f, Yellow);
    bool adv = false;
    TColor32 c1 = 0, c2 = 0, m1 = 0, m2 = 0;
    box.GetLinearFillEx(adv, c1, c2, m1, m2);
    EXPECT_TRUE(adv);
    EXPECT_EQ(c1, Red);
    EXPECT_EQ(c2, Blue);
    EXPECT_EQ(m1, Green);
    EXPECT_EQ(m2, Yellow);

    box.SetLinearFillEx(true, Red, Blue, 0.45f, Green, 0.55f, Yellow);
    box.GetLinearFillEx(adv, c1, c2, m1, m2);
    EXPECT_FALSE(adv);
    EXPECT_EQ(m1, Red);
    EXPECT_EQ(m2, Blue);
}

TEST(CSSBlockStyle, FitRadiiPerCorner) {
    B all;
    all.SetBorderRadius(20);
    EXPECT_EQ(all.FitRadii(100, 30), (TCornerRadii{15, 15, 15, 15, 15, 15, 15, 15}));
    EXPECT_EQ(all.Radii(), (TCornerRadii{20, 20, 20, 20, 20, 20, 20, 20})); // the box keeps its own

    // Only the left corners are rounded: the left side's factor 30/40 shrinks them, the right stay 0.
    B left;
    left.SetRadii(TCornerRadii{0, 0, 0, 0, /*BL*/ 20, 20, /*TL*/ 20, 20});
    EXPECT_EQ(left.FitRadii(100, 30), (TCornerRadii{0, 0, 0, 0, 15, 15, 15, 15}));
}

} // namespace
} // namespace vrln
