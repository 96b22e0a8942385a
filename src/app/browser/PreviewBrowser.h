// TPreviewBrowser: the live preview, a local web view that shows the menu exported for editing. It
// runs the engine's scripts in the page, hands the page's calls of DMenuEditor to the window through
// TMenuEditorBridge, keeps the page to its own folder (no network, no other files, no navigation
// away, no windows) and replaces the browser's context menu with the window's.
#pragma once

#include "app/browser/LocalWebView.h"

#include <filesystem>

namespace vrln::app {

class TMenuEditorBridge;

class TPreviewBrowser : public TLocalWebView {
    Q_OBJECT
  public:
    // PreviewFolder holds the preview pages; the page may also show the badge file of the support
    // folder.
    TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder,
                    const std::filesystem::path& SupportFolder);

    // The object the page's DMenuEditor calls reach.
    TMenuEditorBridge& Bridge() const { return *FBridge; }

  signals:
    // The user asked for a context menu at Pos (view coordinates).
    void ContextMenuRequested(QPoint Pos);

  protected:
    void contextMenuEvent(QContextMenuEvent* Event) override;

  private:
    TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder, const std::filesystem::path& SupportFolder,
                    TMenuEditorBridge* Bridge);
    TMenuEditorBridge* FBridge;
};

} // namespace vrln::app
