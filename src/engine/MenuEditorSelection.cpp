// TMenuEditor selection: the button and item selection sets, selecting one member, arrow-key
// navigation, the element ids of the preview page and its selection and submenu commands.
#include "engine/MenuEditor.h"

#include <algorithm>
#include <charconv>

namespace vrln {

namespace {

// The list that holds Item, or null when it belongs to none.
const TSubmenuItems* ListOf(const TMenuEditor& E, const TMenuEditorSubmenuItem& Item) {
    // An item under another item belongs to that item's submenu. A top-level item belongs to its
    // button's list, provided ParentButton is still a valid index.
    if (Item.ParentItem) return &Item.ParentItem->Submenu;
    if (E.IsButtonIndexValid(Item.ParentButton)) return &E.Buttons[Item.ParentButton].Submenu;
    return nullptr;
}

// Item's position in List, or -1.
int32_t IndexIn(const TSubmenuItems& List, const TMenuEditorSubmenuItem* Item) {
    // The item is found by pointer identity in a linear scan over the owning list.
    for (size_t k = 0; k < List.size(); ++k)
        if (List[k].get() == Item) return static_cast<int32_t>(k);
    return -1;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Scrolls the view by the distance that would bring (X, Y) to the middle of a view at the origin.
void ScrollViewTowards(IImageView& View, int32_t X, int32_t Y) {
    // With a viewport of 800 by 600, offset (100, 50) and target (900, 400), the new offset is
    // (600, 150). The sums are formed in int64_t and held to 0 .. INT32_MAX, so large coordinates
    // neither overflow nor scroll before the origin.
    const TPoint viewport = View.GetViewportSize();
    const TPoint offset = View.GetScrollOffset();
    auto clampedSum = [](int64_t a, int64_t b) {
        return static_cast<int32_t>(std::clamp<int64_t>(a + b, 0, INT32_MAX));
    };
    View.SetScrollOffset(TPoint{clampedSum(offset.X, int64_t(X) - viewport.X / 2),
                                clampedSum(offset.Y, int64_t(Y) - viewport.Y / 2)});
}

// Ids number items from 1 below Prefix: under "item_2" the third item is "item_2_3" and its first
// child is "item_2_3_1". The search gives up beyond MaxSubmenuLevels.
TMenuEditorSubmenuItem* FindItem(const TSubmenuItems& List, const std::string& Prefix, const std::string& Id,
                                 int32_t Depth) {
    if (Depth > MaxSubmenuLevels) return nullptr;
    for (size_t k = 0; k < List.size(); ++k) {
        // The trailing underscore in the prefix test below keeps "item_2_1" from claiming the id
        // "item_2_13".
        const std::string candidate = Prefix + "_" + std::to_string(k + 1);
        if (candidate == Id) return List[k].get();
        // Only a list whose ids the wanted one extends can hold it.
        if (!List[k]->Submenu.empty() && StartsWith(Id, candidate + "_"))
            if (TMenuEditorSubmenuItem* found = FindItem(List[k]->Submenu, candidate, Id, Depth + 1))
                return found;
    }
    return nullptr;
}

} // namespace

// --- Selection sets -------------------------------------------------------------------------------

void TMenuEditor::ForgetStaleIndexes() {
    // Only indexes are checked here; SelectedItems holds pointers and is left as it is.
    if (!IsButtonIndexValid(HoveredBtn)) HoveredBtn = -1;
    if (!IsButtonIndexValid(OpenMenuBtn)) OpenMenuBtn = -1;
    std::erase_if(SelectedBtns, [this](int32_t i) { return !IsButtonIndexValid(i); });
}

// Both sets are emptied before the one button is added, and the preview is told whether a click
// caused the change.
void TMenuEditor::SelectOnlyButton(int32_t i, bool ByClick) {
    SelectedBtns.clear();
    SelectedItems.clear();
    AddButtonToSelection(i);
    SelectionChanged = true;
    TellPreviewSelection(ByClick);
}

void TMenuEditor::SelectOnlyItem(TMenuEditorSubmenuItem* Item, bool ByClick) {
    SelectedBtns.clear();
    SelectedItems.clear();
    AddItemToSelection(Item);
    SelectionChanged = true;
    TellPreviewSelection(ByClick);
}

void TMenuEditor::ClearSelection() {
    SelectedBtns.clear();
    SelectedItems.clear();
    SelectionChanged = true;
    TellPreviewSelection(false);
}

// Only a removal sets SelectionChanged here; an addition goes through AddButtonToSelection.
void TMenuEditor::ToggleButtonSelection(int32_t i) {
    const auto at = std::find(SelectedBtns.begin(), SelectedBtns.end(), i);
    if (at != SelectedBtns.end()) {
        SelectedBtns.erase(at);
        SelectionChanged = true;
    } else {
        AddButtonToSelection(i);
    }
    TellPreviewSelection(false);
}

void TMenuEditor::ExtendButtonSelection(int32_t h) {
    if (IsButtonIndexValid(h)) {
        // The anchors are copied because AddButtonToSelection adds to SelectedBtns while the
        // anchors are being walked. With 1 and 5 selected and h 3, anchor 1 adds 1 and 2, anchor 5
        // adds 5 and 4, and then 3 is added, so 1 to 5 are covered.
        const std::vector<int32_t> anchors = SelectedBtns;
        for (int32_t j : anchors) {
            const int32_t step = j <= h ? 1 : -1;
            for (int32_t k = j; k != h; k += step)
                AddButtonToSelection(k);
        }
        AddButtonToSelection(h);
    }
    // An invalid h changes nothing, but the preview is still told.
    TellPreviewSelection(false);
}

void TMenuEditor::ToggleItemSelection(TMenuEditorSubmenuItem* Item) {
    const auto at = std::find(SelectedItems.begin(), SelectedItems.end(), Item);
    if (at != SelectedItems.end()) {
        SelectedItems.erase(at);
        SelectionChanged = true;
    } else {
        AddItemToSelection(Item);
    }
    TellPreviewSelection(false);
}

void TMenuEditor::ExtendItemSelection(TMenuEditorSubmenuItem* Item) {
    if (!Item) return;
    if (const TSubmenuItems* list = ListOf(*this, *Item)) {
        // Only anchors in the same list as Item extend the range, and anchors elsewhere are
        // skipped. Item itself is added even when it belongs to no list.
        const int32_t target = IndexIn(*list, Item);
        const std::vector<TMenuEditorSubmenuItem*> anchors = SelectedItems;
        for (TMenuEditorSubmenuItem* anchor : anchors) {
            const int32_t from = IndexIn(*list, anchor);
            if (from < 0 || target < 0) continue;
            for (int32_t k = std::min(from, target); k <= std::max(from, target); ++k)
                AddItemToSelection((*list)[k].get());
        }
    }
    AddItemToSelection(Item);
    TellPreviewSelection(false);
}

// Any open button submenu closes first; then the submenu of i opens and i becomes OpenMenuBtn
// before it is selected alone.
void TMenuEditor::SelectSingleButton(int32_t i, bool Scroll) {
    ForgetStaleIndexes();
    if (!IsButtonIndexValid(i)) return;
    CloseOpenButtonSubmenu();
    OpenMenuBtn = i;
    OpenButtonSubmenu(i);
    SelectOnlyButton(i, false);
    // The view is scrolled towards the button's bottom-right corner.
    if (Scroll && ImageView) ScrollViewTowards(*ImageView, Buttons[i].X2, Buttons[i].Y2);
}

void TMenuEditor::SelectSingleSubmenuItem(TMenuEditorSubmenuItem* Sub, bool Scroll) {
    if (!Sub) return;
    ForgetStaleIndexes();
    // The old selection goes first: activating keeps the selected list open, and that is to be
    // the list of Sub.
    SelectedBtns.clear();
    SelectedItems.clear();
    SetActiveSubmenuItem(Sub);
    SelectOnlyItem(Sub, false);
    if (Scroll && ImageView) ScrollViewTowards(*ImageView, Sub->DrawRect.Right, Sub->DrawRect.Bottom);
}

// With no items selected, every button is added. With items selected, every item in the list of
// the first selected item is added.
void TMenuEditor::SelectAll() {
    ForgetStaleIndexes();
    if (SelectedItems.empty()) {
        for (int32_t i = 0; i < ButtonCount(); ++i)
            AddButtonToSelection(i);
    } else if (const TSubmenuItems* list = ListOf(*this, *SelectedItems.front())) {
        for (const auto& item : *list)
            AddItemToSelection(item.get());
    }
    TellPreviewSelection(false);
}

// --- Arrow keys -----------------------------------------------------------------------------------

namespace {

enum class TNavigation { None, First, Last, Next, Previous, IntoSubmenu, Child, Parent, NextItem, ItemAbove };

// What an arrow key does: by key, menu orientation and alignment, and what is selected.
TNavigation NavigationFor(char Key, bool Vertical, bool RightAligned, bool Buttons, bool Items) {
    // Selected items win over selected buttons. With nothing selected, a key along the menu's
    // direction jumps to the first or last button. In a horizontal menu with a button selected,
    // 'R' gives Next and 'D' opens the submenu. In a right-aligned vertical menu the item keys
    // swap, so 'R' goes to the parent and 'L' to a child.
    const bool horizontal = !Vertical;
    switch (Key) {
    case 'R':
        if (Items) return Vertical && RightAligned ? TNavigation::Parent : TNavigation::Child;
        if (Buttons)
            return horizontal      ? TNavigation::Next
                   : !RightAligned ? TNavigation::IntoSubmenu
                                   : TNavigation::None;
        return horizontal ? TNavigation::First : TNavigation::None;
    case 'L':
        if (Items) return Vertical && RightAligned ? TNavigation::Child : TNavigation::Parent;
        if (Buttons)
            return horizontal     ? TNavigation::Previous
                   : RightAligned ? TNavigation::IntoSubmenu
                                  : TNavigation::None;
        return horizontal ? TNavigation::Last : TNavigation::None;
    case 'D':
        if (Items) return TNavigation::NextItem;
        if (Buttons) return Vertical ? TNavigation::Next : TNavigation::IntoSubmenu;
        return Vertical ? TNavigation::First : TNavigation::None;
    // Any key other than 'R', 'L' or 'D' is handled as 'U'.
    default: // 'U'
        if (Items) return TNavigation::ItemAbove;
        if (Buttons) return Vertical ? TNavigation::Previous : TNavigation::None;
        return Vertical ? TNavigation::Last : TNavigation::None;
    }
}

// Runs an arrow key on a selection without stale indexes.
void Navigate(TMenuEditor& E, char Key) {
    // Next and Previous can read the front and back of SelectedBtns because those actions come
    // only with buttons selected and no items.
    const TNavigation action = NavigationFor(Key, E.Vertical, E.MenuAlign() == bmaRight,
                                             !E.SelectedBtns.empty(), !E.SelectedItems.empty());
    switch (action) {
    case TNavigation::None:
        return;
    case TNavigation::First:
        if (E.ButtonCount() > 0) E.SelectSingleButton(0, false);
        return;
    case TNavigation::Last:
        if (E.ButtonCount() > 0) E.SelectSingleButton(E.ButtonCount() - 1, false);
        return;
    case TNavigation::Next:
    case TNavigation::Previous: {
        const bool next = action == TNavigation::Next;
        // Next moves on from the first selected button and Previous from the last. With three
        // buttons and button 2 selected, Next aims at 3, which is no index, so the selection is
        // left empty and only the preview is told.
        const int32_t to = next ? E.SelectedBtns.front() + 1 : E.SelectedBtns.back() - 1;
        E.SelectedBtns.clear();
        if (E.IsButtonIndexValid(to)) {
            E.SelectSingleButton(to, false);
        } else {
            E.SelectionChanged = true;
            E.TellPreviewSelection(false);
        }
        return;
    }
    case TNavigation::IntoSubmenu: {
        // The first selected button that has a submenu hands the selection to its first item.
        const auto with = std::find_if(E.SelectedBtns.begin(), E.SelectedBtns.end(),
                                       [&E](int32_t i) { return E.ButtonHasSubmenu(i); });
        if (with != E.SelectedBtns.end())
            E.SelectSingleSubmenuItem(E.Buttons[*with].Submenu.front().get(), false);
        return;
    }
    case TNavigation::Child: {
        const auto with = std::find_if(E.SelectedItems.begin(), E.SelectedItems.end(),
                                       [](const TMenuEditorSubmenuItem* I) { return !I->Submenu.empty(); });
        if (with != E.SelectedItems.end()) E.SelectSingleSubmenuItem((*with)->Submenu.front().get(), false);
        return;
    }
    default:
        break;
    }

    // Only Parent, NextItem and ItemAbove reach this point, and these come only with items
    // selected, so the front and back exist.
    TMenuEditorSubmenuItem* first = E.SelectedItems.front();
    TMenuEditorSubmenuItem* last = E.SelectedItems.back();
    const TSubmenuItems* list = ListOf(E, action == TNavigation::NextItem ? *last : *first);
    // Moving up from the first item of a list leaves the list for its parent item, or for its
    // button when the list is top-level.
    const bool toParent = action == TNavigation::Parent ||
                          (action == TNavigation::ItemAbove && list && IndexIn(*list, first) == 0);
    if (toParent) {
        if (first->ParentItem)
            E.SelectSingleSubmenuItem(first->ParentItem, false);
        else if (E.IsButtonIndexValid(first->ParentButton))
            E.SelectSingleButton(first->ParentButton, false);
        return;
    }
    if (!list) return;
    if (action == TNavigation::NextItem) {
        const int32_t k = IndexIn(*list, last);
        if (k < 0) return;
        // Moving down stops at the end of the list: on the last of four items, k 3 gives min(4,
        // 3), so the last item is selected again.
        const size_t to = std::min<size_t>(size_t(k) + 1, list->size() - 1);
        E.SelectSingleSubmenuItem((*list)[to].get(), false);
    } else {
        const int32_t k = IndexIn(*list, first);
        // Moving up with k 0 was already handled as a move to the parent; k -1 does nothing.
        if (k > 0) E.SelectSingleSubmenuItem((*list)[k - 1].get(), false);
    }
}

} // namespace

// Stale indexes are dropped first, so Navigate can use the selected indexes as they are.
void TMenuEditor::SelectLeft() {
    ForgetStaleIndexes();
    Navigate(*this, 'L');
}

void TMenuEditor::SelectRight() {
    ForgetStaleIndexes();
    Navigate(*this, 'R');
}

void TMenuEditor::SelectUp() {
    ForgetStaleIndexes();
    Navigate(*this, 'U');
}

void TMenuEditor::SelectDown() {
    ForgetStaleIndexes();
    Navigate(*this, 'D');
}

// --- Element ids ----------------------------------------------------------------------------------

int32_t TMenuEditor::GetButtonIndexFromId(const std::string& Id) const {
    // "hamitem_" does not begin with "item_", so each prefix is tried in turn and the first one
    // that matches decides the result.
    for (const char* prefix : {"item_", "hamitem_"}) {
        const std::string p = prefix;
        if (!StartsWith(Id, p)) continue;
        const std::string_view digits = std::string_view(Id).substr(p.size());
        // Exactly the decimal text of a button number: digits only, no leading zero.
        const bool decimal =
            std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        // "item_3" gives index 2, while "item_03", "item_0", "item_" and "item_2_1" give -1, so
        // submenu item ids never resolve as buttons. Ten digits at most still fit in int64_t, and
        // the range test rejects numbers beyond ButtonCount.
        if (!decimal || digits.empty() || digits.size() > 10 || digits.front() == '0') return -1;
        int64_t n = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), n);
        return n >= 1 && n <= ButtonCount() ? static_cast<int32_t>(n - 1) : -1;
    }
    return -1;
}

