// TMenuEditor tree editing: adding, inserting, duplicating, copying, removing and reordering
// buttons and submenu items with their parent links and shared list boxes, item icons, and the two
// selection sets.
#include "engine/MenuEditor.h"

#include <algorithm>
#include <unordered_set>

namespace vrln {

namespace {

// A detached copy of an item's content and subtree, so that an item can copy from one of its own
// ancestors or from itself without walking a tree it is changing.
struct TItemContent : TLinkContent {
    bool IsSeparator = false;
    std::vector<TItemContent> Children;
};

TItemContent Snapshot(const TMenuEditorSubmenuItem& S, bool Deep, int32_t Depth) {
    TItemContent c;
    c.Content() = S.Content();
    c.IsSeparator = S.IsSeparator;
    if (Deep && Depth < MaxSubmenuLevels) {
        c.Children.reserve(S.Submenu.size());
        for (const auto& child : S.Submenu)
            c.Children.push_back(Snapshot(*child, true, Depth + 1));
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
        for (const auto& other : List)
            other->MenuContainerElement = item->MenuContainerElement;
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

int32_t TMenuEditor::GetSubmenuItemLevel(const TMenuEditorSubmenuItem& Item) {
    int32_t level = 1;
    for (const TMenuEditorSubmenuItem* up = Item.ParentItem; up; up = up->ParentItem)
        ++level;
    return level;
}

bool TMenuEditor::CanAddSubmenuSubmenuItem(const TMenuEditorSubmenuItem* Item) {
    return Item && GetSubmenuItemLevel(*Item) < MaxSubmenuLevels;
}

TMenuEditorSubmenuItem* TMenuEditor::AddSubmenuSubmenuItem(TMenuEditorSubmenuItem* Item,
                                                           const std::string& Caption) {
    if (!Item) return nullptr;
    if (!CanAddSubmenuSubmenuItem(Item)) {
        LastEditError =
            "Submenus cannot be nested more than " + std::to_string(MaxSubmenuLevels) + " levels deep.";
        return nullptr;
    }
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

TMenuEditorSubmenuItem* TMenuEditor::AddSubmenuItem(TMenuEditorSubmenuItem* Item,
                                                    const std::string& Caption) {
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
    copy->Content() = Item->Content();
    return copy;
}

namespace {

void ApplyContent(TMenuEditor& E, TMenuEditorSubmenuItem& Dest, TItemContent& C) {
    Dest.Content() = std::move(C.Content());
    Dest.IsSeparator = C.IsSeparator;
    DropItemCaches(Dest);
    for (TItemContent& child : C.Children) {
        // A subtree copied below a deep item keeps only the levels that fit.
        TMenuEditorSubmenuItem* added = E.AddSubmenuSubmenuItem(&Dest, child.Caption);
        if (!added) return;
        ApplyContent(E, *added, child);
    }
}

} // namespace

void TMenuEditor::CopySubmenuItemFrom(TMenuEditorSubmenuItem* Dest, const TMenuEditorSubmenuItem& Source,
                                      bool Deep) {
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

namespace {

using TItemSet = std::unordered_set<const TMenuEditorSubmenuItem*>;

// Adds Item and every item below it to Out (iteratively: depth is not bounded by the stack).
void CollectSubtree(const TMenuEditorSubmenuItem& Item, TItemSet& Out) {
    std::vector<const TMenuEditorSubmenuItem*> pending{&Item};
    while (!pending.empty()) {
        const TMenuEditorSubmenuItem* item = pending.back();
        pending.pop_back();
        Out.insert(item);
        for (const auto& child : item->Submenu)
            pending.push_back(child.get());
    }
}

// Drops every reference the engine keeps to items that are about to be freed.
void ForgetItems(TMenuEditor& E, const TItemSet& Gone) {
    if (Gone.empty()) return;
    std::erase_if(E.SelectedItems, [&Gone](const TMenuEditorSubmenuItem* p) { return Gone.count(p) != 0; });
    if (Gone.count(E.ActiveSubmenuItem)) E.ActiveSubmenuItem = nullptr;
    if (Gone.count(E.HoveredSubmenuItem)) E.HoveredSubmenuItem = nullptr;
}

// The first item of a list carries the appearance state of the whole submenu: a new head takes it over.
void HandOverListAppearance(TMenuEditorSubmenuItem& From, TMenuEditorSubmenuItem& To) {
    std::swap(From.CurrentTransparency, To.CurrentTransparency);
    std::swap(From.TransStep, To.TransStep);
}

void SetParentButton(TSubmenuItems& List, int32_t Button) {
    for (auto& item : List)
        item->ParentButton = Button;
}

// Exchanges buttons a and b: the records, the button links of their first-level items, and the
// hovered and open indexes, which follow their buttons.
void SwapButtons(TMenuEditor& E, int32_t a, int32_t b) {
    std::swap(E.Buttons[a], E.Buttons[b]);
    SetParentButton(E.Buttons[a].Submenu, a);
    SetParentButton(E.Buttons[b].Submenu, b);
    for (int32_t* index : {&E.HoveredBtn, &E.OpenMenuBtn}) {
        if (*index == a)
            *index = b;
        else if (*index == b)
            *index = a;
    }
}

// Removes button i with everything it owns; later buttons move one place towards the start.
void RemoveButton(TMenuEditor& E, int32_t i) {
    TItemSet gone;
    for (const auto& item : E.Buttons[i].Submenu)
        CollectSubtree(*item, gone);
    ForgetItems(E, gone);
    E.Buttons.erase(E.Buttons.begin() + i);
    for (int32_t j = i; j < E.ButtonCount(); ++j)
        SetParentButton(E.Buttons[j].Submenu, j);
    if (E.HoveredBtn == i)
        E.HoveredBtn = -1;
    else if (E.HoveredBtn > i)
        --E.HoveredBtn;
    E.OpenMenuBtn = -1;
}

// Removes the items of List (held by Parent, null for a button's list) that are in Doomed, with their
// subtrees; the removed items and everything below them are added to Gone.
void RemoveFromList(TSubmenuItems& List, TMenuEditorSubmenuItem* Parent, const TItemSet& Doomed,
                    TItemSet& Gone) {
    bool headRemoved = false;
    for (size_t k = 0; k < List.size();) {
        if (!Doomed.count(List[k].get())) {
            ++k;
            continue;
        }
        CollectSubtree(*List[k], Gone);
        if (k == 0) {
            headRemoved = true;
            if (List.size() > 1) HandOverListAppearance(*List[0], *List[1]);
        }
        List.erase(List.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // The last item's going frees the list's box with it; a shorter list's box must be redrawn.
    if (!List.empty() && List.front()->MenuContainerElement) List.front()->MenuContainerElement->ClearCache();
    if (Parent && headRemoved) {
        DropItemCaches(*Parent);
        if (List.empty()) Parent->SubmenuOpen = false;
    }
}

// The list that holds Item, found by walking the tree from the buttons (Item is only compared, never
// read); null when Item is not in the tree.
const TSubmenuItems* FindList(const TMenuEditor& E, const TMenuEditorSubmenuItem* Item, size_t& Index) {
    std::vector<const TSubmenuItems*> pending;
    for (const auto& B : E.Buttons)
        pending.push_back(&B.Submenu);
    while (!pending.empty()) {
        const TSubmenuItems* list = pending.back();
        pending.pop_back();
        for (size_t k = 0; k < list->size(); ++k) {
            if ((*list)[k].get() == Item) {
                Index = k;
                return list;
            }
            pending.push_back(&(*list)[k]->Submenu);
        }
    }
    return nullptr;
}

// The positions of the selected items in their common list; false when any of them is not in the
// list of the first one.
bool SelectedPositions(const TMenuEditor& E, const TSubmenuItems*& List, std::vector<size_t>& Positions) {
    Positions.clear();
    if (E.SelectedItems.empty()) return false;
    size_t index = 0;
    List = FindList(E, E.SelectedItems.front(), index);
    if (!List) return false;
    for (const TMenuEditorSubmenuItem* item : E.SelectedItems) {
        const auto at =
            std::find_if(List->begin(), List->end(), [item](const auto& p) { return p.get() == item; });
        if (at == List->end()) return false;
        Positions.push_back(static_cast<size_t>(at - List->begin()));
    }
    std::sort(Positions.begin(), Positions.end());
    Positions.erase(std::unique(Positions.begin(), Positions.end()), Positions.end());
    return true;
}

// Exchanges the neighbours at k and k + 1 of List; a new head takes over the list's appearance.
void SwapItems(TSubmenuItems& List, size_t k) {
    std::swap(List[k], List[k + 1]);
    if (k == 0) HandOverListAppearance(*List[1], *List[0]);
    if (List[0]->MenuContainerElement) List[0]->MenuContainerElement->ClearCache();
}

} // namespace

void TMenuEditor::SetSubmenuImage(TMenuEditorSubmenuItem* Item, const TBitmap32* Img, bool MakeTransparent) {
    if (!Item) return;
    Item->Img.reset();
    if (Img) {
        auto icon = std::make_unique<TBitmap32>(*Img);
        if (MakeTransparent && !icon->Empty()) {
            // The top-left pixel's colour is the background: it becomes see-through, all else solid.
            const TColor32 key = icon->Bits()[0] & 0x00FFFFFF;
            const size_t n = size_t(icon->Width()) * size_t(icon->Height());
            TColor32* p = icon->Bits();
            for (size_t k = 0; k < n; ++k) {
                const TColor32 rgb = p[k] & 0x00FFFFFF;
                p[k] = rgb == key ? rgb : (rgb | 0xFF000000);
            }
        }
        icon->DrawMode = dmBlend;
        Item->Img = std::move(icon);
    }
    DropItemCaches(*Item);
    if (Item->MenuContainerElement) Item->MenuContainerElement->ClearCache();
    Modified = true;
}

void TMenuEditor::RemoveSelectedButtons() {
    std::vector<int32_t> doomed;
    for (int32_t i : SelectedBtns)
        if (IsButtonIndexValid(i)) doomed.push_back(i);
    // Removal goes from the highest index down, whatever order the buttons were selected in, so
    // that no removal shifts a button still waiting to go.
    std::sort(doomed.begin(), doomed.end(), std::greater<>());
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    SelectedBtns.clear();
    if (doomed.empty()) return;
    for (int32_t i : doomed)
        RemoveButton(*this, i);
    SelectionChanged = true;
    Modified = true;
    // The preview page keeps its own copy of the selection, which is now empty.
    if (Chromium) Chromium->ExecuteScript(EmptySelectionScript);
    RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

void TMenuEditor::RemoveSelectedSubmenuItems() {
    const TItemSet doomed(SelectedItems.begin(), SelectedItems.end());
    if (doomed.empty()) return;
    // Walk the whole tree rather than trusting the selected pointers: a selected item is only
    // compared, so a stale entry can do no harm.
    TItemSet gone;
    std::vector<std::pair<TSubmenuItems*, TMenuEditorSubmenuItem*>> pending;
    for (auto& B : Buttons)
        pending.emplace_back(&B.Submenu, nullptr);
    while (!pending.empty()) {
        auto [list, parent] = pending.back();
        pending.pop_back();
        RemoveFromList(*list, parent, doomed, gone);
        for (auto& item : *list)
            pending.emplace_back(&item->Submenu, item.get());
    }
    ForgetItems(*this, gone);
    SelectedItems.clear();
    SelectionChanged = true;
    Modified = true;
    RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

bool TMenuEditor::CanMoveSelectedBtns(bool DirUp) const {
    if (SelectedBtns.empty()) return false;
    for (int32_t i : SelectedBtns) {
        if (!IsButtonIndexValid(i)) return false;
        if (DirUp ? i == 0 : i == ButtonCount() - 1) return false;
    }
    return true;
}

void TMenuEditor::MoveSelectedBtns(bool DirUp) {
    if (!CanMoveSelectedBtns(DirUp)) return;
    // The button nearest the destination moves first, so that it makes room for the next one.
    if (DirUp)
        std::sort(SelectedBtns.begin(), SelectedBtns.end());
    else
        std::sort(SelectedBtns.begin(), SelectedBtns.end(), std::greater<>());
    SelectedBtns.erase(std::unique(SelectedBtns.begin(), SelectedBtns.end()), SelectedBtns.end());
    for (int32_t& i : SelectedBtns) {
        const int32_t to = DirUp ? i - 1 : i + 1;
        SwapButtons(*this, i, to);
        i = to;
    }
    Modified = true;
}

bool TMenuEditor::CanMoveSelectedMenuItems(bool DirUp) const {
    const TSubmenuItems* list = nullptr;
    std::vector<size_t> positions;
    if (!SelectedPositions(*this, list, positions)) return false;
    return DirUp ? positions.front() > 0 : positions.back() + 1 < list->size();
}

void TMenuEditor::MoveSelectedMenuItems(bool DirUp) {
    const TSubmenuItems* found = nullptr;
    std::vector<size_t> positions;
    if (!SelectedPositions(*this, found, positions)) return;
    TSubmenuItems& list = const_cast<TSubmenuItems&>(*found);
    if (DirUp) {
        if (positions.front() == 0) return;
        for (size_t k : positions)
            SwapItems(list, k - 1);
    } else {
        if (positions.back() + 1 >= list.size()) return;
        for (auto k = positions.rbegin(); k != positions.rend(); ++k)
            SwapItems(list, *k);
    }
    Modified = true;
}

} // namespace vrln
