// Keeping the window in step with the engine: the engine's events, the deferred work they ask for,
// the enabled state of the commands and which property pages are shown.
#include "app/browser/PreviewBrowser.h"
#include "app/editing/DocumentController.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ButtonStylePanel.h"
#include "app/panels/CSSStylePanel.h"
#include "app/panels/CornersPanel.h"
#include "app/panels/HamburgerPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/panels/MenuStylePanel.h"
#include "app/panels/MiscPanel.h"
#include "app/panels/SubmenuStylePanel.h"
#include "app/window/CanvasView.h"
#include "app/window/MainWindow.h"
#include "web/PreviewPages.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace vrln::app {

void TButtonMenuMain::ConnectEngineEvents() {
    // Engine events only note what is to be done; the deferred-work timer does it once the engine
    // operation that raised them has finished.
    TimerMustUpdateControls.setSingleShot(true);
    TimerMustUpdateControls.setInterval(1);
    auto schedule = [this] { ScheduleDeferredWork(); };
    // A draw is handled at once rather than deferred: the canvas is invalidated and the command
    // states refreshed.
    ME.OnDraw = [this](TMenuEditor&) {
        MenuImgView->Invalidate();
        RefreshCommandStates();
    };
    ME.OnSelectionChanged = [this, schedule](TMenuEditor&) {
        MustUpdateControls = true;
        schedule();
    };
    ME.OnButtonSizeChanged = [this, schedule](TMenuEditor&) {
        MustUpdateButtonSize = true;
        schedule();
    };
    // Only the latest size is kept. Several calls before the timer fires show only the last one.
    ME.OnButtonSizeBeingChanged = [this, schedule](int32_t w, int32_t h) {
        MustShowButtonSize = true;
        NewButtonSizeW = w;
        NewButtonSizeH = h;
        schedule();
    };
    ME.OnTempFileCreated = [this](const std::string& FileName, const std::string& DirName) {
        // Empty names are skipped, so one call can record a file, a folder or both.
        if (!FileName.empty()) TempFiles.append(QString::fromStdString(FileName));
        if (!DirName.empty()) TempDirs.append(QString::fromStdString(DirName));
    };
    ME.OnTempFileReleased = [this](const std::string& FileName, const std::string& DirName) {
        // Released names are queued together with the time they were released.
        GarbageFilesDirs.push_back(
            {QString::fromStdString(FileName), QString::fromStdString(DirName), Clock()});
    };
}

void TButtonMenuMain::RefreshCommandStates() {
    // The flag is cleared first, so a pending deferred run does not repeat this refresh.
    MustUpdateControls = false;
    const bool buttons = !ME.SelectedBtns.empty(), items = !ME.SelectedItems.empty();
    ApplyEnabledRules();
    RefreshMoveActionIcons();

    const bool propertiesChanged = ME.HasButtonPropertiesChanged();
    const bool selectionChanged = ME.HasSelectionChanged();
    // A new selection drops the tab the user chose. Otherwise that tab stays. Without it, selected
    // buttons win over selected items, and with neither selected the General group is shown.
    if (selectionChanged) UserSelectedTabGroup = -1;
    const TPropertyGroup group = UserSelectedTabGroup >= 0 ? static_cast<TPropertyGroup>(UserSelectedTabGroup)
                                 : buttons                 ? pgTopMenu
                                 : items                   ? pgSubmenu
                                                           : pgGeneral;
    PropertyPanel->ShowGroup(group, ME.UseCSS, buttons, items);
    if (buttons && (propertiesChanged || selectionChanged)) {
        const TPropertyPage active = PropertyPanel->ActivePage();
        // The Button Style and Other pages stay open. Any other page gives way to the Button page.
        if (active != ppButtonStyle && active != ppOther) PropertyPanel->ActivatePage(ppButton);
        ReloadButtonPages();
    } else if (items && selectionChanged) {
        // Items reload only when the selection changed, while buttons also reload when their
        // properties changed.
        PropertyPanel->ActivatePage(ppSubmenuItem);
        FItemPanel->Load();
    }
}

void TButtonMenuMain::RefreshMoveActionIcons() {
    // Left and right for the buttons of a horizontal menu (or nothing), up and down otherwise.
    const bool sideways = ME.SelectedItems.empty() && (ME.SelectedBtns.empty() || !ME.Vertical);
    QAction* back = Action(TCommandId::MoveBack);
    QAction* forward = Action(TCommandId::MoveForward);
    back->setIcon(QIcon(sideways ? ":/icons/move-left.svg" : ":/icons/move-up.svg"));
    forward->setIcon(QIcon(sideways ? ":/icons/move-right.svg" : ":/icons/move-down.svg"));
    back->setProperty("direction", sideways ? "left" : "up");
    forward->setProperty("direction", sideways ? "right" : "down");
}