TMenuEditorSubmenuItem* TMenuEditor::GetSubmenuItemFromId(const std::string& Id) const {
    // Buttons without a submenu are skipped, and for button N only ids under "item_N_" or
    // "hamitem_N_" are searched, so both families resolve to the same item.
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        if (Buttons[i].Submenu.empty()) continue;
        for (const char* family : {"item_", "hamitem_"}) {
            const std::string prefix = family + std::to_string(i + 1);
            if (!StartsWith(Id, prefix + "_")) continue;
            if (TMenuEditorSubmenuItem* found = FindItem(Buttons[i].Submenu, prefix, Id, 0)) return found;
        }
    }
    return nullptr;
}

// Walks from Item up to its top-level ancestor, collecting 1-based positions, then writes them
// root first. The second child of the third item of button index 0 gives positions 2 and 3 and the
// id "item_1_3_2". An item missing from its list, or deeper than MaxSubmenuLevels, gives "".
std::string TMenuEditor::GetSubmenuItemId(const TMenuEditorSubmenuItem& Item, bool Hamburger) const {
    std::vector<int32_t> positions;
    const TMenuEditorSubmenuItem* cur = &Item;
    for (;;) {
        if (positions.size() > size_t(MaxSubmenuLevels)) return "";
        const TSubmenuItems* list = ListOf(*this, *cur);
        const int32_t k = list ? IndexIn(*list, cur) : -1;
        if (k < 0) return ""; // not part of the tree
        positions.push_back(k + 1);
        if (!cur->ParentItem) break;
        cur = cur->ParentItem;
    }
    // Appending keeps GCC 12's release build from a false overlapping-copy warning.
    std::string id = Hamburger ? "hamitem_" : "item_";
    // After the loop cur has no ParentItem, and because its list was found, ParentButton is a
    // valid index.
    id += std::to_string(cur->ParentButton + 1);
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) {
        id += '_';
        id += std::to_string(*p);
    }
    return id;
}

