// TPreviewBrowser: the live preview, a browser view that shows the menu exported for editing. It
// runs the engine's scripts in the page, hands the page's calls of DMenuEditor to the window through
// TMenuEditorBridge, keeps the page to its own folder (no network, no other files, no navigation
// away, no windows) and replaces the browser's context menu with the window's.
#pragma once

#include "engine/EngineInterfaces.h"

#include <QWebEngineView>

#include <filesystem>

class QWebChannel;
class QWebEngineProfile;

namespace vrln::app {

class TMenuEditorBridge;
class TLocalPage;
class TLocalFileGuard;

class TPreviewBrowser : public QWebEngineView, public IPreviewBrowser {
    Q_OBJECT
  public:
    // PreviewFolder holds the preview pages; the page may also show the badge file of the support
    // folder.
    TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder, const std::filesystem::path& SupportFolder);
    ~TPreviewBrowser() override;

    void LoadURL(const std::string& URL) override;
    void ExecuteScript(const std::string& Script) override;
    bool HasMainFrame() const override { return true; }

    // The object the page's DMenuEditor calls reach.
    TMenuEditorBridge& Bridge() const { return *FBridge; }
    // Whether the preview may load URL: local files inside the preview folder, the badge, data and
    // about:blank.
    bool IsAllowedUrl(const QUrl& URL) const;

  signals:
    // The user asked for a context menu at Pos (view coordinates).
    void ContextMenuRequested(QPoint Pos);

  protected:
    void contextMenuEvent(QContextMenuEvent* Event) override;

  private:
    TLocalFileGuard* FGuard;
    QWebEngineProfile* FProfile;
    TLocalPage* FPage;
    QWebChannel* FChannel;
    TMenuEditorBridge* FBridge;
};

} // namespace vrln::app
