// The editing commands of the window: each takes its undo snapshot, calls the engine, and asks for
// the lightest step that shows the change.
#include "app/core/DataMain.h"
#include "app/core/QtConversions.h"
#include "app/editing/DocumentController.h"
#include "app/window/AboutDialog.h"
#include "app/window/CanvasView.h"
#include "app/window/MainWindow.h"
#include "app/window/OptionsDialog.h"

#include <QAction>
#include <QComboBox>
#include <QUrl>

namespace vrln::app {

// Builds the document controller over the engine ME and wires it back to the window: the
// controller opens the picture browser and the custom-image dialog through these callbacks, calls
// InstallDefaultArrows after it puts a project back, and calls AfterCommand once a command has
// run.
void TButtonMenuMain::CreateDocumentController() {
    FDocument = std::make_unique<TDocumentController>(ME, *FPrompts, FData.SupportFolder());
    FDocument->DialogOwner = this;
    FDocument->RunPictureBrowser = [this] { return RunPictureBrowser(); };
    FDocument->RunCustomButtonImages = [this] { RunCustomButtonImages(); };
    FDocument->OnProjectRestored = [this] { InstallDefaultArrows(); };
    // Command states are refreshed only on request, and deferred work is scheduled only when a
    // flag or a preview request is pending; otherwise nothing more runs after the command.
    FDocument->AfterCommand = [this](bool RefreshStates) {
        if (RefreshStates) RefreshCommandStates();
        if (MustUpdateControls || MustUpdateButtonSize || MustShowButtonSize || MustShowPopup ||
            FDocument->HasPreviewRequests())
            ScheduleDeferredWork();
    };
}

// The controller runs Command, shows an unexpected error and puts the project back, then calls
// AfterCommand with RefreshStates.
void TButtonMenuMain::RunCommand(const std::function<void()>& Command, bool RefreshStates) {
    FDocument->RunCommand(Command, RefreshStates);
}

// With a submenu item selected, a new item is added through the first selected item; otherwise a
// new top-level button is added in the project's design mode.
void TButtonMenuMain::ActAddItemExecute() {
    if (!ME.SelectedItems.empty()) {
        ME.CreateUndoSnapshot();
        TMenuEditorSubmenuItem* item = ME.AddSubmenuItem(ME.SelectedItems.front(), tr("Item").toStdString());
        // The undo snapshot is already taken here, but the project is not marked modified when
        // nothing was added.
        if (!item) return;
        ME.Modified = true;
        ME.SelectSingleSubmenuItem(item, false);
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
        ME.SelectSingleSubmenuItem(item, true);
        return;
    }
    // AddNewButton returns the new button's index; -1 stays when nothing was added, and any
    // negative result ends the command at the check below.
    int32_t i = -1;
    if (ME.UseCSS) {
        ME.CreateUndoSnapshot();
        // Each call makes its own 1x1 bitmap, because AddNewButton takes ownership of the normal,
        // over and down pictures separately.
        auto pixel = [] { return std::make_unique<TBitmap32>(1, 1); };
        i = ME.AddNewButton(pixel(), pixel(), pixel(), 1, 1, 1, 1, tr("Button").toStdString(), 0, 0, 0, 0, 0,
                            0);
    } else {
        // A bitmap-design button takes the design chosen in the gallery; without one nothing is added.
        if (BS.SelectedBtns.empty()) return;
        TBitmap32 *normal = nullptr, *over = nullptr, *down = nullptr;
        int32_t ex1 = 0, ey1 = 0, ex2 = 0, ey2 = 0, o1x = 0, o1y = 0, o2x = 0, o2y = 0, o3x = 0, o3y = 0;
        BS.GetButtonBitmaps(BS.SelectedBtns.front(), normal, over, down, ex1, ey1, ex2, ey2, o1x, o1y, o2x,
                            o2y, o3x, o3y);
        // The gallery's bitmaps are copied so the new button owns its pictures; a missing picture
        // stays null.
        auto copy = [](const TBitmap32* b) { return b ? std::make_unique<TBitmap32>(*b) : nullptr; };
        // The snapshot is taken only after the design has been read, so an empty gallery selection
        // adds no undo step.
        ME.CreateUndoSnapshot();
        i = ME.AddNewButton(copy(normal), copy(over), copy(down), ex1, ey1, ex2, ey2,
                            tr("Button").toStdString(), o1x, o1y, o2x, o2y, o3x, o3y);
    }
    if (i < 0) return;
    ME.Modified = true;
    ME.SelectSingleButton(i, false);
    // The new button's faces are drawn before it is selected again and the canvas repainted.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    ME.SelectSingleButton(i, true);
    ME.DrawButtons(true);
    ReloadAllPanels();
}

// A selected item that is not a separator gets the submenu; otherwise the first selected button
// does. With only a separator selected and no button, nothing happens.
void TButtonMenuMain::ActAddSubmenuExecute() {
    TMenuEditorSubmenuItem* item = nullptr;
    if (!ME.SelectedItems.empty() && !ME.SelectedItems.front()->IsSeparator) {
        // The deepest level takes no further submenu: say so rather than do nothing.
        if (!TMenuEditor::CanAddSubmenuSubmenuItem(ME.SelectedItems.front())) {
            FPrompts->ShowError(
                tr("This item lies at the deepest submenu level (%1); it cannot open a submenu of its own.")
                    .arg(MaxSubmenuLevels));
            return;
        }
        ME.CreateUndoSnapshot();
        item = ME.AddSubmenuSubmenuItem(ME.SelectedItems.front(), tr("Item").toStdString());
    } else if (!ME.SelectedBtns.empty()) {
        const int32_t button = ME.SelectedBtns.front();
        ME.CreateUndoSnapshot();
        item = ME.AddButtonSubmenuItem(button, tr("Item").toStdString());
        // The button gains its submenu arrow.
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        // The button is selected again after its faces are regenerated.
        ME.SelectSingleButton(button, false);
    }
    if (!item) return;
    ME.Modified = true;
    ME.SelectSingleSubmenuItem(item, false);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
    ME.SelectSingleSubmenuItem(item, true);
    ME.DrawButtons(true);
}

// A separator is added only through a selected submenu item; a button alone takes none.
void TButtonMenuMain::ActAddSeparatorExecute() {
    if (ME.SelectedItems.empty()) return;
    ME.CreateUndoSnapshot();
    TMenuEditorSubmenuItem* separator = ME.AddSubmenuSeparator(ME.SelectedItems.front());
    if (!separator) return;
    ME.Modified = true;
    ME.SelectSingleSubmenuItem(separator, false);
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

// Selected buttons win: when both buttons and items are selected, only the buttons are removed.
void TButtonMenuMain::ActDeleteExecute() {
    if (ME.SelectedBtns.empty() && ME.SelectedItems.empty()) return;
    ME.CreateUndoSnapshot();
    if (!ME.SelectedBtns.empty())
        ME.RemoveSelectedButtons();
    else
        ME.RemoveSelectedSubmenuItems();
    ME.Modified = true;
    // The remaining buttons' faces are regenerated after the removal.
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

void TButtonMenuMain::ActDuplicateExecute() {
    if (ME.SelectedBtns.empty() && ME.SelectedItems.empty()) return;
    ME.CreateUndoSnapshot();
    // The selection is copied before the loops, so the duplicates each call makes are not walked
    // as well; buttons are duplicated before items.
    const std::vector<int32_t> buttons = ME.SelectedBtns;
    const std::vector<TMenuEditorSubmenuItem*> items = ME.SelectedItems;
    for (int32_t b : buttons)
        ME.DuplicateButton(b);
    for (TMenuEditorSubmenuItem* item : items)
        ME.DuplicateSubmenuItem(item);
    ME.Modified = true;
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

namespace {

// Moves the selected buttons, or when they cannot move the selected items, one place.
void MoveSelection(TMenuEditor& ME, bool TowardsStart) {
    // A snapshot is taken only when a move can happen, so a blocked move leaves no empty undo
    // step.
    if (ME.CanMoveSelectedBtns(TowardsStart)) {
        ME.CreateUndoSnapshot();
        ME.MoveSelectedBtns(TowardsStart);
        // The first and the last button have corners of their own.
        if (ME.UseCSS)
            ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
    } else if (ME.CanMoveSelectedMenuItems(TowardsStart)) {
        ME.CreateUndoSnapshot();
        ME.MoveSelectedMenuItems(TowardsStart);
    } else {
        return;
    }
    ME.Modified = true;
    ME.RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

} // namespace

// Back moves towards the start of the row or list.
void TButtonMenuMain::ActMoveBackExecute() {
    MoveSelection(ME, true);
}

void TButtonMenuMain::ActMoveForwardExecute() {
    MoveSelection(ME, false);
}

void TButtonMenuMain::ActCopyExecute() {
    ME.CopySelected();
    // Copying leaves the project unchanged, so there is no snapshot, but the clipboard now has
    // content and Paste's enabled rule is checked at once.
    ApplyEnabledRule(TCommandId::Paste);
}

void TButtonMenuMain::ActPasteExecute() {
    // No snapshot and no modified flag when there is nothing to paste.
    if (!ME.CanPaste()) return;
    ME.CreateUndoSnapshot();
    ME.Paste();
    ME.Modified = true;
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActUndoExecute() {
    // Undo takes no snapshot of its own; like a restored project, the arrows are installed again
    // and every panel is reloaded from the state put back.
    if (!ME.CanUndo()) return;
    ME.Undo();
    InstallDefaultArrows();
    ME.DrawButtons(true);
    ReloadAllPanels();
}

void TButtonMenuMain::ActRedoExecute() {
    if (!ME.CanRedo()) return;
    ME.Redo();
    InstallDefaultArrows();
    ME.DrawButtons(true);
    ReloadAllPanels();
}

// Selection moves change no project data: no snapshot and no modified flag.
void TButtonMenuMain::ActSelectAllExecute() {
    ME.SelectAll();
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActGoRightExecute() {
    ME.SelectRight();
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActGoLeftExecute() {
    ME.SelectLeft();
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActGoDownExecute() {
    ME.SelectDown();
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActGoUpExecute() {
    ME.SelectUp();
    ME.DrawButtons(true);
}

// Index picks the layout: 0 is horizontal and left-aligned, 1 vertical and left-aligned, 2
// vertical and right-aligned; for 2, Vertical becomes true and the align bmaRight. Any other index
// returns before a snapshot.
void TButtonMenuMain::ActLayoutExecute(int Index) {
    if (Index < 0 || Index > 2) return;
    ME.CreateUndoSnapshot();
    ME.Vertical = Index > 0;
    ME.SetMenuAlign(Index == 2 ? bmaRight : bmaLeft);
    InstallDefaultArrows();
    ME.Modified = true;
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    // The move actions' icons follow the new orientation.
    RefreshMoveActionIcons();
}

void TButtonMenuMain::ActBackgroundColorExecute() {
    // The dialog starts from the last colour chosen; an invalid colour means it was cancelled.
    const QColor chosen = FPrompts->GetColor(LastBackgroundColor);
    if (!chosen.isValid()) return;
    LastBackgroundColor = chosen;
    // The background colour is saved with the project: its change is an undo step like any other.
    ME.CreateUndoSnapshot();
    ME.BackgroundColor = FromQColor32(chosen);
    ME.Modified = true;
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActSizeIndicatorsExecute() {
    // The guide lines are a view setting: no snapshot and no modified flag, but the action's check
    // mark is kept in step by hand.
    ME.GuideLinesVisible = !ME.GuideLinesVisible;
    Action(TCommandId::SizeIndicators)->setChecked(ME.GuideLinesVisible);
    ME.DrawButtons(true);
}

void TButtonMenuMain::ActOptionsExecute() {
    // The caption is rebuilt after the dialog closes, whatever its result.
    TOptionsDialog dialog(FData.Languages(), this);
    dialog.exec();
    RefreshCaption();
}

void TButtonMenuMain::ActUsersManualExecute() {
    // The help and support commands open the product's URLs in the browser.
    FPrompts->OpenInBrowser(QUrl(FData.Product.strURLHelp));
}

void TButtonMenuMain::ActCustomerSupportExecute() {
    FPrompts->OpenInBrowser(QUrl(FData.Product.strURLSupport));
}

void TButtonMenuMain::ActAboutExecute() {
    // The About dialog runs modally and changes nothing.
    TAboutDialog dialog(FData.Product, this);
    dialog.exec();
}

} // namespace vrln::app