// --- The preview page -----------------------------------------------------------------------------

std::string TMenuEditor::GetSelectedButtonIds() const {
    std::string list;
    for (int32_t i : SelectedBtns) {
        if (!IsButtonIndexValid(i)) continue;
        const std::string n = std::to_string(i + 1);
        if (!list.empty()) list += ",";
        // Each button contributes both of its ids, quoted for a script array: buttons 0 and 2 give
        // "item_1", "hamitem_1","item_3", "hamitem_3".
        list += "\"item_" + n + "\", \"hamitem_" + n + "\"";
    }
    return list;
}

std::string TMenuEditor::GetSelectedItemIds() const {
    std::string list;
    for (const TMenuEditorSubmenuItem* item : SelectedItems) {
        // Null items and items no longer in the tree are skipped; the hamburger id is then built
        // from the same path.
        const std::string id = item ? GetSubmenuItemId(*item, false) : "";
        if (id.empty()) continue;
        if (!list.empty()) list += ",";
        list += "\"" + id + "\",\"" + GetSubmenuItemId(*item, true) + "\"";
    }
    return list;
}

void TMenuEditor::TellPreviewSelection(bool ByClick) {
    // Without a browser main frame the preview is not updated. The script ignores any error it
    // raises, including one from a page without VRLNMenu.
    if (!Chromium || !Chromium->HasMainFrame()) return;
    Chromium->ExecuteScript("try{if(VRLNMenu)VRLNMenu.setSelection([" + GetSelectedButtonIds() + "], [" +
                            GetSelectedItemIds() + "], " + (ByClick ? "true" : "false") + ");}catch(e){}");
}

