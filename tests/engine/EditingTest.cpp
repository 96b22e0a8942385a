// Tests of removing and reordering buttons and submenu items (links, shared list boxes, the indexes
// and pointers that must follow or be dropped), item icons, and button properties.
#include "engine/MenuEditor.h"
#include "render/FontEngine.h"

#include "EditingInvariants.h"
#include "FakeWindow.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::TreeInvariantsHold;
using test::TreeShape;

// Adds a button with no bitmaps, edges or offsets and returns its index, which the submenu helpers
// take.
int32_t AddPlainButton(TMenuEditor& E, const std::string& caption) {
    return E.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, caption, 0, 0, 0, 0, 0, 0);
}

// Buttons "B0".."B<n-1>", each with items "Bk.a" (holding "Bk.a.x") and "Bk.b".
void BuildMenu(TMenuEditor& E, int32_t n) {
    // With n = 2 the shape is B0[B0.a[B0.a.x],B0.b] B1[B1.a[B1.a.x],B1.b].
    for (int32_t k = 0; k < n; ++k) {
        const std::string name = "B" + std::to_string(k);
        const int32_t b = AddPlainButton(E, name);
        TMenuEditorSubmenuItem* a = E.AddButtonSubmenuItem(b, name + ".a");
        E.AddSubmenuSubmenuItem(a, name + ".a.x");
        E.AddButtonSubmenuItem(b, name + ".b");
    }
}

void SelectButtons(TMenuEditor& E, std::initializer_list<int32_t> order) {
    // Both selections are cleared first because buttons and items may not be selected at once. The
    // ASSERT inside this void helper ends only the helper, not the test.
    E.SelectedBtns.clear();
    E.SelectedItems.clear();
    for (int32_t i : order)
        ASSERT_TRUE(E.AddButtonToSelection(i));
}

TEST(Editing, RemovingButtonsSelectedOutOfOrderRemovesExactlyThose) {
    TMenuEditor E;
    test::FakePreviewBrowser preview;
    E.SetChromium(&preview);
    BuildMenu(E, 5);
    E.HoveredBtn = 4;
    E.OpenMenuBtn = 2;
    E.ActiveSubmenuItem = E.Buttons[2].Submenu[0]->Submenu[0].get(); // inside a removed button
    E.HoveredSubmenuItem = E.Buttons[4].Submenu[1].get();            // inside a kept one
    // The order 3, 1, 2 is not sorted, yet it must remove exactly B1, B2 and B3, which shifts B4
    // to index 1.
    SelectButtons(E, {3, 1, 2});
    // Called before the removal, so the later true result reflects the removal rather than the
    // selection made above.
    E.HasSelectionChanged();
    E.Modified = false;

    E.RemoveSelectedButtons();

    EXPECT_EQ(TreeShape(E), "B0[B0.a[B0.a.x],B0.b] B4[B4.a[B4.a.x],B4.b]");
    EXPECT_TRUE(TreeInvariantsHold(E)); // B4's items now say ParentButton 1
    EXPECT_TRUE(E.SelectedBtns.empty());
    EXPECT_TRUE(E.HasSelectionChanged());
    EXPECT_TRUE(E.Modified);
    EXPECT_EQ(E.HoveredBtn, 1); // followed its button
    // The open menu belonged to B2, which was removed, so no menu is open.
    EXPECT_EQ(E.OpenMenuBtn, -1);
    EXPECT_EQ(E.ActiveSubmenuItem, nullptr);
    EXPECT_EQ(E.HoveredSubmenuItem, E.Buttons[1].Submenu[1].get());
    ASSERT_FALSE(preview.Scripts.empty());
    // The preview browser is last told that the selection is empty.
    EXPECT_EQ(preview.Scripts.back(), EmptySelectionScript);
}

TEST(Editing, RemovingTheHoveredButtonForgetsIt) {
    TMenuEditor E;
    BuildMenu(E, 3);
    E.HoveredBtn = 1;
    SelectButtons(E, {1});
    E.RemoveSelectedButtons();
    EXPECT_EQ(TreeShape(E), "B0[B0.a[B0.a.x],B0.b] B2[B2.a[B2.a.x],B2.b]");
    // The hovered button was removed, so the value is -1, not 1, where B2 now sits.
    EXPECT_EQ(E.HoveredBtn, -1);
    EXPECT_TRUE(TreeInvariantsHold(E));
}

struct TButtonMoveCase {
    std::vector<int32_t> Selection;
    bool DirUp;
    bool Allowed;
    std::string Order;                 // captions after the move
    std::vector<int32_t> NewSelection; // as stored after the move
};

