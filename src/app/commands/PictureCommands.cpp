// The window's picture dialogs: the picture browser for the icon boxes and the custom button
// images of "Use My Own Button Images...".
#include "app/editing/DocumentController.h"
#include "app/pictures/ClipartBrowser.h"
#include "app/pictures/CustomButtonDialog.h"
#include "app/window/MainWindow.h"

#include "app/core/DataMain.h"
#include "engine/CustomButtonImages.h"

namespace vrln::app {

QString TButtonMenuMain::RunPictureBrowser() {
    TfmClipartBrowser browser(this, *FPrompts, ClipartState, LastClipboardCustomPath, SupportFolder(),
                              FData.Product.strURLClipartLicense);
    if (browser.exec() != QDialog::Accepted) return {};
    return browser.SelectedFile;
}

void TButtonMenuMain::RunCustomButtonImages() {
    if (FDocument->IsUpdatingControls() || ME.SelectedBtns.empty()) return;
    TfmCustomButton dialog(this, *FPrompts, LastClipboardCustomPath);
    if (dialog.exec() != QDialog::Accepted) return;
    const TCustomButtonFiles files = dialog.Files();
    RunCommand([&] {
        ME.CreateUndoSnapshot();
        ApplyCustomButtonImages(ME, files);
        ME.Modified = true;
        ReloadAllPanels();
    });
}

} // namespace vrln::app