void TButtonMenuMain::ReloadButtonPages() {
    FButtonPanel->Load();
    FButtonStylePanel->Load();
    // While this guard lives, setting the size controls below is not taken as an edit.
    const TControlsUpdate filling = FDocument->FillingControls();
    if (!ME.SelectedBtns.empty() && ME.IsButtonIndexValid(ME.SelectedBtns.front())) {
        const TMenuEditorButton& first = ME.Buttons[size_t(ME.SelectedBtns.front())];
        // A selection whose buttons differ in FixedSize makes the box partly checked. Otherwise it
        // is unchecked for a fixed size and checked for an automatic one.
        bool mixedAuto = false;
        for (int32_t i : ME.SelectedBtns)
            if (ME.IsButtonIndexValid(i) && ME.Buttons[size_t(i)].FixedSize != first.FixedSize)
                mixedAuto = true;
        // The bitmap and CSS size controls are both filled, each from the first selected button.
        for (TButtonSizeControls* c : {&FBitmapSize, &FCSSSize}) {
            c->cbAutoSize->setTristate(mixedAuto);
            c->cbAutoSize->setCheckState(mixedAuto         ? Qt::PartiallyChecked
                                         : first.FixedSize ? Qt::Unchecked
                                                           : Qt::Checked);
            c->edWidth->setValue(first.FixedWidth);
            c->edHeight->setValue(first.FixedHeight);
        }
    }
}

void TButtonMenuMain::ReloadAllPanels() {
    TControlsUpdate filling = FDocument->FillingControls();
    // A horizontal menu gives index 0, a right-aligned vertical menu 2, and any other vertical
    // menu 1.
    cbxLayout->setCurrentIndex(!ME.Vertical ? 0 : ME.MenuAlign() == bmaRight ? 2 : 1);
    Action(TCommandId::SizeIndicators)->setChecked(ME.GuideLinesVisible);
    // The guard ends here, before the panels load.
    filling.End();
    FItemPanel->Load();
    FCornersPanel->Load();
    FMiscPanel->Load();
    FHamburgerPanel->Load();
    FCSSStylePanel->Load();
    FSubmenuStylePanel->Load();
    FMenuStylePanel->Load();
    ReloadButtonPages();
    RefreshCommandStates();
}

void TButtonMenuMain::FocusCaptionField() {
    const TPropertyPage active = PropertyPanel->ActivePage();
    // The cursor goes to the end of the caption: typing adds to it.
    if (!ME.SelectedBtns.empty() && active == ppButton && FButtonPanel->edCaption->isEnabled()) {
        FButtonPanel->edCaption->setFocus(Qt::OtherFocusReason);
        FButtonPanel->edCaption->moveCursor(QTextCursor::End);
    } else if (!ME.SelectedItems.empty() && active == ppSubmenuItem && FItemPanel->edCaption->isEnabled()) {
        FItemPanel->edCaption->setFocus(Qt::OtherFocusReason);
        FItemPanel->edCaption->end(false);
    }
}

void TButtonMenuMain::DoDeferredWork() {
    // Refreshing comes before focusing the caption, so the focused field belongs to the page that
    // was just shown.
    if (MustUpdateControls) RefreshCommandStates();
    if (MustFocusCaption) {
        MustFocusCaption = false;
        FocusCaptionField();
    }
    if (MustUpdateButtonSize) {
        MustUpdateButtonSize = false;
        // After a size change the size page matching the menu mode is opened, the images are
        // rebuilt and the menu is redrawn.
        PropertyPanel->ActivatePage(TPropertyPanel::ButtonSizePage(ME.UseCSS));
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
        RefreshCommandStates();
        ME.DrawButtons(true);
    }
    if (MustShowButtonSize) {
        MustShowButtonSize = false;
        PropertyPanel->ActivatePage(TPropertyPanel::ButtonSizePage(ME.UseCSS));
        ShowSizeInControls(NewButtonSizeW, NewButtonSizeH, true);
    }
    if (MustShowPopup) {
        MustShowPopup = false;
        // The stored popup coordinates are relative to the Chromium widget.
        ShowItemContextMenu(Chromium->mapToGlobal(QPoint(MustShowPopupX, MustShowPopupY)));
    }
    if (FDocument->MustSendMenuCodeToChrome) {
        // Each preview request is cleared before it is sent.
        FDocument->MustSendMenuCodeToChrome = false;
        FPreviewPages->SendNewMenuCodeToChrome(ME);
    }
    if (FDocument->MustSendButtonCodeToChrome) {
        FDocument->MustSendButtonCodeToChrome = false;
        // The button images are regenerated with JustRegenerate set before the button texts are
        // sent.
        ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = true});
        SendButtonTextsToChrome(ME);
    }
    if (FDocument->MustSendSelectedItemCodeToChrome) {
        FDocument->MustSendSelectedItemCodeToChrome = false;
        SendSelectedSubmenuItemTextsToChrome(ME);
    }
}

void TButtonMenuMain::ScheduleDeferredWork() {
    // An already running timer is not restarted, so it fires a fixed time after the first request
    // of a burst.
    if (!TimerMustUpdateControls.isActive()) TimerMustUpdateControls.start();
}

void TButtonMenuMain::ShowItemContextMenu(QPoint GlobalPos) {
    // Paste's enabled rule is applied again just before the menu opens; popup does not block.
    ApplyEnabledRule(TCommandId::Paste);
    FItemMenu->popup(GlobalPos);
}

} // namespace vrln::app
