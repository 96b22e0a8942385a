// Tests of submenu tree editing: parent links and shared list boxes of added, inserted and
// duplicated items, deep copies (also from an ancestor) and the selection-set rules.
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// No design bitmaps and every numeric argument 0; returns the new button's index.
int32_t AddPlainButton(TMenuEditor& ME, const std::string& caption = "Home") {
    return ME.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, caption, 0, 0, 0, 0, 0, 0);
}

// Separators show as "|", so one vector comparison checks both order and kind.
std::vector<std::string> Captions(const TSubmenuItems& list) {
    std::vector<std::string> out;
    for (const auto& item : list)
        out.push_back(item->IsSeparator ? "|" : item->Caption);
    return out;
}

TEST(MenuEditorEditing, ItemsKeepParentLinksAndShareOneListBoxCopiedFromTheProject) {
    TMenuEditor ME;
    ME.MenuElement->SetPadding(7);
    ME.MenuItemElement->SetPadding(5);
    AddPlainButton(ME, "A");
    const int32_t b = AddPlainButton(ME, "B");
    // Only buttons 0 and 1 exist, so index 5 gives nullptr.
    EXPECT_EQ(ME.AddButtonSubmenuItem(5, "x"), nullptr);

    TMenuEditorSubmenuItem* one = ME.AddButtonSubmenuItem(b, "one");
    TMenuEditorSubmenuItem* three = ME.AddButtonSubmenuItem(b, "three");
    // AddSubmenuItem inserts right after the given item in that item's own list, which is how
    // "two" and then the separator land before "three".
    TMenuEditorSubmenuItem* two = ME.AddSubmenuItem(one, "two");
    TMenuEditorSubmenuItem* sep = ME.AddSubmenuSeparator(two);
    EXPECT_EQ(Captions(ME.Buttons[b].Submenu), (std::vector<std::string>{"one", "two", "|", "three"}));
    for (TMenuEditorSubmenuItem* i : {one, two, sep, three}) {
        EXPECT_EQ(i->ParentButton, b);
        EXPECT_EQ(i->ParentItem, nullptr);
        EXPECT_EQ(i->MenuContainerElement.get(), one->MenuContainerElement.get());
        EXPECT_EQ(&ME.GetItemSiblings(*i), &ME.Buttons[b].Submenu);
        ASSERT_TRUE(i->MenuItemElement && i->MenuItemActiveElement);
        // Each item owns copies of the project's item styles: separate objects, yet padding 5 is
        // carried over; the list's box likewise copies padding 7 from MenuElement.
        EXPECT_NE(i->MenuItemElement.get(), ME.MenuItemElement.get());
        EXPECT_EQ(i->MenuItemElement->PaddingLeft(), 5);
    }
    EXPECT_EQ(one->MenuContainerElement->PaddingLeft(), 7);
    EXPECT_NE(one->MenuContainerElement.get(), ME.MenuElement.get());

    // AddSubmenuSubmenuItem appends to the given item's child list, which gets a container box of
    // its own; such items have ParentButton -1 and name their parent item.
    TMenuEditorSubmenuItem* nested = ME.AddSubmenuSubmenuItem(two, "deep");
    TMenuEditorSubmenuItem* nested2 = ME.AddSubmenuSubmenuItem(two, "deeper");
    EXPECT_EQ(nested->ParentItem, two);
    EXPECT_EQ(nested->ParentButton, -1);
    EXPECT_EQ(nested2->MenuContainerElement.get(), nested->MenuContainerElement.get());
    EXPECT_NE(nested->MenuContainerElement.get(), one->MenuContainerElement.get());
    EXPECT_EQ(&ME.GetItemSiblings(*nested2), &two->Submenu);
    // Inserting after a nested item stays in two's list, between "deep" and "deeper".
    TMenuEditorSubmenuItem* after = ME.AddSubmenuItem(nested, "after");
    EXPECT_EQ(after->ParentItem, two);
    EXPECT_EQ(Captions(two->Submenu), (std::vector<std::string>{"deep", "after", "deeper"}));
    EXPECT_EQ(ME.AddSubmenuItem(nullptr, "x"), nullptr);
}

