// TMenuEditor and the mouse: hit testing of buttons and open submenu lists, hover tracking, left and
// right clicks, the resize handle, guideline drags, and opening and closing submenus.
#include "engine/MenuEditor.h"

#include <algorithm>
#include <cstdlib>

namespace vrln {

namespace {

// How close to a drawn guideline the mouse grabs it.
constexpr int32_t GuidelineGrabDistance = 2;

// Restarts the animation only when one is present; a null pointer means the button has no
// animation for that state, and the call is then a no-op.
void Restart(const std::unique_ptr<TEditableImage>& Animation) {
    if (Animation) Animation->RestartAnimation();
}

// Only these four show effects fade the list in; any other effect, mseNone included, leaves the
// starting transparency at 0.
bool IsFadingShow(TMenuShowEffect e) {
    return e == mseFade || e == mseFadeCorner || e == mseFadeTop || e == mseFadeSide;
}

// A list that comes into view starts its appearance: it grows from 10 % and fades in from 10 %
// as the show effect asks; the transition steps take it from there.
void StartShowEffect(TMenuEditor& E, TSubmenuItems& List) {
    // An empty list has no first item to hold the appearance state, so nothing starts.
    if (List.empty()) return;
    // The whole list's appearance is kept on its first item only: TransStep and
    // CurrentTransparency there stand for the list.
    TMenuEditorSubmenuItem& first = *List.front();
    if (E.MenuShowEffect != mseNone) {
        first.TransStep = 10;
        E.InTransitionProgress = true;
    } else {
        // Without a show effect the list is at step 0 at once, and InTransitionProgress is left as
        // it is.
        first.TransStep = 0;
    }
    if (IsFadingShow(E.MenuShowEffect)) {
        first.CurrentTransparency = 10;
        E.InFadeProgress = true;
    } else {
        first.CurrentTransparency = 0;
    }
}

// Clears SubmenuOpen on every item of the list and, recursively, of its nested lists. A list whose
// first item is Except is skipped together with everything beneath it, so lists are matched by
// their head. Depth stops the recursion after MaxSubmenuLevels + 1 levels.
void CloseList(TSubmenuItems& Items, const TMenuEditorSubmenuItem* Except, int32_t Depth) {
    if (Items.empty() || Depth > MaxSubmenuLevels) return;
    if (Except && Items.front().get() == Except) return;
    for (auto& item : Items) {
        item->SubmenuOpen = false;
        CloseList(item->Submenu, Except, Depth + 1);
    }
}

// Half-open test: Left and Top are inside, Right and Bottom are not. GetButtonAt, by contrast,
// counts X2 and Y2 as inside.
bool Contains(const TRect& R, int32_t X, int32_t Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

// Nested lists are drawn after (over) the list that opens them, so they are searched first.
TMenuEditorSubmenuItem* HitList(const TSubmenuItems& Items, int32_t X, int32_t Y, bool AllOpen,
                                int32_t Depth) {
    // Recursion stops past MaxSubmenuLevels, so a deeper item is never hit.
    if (Depth > MaxSubmenuLevels) return nullptr;
    // Nested lists are searched only when open, or in every case with AllOpen; the first hit in
    // item order wins.
    for (const auto& item : Items)
        if (!item->Submenu.empty() && (item->SubmenuOpen || AllOpen))
            if (TMenuEditorSubmenuItem* hit = HitList(item->Submenu, X, Y, AllOpen, Depth + 1)) return hit;
    // Then the list's own items: the first DrawRect holding the point wins.
    for (const auto& item : Items)
        if (Contains(item->DrawRect, X, Y)) return item.get();
    return nullptr;
}

// Linear search by pointer, so the item must be the very object held in SelectedItems.
bool IsSelectedItem(const TMenuEditor& E, const TMenuEditorSubmenuItem* Item) {
    return std::find(E.SelectedItems.begin(), E.SelectedItems.end(), Item) != E.SelectedItems.end();
}

// The difference is taken in 64 bits, so extreme int32 values cannot overflow, and the distance is
// inclusive: Near(10, 12, 2) is true and Near(10, 13, 2) is false.
bool Near(int32_t a, int32_t b, int32_t Distance) {
    return std::abs(int64_t(a) - b) <= Distance;
}

} // namespace

// --- Hit testing ----------------------------------------------------------------------------------

int32_t TMenuEditor::GetButtonAt(int32_t X, int32_t Y) const {
    // Both edges are inclusive; overlapping buttons resolve to the lowest index, and -1 means no
    // button.
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        const TMenuEditorButton& B = Buttons[i];
        if (X >= B.X && X <= B.X2 && Y >= B.Y && Y <= B.Y2) return i;
    }
    return -1;
}

TMenuEditorSubmenuItem* TMenuEditor::GetSubmenuItemAt(int32_t X, int32_t Y) const {
    // With every submenu always shown, each button's tree is searched whatever its SubmenuOpen
    // flags say, buttons in index order.
    if (AllSubmenusAlwaysOpen) {
        for (const TMenuEditorButton& B : Buttons)
            if (TMenuEditorSubmenuItem* hit = HitList(B.Submenu, X, Y, true, 0)) return hit;
        return nullptr;
    }
    // Otherwise only the open button's tree counts, and within it only lists that are open.
    if (!IsButtonIndexValid(OpenMenuBtn) || !Buttons[OpenMenuBtn].SubmenuOpen) return nullptr;
    return HitList(Buttons[OpenMenuBtn].Submenu, X, Y, false, 0);
}

bool TMenuEditor::IsOnResizeHandle(int32_t X, int32_t Y) const {
    // The handle exists only when exactly one selection rectangle is shown and it may be resized.
    if (!IsResizableSelRect || SelRects.size() != 1) return false;
    const TRect& r = SelRects.front();
    // A 7 x 7 px square around the bottom-right corner: |dx| <= 3 and |dy| < 4.
    return Near(X, r.Right, 3) && std::abs(int64_t(Y) - r.Bottom) < 4;
}

// --- Opening and closing submenus -----------------------------------------------------------------

void TMenuEditor::OpenButtonSubmenu(int32_t i) {
    // An already open button returns early, so hovering it again does not replay the show effect.
    if (!IsButtonIndexValid(i) || Buttons[i].SubmenuOpen) return;
    Buttons[i].SubmenuOpen = true;
    StartShowEffect(*this, Buttons[i].Submenu);
}

// Instantly skips StartShowEffect and leaves the list's TransStep and transparency as they were.
void TMenuEditor::OpenItemSubmenu(TMenuEditorSubmenuItem* Item, bool Instantly) {
    if (!Item || Item->SubmenuOpen) return;
    Item->SubmenuOpen = true;
    if (!Instantly) StartShowEffect(*this, Item->Submenu);
}

// Clears both engine-wide progress flags, which stops any running effect, and puts the list at its
// final step and transparency; OpenMenuBtn is not changed here.
void TMenuEditor::OpenButtonSubmenuInstantly(int32_t i) {
    if (!ButtonHasSubmenu(i)) return;
    TMenuEditorButton& B = Buttons[i];
    B.SubmenuOpen = true;
    InFadeProgress = false;
    InTransitionProgress = false;
    B.Submenu.front()->TransStep = 0;
    B.Submenu.front()->CurrentTransparency = 0;
}

void TMenuEditor::CloseSubmenus(TSubmenuItems& Items, const TMenuEditorSubmenuItem* Except) {
    // With all submenus always open, closing is a no-op, so no open flag is ever cleared.
    if (AllSubmenusAlwaysOpen) return;
    CloseList(Items, Except, 0);
}

// Closes the nested lists first, then the button's own flag; OpenMenuBtn keeps its value, and
// callers reset it where needed.
void TMenuEditor::CloseOpenButtonSubmenu() {
    if (!IsButtonIndexValid(OpenMenuBtn)) return;
    CloseSubmenus(Buttons[OpenMenuBtn].Submenu, nullptr);
    Buttons[OpenMenuBtn].SubmenuOpen = false;
}

void TMenuEditor::SetActiveSubmenuItem(TMenuEditorSubmenuItem* SubItem) {
    ActiveSubmenuItem = SubItem;
    if (!SubItem) return;
    ForgetStaleIndexes();
    // Read before the close below, which clears this item's own flag; an item whose list was
    // already open is reopened without replaying the show effect.
    const bool wasOpen = SubItem->SubmenuOpen;
    // The open button's whole tree is closed so that only the path to SubItem is reopened.
    if (IsButtonIndexValid(OpenMenuBtn)) CloseSubmenus(Buttons[OpenMenuBtn].Submenu, nullptr);

    TMenuEditorSubmenuItem* top = SubItem;
    // Walks up to the root item, opening each ancestor instantly; the depth cap bounds the walk.
    for (int32_t depth = 0; top->ParentItem && depth <= MaxSubmenuLevels; ++depth) {
        top = top->ParentItem;
        OpenItemSubmenu(top, true);
    }
    // The root item belongs to a button. If that button is already open, its flag survived the
    // close above and OpenButtonSubmenu returns early, so the effect runs only when the open
    // button changes.
    if (!top->ParentItem && IsButtonIndexValid(top->ParentButton)) {
        const int32_t b = top->ParentButton;
        // One button's submenu is shown at a time.
        if (OpenMenuBtn != b) CloseOpenButtonSubmenu();
        OpenButtonSubmenu(b);
        OpenMenuBtn = b;
    }
    // SubItem's own list opens with the show effect only if it was closed before this call.
    if (!SubItem->Submenu.empty()) OpenItemSubmenu(SubItem, wasOpen);

    // A selection elsewhere in the tree stays in view.
    if (!SelectedItems.empty() && IsButtonIndexValid(OpenMenuBtn)) {
        TMenuEditorSubmenuItem* selected = SelectedItems.front();
        // The list holding the first selected item: its parent item's submenu, or its button's, or
        // none.
        const TSubmenuItems* list = selected->ParentItem ? &selected->ParentItem->Submenu
                                    : IsButtonIndexValid(selected->ParentButton)
                                        ? &Buttons[selected->ParentButton].Submenu
                                        : nullptr;
        const TMenuEditorSubmenuItem* head = list && !list->empty() ? list->front().get() : nullptr;
        // Closes every list of the open button except the selected item's list and what lies below
        // it; with no head nothing is excepted. The selected item's ancestors are then reopened
        // instantly.
        CloseSubmenus(Buttons[OpenMenuBtn].Submenu, head);
        TMenuEditorSubmenuItem* up = selected->ParentItem;
        for (int32_t depth = 0; up && depth <= MaxSubmenuLevels; ++depth, up = up->ParentItem)
            OpenItemSubmenu(up, true);
    }
}

// --- The mouse ------------------------------------------------------------------------------------

void TMenuEditor::SetMousePos(int32_t X, int32_t Y) {
    // The cursor goes back to default on every move; the guideline check at the end may change it
    // again.
    if (ImageView) ImageView->SetCursor(vcDefault);
    const int32_t h = GetButtonAt(X, Y);
    // The old active and hovered items are kept only to decide below whether a redraw is needed.
    const TMenuEditorSubmenuItem* oldActive = ActiveSubmenuItem;
    const TMenuEditorSubmenuItem* oldHovered = HoveredSubmenuItem;
    ForgetStaleIndexes();

    // The previously hovered button returns to normal; its normal animation restarts only when the
    // mouse has left it.
    if (HoveredBtn >= 0) {
        Buttons[HoveredBtn].State = bsNormal;
        if (HoveredBtn != h) Restart(Buttons[HoveredBtn].NormalAnimationImg);
    }

    std::string hint;
    if (h >= 0) {
        TMenuEditorButton& B = Buttons[h];
        B.State = bsOver;
        // The over animation restarts only on entering the button, not on each move over it.
        if (HoveredBtn != h) Restart(B.OverAnimationImg);
        // Hovering switches the open submenu only while no item is selected. The previous button's
        // flag is cleared directly, leaving its nested flags as they were; the new button opens,
        // and its nested lists close so that only its top list shows.
        if (SelectedItems.empty()) {
            if (OpenMenuBtn >= 0 && OpenMenuBtn != h) Buttons[OpenMenuBtn].SubmenuOpen = false;
            OpenMenuBtn = h;
            OpenButtonSubmenu(h);
            CloseSubmenus(B.Submenu, nullptr);
        }
        hint = B.Hint;
    }

    // Items are looked up even over a button; an item found takes over the hint.
    TMenuEditorSubmenuItem* item = GetSubmenuItemAt(X, Y);
    if (item) {
        SetActiveSubmenuItem(item);
        hint = item->Hint;
    }
    HoveredSubmenuItem = item;
    if (ImageView) ImageView->SetHint(hint);

    // An empty hint always counts as a change, so moves without a hint redraw every time.
    const bool changed =
        hint.empty() || HoveredBtn != h || ActiveSubmenuItem != oldActive || HoveredSubmenuItem != oldHovered;
    // While a submenu comes into view the transition steps own the redraws.
    if (changed && !InTransitionProgress) DrawButtons(true);

    // Updated only after the comparison above, which needs the old value.
    HoveredBtn = h;
    // The guideline cursors appear only off buttons and items; the vertical guideline wins when
    // both are near.
    if (h < 0 && !item && GuideLinesVisible && ImageView) {
        if (Near(X, GuideLineDrawVert, GuidelineGrabDistance))
            ImageView->SetCursor(vcSizeWE);
        else if (Near(Y, GuideLineDrawHoriz, GuidelineGrabDistance))
            ImageView->SetCursor(vcSizeNS);
    }
}

void TMenuEditor::ClickMouse(int32_t X, int32_t Y, bool Down, TShiftState Shift) {
    ForgetStaleIndexes();
    const int32_t h = GetButtonAt(X, Y);
    // Ctrl and Shift modify the selection only when more than one button may be selected.
    const bool extending = !SingleButtonSelection;
    bool mustTell = false; // a selection was emptied and the preview not told yet

    // A release over a button only shows the over state; the selection is changed on press.
    if (h >= 0 && !Down) {
        Buttons[h].State = bsOver;
        Restart(Buttons[h].OverAnimationImg);
    } else if (h >= 0) {
        Buttons[h].State = bsDown;
        Restart(Buttons[h].DownAnimationImg);
        if (Shift.Ctrl && extending)
            ToggleButtonSelection(h);
        else if (Shift.Shift && extending)
            ExtendButtonSelection(h);
        else
            SelectOnlyButton(h, true);
    } else if (Down && !SingleButtonSelection) {
        // A press off the buttons empties the button selection only in multi-selection mode; the
        // preview is told only if something was selected.
        mustTell = !SelectedBtns.empty();
        SelectedBtns.clear();
        SelectionChanged = true;
    }

    // Items are looked at only off the buttons: a click on a button leaves the item selection to
    // the button's own rules (a refused Ctrl-click keeps it).
    TMenuEditorSubmenuItem* item = nullptr;
    // Items are searched only while a button's list is open, or when all lists are always shown.
    if (Down && h < 0 && (IsButtonIndexValid(OpenMenuBtn) || AllSubmenusAlwaysOpen)) {
        item = GetSubmenuItemAt(X, Y);
        if (item) {
            // Once an item is hit, this method no longer tells the preview; the item selection
            // call below handles the new selection.
            mustTell = false;
            if (Shift.Ctrl && extending)
                ToggleItemSelection(item);
            else if (Shift.Shift && extending)
                ExtendItemSelection(item);
            else
                SelectOnlyItem(item, true);
        } else {
            // A press on empty canvas clears the item selection, closes the open tree and forgets
            // the open button.
            mustTell = mustTell || !SelectedItems.empty();
            SelectedItems.clear();
            SelectionChanged = true;
            CloseOpenButtonSubmenu();
            OpenMenuBtn = -1;
        }
    }
    if (mustTell) TellPreviewSelection(false);

    // Every click, press or release, redraws.
    DrawButtons(true);

    // Pressing on empty canvas next to a drawn guideline starts dragging it; the owner moves it.
    if (Down && h < 0 && !item && GuideLinesVisible) {
        const bool vertical = Near(X, GuideLineDrawVert, GuidelineGrabDistance);
        // The vertical guideline wins when the press is near both.
        const bool horizontal = !vertical && Near(Y, GuideLineDrawHoriz, GuidelineGrabDistance);
        if (vertical || horizontal) {
            MovingVerticalGuideline = vertical;
            MovingHorizontalGuideline = horizontal;
            // The press point and the guideline positions at press time are kept so that the drag
            // offset can be measured from them.
            MovingGuidelineStartPoint = TPoint{X, Y};
            MovingGuidelineStartPos = TPoint{GuideLineVertPos(), GuideLineHorizPos()};
        }
    }
}

void TMenuEditor::RightClickMouse(int32_t X, int32_t Y, bool Down, TShiftState /*Shift*/) {
    // Only the press acts; the release is ignored.
    if (!Down) return;
    ForgetStaleIndexes();
    bool changed = false;
    const int32_t h = GetButtonAt(X, Y);
    // Right-clicking a button that is not selected selects it alone; on a selected button the
    // current selection is kept.
    if (h >= 0 && std::find(SelectedBtns.begin(), SelectedBtns.end(), h) == SelectedBtns.end()) {
        SelectSingleButton(h, false);
        changed = true;
    }
    if (IsButtonIndexValid(OpenMenuBtn) || AllSubmenusAlwaysOpen) {
        TMenuEditorSubmenuItem* item = GetSubmenuItemAt(X, Y);
        // The same rule for items: an item that is already selected keeps the item selection.
        if (item && !IsSelectedItem(*this, item)) {
            SelectSingleSubmenuItem(item, false);
            changed = true;
        }
    }
    // Redraws only when the selection changed.
    if (changed) DrawButtons(true);
}

// ---- Guidelines --------------------------------------------------------------------------------

void TMenuEditor::PlaceGuidelines(int32_t CanvasWidth, int32_t CanvasHeight) {
    const TPoint snap = GetMenuNaturalSize();
    GuideSnapX = snap.X;
    GuideSnapY = snap.Y;
    // A negative stored position means none was saved, so the guideline snaps to the menu's
    // natural size; with GuidelineVert = -1 and a natural width of 300, the position is 300.
    FGuidelineVertPos = GuidelineVert < 0 ? GuideSnapX : GuidelineVert;
    FGuideLineHorizPos = GuideLineHoriz < 0 ? GuideSnapY : GuideLineHoriz;
    // A right-aligned vertical menu grows leftwards: it has no vertical guideline.
    GuideLineDrawVert = Vertical && FMenuAlign == bmaRight
                            ? NoVerticalGuideline
                            : std::min(FGuidelineVertPos + LeftPadding, CanvasWidth - 5);
    // The same clamp applies vertically: the drawn line is never closer than 5 px to the canvas
    // bottom.
    GuideLineDrawHoriz = std::min(FGuideLineHorizPos + TopPadding, CanvasHeight - 5);
}

} // namespace vrln