void TMenuEditor::SelectById(const std::string& Id, bool IsShiftKey, bool IsCtrlKey, bool /*IsAltKey*/) {
    ForgetStaleIndexes();
    // An empty id clears everything. Button ids are tried before item ids, Ctrl takes precedence
    // over Shift, and Alt is ignored.
    if (Id.empty()) {
        ClearSelection();
    } else if (const int32_t b = GetButtonIndexFromId(Id); b >= 0) {
        if (IsCtrlKey)
            ToggleButtonSelection(b);
        else if (IsShiftKey)
            ExtendButtonSelection(b);
        else
            SelectOnlyButton(b, true);
    } else if (TMenuEditorSubmenuItem* item = GetSubmenuItemFromId(Id)) {
        if (IsCtrlKey)
            ToggleItemSelection(item);
        else if (IsShiftKey)
            ExtendItemSelection(item);
        else
            SelectOnlyItem(item, true);
    } else {
        return; // names nothing of this menu
    }
    // OnSelectionChanged fires only when the id was empty or named a button or an item.
    if (OnSelectionChanged) OnSelectionChanged(*this);
}

void TMenuEditor::OpenSubmenuById(const std::string& Id) {
    ForgetStaleIndexes();
    if (const int32_t b = GetButtonIndexFromId(Id); b >= 0) {
        if (!ButtonHasSubmenu(b)) return;
        // A button without a submenu is ignored; otherwise its submenu is opened and the button
        // becomes OpenMenuBtn.
        OpenButtonSubmenuInstantly(b);
        OpenMenuBtn = b;
    } else if (TMenuEditorSubmenuItem* item = GetSubmenuItemFromId(Id)) {
        // An item is marked open even when its submenu is empty; otherwise its first child's
        // TransStep and CurrentTransparency restart at 0.
        item->SubmenuOpen = true;
        if (!item->Submenu.empty()) {
            item->Submenu.front()->TransStep = 0;
            item->Submenu.front()->CurrentTransparency = 0;
        }
    }
}

void TMenuEditor::CloseSubmenuById(const std::string& Id) {
    ForgetStaleIndexes();
    if (const int32_t b = GetButtonIndexFromId(Id); b >= 0) {
        // Nested submenus are closed before the flag is cleared, and OpenMenuBtn drops to -1 only
        // when it was this button.
        CloseSubmenus(Buttons[b].Submenu, nullptr);
        Buttons[b].SubmenuOpen = false;
        if (OpenMenuBtn == b) OpenMenuBtn = -1;
    } else if (TMenuEditorSubmenuItem* item = GetSubmenuItemFromId(Id)) {
        CloseSubmenus(item->Submenu, nullptr);
        item->SubmenuOpen = false;
    }
}

} // namespace vrln
