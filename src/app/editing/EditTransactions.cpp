// Changes made in the property pages: each is one undo step, written to the engine and shown with
// the lightest engine step.
#include "app/window/MainWindow.h"

namespace vrln::app {

// Each engine step maps to the engine calls that show it, and esNone does nothing. esRelayout and
// esRearrange differ only in the second flag passed to RearrangeButtons. esRegenerateAndDraw
// regenerates first and draws second, so the drawn buttons use the new bitmaps.
void TButtonMenuMain::ShowChange(TEngineStep Step) {
    switch (Step) {
    case esNone:
        break;
    case esRelayout:
        ME.RearrangeButtons(false, false);
        break;
    case esDraw:
        ME.DrawButtons(true);
        break;
    case esRearrange:
        ME.RearrangeButtons(false, true);
        break;
    case esRegenerate:
        ME.RegenerateButtonBitmaps(true, true, false);
        break;
    case esRegenerateAndDraw:
        ME.RegenerateButtonBitmaps(true, true, false);
        ME.DrawButtons(true);
        break;
    }
}

void TButtonMenuMain::ChangeSelectedButtons(const std::function<void(TButtonProperties&)>& Change,
                                            TEngineStep Step) {
    // While controls are being filled (UpdatingControls), it returns before taking any snapshot,
    // so filling a page from the selection never records an undo step. With no button selected
    // there is nothing to change either.
    if (UpdatingControls || ME.SelectedBtns.empty()) return;
    RunCommand([&] {
        // The snapshot comes before the first button changes, so one undo restores every selected
        // button at once.
        ME.CreateUndoSnapshot();
        // Only the changed property is replaced: each button keeps the rest of its own.
        for (int32_t i : ME.SelectedBtns) {
            if (!ME.IsButtonIndexValid(i)) continue;
            TButtonProperties p;
            ME.GetButtonProperties(i, p);
            // Change edits a copy read out by GetButtonProperties, and SetButtonProperties writes
            // that copy back.
            Change(p);
            ME.SetButtonProperties(i, p);
        }
        ME.Modified = true;
        ShowChange(Step);
    });
}

void TButtonMenuMain::ChangeSelectedItems(const std::function<void(TMenuEditorSubmenuItem&)>& Change,
                                          TEngineStep Step) {
    if (UpdatingControls || ME.SelectedItems.empty()) return;
    RunCommand([&] {
        ME.CreateUndoSnapshot();
        for (TMenuEditorSubmenuItem* item : ME.SelectedItems)
            if (item) Change(*item);
        ME.Modified = true;
        ShowChange(Step);
    });
}

void TButtonMenuMain::ChangeProject(const std::function<void()>& Change, TEngineStep Step, bool Snapshot) {
    if (UpdatingControls) return;
    RunCommand([&] {
        // With Snapshot false no undo snapshot is taken here, but the project is still marked
        // modified and the change is shown.
        if (Snapshot) ME.CreateUndoSnapshot();
        Change();
        ME.Modified = true;
        ShowChange(Step);
    });
}

} // namespace vrln::app
