// The preview browser: the preview folder and the badge as the only files, and the channel to
// DMenuEditor.
#include "app/browser/PreviewBrowser.h"

#include "app/browser/MenuEditorBridge.h"

#include <QContextMenuEvent>

namespace vrln::app {

namespace {

TLocalWebOptions PreviewOptions(const QString& PreviewFolder, const std::filesystem::path& SupportFolder,
                                TMenuEditorBridge* Bridge) {
    // The preview's own folder and the badge of the support folder, nothing else; a click on a menu
    // link selects the item and never leaves the page.
    return {.Folders = {PreviewFolder},
            .Files = {QString::fromStdString((SupportFolder / "data" / "css.png").string())},
            .Bridge = {.Name = "DMenuEditor", .Script = TMenuEditorBridge::PageScript(), .Object = Bridge}};
}

} // namespace

TPreviewBrowser::TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder,
                                 const std::filesystem::path& SupportFolder)
    : TPreviewBrowser(Parent, PreviewFolder, SupportFolder, new TMenuEditorBridge()) {}

TPreviewBrowser::TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder,
                                 const std::filesystem::path& SupportFolder, TMenuEditorBridge* Bridge)
    : TLocalWebView(Parent, PreviewOptions(PreviewFolder, SupportFolder, Bridge)), FBridge(Bridge) {
    setObjectName("Chromium");
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

void TPreviewBrowser::contextMenuEvent(QContextMenuEvent* Event) {
    // The browser's own menu never shows: the window's item menu takes its place.
    Event->accept();
    emit ContextMenuRequested(Event->pos());
}

} // namespace vrln::app
