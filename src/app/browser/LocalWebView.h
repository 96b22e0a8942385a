// TLocalWebView: the one browser view of the window (live preview, gallery page, the Insert wizard's
// page preview). Each has an off-the-record profile of its own that loads nothing but the local
// files its options allow, with no windows, plug-ins, clipboard or remote content; a page whose main
// frame shows only the page the program loads (or about:blank), whose links and forms never leave
// it, and whose console output goes to the ConsoleMessage signal only.
#pragma once

#include "engine/EngineInterfaces.h"

#include <QStringList>
#include <QWebEngineView>

#include <string>

class QWebEngineProfile;

namespace vrln::app {

class TLocalFileGuard;
class TLocalPage;

// How a view's page reaches the window: Script is injected into the main frame at document creation
// and the page reaches Object as Name over a web channel. No bridge when Object is null.
struct TLocalWebBridge {
    QString Name = {};
    QString Script = {};
    QObject* Object = nullptr; // the view becomes its parent
};

// What a view may show: local files inside Folders ("/" for any local file) and the Files
// themselves (compared by their real paths, so links cannot lead out), data: and about:blank.
struct TLocalWebOptions {
    QStringList Folders = {};
    QStringList Files = {};
    TLocalWebBridge Bridge = {};
};

class TLocalWebView : public QWebEngineView, public IPreviewBrowser {
    Q_OBJECT
  public:
    TLocalWebView(QWidget* Parent, const TLocalWebOptions& Options);
    ~TLocalWebView() override;

    // Shows URL, from now on the one page besides about:blank the main frame may show.
    void LoadPage(const QUrl& URL);
    // Whether the view may load URL.
    bool IsAllowedUrl(const QUrl& URL) const;

    // The engine's side: an address it gives ("file://" and a plain local path, or a URL) and
    // scripts to run in the page.
    void LoadURL(const std::string& URL) override;
    void ExecuteScript(const std::string& Script) override;
    bool HasMainFrame() const override { return true; }

  signals:
    // A message the page wrote to its console.
    void ConsoleMessage(const QString& Message);

  private:
    TLocalFileGuard* FGuard;
    QWebEngineProfile* FProfile;
    TLocalPage* FPage;
};

} // namespace vrln::app
