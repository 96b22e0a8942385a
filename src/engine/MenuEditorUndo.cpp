// TMenuEditor undo and redo: snapshots of the whole project as document text, at most ten undo
// steps, restored through the same opening path as a project file.
#include "engine/MenuEditor.h"

#include <algorithm>

namespace vrln {

namespace {} // namespace

void TMenuEditor::CreateUndoSnapshot() {
    if (!UseUndo || !SaveToFile("")) return;
    // Everything after the current position was undone: a new change makes it unreachable.
    const size_t keep =
        static_cast<size_t>(std::clamp<int64_t>(int64_t(UndoPos) + 1, 0, int64_t(UndoItems.size())));
    UndoItems.resize(keep);
    UndoItems.push_back(LastXML);
    // The snapshot Undo takes of the current state, so that it can be redone, comes on top of the
    // kept ones: UndoLevels snapshots always give UndoLevels undo steps.
    const size_t levels = size_t(std::max<int32_t>(1, UndoLevels));
    while (UndoItems.size() > levels)
        UndoItems.erase(UndoItems.begin());
    UndoPos = static_cast<int32_t>(UndoItems.size()) - 1;
}

bool TMenuEditor::CanUndo() const {
    return UndoPos >= 0 && size_t(UndoPos) < UndoItems.size();
}

bool TMenuEditor::CanRedo() const {
    return !UndoItems.empty() && int64_t(UndoPos) < int64_t(UndoItems.size()) - 2;
}

void TMenuEditor::Undo() {
    if (!CanUndo()) return;
    const size_t pos = static_cast<size_t>(UndoPos);
    bool storedCurrent = false;
    if (pos + 1 == UndoItems.size()) {
        // At the newest snapshot: keep the current state so that the undo can be redone. Without it
        // the undo would lose work for good, so it does not happen.
        if (!SaveToFile("")) return;
        UndoItems.push_back(LastXML);
        storedCurrent = true;
    }
    LastXML = UndoItems[pos];
    if (!OpenFromFile("", 1)) {
        // The opening left the project as it was; leave the history as it was too.
        if (storedCurrent) UndoItems.pop_back();
        return;
    }
    UndoPos = static_cast<int32_t>(pos) - 1;
    Modified = true;
}

void TMenuEditor::Redo() {
    if (!CanRedo()) return;
    LastXML = UndoItems[size_t(UndoPos) + 2];
    if (!OpenFromFile("", 1)) return;
    ++UndoPos;
    Modified = true;
}

} // namespace vrln
