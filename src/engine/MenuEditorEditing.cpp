// TMenuEditor submenu tree editing: adding, inserting, duplicating and copying submenu items with
// their parent links and shared list boxes, and the two selection sets.
#include "engine/MenuEditor.h"

#include <algorithm>

namespace vrln {

namespace {

// Copying a subtree recurses once per level; trees deeper than this are cut off there (files
// cannot nest anywhere near this deep).
constexpr int32_t MaxCopyDepth = 256;

// A detached copy of an item's content and subtree, so that an item can copy from one of its own
// ancestors or from itself without walking a tree it is changing.
struct TItemContent {
    std::string Caption, Link, Hint, LinkTarget;
    std::unique_ptr<TBitmap32> Img;
    bool IsSeparator = false;
    std::vector<TItemContent> Children;
};

TItemContent Snapshot(const TMenuEditorSubmenuItem& S, bool Deep, int32_t Depth) {
    TItemContent c;
    c.Caption = S.Caption;
    c.Link = S.Link;
    c.Hint = S.Hint;
    c.LinkTarget = S.LinkTarget;
    c.Img = CopyBitmap(S.Img);
    c.IsSeparator = S.IsSeparator;
    if (Deep && Depth < MaxCopyDepth) {
        c.Children.reserve(S.Submenu.size());
        for (const auto& child : S.Submenu) c.Children.push_back(Snapshot(*child, true, Depth + 1));
    }
    return c;
}

void DropItemCaches(TMenuEditorSubmenuItem& I) {
    if (I.MenuItemElement) I.MenuItemElement->ClearCache();
    if (I.MenuItemActiveElement) I.MenuItemActiveElement->ClearCache();
}

} // namespace

// A new item of a list: empty texts, closed, its two boxes copies of the project's item boxes,
// sharing the list's container box (made from the project's submenu box for a new list).
static std::unique_ptr<TMenuEditorSubmenuItem> NewItem(const TMenuEditor& E, const TSubmenuItems& List,
                                                       const std::string& Caption) {
    auto item = std::make_unique<TMenuEditorSubmenuItem>();
    item->Caption = Caption;
    item->MenuItemElement = std::make_unique<TCSSBlockStyle>();
    item->MenuItemElement->CopyProperties(*E.MenuItemElement);
    item->MenuItemActiveElement = std::make_unique<TCSSBlockStyle>();
    item->MenuItemActiveElement->CopyProperties(*E.MenuItemActiveElement);
    if (!List.empty() && List.front()->MenuContainerElement) {
        item->MenuContainerElement = List.front()->MenuContainerElement;
        item->MenuContainerElement->ClearCache();
    } else {
        item->MenuContainerElement = std::make_shared<TCSSBlockStyle>();
        item->MenuContainerElement->CopyProperties(*E.MenuElement);
        // A list built by hand without a box: its items all take the new one.
        for (const auto& other : List) other->MenuContainerElement = item->MenuContainerElement;
    }
    return item;
}

TMenuEditorSubmenuItem* TMenuEditor::AddButtonSubmenuItem(int32_t i, const std::string& Caption) {
    if (!IsButtonIndexValid(i)) return nullptr;
    TSubmenuItems& list = Buttons[i].Submenu;
    auto item = NewItem(*this, list, Caption);
    item->ParentButton = i;
    item->ParentItem = nullptr;
    list.push_back(std::move(item));
    Modified = true;
    return list.back().get();
}

TMenuEditorSubmenuItem* TMenuEditor::AddSubmenuSubmenuItem(TMenuEditorSubmenuItem* Item, const std::string& Caption) {
    if (!Item) return nullptr;
    TSubmenuItems& list = Item->Submenu;
    // The item starts showing an arrow: its looks change.
    if (list.empty()) DropItemCaches(*Item);
    auto added = NewItem(*this, list, Caption);
    added->ParentItem = Item;
    added->ParentButton = -1;
    list.push_back(std::move(added));
    Modified = true;
    return list.back().get();
}

TSubmenuItems& TMenuEditor::GetItemSiblings(const TMenuEditorSubmenuItem& Item) {
    if (Item.ParentItem) return Item.ParentItem->Submenu;
    if (IsButtonIndexValid(Item.ParentButton)) return Buttons[Item.ParentButton].Submenu;
    // An item that belongs to no list: an empty list stands for its siblings.
    static thread_local TSubmenuItems none;
    none.clear();
    return none;
}

TMenuEditorSubmenuItem* TMenuEditor::AddSubmenuItem(TMenuEditorSubmenuItem* Item, const std::string& Caption) {
    if (!Item) return nullptr;
    TSubmenuItems& list = GetItemSiblings(*Item);
    const auto at = std::find_if(list.begin(), list.end(), [Item](const auto& p) { return p.get() == Item; });
    if (at == list.end()) return nullptr;
    auto added = NewItem(*this, list, Caption);
    added->ParentItem = Item->ParentItem;
    added->ParentButton = Item->ParentItem ? -1 : Item->ParentButton;
    const auto placed = list.insert(at + 1, std::move(added));
    Modified = true;
    return placed->get();
}

TMenuEditorSubmenuItem* TMenuEditor::AddSubmenuSeparator(TMenuEditorSubmenuItem* Item) {
    TMenuEditorSubmenuItem* sep = AddSubmenuItem(Item, "");
    if (sep) sep->IsSeparator = true;
    return sep;
}

TMenuEditorSubmenuItem* TMenuEditor::DuplicateSubmenuItem(TMenuEditorSubmenuItem* Item) {
    if (!Item) return nullptr;
    if (Item->IsSeparator) return AddSubmenuSeparator(Item);
    TMenuEditorSubmenuItem* copy = AddSubmenuItem(Item, Item->Caption);
    if (!copy) return nullptr;
    copy->Link = Item->Link;
    copy->Hint = Item->Hint;
    copy->LinkTarget = Item->LinkTarget;
    copy->Img = CopyBitmap(Item->Img);
    return copy;
}

namespace {

void ApplyContent(TMenuEditor& E, TMenuEditorSubmenuItem& Dest, TItemContent& C) {
    Dest.Caption = C.Caption;
    Dest.Link = C.Link;
    Dest.Hint = C.Hint;
    Dest.LinkTarget = C.LinkTarget;
    Dest.Img = std::move(C.Img);
    Dest.IsSeparator = C.IsSeparator;
    DropItemCaches(Dest);
    for (TItemContent& child : C.Children) {
        TMenuEditorSubmenuItem* added = E.AddSubmenuSubmenuItem(&Dest, child.Caption);
        ApplyContent(E, *added, child);
    }
}

} // namespace

void TMenuEditor::CopySubmenuItemFrom(TMenuEditorSubmenuItem* Dest, const TMenuEditorSubmenuItem& Source, bool Deep) {
    if (!Dest) return;
    TItemContent content = Snapshot(Source, Deep, 0);
    ApplyContent(*this, *Dest, content);
    Modified = true;
}

bool TMenuEditor::AddButtonToSelection(int32_t i) {
    if (!IsButtonIndexValid(i) || !SelectedItems.empty()) return false;
    if (std::find(SelectedBtns.begin(), SelectedBtns.end(), i) != SelectedBtns.end()) return false;
    SelectedBtns.push_back(i);
    SelectionChanged = true;
    return true;
}

bool TMenuEditor::AddItemToSelection(TMenuEditorSubmenuItem* Item) {
    if (!Item || !SelectedBtns.empty()) return false;
    if (std::find(SelectedItems.begin(), SelectedItems.end(), Item) != SelectedItems.end()) return false;
    if (!SelectedItems.empty()) {
        const TMenuEditorSubmenuItem& first = *SelectedItems.front();
        const bool siblings = first.ParentItem == Item->ParentItem &&
                              (Item->ParentItem != nullptr || first.ParentButton == Item->ParentButton);
        if (!siblings) return false;
    }
    SelectedItems.push_back(Item);
    SelectionChanged = true;
    return true;
}

} // namespace vrln
