// The mouse on the canvas: hit testing of buttons and open lists, hovering that opens and closes
// submenus, clicks on items and empty canvas, guideline drags, the resize handle and right clicks.
#include "FakeWindow.h"
#include "SizedButtons.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <string>

namespace vrln {
namespace {

using test::FakeImageView;
using test::FakePreviewBrowser;

using test::AddSized;

// Two 40 x 20 buttons at (10, 10) and (50, 10), each with a two-item list below it; the first item
// A of button 0 opens a nested list {C} that is drawn over A's right half, as a list opening
// leftwards does.
struct Menu {
    TMenuEditor ME;
    TMenuEditorSubmenuItem *A, *B, *C, *D;

    Menu() {
        // A padding of 10 puts button 0's top left corner at (10, 10), which the GetButtonAt
        // checks at the end of the first test rely on.
        ME.LeftPadding = ME.TopPadding = 10;
        AddSized(ME, 40, 20);
        AddSized(ME, 40, 20);
        // Lays the two buttons out side by side: button 0 covers x 10..49 and button 1 covers x
        // 50..89, and both cover y 10..29.
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        A = ME.AddButtonSubmenuItem(0, "A");
        B = ME.AddButtonSubmenuItem(0, "B");
        C = ME.AddSubmenuSubmenuItem(A, "C");
        D = ME.AddButtonSubmenuItem(1, "D");
        ME.AddButtonSubmenuItem(1, "E");
        // The item rectangles are set by hand instead of by drawing. For items, Bottom and Right
        // lie outside the rectangle, so A covers y 31..50 and B starts at y 51.
        A->DrawRect = TRect{10, 31, 110, 51};
        B->DrawRect = TRect{10, 51, 110, 71};
        // C overlaps A from x 60 to 109, so a point there tests which list the search prefers.
        C->DrawRect = TRect{60, 31, 160, 51};
        // D lies on the same rows as A. It is found only when button 1's list is open or every
        // list is always open.
        D->DrawRect = TRect{50, 31, 150, 51};
        A->Hint = "hint of A";
        ME.Buttons[0].Hint = "first button";
    }
};

TEST(MouseHitTesting, ButtonsInclusiveItemsExclusiveNestedListsFirst) {
    struct Case {
        const char* Name;
        bool OpenA, AllOpen;
        int32_t X, Y;
        const char* Expected; // "A".."D", or "" for none
    };
    const Case cases[] = {
        {"nested list drawn over A wins", true, false, 70, 40, "C"},
        {"closed nested list is not searched", false, false, 70, 40, "A"},
        {"left of the nested list", true, false, 59, 40, "A"},
        {"bottom of A is exclusive", true, false, 10, 51, "B"},
        {"right of C is exclusive", true, false, 160, 40, ""},
        {"other button's list is closed", false, false, 120, 40, ""},
        {"every list when always open, in button order", false, true, 55, 40, "A"},
        {"always open reaches nested lists too", false, true, 120, 40, "C"},
    };
    // Each case builds a fresh Menu, so open flags set by one case do not carry over into the
    // next.
    for (const Case& c : cases) {
        Menu M;
        // Opening button 0's list takes two settings: OpenMenuBtn and that button's own
        // SubmenuOpen flag.
        M.ME.OpenMenuBtn = 0;
        M.ME.Buttons[0].SubmenuOpen = true;
        M.A->SubmenuOpen = c.OpenA;
        M.ME.AllSubmenusAlwaysOpen = c.AllOpen;
        const TMenuEditorSubmenuItem* hit = M.ME.GetSubmenuItemAt(c.X, c.Y);
        // Maps the returned pointer to its name. Any result that is not one of A to D, including
        // nullptr, becomes "".
        std::string name = hit == M.A ? "A" : hit == M.B ? "B" : hit == M.C ? "C" : hit == M.D ? "D" : "";
        EXPECT_EQ(name, c.Expected) << c.Name;
    }

    Menu M;
    // A fresh Menu has no open button, so even a point inside A's rectangle finds no item.
    EXPECT_EQ(M.ME.GetSubmenuItemAt(20, 40), nullptr); // no button is open
    EXPECT_EQ(M.ME.GetButtonAt(10, 10), 0);
    // Button 0 is 40 wide starting at 10, so it covers x 10..49 inclusive. x 50 already belongs to
    // button 1, and y 30 is below both buttons.
    EXPECT_EQ(M.ME.GetButtonAt(49, 29), 0); // right and bottom pixels belong to the button
    EXPECT_EQ(M.ME.GetButtonAt(50, 29), 1);
    EXPECT_EQ(M.ME.GetButtonAt(50, 30), -1);
    EXPECT_EQ(M.ME.GetButtonAt(9, 10), -1);
}

TEST(MouseHover, OpensTheHoveredButtonsSubmenuAndClosesTheOther) {
    Menu M;
    TMenuEditor& ME = M.ME;
    FakeImageView view;
    ME.ImageView = &view;
    ME.MenuShowEffect = mseFadeTop;
    // Builds a looping animation of two 100 ms frames and advances it by 150 ms so it sits on
    // frame 1. Hovering the button must rewind it to frame 0.
    auto animation = std::make_unique<TEditableImage>();
    animation->AddFrame32(TBitmap32(2, 2));
    animation->AddFrame32(TBitmap32(2, 2));
    for (TEditableFrame& f : animation->Frames)
        f.AnimateInterval = 100;
    animation->Looping = true;
    animation->Animate(150);
    ASSERT_EQ(animation->FrameIndex, 1);
    ME.Buttons[0].OverAnimationImg = std::move(animation);
    // Opening button 0's list must close this nested list again, as the later check shows.
    M.A->SubmenuOpen = true; // left open from an earlier visit

    ME.SetMousePos(20, 20);
    EXPECT_EQ(ME.HoveredBtn, 0);
    EXPECT_EQ(ME.OpenMenuBtn, 0);
    EXPECT_EQ(ME.Buttons[0].State, bsOver);
    EXPECT_EQ(ME.Buttons[0].OverAnimationImg->FrameIndex, 0);
    EXPECT_TRUE(ME.Buttons[0].SubmenuOpen);
    EXPECT_FALSE(M.A->SubmenuOpen);
    // With mseFadeTop, the newly shown list starts its transition at step 10 with transparency 10.
    EXPECT_EQ(M.A->TransStep, 10);
    EXPECT_EQ(M.A->CurrentTransparency, 10);
    EXPECT_TRUE(ME.InTransitionProgress);
    EXPECT_TRUE(ME.InFadeProgress);
    EXPECT_EQ(view.Hint, "first button");

    ME.SetMousePos(60, 20);
    EXPECT_EQ(ME.OpenMenuBtn, 1);
    EXPECT_FALSE(ME.Buttons[0].SubmenuOpen);
    EXPECT_TRUE(ME.Buttons[1].SubmenuOpen);
    EXPECT_EQ(ME.Buttons[0].State, bsNormal);
    EXPECT_EQ(ME.Buttons[1].State, bsOver);
    // Button 1 has no hint of its own, so the view's hint is cleared.
    EXPECT_EQ(view.Hint, "");

    // With an item selected, hovering another button keeps the open submenu.
    ME.SelectedItems = {M.D};
    // Because an item is selected, OpenMenuBtn stays on button 1 even though button 0 is now
    // hovered.
    ME.SetMousePos(20, 20);
    EXPECT_EQ(ME.OpenMenuBtn, 1);
    EXPECT_FALSE(ME.Buttons[0].SubmenuOpen);
    EXPECT_EQ(ME.HoveredBtn, 0);

    // Leaving everything: the hovered button returns to normal.
    ME.SetMousePos(300, 300);
    EXPECT_EQ(ME.HoveredBtn, -1);
    EXPECT_EQ(ME.Buttons[0].State, bsNormal);
    ME.SelectedItems.clear();
}

TEST(MouseHover, AnItemUnderTheMouseBecomesActiveWithItsWayOpen) {
    Menu M;
    TMenuEditor& ME = M.ME;
    FakeImageView view;
    ME.ImageView = &view;
    // With mseGrowSide, C's transition starts at step 10 but its transparency stays 0, unlike the
    // fade effect in the previous test.
    ME.MenuShowEffect = mseGrowSide;
    ME.SetMousePos(20, 20); // opens button 0
    // Clears the transition left by opening button 0, so the values checked next come from this
    // hover alone.
    ME.InTransitionProgress = false;
    M.A->TransStep = 0;

    ME.SetMousePos(20, 40); // over A, whose nested list was closed
    EXPECT_EQ(ME.HoveredSubmenuItem, M.A);
    EXPECT_EQ(ME.ActiveSubmenuItem, M.A);
    EXPECT_TRUE(M.A->SubmenuOpen);
    EXPECT_EQ(M.C->TransStep, 10); // opened with its effect
    EXPECT_EQ(M.C->CurrentTransparency, 0);
    EXPECT_EQ(view.Hint, "hint of A");

    // Reset so the next hover shows whether reaching C restarts its opening effect. It does not:
    // the step stays 0.
    M.C->TransStep = 0;
    // The point (100, 40) lies in both A and C, and the nested list C is chosen.
    ME.SetMousePos(100, 40); // over C: its parent A is opened instantly
    EXPECT_EQ(ME.ActiveSubmenuItem, M.C);
    EXPECT_TRUE(M.A->SubmenuOpen);
    EXPECT_EQ(M.C->TransStep, 0);
    EXPECT_EQ(ME.OpenMenuBtn, 0);
}

TEST(MouseClick, ItemsSelectOnPlainClicksAndEmptyCanvasClearsAndCloses) {
    Menu M;
    TMenuEditor& ME = M.ME;
    FakePreviewBrowser browser;
    // The fake browser records every script the editor sends, so the selection script can be
    // checked.
    ME.SetChromium(&browser);
    ME.SelectSingleButton(0, false);
    ASSERT_TRUE(ME.Buttons[0].SubmenuOpen);

    // The point (20, 60) lies in B. A plain click replaces the button selection with B alone. The
    // script's ids number the button and the item from one: B is the second item of button 0,
    // giving item_1_2.
    ME.ClickMouse(20, 60, true, {});
    EXPECT_TRUE(ME.SelectedBtns.empty());
    EXPECT_EQ(ME.SelectedItems, std::vector<TMenuEditorSubmenuItem*>{M.B});
    EXPECT_EQ(browser.Scripts.back(),
              "try{if(VRLNMenu)VRLNMenu.setSelection([], [\"item_1_2\",\"hamitem_1_2\"], true);}catch(e){}");

    // Ctrl adds A after B instead of replacing the selection, so the vector keeps the click order.
    ME.ClickMouse(20, 40, true, TShiftState{.Ctrl = true});
    EXPECT_EQ(ME.SelectedItems, (std::vector<TMenuEditorSubmenuItem*>{M.B, M.A}));

    // Clicking where there is no button or item clears the selection and closes the open list.
    ME.ClickMouse(300, 300, true, {});
    EXPECT_TRUE(ME.SelectedItems.empty());
    EXPECT_FALSE(ME.Buttons[0].SubmenuOpen);
    EXPECT_EQ(ME.OpenMenuBtn, -1);
    EXPECT_EQ(browser.Scripts.back(), EmptySelectionScript);

    // The gallery's single selection ignores Ctrl and Shift.
    ME.SingleButtonSelection = true;
    ME.ClickMouse(20, 20, true, {});
    // Under single button selection, the Ctrl click on button 1 replaces button 0 instead of
    // adding to it.
    ME.ClickMouse(60, 20, true, TShiftState{.Ctrl = true});
    EXPECT_EQ(ME.SelectedBtns, std::vector<int32_t>{1});
    // Releasing the mouse over button 1 leaves it in the hovered state.
    ME.ClickMouse(60, 20, false, {});
    EXPECT_EQ(ME.Buttons[1].State, bsOver);
}

TEST(MouseClick, PressingWithinTwoPixelsOfADrawnGuidelineStartsItsDrag) {
    struct Case {
        int32_t DX, DY; // from the crossing of the drawn guidelines; far away for 99
        bool Vertical, Horizontal;
    };
    // The cases show that a press within 2 pixels of a guideline starts its drag, while 3 pixels
    // away does not.
    const Case cases[] = {
        {-3, 99, false, false}, {-2, 99, true, false}, {0, 99, true, false},  {2, 99, true, false},
        {3, 99, false, false},  {99, 2, false, true},  {99, -2, false, true}, {99, 3, false, false},
    };
    for (const Case& c : cases) {
        TBitmap32 canvas(300, 200);
        Menu M;
        TMenuEditor& ME = M.ME;
        ME.AreaB = &canvas;
        ME.GuideLinesVisible = true;
        // Drawing computes where the guidelines appear on the canvas. The guidelines sit at 80 and
        // 20 in button coordinates and are drawn shifted by the padding of 10.
        ME.DrawButtons(true);
        const int32_t gx = ME.GuideLineDrawVert, gy = ME.GuideLineDrawHoriz;
        ASSERT_EQ(gx, 80 + 10);
        ASSERT_EQ(gy, 20 + 10);
        const int32_t x = gx + c.DX, y = gy + c.DY;
        ME.ClickMouse(x, y, true, {});
        SCOPED_TRACE(testing::Message() << "dx " << c.DX << " dy " << c.DY);
        EXPECT_EQ(ME.MovingVerticalGuideline, c.Vertical);
        EXPECT_EQ(ME.MovingHorizontalGuideline, c.Horizontal);
        if (c.Vertical || c.Horizontal) {
            // The drag remembers the press point in canvas coordinates and the guideline positions
            // in button coordinates, so later moves can be measured from both.
            EXPECT_EQ(ME.MovingGuidelineStartPoint, (TPoint{x, y}));
            EXPECT_EQ(ME.MovingGuidelineStartPos, (TPoint{80, 20}));
        }

        // Hovering at the same place shows the splitter cursor.
        FakeImageView view;
        view.Viewport = TPoint{300, 200};
        ME.ImageView = &view;
        ME.SetMousePos(x, y);
        EXPECT_EQ(view.Cursor, c.Vertical ? vcSizeWE : c.Horizontal ? vcSizeNS : vcDefault);
        // The view is destroyed before M at the end of each pass, so the editor's pointer to it is
        // cleared first.
        ME.ImageView = nullptr;
    }
}

TEST(MouseResize, TheHandleIsTheBottomRightCornerOfTheOnlyButtonMark) {
    TBitmap32 canvas(300, 200);
    Menu M;
    TMenuEditor& ME = M.ME;
    ME.AreaB = &canvas;
    ME.UseCustomSelRect = true;
    ME.SelectedBtns = {1};
    ME.DrawButtons(true);
    // With exactly one selected button, drawing records one mark rectangle, whose corner is the
    // handle.
    ASSERT_EQ(ME.SelRects.size(), 1u);
    const TRect r = ME.SelRects[0];
    struct Case {
        int32_t DX, DY;
        bool On;
    };
    // The handle is a square of 3 pixels on each side of the corner. For example, (-3, 3) and (2,
    // -3) are on it, while any offset of 4 on one axis is off it.
    const Case cases[] = {{0, 0, true},   {3, 0, true},  {-3, 3, true},  {4, 0, false},
                          {-4, 0, false}, {0, 4, false}, {0, -4, false}, {2, -3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(ME.IsOnResizeHandle(r.Right + c.DX, r.Bottom + c.DY), c.On) << c.DX << ", " << c.DY;

    // With two buttons selected there is no handle, even on the second mark's corner.
    ME.SelectedBtns = {0, 1};
    ME.DrawButtons(true);
    EXPECT_FALSE(ME.IsOnResizeHandle(ME.SelRects[1].Right, ME.SelRects[1].Bottom));
}

TEST(MouseRightClick, SelectsAnUnselectedButtonOrItemAloneAndKeepsASelectedOne) {
    Menu M;
    TMenuEditor& ME = M.ME;
    ME.SelectedBtns = {0, 1};
    // Right clicking a button that is already selected keeps the whole selection.
    ME.RightClickMouse(60, 20, true, {});
    EXPECT_EQ(ME.SelectedBtns, (std::vector<int32_t>{0, 1}));

    ME.SelectedBtns = {0};
    ME.RightClickMouse(60, 20, false, {}); // released: nothing
    EXPECT_EQ(ME.SelectedBtns, std::vector<int32_t>{0});
    // An unselected button becomes the only selection, and its list is opened.
    ME.RightClickMouse(60, 20, true, {});
    EXPECT_EQ(ME.SelectedBtns, std::vector<int32_t>{1});
    EXPECT_EQ(ME.OpenMenuBtn, 1);
    EXPECT_TRUE(ME.Buttons[1].SubmenuOpen);

    // The point (60, 40) also lies in A's rectangle, but only button 1's list is open now, so D is
    // hit.
    ME.RightClickMouse(60, 40, true, {}); // D of button 1
    EXPECT_TRUE(ME.SelectedBtns.empty());
    EXPECT_EQ(ME.SelectedItems, std::vector<TMenuEditorSubmenuItem*>{M.D});
    EXPECT_TRUE(ME.HasSelectionChanged());
}

} // namespace
} // namespace vrln