TEST(MenuEditorEditing, DuplicateCopiesContentButNotTheSubmenu) {
    TMenuEditor ME;
    const int32_t b = AddPlainButton(ME);
    TMenuEditorSubmenuItem* a = ME.AddButtonSubmenuItem(b, "a");
    a->Link = "l.html";
    a->Hint = "h";
    a->LinkTarget = "_top";
    a->Img = std::make_unique<TBitmap32>(2, 3);
    ME.AddSubmenuSubmenuItem(a, "child");
    // The duplicate goes right after the original: fields copied, Img a separate bitmap of the
    // same size, child list left empty.
    TMenuEditorSubmenuItem* d = ME.DuplicateSubmenuItem(a);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(ME.Buttons[b].Submenu[1].get(), d);
    EXPECT_EQ(d->Caption, "a");
    EXPECT_EQ(d->Link, "l.html");
    EXPECT_EQ(d->Hint, "h");
    EXPECT_EQ(d->LinkTarget, "_top");
    ASSERT_TRUE(d->Img);
    EXPECT_NE(d->Img.get(), a->Img.get());
    EXPECT_EQ(d->Img->Height(), 3);
    EXPECT_TRUE(d->Submenu.empty());
    // Duplicating a separator puts a second separator right after it.
    TMenuEditorSubmenuItem* s = ME.DuplicateSubmenuItem(ME.AddSubmenuSeparator(d));
    EXPECT_TRUE(s->IsSeparator);
    EXPECT_EQ(Captions(ME.Buttons[b].Submenu), (std::vector<std::string>{"a", "a", "|", "|"}));
}

TEST(MenuEditorEditing, DeepCopyRebuildsTheSubtreeEvenIntoItsOwnDescendant) {
    TMenuEditor ME;
    const int32_t b = AddPlainButton(ME);
    TMenuEditorSubmenuItem* root = ME.AddButtonSubmenuItem(b, "root");
    TMenuEditorSubmenuItem* c1 = ME.AddSubmenuSubmenuItem(root, "c1");
    ME.AddSubmenuSeparator(c1); // after c1 in root's list
    TMenuEditorSubmenuItem* g = ME.AddSubmenuSubmenuItem(c1, "g");
    g->Link = "g.html";

    // Copying root into its own grandchild must use the tree as it was before the copy.
    ME.CopySubmenuItemFrom(g, *root, true);
    // Fields come from root, so g's own Link is replaced by root's empty one.
    EXPECT_EQ(g->Caption, "root");
    EXPECT_EQ(g->Link, "");
    // The copy follows the tree as it stood: root's children c1 and the separator, with c1's child
    // g copied with its Link but no children, so the copy does not run on into itself.
    ASSERT_EQ(Captions(g->Submenu), (std::vector<std::string>{"c1", "|"}));
    const TMenuEditorSubmenuItem& copyOfC1 = *g->Submenu[0];
    EXPECT_EQ(copyOfC1.ParentItem, g);
    ASSERT_EQ(Captions(copyOfC1.Submenu), (std::vector<std::string>{"g"}));
    EXPECT_EQ(copyOfC1.Submenu[0]->Link, "g.html");
    EXPECT_EQ(copyOfC1.Submenu[0]->ParentItem, &copyOfC1);
    EXPECT_TRUE(copyOfC1.Submenu[0]->Submenu.empty());

    TMenuEditorSubmenuItem* flat = ME.AddButtonSubmenuItem(b, "flat");
    // With the flag false only the fields are copied, not the child list.
    ME.CopySubmenuItemFrom(flat, *c1, false);
    EXPECT_EQ(flat->Caption, "c1");
    EXPECT_TRUE(flat->Submenu.empty());
}

TEST(MenuEditorEditing, SelectionSetsAreExclusiveAndItemsMustBeSiblings) {
    TMenuEditor ME;
    const int32_t b0 = AddPlainButton(ME), b1 = AddPlainButton(ME);
    TMenuEditorSubmenuItem* x = ME.AddButtonSubmenuItem(b0, "x");
    TMenuEditorSubmenuItem* y = ME.AddButtonSubmenuItem(b0, "y");
    TMenuEditorSubmenuItem* other = ME.AddButtonSubmenuItem(b1, "other");
    TMenuEditorSubmenuItem* nested = ME.AddSubmenuSubmenuItem(x, "n");

    // A button is added once; a repeat, index 7 and any item are refused while buttons are
    // selected, and after only refused adds HasSelectionChanged is false again.
    EXPECT_TRUE(ME.AddButtonToSelection(b1));
    EXPECT_TRUE(ME.HasSelectionChanged());
    EXPECT_FALSE(ME.AddButtonToSelection(b1));
    EXPECT_FALSE(ME.AddButtonToSelection(7));
    EXPECT_FALSE(ME.AddItemToSelection(x));
    EXPECT_FALSE(ME.HasSelectionChanged());
    // Buttons are cleared directly so items become selectable.
    ME.SelectedBtns.clear();

    // Items may be selected together only with siblings in the same list, a button is refused
    // while items are selected, and SelectedItems keeps the order of adding.
    EXPECT_TRUE(ME.AddItemToSelection(y));
    EXPECT_FALSE(ME.AddItemToSelection(y));
    EXPECT_FALSE(ME.AddItemToSelection(other));  // same level, other button
    EXPECT_FALSE(ME.AddItemToSelection(nested)); // other level
    EXPECT_TRUE(ME.AddItemToSelection(x));
    EXPECT_FALSE(ME.AddButtonToSelection(b0));
    EXPECT_EQ(ME.SelectedItems, (std::vector<TMenuEditorSubmenuItem*>{y, x}));
}

} // namespace
} // namespace vrln
