// Drawing of open submenus: where lists go (below, beside, flipped to the left, nested), separator
// lines of one or two pixels, and the canvas growing once for a list that does not fit.
#include "FakeWindow.h"
#include "base/Rounding.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vrln {
namespace {

// Builds a button straight from three w x h state images cleared to 0xFF0000FF and two empty style
// boxes, then appends it; nothing here measures or generates images.
void AddSized(TMenuEditor& ME, int32_t w, int32_t h) {
    TMenuEditorButton B;
    for (auto* image : {&B.GeneratedNormalB, &B.GeneratedMouseOverB, &B.GeneratedMouseDownB}) {
        *image = std::make_unique<TBitmap32>(w, h);
        (*image)->Clear(0xFF0000FF);
    }
    B.ButtonElement = std::make_unique<TCSSBlockStyle>();
    B.ButtonActiveElement = std::make_unique<TCSSBlockStyle>();
    ME.Buttons.push_back(std::move(B));
}

TMenuEditorSubmenuItem& AddItem(TSubmenuItems& list, const std::string& caption, bool separator = false) {
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->Caption = caption;
    item->IsSeparator = separator;
    // Items after the first reuse the first item's container box through the shared pointer, so
    // one list shares one box, as the editing tests expect of lists built by the editor.
    item->MenuContainerElement =
        list.empty() ? std::make_shared<TCSSBlockStyle>() : list.front()->MenuContainerElement;
    list.push_back(std::move(item));
    // The item lives in its own unique_ptr, so the returned reference stays valid while later
    // items are pushed.
    return *list.back();
}

// A bitmap-design menu with one 40 x 20 button whose submenu is open.
void SetUpMenu(TMenuEditor& ME) {
    TFont f;
    f.Name = "Liberation Sans";
    f.Size = 10;
    ME.ItemFont = ME.ItemHotFont = f;
    // Border 1 and padding 2 make the 3 pixel inset between a list's outer edge and its items that
    // the expectations below add and subtract.
    ME.SubmenuBorder = 1;
    ME.SubmenuPadding = 2;
    ME.SubmenuItemBorder = 0;
    ME.SubmenuItemPadding = 0;
    ME.SubmenuBorderCol = 0xFF404040;
    ME.SubmenuItemBGCol = 0xFFFFFFFF;
    AddSized(ME, 40, 20);
    // Button 0's open flag and OpenMenuBtn both point at the list the tests expect to be drawn.
    ME.Buttons[0].SubmenuOpen = true;
    ME.OpenMenuBtn = 0;
}

TEST(SubmenuDrawing, SeparatorIsOnePixelOrTwoWithItsShadow) {
    for (bool withShadow : {false, true}) {
        TBitmap32 canvas(400, 300);
        TMenuEditor ME;
        ME.AreaB = &canvas;
        ME.LeftPadding = 10;
        ME.TopPadding = 5;
        ME.SubmenuSeparatorHasShadow = withShadow;
        SetUpMenu(ME);
        TSubmenuItems& list = ME.Buttons[0].Submenu;
        TMenuEditorSubmenuItem& one = AddItem(list, "One");
        TMenuEditorSubmenuItem& sep = AddItem(list, "", true);
        TMenuEditorSubmenuItem& two = AddItem(list, "Two");
        // CloseItems false leaves the open list as it is, and CanDraw lets the call paint onto
        // AreaB.
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        SCOPED_TRACE(withShadow);

        // Below the button: the list's border at (10, 25), the first item inside border and padding.
        EXPECT_EQ(one.DrawRect.Left, 13);
        // With TopPadding 5 the 20 pixel button covers rows 5 to 24, so the list's border starts
        // at row 25 and the first item at 25 + 1 + 2 = 28; the same inset gives column 10 + 3 =
        // 13.
        EXPECT_EQ(one.DrawRect.Top, 28);
        EXPECT_EQ(canvas.Pixel(10, 25), 0xFF404040u);
        // The separator is one line pixel, or that line plus one shadow pixel, and items follow
        // each other with no gap.
        EXPECT_EQ(sep.DrawRect.Height(), withShadow ? 2 : 1);
        EXPECT_EQ(sep.DrawRect.Top, one.DrawRect.Bottom);
        EXPECT_EQ(two.DrawRect.Top, sep.DrawRect.Bottom);
        const int32_t x = sep.DrawRect.Left + 3;
        // The automatic line colour is the border colour; its shadow lies half way to the background.
        EXPECT_EQ(canvas.Pixel(x, sep.DrawRect.Top), 0xFF404040u);
        // 0x40 and 0xFF average to 319 / 2 = 159, which is 0x9F per channel; without a shadow the
        // row below the line is already item two's white background.
        EXPECT_EQ(canvas.Pixel(x, sep.DrawRect.Top + 1), withShadow ? 0xFF9F9F9Fu : 0xFFFFFFFFu);
        // The list ends 3 pixels below its last item: padding 2 and border 1.
        EXPECT_EQ(ME.LastSubmenuBottom, two.DrawRect.Bottom + 3);
    }
}

TEST(SubmenuDrawing, VerticalMenusOpenRightOrFlipLeftWhenRightAligned) {
    test::FakeImageView view;
    // Viewport and canvas are both 400 wide, and a right aligned button is expected to end at
    // column 399.
    view.Viewport = {400, 300};
    for (TButtonMenuAlign align : {bmaLeft, bmaRight}) {
        TBitmap32 canvas(400, 300);
        TMenuEditor ME;
        ME.AreaB = &canvas;
        ME.ImageView = &view;
        ME.Vertical = true;
        ME.SetMenuAlign(align);
        SetUpMenu(ME);
        TMenuEditorSubmenuItem& one = AddItem(ME.Buttons[0].Submenu, "One");
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        const TMenuEditorButton& B = ME.Buttons[0];
        SCOPED_TRACE(int(align));
        EXPECT_EQ(one.DrawRect.Top, B.Y + 3);
        if (align == bmaLeft) {
            EXPECT_EQ(B.X, 0);
            // Left aligned, the list starts one column right of the button's last column, with the
            // item 3 further in for border and padding.
            EXPECT_EQ(one.DrawRect.Left, B.X2 + 1 + 3);
        } else {
            EXPECT_EQ(B.X2, 399);
            EXPECT_EQ(ME.LastSubmenuRight, B.X) << "the list ends where the button starts";
            // Right aligned, the list flips to the button's left and its item ends 3 pixels before
            // the list's right edge.
            EXPECT_EQ(one.DrawRect.Right, B.X - 3);
        }
    }
}

TEST(SubmenuDrawing, NestedListOpensBesideItsItem) {
    TBitmap32 canvas(600, 300);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    SetUpMenu(ME);
    TMenuEditorSubmenuItem& one = AddItem(ME.Buttons[0].Submenu, "One");
    TMenuEditorSubmenuItem& inner = AddItem(one.Submenu, "Inner");
    one.SubmenuOpen = true;
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // ParentRect records the rectangle of the item the nested list opens from.
    EXPECT_EQ(inner.ParentRect, one.DrawRect);
    // x = parent right + 1, both moved back by the border; then inside border and padding.
    EXPECT_EQ(inner.DrawRect.Left, one.DrawRect.Right + 1 - 1 + 3);
    // The nested list's top is the parent item's top raised by the border of 1, and its item sits
    // 3 pixels further down.
    EXPECT_EQ(inner.DrawRect.Top, one.DrawRect.Top - 1 + 3);
}

TEST(SubmenuDrawing, ListPastTheCanvasEnlargesItAndRedrawsOnce) {
    // 40 rows cannot hold the 20 pixel button and three items below it, so the list has to overrun
    // the canvas.
    TBitmap32 canvas(100, 40);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    SetUpMenu(ME);
    for (const char* c : {"First item", "Second item", "Third item"})
        AddItem(ME.Buttons[0].Submenu, c);
    int32_t draws = 0;
    ME.OnDraw = [&](TMenuEditor&) { ++draws; };
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    // OnDraw fires once, though the canvas had to grow during this call.
    EXPECT_EQ(draws, 1);
    EXPECT_GT(ME.LastSubmenuBottom, 40);
    // The grown height is the list's bottom plus 15 rows; the width only has to reach the list's
    // right edge.
    EXPECT_EQ(canvas.Height(), ME.LastSubmenuBottom + 15);
    EXPECT_GE(canvas.Width(), ME.LastSubmenuRight);
    // Closing the submenu keeps the larger canvas.
    const int32_t grown = canvas.Height();
    // Closing the lists resets LastSubmenuBottom to 0 but leaves the canvas at its grown height.
    ME.RearrangeButtons({.CloseItems = true, .CanDraw = true});
    EXPECT_EQ(canvas.Height(), grown);
    EXPECT_EQ(ME.LastSubmenuBottom, 0);
}

TEST(SubmenuDrawing, ArrowSitsAtTheRightOfItemsWithASubmenuOnly) {
    TBitmap32 canvas(400, 300);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    SetUpMenu(ME);
    TBitmap32 glyph(4, 7);
    glyph.Clear(0xFF000000);
    // The glyph is black, yet its pixels are expected in 0xFF00AA00, the first colour passed, so
    // the arrow takes its colour from this call rather than from the glyph.
    ME.SetDefaultSubmenuArrows(glyph, glyph, glyph, 0xFF00AA00, 0xFFAA0000, false);
    TMenuEditorSubmenuItem& parent = AddItem(ME.Buttons[0].Submenu, "Parent");
    TMenuEditorSubmenuItem& plain = AddItem(ME.Buttons[0].Submenu, "Plain");
    AddItem(parent.Submenu, "Inner");
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    const int32_t mid = (parent.DrawRect.Top + parent.DrawRect.Bottom) / 2;
    // Parent has a child list though it is closed, so its arrow covers the four glyph columns
    // Right - 4 to Right - 1 on the middle row, and column Right - 5 is still item background.
    EXPECT_EQ(canvas.Pixel(parent.DrawRect.Right - 1, mid), 0xFF00AA00u);
    EXPECT_EQ(canvas.Pixel(parent.DrawRect.Right - 4, mid), 0xFF00AA00u);
    EXPECT_EQ(canvas.Pixel(parent.DrawRect.Right - 5, mid), 0xFFFFFFFFu);
    // Both items have the list's one width, so the plain item has the same room at its right and
    // still draws no arrow there.
    EXPECT_EQ(plain.DrawRect.Width(), parent.DrawRect.Width()) << "one column layout for the list";
    const int32_t plainMid = (plain.DrawRect.Top + plain.DrawRect.Bottom) / 2;
    EXPECT_EQ(canvas.Pixel(plain.DrawRect.Right - 2, plainMid), 0xFFFFFFFFu);
}

TEST(SubmenuDrawing, AppearanceTransitionShrinksTheListRectangle) {
    struct Case {
        TMenuShowEffect Effect;
        bool Right, Bottom; // which edges the transition moves
    };
    // One effect moving both edges, one moving only the bottom, one moving only the right.
    const Case cases[] = {{mseGrowCorner, true, true}, {mseFadeTop, false, true}, {mseGrowSide, true, false}};
    for (const Case& c : cases) {
        TBitmap32 canvas(400, 300);
        TMenuEditor ME;
        ME.AreaB = &canvas;
        ME.MenuShowEffect = c.Effect;
        SetUpMenu(ME);
        TMenuEditorSubmenuItem& first = AddItem(ME.Buttons[0].Submenu, "First");
        AddItem(ME.Buttons[0].Submenu, "Second");
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        const int32_t fullRight = ME.LastSubmenuRight, fullBottom = ME.LastSubmenuBottom;
        const int32_t top = ME.Buttons[0].Y2 + 1; // the list starts below the button at x = 0
        // A TransStep of 50 on the list's first item is expected to put the moving edges half way;
        // a plain redraw picks it up.
        first.TransStep = 50;
        ME.DrawButtons(true);
        SCOPED_TRACE(int(c.Effect));
        // Each moving edge lies half way from its origin, rounded half to even: the right edge
        // from column 0, the bottom from the list's top; with fullBottom 70 and top 21 the bottom
        // is 45.5, rounded to 46.
        EXPECT_EQ(ME.LastSubmenuRight, c.Right ? RoundHalfEven(fullRight * 0.5) : fullRight);
        EXPECT_EQ(ME.LastSubmenuBottom,
                  c.Bottom ? RoundHalfEven((fullBottom - top) * 0.5 + top) : fullBottom);
    }
}

TEST(StyledDrawing, ButtonBoxesWrapperShadowsAndSubmenusDraw) {
    TBitmap32 canvas(300, 200);
    TMenuEditor ME;
    ME.AreaB = &canvas;
    ME.UseCSS = true;
    ME.LeftPadding = 10;
    ME.TopPadding = 10;
    // AllSubmenusAlwaysOpen is expected to draw the list although button 0's own open flag is
    // cleared below.
    ME.AllSubmenusAlwaysOpen = true;
    SetUpMenu(ME);
    ME.Buttons[0].SubmenuOpen = false;
    ME.ButtonElement->SetShadow(false, 0x80000000, 3, 3, 2, 0); // needs the shadow layers
    ME.MenuElement->SetBackgroundColor(0xFFEEEEEE);
    ME.MenuElement->SetBorderWidth(1);
    ME.MenuItemElement->SetBackgroundColor(0xFFDDDDDD);
    for (TCSSBlockStyle* box : {ME.Buttons[0].ButtonElement.get(), ME.Buttons[0].ButtonActiveElement.get()}) {
        box->SetFixedSize(40, 20);
        box->SetBackgroundColor(0xFFFF0000);
        box->SetShadow(false, 0x80000000, 3, 3, 2, 0);
    }
    // The second button gets only a fixed size, no colour or shadow of its own.
    AddSized(ME, 40, 20);
    ME.Buttons[1].ButtonElement->SetFixedSize(40, 20);
    // With 4 pixels of spacing the second button starts at B.X2 + 1 + 4, that is B.X2 + 5.
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = 4;
    ME.WrapperElementTemplateDefault->SetBackgroundColor(0xFF00FF00);
    TMenuEditorSubmenuItem& one = AddItem(ME.Buttons[0].Submenu, "One");
    AddItem(ME.Buttons[0].Submenu, "", true);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    const TMenuEditorButton& B = ME.Buttons[0];
    EXPECT_EQ(canvas.Pixel(B.X + 5, B.Y + 5), 0xFFFF0000u);
    EXPECT_EQ(ME.Buttons[1].X, B.X2 + 5);
    // The wrapper's green shows between the buttons (darkened by the first button's shadow).
    const TColor32 gap = canvas.Pixel(B.X2 + 2, B.Y + 2);
    // The shadow is black over pure green, so red and blue stay 0, and green above 0x80 shows the
    // wrapper rather than the bare shadow.
    EXPECT_TRUE(RedComponent(gap) == 0 && BlueComponent(gap) == 0 && GreenComponent(gap) > 0x80)
        << std::hex << gap;
    EXPECT_GT(one.DrawRect.Width(), 14);
    EXPECT_GT(one.DrawRect.Top, B.Y2);
    EXPECT_EQ(canvas.Pixel(one.DrawRect.Right - 2, one.DrawRect.Top + 1), 0xFFDDDDDDu)
        << "the item's background";
    // A warm redraw gives the same picture.
    const TBitmap32 first = canvas;
    ME.DrawButtons(true);
    // The copy's Width * Height pixels are compared, which also requires the redraw to keep the
    // canvas size.
    EXPECT_TRUE(
        std::equal(first.Bits(), first.Bits() + size_t(first.Width()) * first.Height(), canvas.Bits()));
}

// Two styled buttons whose boxes cast a shadow of the given blur and offset, spaced apart.
struct TShadowedMenu {
    // Brace initialisers in the cases below fill these in order: blur, offset, spacing, then
    // whether a shadow is kept.
    int32_t Blur = 2, Offset = 3, Spacing = 4;
    bool Shadow = true;
};

void StyleShadow(TCSSBlockStyle& box, const TShadowedMenu& look) {
    box.SetShadow(false, 0x80000000, look.Offset, look.Offset, look.Blur, 0);
    // The shadow is set first and then cleared, so a box that had a shadow from an earlier look
    // ends up without one.
    if (!look.Shadow) box.ClearShadow(false);
}

// The look goes on both boxes of each button and on the editor-wide ButtonElement, then one layout
// and draw paints the canvas.
void SetUpShadowedMenu(TMenuEditor& ME, TBitmap32& canvas, const TShadowedMenu& look) {
    ME.AreaB = &canvas;
    ME.UseCSS = true;
    ME.LeftPadding = ME.TopPadding = 10;
    ME.ButtonSeparateWidth = ME.ButtonSeparateHeight = look.Spacing;
    ME.WrapperElementTemplateDefault->SetBackgroundColor(0xFF00FF00);
    for (int32_t i = 0; i < 2; ++i) {
        AddSized(ME, 40, 20);
        for (TCSSBlockStyle* box :
             {ME.Buttons[i].ButtonElement.get(), ME.Buttons[i].ButtonActiveElement.get()}) {
            box->SetFixedSize(40, 20);
            box->SetBackgroundColor(0xFFFF0000);
            box->SetBorderRadius(5);
            StyleShadow(*box, look);
        }
    }
    StyleShadow(*ME.ButtonElement, look);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

TEST(StyledDrawing, ARedrawAfterAChangeShowsWhatAFirstDrawingShows) {
    // The shadow layers are kept between redraws: nothing the last redraw left in them may show.
    struct TCase {
        const char* Change;
        TShadowedMenu After;
    };
    const TCase cases[] = {
        {"a smaller blur", {1, 3, 4, true}},
        {"a shorter offset", {2, 1, 4, true}},
        {"buttons further apart", {2, 3, 12, true}},
        {"buttons closer together", {2, 3, 1, true}},
        {"no shadow", {2, 3, 4, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Change);
        TBitmap32 redrawn(200, 60), fresh(200, 60);
        TMenuEditor first, second;
        // The first look has a larger blur and offset than every case, so old shadow pixels lie
        // where a stale layer would show.
        SetUpShadowedMenu(first, redrawn, TShadowedMenu{6, 5, 4, true});
        // A second, warm draw so the kept layers already hold the old shadow when the look
        // changes.
        first.DrawButtons(true);
        // The same editor with its look changed, drawn again.
        first.ButtonSeparateWidth = first.ButtonSeparateHeight = c.After.Spacing;
        for (TMenuEditorButton& B : first.Buttons)
            for (TCSSBlockStyle* box : {B.ButtonElement.get(), B.ButtonActiveElement.get()})
                StyleShadow(*box, c.After);
        StyleShadow(*first.ButtonElement, c.After);
        // Layout and draw again in the changed look; fresh gets the same look on a new editor to
        // compare against.
        first.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        SetUpShadowedMenu(second, fresh, c.After);
        ASSERT_EQ(redrawn.Width(), fresh.Width());
        ASSERT_EQ(redrawn.Height(), fresh.Height());
        // Counting every differing pixel reports how much stale shadow remains instead of stopping
        // at the first.
        int32_t differing = 0;
        for (int32_t y = 0; y < fresh.Height(); ++y)
            for (int32_t x = 0; x < fresh.Width(); ++x)
                differing += redrawn.Pixel(x, y) != fresh.Pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

} // namespace
} // namespace vrln
