// TGalleryBrowser: the browser view of the "New" page that shows the template gallery page. It may
// load the page, the pictures of the support folder, the templates' own pictures and the thumbnail
// cache, nothing else; it never navigates away, opens no windows and shows no context menu. What
// the page writes to its console reaches the window as ConsoleMessage (a click on a tile).
#pragma once

#include "engine/EngineInterfaces.h"

#include <QStringList>
#include <QWebEngineView>

class QWebEngineProfile;

namespace vrln::app {

class TLocalPage;
class TLocalFileGuard;

class TGalleryBrowser : public QWebEngineView, public IPreviewBrowser {
    Q_OBJECT
  public:
    // AllowedFolders: where the page and everything it shows may come from.
    TGalleryBrowser(QWidget* Parent, const QStringList& AllowedFolders);
    ~TGalleryBrowser() override;

    void LoadURL(const std::string& URL) override;
    void ExecuteScript(const std::string& Script) override;
    bool HasMainFrame() const override { return true; }
    bool IsAllowedUrl(const QUrl& URL) const;

  signals:
    void ConsoleMessage(const QString& Message);

  private:
    TLocalFileGuard* FGuard;
    QWebEngineProfile* FProfile;
    TLocalPage* FPage;
};

} // namespace vrln::app