TEST(Editing, MovingButtonsKeepsLinksAndFollowsHoverAndOpenMenu) {
    // Each selected button moves one step. A move is refused when a selected button already sits
    // at the edge, as with {0, 2} up or {2, 4} down, and then nothing changes. The stored
    // selection comes out ascending after moving up ({3, 1} gives {0, 2}) and descending after
    // moving down ({2, 3} gives {4, 3}).
    const TButtonMoveCase cases[] = {
        {{0, 2}, true, false, "B0 B1 B2 B3 B4", {0, 2}}, {{3, 1}, true, true, "B1 B0 B3 B2 B4", {0, 2}},
        {{1, 2}, true, true, "B1 B2 B0 B3 B4", {0, 1}},  {{2, 4}, false, false, "B0 B1 B2 B3 B4", {2, 4}},
        {{2, 3}, false, true, "B0 B1 B4 B2 B3", {4, 3}}, {{0}, false, true, "B1 B0 B2 B3 B4", {1}},
        {{}, true, false, "B0 B1 B2 B3 B4", {}},
    };
    for (const TButtonMoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "selection size " << c.Selection.size() << " up " << c.DirUp);
        TMenuEditor E;
        for (int32_t k = 0; k < 5; ++k) {
            AddPlainButton(E, "B" + std::to_string(k));
            E.AddButtonSubmenuItem(k, "B" + std::to_string(k) + ".a");
        }
        for (int32_t i : c.Selection)
            E.AddButtonToSelection(i);
        // B3 is hovered and B0's menu is open, and both must still refer to those captions after
        // any move.
        E.HoveredBtn = 3;
        E.OpenMenuBtn = 0;
        EXPECT_EQ(E.CanMoveSelectedBtns(c.DirUp), c.Allowed);
        E.MoveSelectedBtns(c.DirUp);
        std::string order;
        for (int32_t b = 0; b < E.ButtonCount(); ++b)
            order += (b ? " " : "") + E.Buttons[b].Caption;
        EXPECT_EQ(order, c.Order);
        EXPECT_EQ(E.SelectedBtns, c.NewSelection);
        EXPECT_EQ(E.Buttons[E.HoveredBtn].Caption, "B3");
        EXPECT_EQ(E.Buttons[E.OpenMenuBtn].Caption, "B0");
        // Each button keeps its own submenu through the move.
        for (int32_t b = 0; b < E.ButtonCount(); ++b)
            EXPECT_EQ(E.Buttons[b].Submenu[0]->Caption, E.Buttons[b].Caption + ".a");
        EXPECT_TRUE(TreeInvariantsHold(E));
    }
}

TEST(Editing, RemovingTheOnlyItemsFreesTheListAndItsBox) {
    TMenuEditor E;
    BuildMenu(E, 2);
    TMenuEditorSubmenuItem* only = E.AddButtonSubmenuItem(AddPlainButton(E, "C"), "only");
    // Weak pointers let the test see whether a box is freed once the last item holding it is gone.
    std::weak_ptr<TCSSBlockStyle> box = only->MenuContainerElement;
    TMenuEditorSubmenuItem* nested = E.Buttons[0].Submenu[0]->Submenu[0].get();
    std::weak_ptr<TCSSBlockStyle> nestedBox = nested->MenuContainerElement;
    E.AddItemToSelection(only);
    E.ActiveSubmenuItem = only;
    E.RemoveSelectedSubmenuItems();
    // Removing a list's only item leaves the button without a submenu and frees the list's box.
    EXPECT_FALSE(E.ButtonHasSubmenu(2));
    EXPECT_TRUE(box.expired());
    EXPECT_EQ(E.ActiveSubmenuItem, nullptr);
    EXPECT_TRUE(E.SelectedItems.empty());

    E.AddItemToSelection(nested);
    E.HoveredSubmenuItem = nested;
    E.RemoveSelectedSubmenuItems();
    EXPECT_TRUE(E.Buttons[0].Submenu[0]->Submenu.empty());
    EXPECT_TRUE(nestedBox.expired());
    EXPECT_EQ(E.HoveredSubmenuItem, nullptr);
    EXPECT_TRUE(TreeInvariantsHold(E));
    EXPECT_EQ(TreeShape(E), "B0[B0.a,B0.b] B1[B1.a[B1.a.x],B1.b] C");
}

