// The live preview: the page writer attached to the engine, and the page's calls turned into
// engine operations. Calls that change the window wait for the deferred-work timer.
#include "app/browser/MenuEditorBridge.h"
#include "app/browser/PreviewBrowser.h"
#include "app/window/MainWindow.h"
#include "web/PreviewPages.h"

#include <QStatusBar>

namespace vrln::app {

void TButtonMenuMain::ConnectPreview() {
    FPreviewPages = std::make_unique<TPreviewPages>(SupportFolder());
    // A page that cannot be written leaves the previous one showing; the edit itself stands.
    FPreviewPages->OnError = [this](const std::string& Reason) {
        statusBar()->showMessage(tr("The preview cannot be updated: %1").arg(QString::fromStdString(Reason)),
                                 10000);
    };
    ME.SetChromium(Chromium, FPreviewPages.get());

    TMenuEditorBridge& bridge = Chromium->Bridge();
    connect(&bridge, &TMenuEditorBridge::ItemClicked, this,
            [this](const QString& Id, bool Shift, bool Ctrl, bool Alt) {
                RunCommand([&] { ME.SelectById(Id.toStdString(), Shift, Ctrl, Alt); }, false);
                if (!ME.SelectedBtns.empty() || !ME.SelectedItems.empty()) {
                    MustFocusCaption = true;
                    ScheduleDeferredWork();
                }
            });
    connect(&bridge, &TMenuEditorBridge::SubmenuOpen, this,
            [this](const QString& Id) { RunCommand([&] { ME.OpenSubmenuById(Id.toStdString()); }, false); });
    connect(&bridge, &TMenuEditorBridge::SubmenuClose, this,
            [this](const QString& Id) { RunCommand([&] { ME.CloseSubmenuById(Id.toStdString()); }, false); });
    connect(&bridge, &TMenuEditorBridge::GuidelineMoved, this,
            [this](bool Vertical, int Pos) { ME.SetGuideLineNoCheck(Vertical, Pos); });
    connect(&bridge, &TMenuEditorBridge::SetButtonSize, this, [this](int Width, int Height) {
        // Sizing a button in the page is an edit like any other: it can be undone.
        if (ME.SelectedBtns.size() != 1) return;
        RunCommand(
            [&] {
                ME.CreateUndoSnapshot();
                ME.SetSelButtonFixedSize(Width, Height);
            },
            false);
    });
    connect(&bridge, &TMenuEditorBridge::ShowButtonSize, this, [this](int Width, int Height) {
        NewButtonSizeW = Width;
        NewButtonSizeH = Height;
        MustShowButtonSize = true;
        ScheduleDeferredWork();
    });
    connect(Chromium, &TPreviewBrowser::ContextMenuRequested, this, [this](QPoint Pos) {
        MustShowPopupX = Pos.x();
        MustShowPopupY = Pos.y();
        MustShowPopup = true;
        ScheduleDeferredWork();
    });
}

} // namespace vrln::app
