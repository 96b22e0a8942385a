// Layout of the menu: button positions in rows, columns, wrapped rows and right-aligned columns,
// the provisional submenu places, guideline snapping, selection marks and the canvas drawing of buttons.
#include "FakeWindow.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <vector>

namespace vrln {
namespace {

// Appends a button whose generated images are plain w x h rectangles of one colour per state.
int32_t AddSized(TMenuEditor& ME, int32_t w, int32_t h, TColor32 normal = 0xFF0000FF,
                 TColor32 over = 0xFF00FF00, TColor32 down = 0xFFFF0000) {
    // Each state gets its own w x h bitmap in blend mode, and both style boxes are created next to
    // them. The returned index is ButtonCount() - 1 after the push, so the first call on an empty
    // engine returns 0.
    TMenuEditorButton B;
    auto make = [&](TColor32 c) {
        auto b = std::make_unique<TBitmap32>(w, h);
        b->Clear(c);
        b->DrawMode = dmBlend;
        return b;
    };
    B.GeneratedNormalB = make(normal);
    B.GeneratedMouseOverB = make(over);
    B.GeneratedMouseDownB = make(down);
    B.ButtonElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonActiveElement = std::make_unique<TCSSBlockStyle>();
    ME.Buttons.push_back(std::move(B));
    return ME.ButtonCount() - 1;
}

// The returned reference points at the heap item, so later pushes to the same list do not move it.
TMenuEditorSubmenuItem& AddItem(TMenuEditorButton& B, bool separator = false) {
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->IsSeparator = separator;
    item->Caption = "Item";
    B.Submenu.push_back(std::move(item));
    return *B.Submenu.back();
}

// Corners are inclusive: a 30-wide button at X 7 has X2 36, as the expected values throughout
// assume.
struct Box {
    int32_t X, Y, X2, Y2;
};

// The count is asserted first so that a mismatch stops the test before expected[i] or Buttons[i]
// is read past its end.
void ExpectBoxes(const TMenuEditor& ME, const std::vector<Box>& expected) {
    ASSERT_EQ(ME.ButtonCount(), int32_t(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TMenuEditorButton& B = ME.Buttons[i];
        EXPECT_EQ(B.X, expected[i].X) << "button " << i;
        EXPECT_EQ(B.Y, expected[i].Y) << "button " << i;
        EXPECT_EQ(B.X2, expected[i].X2) << "button " << i;
        EXPECT_EQ(B.Y2, expected[i].Y2) << "button " << i;
    }
}

TEST(MenuLayout, HorizontalRowPutsButtonsSideBySideWithSpacing) {
    TMenuEditor ME;
    ME.LeftPadding = 7;
    ME.TopPadding = 5;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 3;
    AddSized(ME, 30, 20);
    AddSized(ME, 50, 24);
    AddSized(ME, 40, 10);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    // The second button starts at 36 + 1 + 3 = 40 and ends at 40 + 50 - 1 = 89. The third starts
    // at 89 + 1 + 3 = 93.
    ExpectBoxes(ME, {{7, 5, 36, 24}, {40, 5, 89, 28}, {93, 5, 132, 14}});
    // Extent is one past the rightmost and lowest edges: 132 + 1 and 28 + 1. Bounds drop the
    // paddings: 133 - 7 and 29 - 5.
    EXPECT_EQ(ME.GetMenuExtent(), (TPoint{133, 29}));
    EXPECT_EQ(ME.GetMenuBoundsSize(), (TPoint{126, 24}));
    // Natural size counts the three widths, the two gaps between them and the tallest height, with
    // no padding.
    EXPECT_EQ(ME.GetMenuNaturalSize(), (TPoint{30 + 3 + 50 + 3 + 40, 24}));
}

TEST(MenuLayout, VerticalColumnStacksButtons) {
    TMenuEditor ME;
    ME.Vertical = true;
    ME.LeftPadding = 2;
    ME.TopPadding = 4;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 1;
    AddSized(ME, 30, 20);
    AddSized(ME, 50, 24);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    // X stays on the left padding 2, and the second button starts at 23 + 1 + 1 = 25.
    ExpectBoxes(ME, {{2, 4, 31, 23}, {2, 25, 51, 48}});
    EXPECT_EQ(ME.GetMenuNaturalSize(), (TPoint{50, 20 + 1 + 24}));
}

TEST(MenuLayout, WrappingRestartsRowsAtTheSpacing) {
    TBitmap32 canvas(100, 50);
    struct Case {
        bool Wrap;
        std::vector<Box> Expected;
    };
    // Three 60-wide buttons with spacing 2 sit on a 100-wide canvas. Unwrapped, the row runs on to
    // 183. Wrapped, each later button starts a row at X 2, the spacing, with Y 19 + 1 + 2 = 22 and
    // then 41 + 1 + 2 = 44.
    const Case cases[] = {
        {false, {{0, 0, 59, 19}, {62, 0, 121, 19}, {124, 0, 183, 19}}},
        {true, {{0, 0, 59, 19}, {2, 22, 61, 41}, {2, 44, 61, 63}}},
    };
    for (const Case& c : cases) {
        TMenuEditor ME;
        ME.AreaB = &canvas;
        ME.WrapButtons = c.Wrap;
        ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 2;
        for (int k = 0; k < 3; ++k)
            AddSized(ME, 60, 20);
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        SCOPED_TRACE(c.Wrap);
        ExpectBoxes(ME, c.Expected);
    }
}

TEST(MenuLayout, NarrowButtonsStayOnOneRowWhenTheyFit) {
    TBitmap32 canvas(100, 50);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.WrapButtons = true;
    AddSized(ME, 30, 10);
    AddSized(ME, 30, 10);
    AddSized(ME, 30, 10);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    // The spacing is zero here, so the buttons touch. The last one ends at 89, inside the 100-wide
    // canvas, so nothing wraps.
    ExpectBoxes(ME, {{0, 0, 29, 9}, {30, 0, 59, 9}, {60, 0, 89, 9}});
}

TEST(MenuLayout, RightAlignedColumnSharesOneRightEdgeAndIsStable) {
    TMenuEditor ME;
    ME.Vertical = true;
    ME.SetMenuAlign(bmaRight);
    ME.LeftPadding = 7;
    AddSized(ME, 30, 10);
    AddSized(ME, 50, 10);
    AddSized(ME, 40, 10);
    // The layout runs three times, and each run must give the same boxes as the first.
    for (int run = 0; run < 3; ++run) {
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        SCOPED_TRACE(run);
        // The widest button, 50, sits at the left padding 7 and ends at 56. The 30-wide one starts
        // at 56 - 29 = 27 and the 40-wide one at 17, each row 10 below the last.
        ExpectBoxes(ME, {{27, 0, 56, 9}, {7, 10, 56, 19}, {17, 20, 56, 29}});
    }
}

TEST(MenuLayout, RightAlignedColumnWithAViewHugsTheViewportsRightEdge) {
    test::FakeImageView view;
    view.Viewport = {300, 200};
    TMenuEditor ME;
    ME.ImageView = &view;
    ME.Vertical = true;
    ME.SetMenuAlign(bmaRight);
    ME.LeftPadding = 7;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 4;
    AddSized(ME, 30, 10);
    AddSized(ME, 50, 10);
    // With widths 30 and 50 the left edges are 289 - 30 = 259 and 289 - 50 = 239, where 289 = 300
    // - 4 - 7. The second row starts at 9 + 1 + 4 = 14.
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    // Right edge (exclusive) = viewport right - spacing - left padding.
    ExpectBoxes(ME, {{259, 0, 288, 9}, {239, 14, 288, 23}});
}

TEST(MenuLayout, SubmenuFirstItemGetsAProvisionalPlaceByMenuDirection) {
    struct Case {
        bool Vertical;
        TButtonMenuAlign Align;
        TRect Expected;
    };
    // Button at (10, 5)-(49, 24); submenu border 1 and padding 2.
    const Case cases[] = {
        {false, bmaLeft, TRect{13, 28, 213, 54}}, // below the button
        {true, bmaLeft, TRect{53, 8, 253, 34}},   // right of the button
        {true, bmaRight, TRect{-194, 8, 6, 34}},  // left of the button
    };
    // Each expected rect is 200 wide and 26 tall. Below: 10 + 1 + 2 = 13 across and 24 + 1 + 1 + 2
    // = 28 down. Right: 49 + 1 + 1 + 2 = 53 across and 5 + 1 + 2 = 8 down. Left: the right side is
    // 10 - 1 - 1 - 2 = 6, so the left side is 6 - 200 = -194.
    for (const Case& c : cases) {
        TMenuEditor ME;
        ME.Vertical = c.Vertical;
        ME.SetMenuAlign(c.Align);
        ME.LeftPadding = 10;
        ME.TopPadding = 5;
        ME.SubmenuBorder = 1;
        ME.SubmenuPadding = 2;
        AddSized(ME, 40, 20);
        TMenuEditorSubmenuItem& first = AddItem(ME.Buttons[0]);
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        SCOPED_TRACE(int(c.Vertical) * 2 + int(c.Align));
        EXPECT_EQ(first.DrawRect, c.Expected);
        // Here ParentRect equals the button's own box.
        EXPECT_EQ(first.ParentRect, (TRect{10, 5, 49, 24}));
    }
}

TEST(MenuLayout, StyledParentRectSitsInsideTheButtonsBorders) {
    TMenuEditor ME;
    ME.UseCSS = true;
    const int32_t i = AddSized(ME, 40, 20);
    ME.Buttons[i].ButtonElement->SetBorderLeftWidth(2);
    ME.Buttons[i].ButtonElement->SetBorderRightWidth(3);
    ME.Buttons[i].ButtonElement->SetBorderBottomWidth(4);
    TMenuEditorSubmenuItem& first = AddItem(ME.Buttons[i]);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    const TMenuEditorButton& B = ME.Buttons[i];
    // With UseCSS the parent rect moves in by the left border 2, the right border 3 and the bottom
    // border 4. No top border is set, so the top stays on B.Y.
    EXPECT_EQ(first.ParentRect, (TRect{B.X + 2, B.Y, B.X2 - 3, B.Y2 - 4}));
}

TEST(MenuLayout, CloseItemsClosesEveryOpenSubmenu) {
    TMenuEditor ME;
    AddSized(ME, 40, 20);
    TMenuEditorSubmenuItem& item = AddItem(ME.Buttons[0]);
    auto nested = std::make_unique<TMenuEditorSubmenuItem>();
    item.Submenu.push_back(std::move(nested));
    item.SubmenuOpen = true;
    ME.Buttons[0].SubmenuOpen = true;
    ME.OpenMenuBtn = 0;
    // The value 7 names no existing button, and closing still resets it to -1.
    ME.HoveredBtn = 7;
    ME.SelectedItems = {&item};

    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    EXPECT_TRUE(ME.Buttons[0].SubmenuOpen) << "without CloseItems nothing closes";

    // Closing reaches the nested item as well as the button and empties the selection, which
    // raises the read-once selection flag.
    ME.RearrangeButtons({.CloseItems = true, .CanDraw = false});
    EXPECT_FALSE(ME.Buttons[0].SubmenuOpen);
    EXPECT_FALSE(item.SubmenuOpen);
    EXPECT_EQ(ME.OpenMenuBtn, -1);
    EXPECT_EQ(ME.HoveredBtn, -1);
    EXPECT_TRUE(ME.SelectedItems.empty());
    EXPECT_TRUE(ME.HasSelectionChanged());
}

TEST(MenuLayout, CanDrawRedrawsOnce) {
    TBitmap32 canvas(100, 50);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    AddSized(ME, 40, 20);
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    // A layout with CanDraw false does not call OnDraw, while Resized calls it once.
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    EXPECT_EQ(draws, 0);
    ME.Resized();
    EXPECT_EQ(draws, 1);
}

// ---- Guidelines -------------------------------------------------------------------------------

TEST(Guidelines, SnapWithinFourPixelsOfTheNaturalEdge) {
    TMenuEditor ME;
    ME.GuideSnapX = 100;
    ME.GuideSnapY = 30;
    struct Case {
        int32_t V, Stored, Pos;
    };
    const Case cases[] = {
        {104, GuidelineAtEdge, 100}, {96, GuidelineAtEdge, 100}, {105, 105, 105}, {95, 95, 95}, {-20, 0, 0}};
    // 104 and 96 lie 4 from GuideSnapX 100, so they store GuidelineAtEdge, which reads back as
    // 100. 105 and 95 lie 5 away and are kept. -20 is stored as 0.
    for (const Case& c : cases) {
        ME.SetGuideLineVertPos(c.V);
        EXPECT_EQ(ME.GuidelineVert, c.Stored) << c.V;
        EXPECT_EQ(ME.GuideLineVertPos(), c.Pos) << c.V;
    }
    // The horizontal line snaps against GuideSnapY 30: 33 is within 4 of it and 40 is not.
    ME.SetGuideLineHorizPos(33);
    EXPECT_EQ(ME.GuideLineHoriz, GuidelineAtEdge);
    ME.SetGuideLineHorizPos(40);
    EXPECT_EQ(ME.GuideLineHoriz, 40);
    // The no-check setter keeps -5 and 9000 as given, with the first argument choosing the
    // vertical line.
    ME.SetGuideLineNoCheck(true, -5);
    EXPECT_EQ(ME.GuidelineVert, -5);
    ME.SetGuideLineNoCheck(false, 9000);
    EXPECT_EQ(ME.GuideLineHoriz, 9000);
}

TEST(Guidelines, SnappedGuidelineFollowsTheMenuSizeAndIsDrawn) {
    TBitmap32 canvas(300, 100);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.GuideLinesVisible = true;
    ME.LeftPadding = 7;
    ME.TopPadding = 3;
    AddSized(ME, 40, 20);
    AddSized(ME, 50, 20);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // The snap values are the natural size, 40 + 50 = 90 by 20, without the paddings.
    EXPECT_EQ(ME.GuideSnapX, 90);
    EXPECT_EQ(ME.GuideSnapY, 20);
    ME.SetGuideLineVertPos(88);
    EXPECT_EQ(ME.GuidelineVert, GuidelineAtEdge);

    AddSized(ME, 30, 20); // the menu grows
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // The stored marker now reads the new natural width 90 + 30 = 120. The drawn lines add the
    // paddings: 120 + 7 and 20 + 3.
    EXPECT_EQ(ME.GuideLineVertPos(), 120);
    EXPECT_EQ(ME.GuideLineDrawVert, 127);
    EXPECT_EQ(ME.GuideLineDrawHoriz, 23);
    // Both lines are drawn in 0xFFC0C0C0 at those positions, at points away from the buttons.
    EXPECT_EQ(canvas.Pixel(127, 60), 0xFFC0C0C0u);
    EXPECT_EQ(canvas.Pixel(200, 23), 0xFFC0C0C0u);
}

TEST(Guidelines, ClampedToTheCanvasAndNoVerticalLineInRightAlignedColumns) {
    TBitmap32 canvas(200, 100);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.GuideLinesVisible = true;
    AddSized(ME, 40, 20);
    ME.SetGuideLineNoCheck(true, 5000);
    // A stored 5000 is drawn at 195, five in from the right side of the 200-wide canvas.
    ME.DrawButtons(true);
    EXPECT_EQ(ME.GuideLineDrawVert, 195);

    ME.Vertical = true;
    ME.SetMenuAlign(bmaRight);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // A right-aligned column draws no vertical line, and its draw position is set to -100, off the
    // canvas.
    EXPECT_EQ(ME.GuideLineDrawVert, -100);
}

// ---- Drawing of buttons and selection -------------------------------------------------------------

TEST(ButtonDrawing, EachStateShowsItsImageWithDisabledStatesFallingBack) {
    struct Case {
        TButtonState State;
        bool OverDisabled, DownDisabled;
        TColor32 Expected;
    };
    const Case cases[] = {
        {bsNormal, false, false, 0xFF0000FF}, {bsOver, false, false, 0xFF00FF00},
        {bsDown, false, false, 0xFFFF0000},   {bsOver, true, false, 0xFF0000FF},
        {bsDown, false, true, 0xFF00FF00},    {bsDown, true, true, 0xFF0000FF},
    };
    // An over state with its image disabled shows the normal image. A down state with its image
    // disabled shows the over image, or the normal one when both are disabled.
    for (const Case& c : cases) {
        TBitmap32 canvas(120, 60);
        TMenuEditor ME;
        ME.AreaB = &canvas;
        ME.LeftPadding = 10;
        ME.TopPadding = 10;
        AddSized(ME, 30, 20);
        ME.Buttons[0].State = c.State;
        ME.Buttons[0].MouseOverDisabled = c.OverDisabled;
        ME.Buttons[0].MouseDownDisabled = c.DownDisabled;
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        SCOPED_TRACE(int(c.State) * 4 + c.OverDisabled * 2 + c.DownDisabled);
        // The button covers 10 to 39 across and 10 to 29 down, so these two pixels are its corners
        // and the next two lie just outside it.
        EXPECT_EQ(canvas.Pixel(10, 10), c.Expected);
        EXPECT_EQ(canvas.Pixel(39, 29), c.Expected);
        EXPECT_EQ(canvas.Pixel(40, 10), clWhite32) << "background right of the button";
        EXPECT_EQ(canvas.Pixel(9, 10), clWhite32);
    }
}

TEST(ButtonDrawing, CanvasGrowsToHoldTheMenuAndTheViewport) {
    test::FakeImageView view;
    view.Viewport = {150, 40};
    view.ScrollOffset = {3, 4};
    TBitmap32 canvas(10, 10);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.ImageView = &view;
    AddSized(ME, 60, 70);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // Width takes the viewport's 150 over the button's 60, and height takes the button's 70 over
    // the viewport's 40.
    EXPECT_EQ(canvas.Width(), 150);
    EXPECT_EQ(canvas.Height(), 70);
    // Growing the canvas leaves the scroll offset as it was.
    EXPECT_EQ(view.ScrollOffset, (TPoint{3, 4}));
}

TEST(SelectionMarks, RectanglesAndResizability) {
    TBitmap32 canvas(300, 100);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.UseCustomSelRect = true;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 2;
    AddSized(ME, 40, 20);
    AddSized(ME, 40, 20);
    TMenuEditorSubmenuItem& item = AddItem(ME.Buttons[0]);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
    // This is set after the layout, which places the item itself, so the marks below start from
    // this rect.
    item.DrawRect = TRect{10, 30, 60, 50};

    ME.SelectedBtns = {1};
    ME.DrawButtons(true);
    ASSERT_EQ(ME.SelRects.size(), 1u);
    // Button 1 spans 42 to 81 and 0 to 19. Its mark grows by one pixel left and up and by two
    // right and down, and a single selected button gets a resize handle.
    EXPECT_EQ(ME.SelRects[0], (TRect{42 - 1, -1, 81 + 2, 19 + 2}));
    EXPECT_TRUE(ME.IsResizableSelRect);

    ME.SelectedBtns = {0, 1};
    ME.DrawButtons(true);
    EXPECT_EQ(ME.SelRects.size(), 2u);
    // Two selected buttons give two marks and no resize handle.
    EXPECT_FALSE(ME.IsResizableSelRect);

    ME.SelectedBtns.clear();
    ME.SelectedItems = {&item};
    ME.DrawButtons(true);
    ASSERT_EQ(ME.SelRects.size(), 1u);
    // An item's mark is its DrawRect with the left and top moved in by one, and it cannot be
    // resized.
    EXPECT_EQ(ME.SelRects[0], (TRect{11, 31, 60, 50}));
    EXPECT_FALSE(ME.IsResizableSelRect);
    ME.SelectedItems.clear(); // the item is freed with the engine
}

// ---- Separator colours and default arrows ---------------------------------------------------------

TEST(SubmenuColours, RecommendedSeparatorColoursFollowBorderOrText) {
    TMenuEditor ME;
    ME.SubmenuBorderCol = 0xFF404040;
    ME.SubmenuItemBGCol = 0xFFFFFFFF;
    ME.SubmenuItemTextCol = 0xFF102030;
    // With a grey border the separator takes the border colour.
    EXPECT_EQ(ME.GetSubmenuSeparatorReccomendedColor(), 0xFF404040u);
    // Half way towards the item background, per channel: 0x40 + (0xFF - 0x40) / 2 = 0x9F.
    EXPECT_EQ(ME.GetSubmenuSeparatorReccomendedShadowColor(), 0xFF9F9F9Fu);
    // With a white border the colour comes from the text instead. The shadow goes half way from it
    // to white per channel: 0x10 + 0xEF / 2 = 0x87, 0x20 + 0xDF / 2 = 0x8F, 0x30 + 0xCF / 2 =
    // 0x97.
    ME.SubmenuBorderCol = 0xFFFFFFFF;
    EXPECT_EQ(ME.GetSubmenuSeparatorReccomendedColor(), 0xFF102030u);
    EXPECT_EQ(ME.GetSubmenuSeparatorReccomendedShadowColor(), 0xFF878F97u);
}

TEST(SubmenuArrows, ReversedArrowsStayReversedWhenRecoloured) {
    TBitmap32 glyph(4, 3);
    glyph.Clear(0);
    glyph.SetPixel(0, 1, 0x80123456); // a point on the left
    TMenuEditor ME;
    // The last argument reverses the arrows, so the glyph's one point at (0, 1) is expected at (3,
    // 1), with (0, 1) left empty.
    ME.SetDefaultSubmenuArrows(glyph, glyph, glyph, 0xFF111111, 0xFF222222, true);
    for (int round = 0; round < 2; ++round) {
        ME.SubmenuItemTextCol = round ? 0xFF0000AA : 0xFF00AA00;
        ME.SubmenuItemTextHotCol = 0xFFAA0000;
        // Two rounds with different text colours check that recolouring keeps the mirrored shape.
        // They also check that the point is painted in the current normal and hot text colours.
        ME.SubmenuArrowsChanged();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(ME.DefaultSubmenuArrowB[k].Pixel(3, 1), ME.SubmenuItemTextCol);
            EXPECT_EQ(ME.DefaultSubmenuArrowBHot[k].Pixel(3, 1), 0xFFAA0000u);
            EXPECT_EQ(ME.DefaultSubmenuArrowB[k].Pixel(0, 1), 0u);
        }
    }
}

} // namespace
} // namespace vrln