TEST(Editing, RemovingItemsTakesTheirSubtreesAndDropsPointersIntoThem) {
    TMenuEditor E;
    BuildMenu(E, 1);
    TMenuEditorSubmenuItem* head = E.Buttons[0].Submenu[0].get();
    E.AddButtonSubmenuItem(0, "c");
    head->TransStep = 7; // the list's appearance state lives on its head
    E.ActiveSubmenuItem = head->Submenu[0].get();
    E.HoveredSubmenuItem = E.Buttons[0].Submenu[1].get();
    E.AddItemToSelection(head);
    E.AddItemToSelection(E.Buttons[0].Submenu[2].get());
    E.HasSelectionChanged();
    E.RemoveSelectedSubmenuItems();
    EXPECT_EQ(TreeShape(E), "B0[B0.b]");
    EXPECT_EQ(E.ActiveSubmenuItem, nullptr);
    // The hovered item survives and B0.b is now the first item.
    EXPECT_EQ(E.HoveredSubmenuItem, E.Buttons[0].Submenu[0].get());
    // The removed head's TransStep moved to the new head, B0.b.
    EXPECT_EQ(E.Buttons[0].Submenu[0]->TransStep, 7);
    EXPECT_TRUE(E.HasSelectionChanged());
    EXPECT_TRUE(TreeInvariantsHold(E));
}

struct TItemMoveCase {
    std::vector<int32_t> Selection;
    bool DirUp;
    bool Allowed;
    std::string Shape;
};

TEST(Editing, MovingItemsWithinTheirList) {
    // Selected items move one step as a block: {2, 1} up puts b and c above a, and {0, 1} down
    // puts a and b below c. A selection touching the end in the direction of the move, like {0, 2}
    // up or {3, 1} down, is refused and changes nothing.
    const TItemMoveCase cases[] = {
        {{0, 2}, true, false, "B[a,b,c,d]"}, {{2, 1}, true, true, "B[b,c,a,d]"},
        {{3}, true, true, "B[a,b,d,c]"},     {{3, 1}, false, false, "B[a,b,c,d]"},
        {{0, 2}, false, true, "B[b,a,d,c]"}, {{0, 1}, false, true, "B[c,a,b,d]"},
    };
    for (const TItemMoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "up " << c.DirUp << ", expecting " << c.Shape);
        TMenuEditor E;
        AddPlainButton(E, "B");
        for (const char* caption : {"a", "b", "c", "d"})
            E.AddButtonSubmenuItem(0, caption);
        std::weak_ptr<TCSSBlockStyle> box = E.Buttons[0].Submenu[0]->MenuContainerElement;
        for (int32_t k : c.Selection)
            E.AddItemToSelection(E.Buttons[0].Submenu[size_t(k)].get());
        EXPECT_EQ(E.CanMoveSelectedMenuItems(c.DirUp), c.Allowed);
        E.MoveSelectedMenuItems(c.DirUp);
        EXPECT_EQ(TreeShape(E), c.Shape);
        // Reordering keeps the list's original container box.
        EXPECT_EQ(E.Buttons[0].Submenu[0]->MenuContainerElement, box.lock());
        EXPECT_TRUE(TreeInvariantsHold(E));
    }
    // With nothing selected, no move is allowed in either direction.
    TMenuEditor E;
    EXPECT_FALSE(E.CanMoveSelectedMenuItems(true));
    EXPECT_FALSE(E.CanMoveSelectedMenuItems(false));
}

TEST(Editing, SubmenuImageCopiesAndKeysOutTheTopLeftColour) {
    TMenuEditor E;
    AddPlainButton(E, "B");
    TMenuEditorSubmenuItem* item = E.AddButtonSubmenuItem(0, "a");
    TBitmap32 icon(3, 1);
    icon.Bits()[0] = 0x80102030; // the key, whatever its alpha
    icon.Bits()[1] = 0x10102030; // same colour, other alpha: keyed out as well
    icon.Bits()[2] = 0x10102031; // another colour: made opaque
    E.Modified = false;
    E.SetSubmenuImage(item, &icon, true);
    ASSERT_TRUE(item->Img);
    // Keyed pixels keep their colour with alpha 0, every other pixel becomes fully opaque, and the
    // stored icon is a copy drawn blended.
    EXPECT_EQ(item->Img->Bits()[0], 0x00102030u);
    EXPECT_EQ(item->Img->Bits()[1], 0x00102030u);
    EXPECT_EQ(item->Img->Bits()[2], 0xFF102031u);
    EXPECT_EQ(item->Img->DrawMode, dmBlend);
    EXPECT_EQ(icon.Bits()[0], 0x80102030u); // the caller's bitmap is untouched
    EXPECT_TRUE(E.Modified);

    // Without keying, the copy keeps the source alpha unchanged.
    E.SetSubmenuImage(item, &icon, false);
    EXPECT_EQ(item->Img->Bits()[1], 0x10102030u);
    // A null bitmap removes the icon, while an empty bitmap gives an empty icon rather than none.
    E.SetSubmenuImage(item, nullptr, true);
    EXPECT_FALSE(item->Img);
    TBitmap32 empty;
    E.SetSubmenuImage(item, &empty, true);
    ASSERT_TRUE(item->Img);
    EXPECT_TRUE(item->Img->Empty());
    E.SetSubmenuImage(nullptr, &icon, true); // no item: nothing happens
}

