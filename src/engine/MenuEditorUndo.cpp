// TMenuEditor undo and redo: snapshots of the whole project as document text, UndoLevels undo
// steps, restored through the same opening path as a project file. Each keeps the selection of its
// state by position: the text marks the selected buttons and items, but reading it back does not
// open the submenus that show them nor tell the preview; selecting the positions again does.
#include "engine/MenuEditor.h"

#include <algorithm>

namespace vrln {

namespace {

// Item's path: its button's index, then its index in each list from the button's down to its own;
// empty when it hangs in no list.
std::vector<int32_t> ItemPath(const TMenuEditor& E, const TMenuEditorSubmenuItem* Item) {
    std::vector<int32_t> path;
    for (const TMenuEditorSubmenuItem* at = Item; at; at = at->ParentItem) {
        const TSubmenuItems* list = at->ParentItem ? &at->ParentItem->Submenu
                                    : E.IsButtonIndexValid(at->ParentButton)
                                        ? &E.Buttons[at->ParentButton].Submenu
                                        : nullptr;
        if (!list) return {};
        const auto found =
            std::find_if(list->begin(), list->end(), [at](const auto& i) { return i.get() == at; });
        if (found == list->end()) return {};
        path.push_back(static_cast<int32_t>(found - list->begin()));
        if (!at->ParentItem) path.push_back(at->ParentButton);
        // A list deeper than any project allows means a broken parent chain.
        if (path.size() > 64) return {};
    }
    std::reverse(path.begin(), path.end());
    return path;
}

TMenuEditorSubmenuItem* ItemAt(TMenuEditor& E, const std::vector<int32_t>& Path) {
    if (Path.size() < 2 || !E.IsButtonIndexValid(Path[0])) return nullptr;
    TSubmenuItems* list = &E.Buttons[size_t(Path[0])].Submenu;
    TMenuEditorSubmenuItem* item = nullptr;
    for (size_t k = 1; k < Path.size(); ++k) {
        if (!list || Path[k] < 0 || size_t(Path[k]) >= list->size()) return nullptr;
        item = (*list)[size_t(Path[k])].get();
        list = &item->Submenu;
    }
    return item;
}

} // namespace

TUndoSelection TMenuEditor::SelectionPositions() const {
    TUndoSelection s;
    for (int32_t i : SelectedBtns)
        if (IsButtonIndexValid(i)) s.Buttons.push_back(i);
    for (const TMenuEditorSubmenuItem* item : SelectedItems)
        if (std::vector<int32_t> path = ItemPath(*this, item); !path.empty())
            s.Items.push_back(std::move(path));
    return s;
}

void TMenuEditor::SelectPositions(const TUndoSelection& Selection) {
    ClearSelection();
    if (!Selection.Buttons.empty()) {
        bool first = true;
        for (int32_t i : Selection.Buttons) {
            if (!IsButtonIndexValid(i)) continue;
            if (first)
                SelectSingleButton(i, false);
            else
                AddButtonToSelection(i);
            first = false;
        }
    } else {
        bool first = true;
        for (const std::vector<int32_t>& path : Selection.Items) {
            TMenuEditorSubmenuItem* item = ItemAt(*this, path);
            if (!item) continue;
            if (first)
                SelectSingleSubmenuItem(item, false);
            else
                AddItemToSelection(item);
            first = false;
        }
    }
    SelectionChanged = true;
    TellPreviewSelection(false);
}

void TMenuEditor::CreateUndoSnapshot() {
    if (!UseUndo || !SaveToFile("")) return;
    // Everything after the current position was undone: a new change makes it unreachable.
    const size_t keep =
        static_cast<size_t>(std::clamp<int64_t>(int64_t(UndoPos) + 1, 0, int64_t(UndoItems.size())));
    UndoItems.resize(keep);
    UndoItems.push_back(LastXML);
    UndoSelections.resize(keep);
    UndoSelections.push_back(SelectionPositions());
    // The snapshot Undo takes of the current state, so that it can be redone, comes on top of the
    // kept ones: UndoLevels snapshots always give UndoLevels undo steps.
    const size_t levels = size_t(std::max<int32_t>(1, UndoLevels));
    while (UndoItems.size() > levels) {
        UndoItems.erase(UndoItems.begin());
        UndoSelections.erase(UndoSelections.begin());
    }
    UndoPos = static_cast<int32_t>(UndoItems.size()) - 1;
    ++UndoHistoryVersion;
}

bool TMenuEditor::CanUndo() const {
    return UndoPos >= 0 && size_t(UndoPos) < UndoItems.size();
}

bool TMenuEditor::CanRedo() const {
    return !UndoItems.empty() && int64_t(UndoPos) < int64_t(UndoItems.size()) - 2;
}

void TMenuEditor::Undo() {
    if (!CanUndo()) return;
    // The selections follow the snapshots; an owner that trimmed the snapshots alone is followed.
    UndoSelections.resize(UndoItems.size());
    const size_t pos = static_cast<size_t>(UndoPos);
    bool storedCurrent = false;
    if (pos + 1 == UndoItems.size()) {
        // At the newest snapshot: keep the current state so that the undo can be redone. Without it
        // the undo would lose work for good, so it does not happen.
        if (!SaveToFile("")) return;
        UndoItems.push_back(LastXML);
        UndoSelections.push_back(SelectionPositions());
        storedCurrent = true;
    }
    LastXML = UndoItems[pos];
    if (!OpenFromFile("", 1)) {
        // The opening left the project as it was; leave the history as it was too.
        if (storedCurrent) {
            UndoItems.pop_back();
            UndoSelections.pop_back();
        }
        return;
    }
    UndoPos = static_cast<int32_t>(pos) - 1;
    Modified = true;
    ++UndoHistoryVersion;
    SelectPositions(UndoSelections[pos]);
}

void TMenuEditor::Redo() {
    if (!CanRedo()) return;
    UndoSelections.resize(UndoItems.size());
    const size_t pos = size_t(UndoPos) + 1;
    LastXML = UndoItems[pos + 1];
    if (!OpenFromFile("", 1)) return;
    ++UndoPos;
    Modified = true;
    ++UndoHistoryVersion;
    SelectPositions(UndoSelections[pos + 1]);
}

} // namespace vrln