TEST(Editing, ButtonPropertiesRoundTrip) {
    TMenuEditor E;
    AddPlainButton(E, "B");
    TButtonProperties P;
    P.Caption = "Line 1\nLine 2";
    P.Link = "page.html";
    P.Hint = "hint";
    P.LinkTarget = "_blank";
    P.Img = std::make_unique<TBitmap32>(2, 2);
    P.Img->Clear(0xFF00FF00);
    P.ImgAlign = imaBottom;
    P.Font = std::make_unique<TFont>();
    P.Font->Size = 14;
    P.Font->Bold = true;
    P.Font->Color = 0x0000FF;
    P.FontHot = std::make_unique<TFont>(*P.Font);
    P.FontHot->Underline = true;
    P.FontNameList = "'No Such Face Qz', \"DejaVu Sans\", serif";
    P.FontHotNameList = "'No Such Face Qz'";
    P.FixedSize = true;
    P.FixedWidth = 120;
    P.FixedHeight = 30;
    P.MouseOverDisabled = true;
    P.TextAlign = btaRight;
    P.IconStick = true;
    P.NormalAnimation = baePulse;
    P.OverAnimation = baeSparkle;
    P.DownAnimation = baeShrink;
    // Called before setting, so the later true result reflects SetButtonProperties.
    E.HasButtonPropertiesChanged();
    E.SetButtonProperties(0, P);
    EXPECT_TRUE(E.HasButtonPropertiesChanged());
    // The editor keeps its own copy of the icon, and GetButtonProperties hands back yet another
    // copy.
    EXPECT_NE(E.Buttons[0].Img.get(), P.Img.get());

    TButtonProperties Q;
    E.GetButtonProperties(0, Q);
    EXPECT_EQ(Q.Caption, P.Caption);
    EXPECT_EQ(Q.Link, P.Link);
    EXPECT_EQ(Q.Hint, P.Hint);
    EXPECT_EQ(Q.LinkTarget, P.LinkTarget);
    ASSERT_TRUE(Q.Img);
    EXPECT_NE(Q.Img.get(), E.Buttons[0].Img.get());
    EXPECT_EQ(Q.Img->Bits()[3], 0xFF00FF00u);
    EXPECT_EQ(Q.ImgAlign, imaBottom);
    ASSERT_TRUE(Q.Font && Q.FontHot);
    EXPECT_EQ(Q.Font->Size, 14);
    EXPECT_TRUE(Q.Font->Bold);
    EXPECT_EQ(Q.Font->Color, TColor(0x0000FF));
    EXPECT_TRUE(Q.FontHot->Underline);
    // The canvas font is the first installed family of the list; none installed gives Arial.
    EXPECT_EQ(Q.Font->Name, IsFontInstalled("DejaVu Sans") ? "DejaVu Sans" : "Arial");
    // The hot list names only a family that is not installed.
    EXPECT_EQ(Q.FontHot->Name, "Arial");
    EXPECT_EQ(Q.FontNameList, P.FontNameList);
    EXPECT_EQ(Q.FontHotNameList, P.FontHotNameList);
    EXPECT_TRUE(Q.FixedSize);
    EXPECT_EQ(Q.FixedWidth, 120);
    EXPECT_EQ(Q.FixedHeight, 30);
    EXPECT_TRUE(Q.MouseOverDisabled);
    EXPECT_FALSE(Q.MouseDownDisabled);
    EXPECT_EQ(Q.TextAlign, btaRight);
    EXPECT_TRUE(Q.IconStick);
    TButtonAnimationEffect n = baeNone, o = baeNone, d = baeNone;
    E.GetButtonAnimationEffects(0, n, o, d);
    EXPECT_EQ(n, baePulse);
    EXPECT_EQ(o, baeSparkle);
    EXPECT_EQ(d, baeShrink);

    // No fonts, no lists and no icon: the fonts and lists stay, the icon goes.
    TButtonProperties R;
    R.Caption = "B";
    E.SetButtonProperties(0, R);
    EXPECT_FALSE(E.Buttons[0].Img);
    EXPECT_EQ(E.Buttons[0].ButtonFont.Size, 14);
    EXPECT_EQ(E.Buttons[0].ButtonFontNameList, P.FontNameList);

    E.ForceButtonState(0, bsDown);
    EXPECT_EQ(E.Buttons[0].State, bsDown);
    E.ForceButtonState(1, bsOver); // bad indexes do nothing
    E.SetButtonProperties(-1, P);
    // Get with a bad index fills nothing, so the font stays null.
    TButtonProperties untouched;
    E.GetButtonProperties(7, untouched);
    EXPECT_FALSE(untouched.Font);
}

} // namespace
} // namespace vrln
