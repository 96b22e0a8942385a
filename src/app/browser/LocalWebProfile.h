// The browser set-up shared by the window's browser views: an off-the-record profile of their own
// that may load nothing but the local files its owner allows, with no windows, plug-ins, clipboard
// or remote content.
#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>
#include <string>

class QWebEngineProfile;

namespace vrln::app {

// Which local files a view may load: files inside the allowed folders ("/" for any local file) and
// the allowed files themselves (compared by their real paths, so links cannot lead out), data: and
// about:blank.
class TLocalFileGuard : public QWebEngineUrlRequestInterceptor {
  public:
    TLocalFileGuard(QObject* Parent, const QStringList& Folders, const QStringList& Files);
    bool IsAllowedUrl(const QUrl& URL) const;
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override;

  private:
    QStringList FFolders, FFiles;
};

// A page of such a view: its main frame shows only the page the program loads (Load) or
// about:blank, frames only what the guard allows; links and forms never leave the page, no windows
// open, and console messages go to OnConsoleMessage (or nowhere).
class TLocalPage : public QWebEnginePage {
  public:
    TLocalPage(QWebEngineProfile* Profile, QObject* Parent, const TLocalFileGuard& Guard)
        : QWebEnginePage(Profile, Parent), FGuard(Guard) {}
    void Load(const QUrl& URL) {
        FExpected = URL;
        load(URL);
    }
    std::function<void(const QString&)> OnConsoleMessage;

  protected:
    bool acceptNavigationRequest(const QUrl& URL, NavigationType Type, bool IsMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& Message, int,
                                  const QString&) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
    const TLocalFileGuard& FGuard;
    QUrl FExpected;
};

// A private profile whose every request Guard sees (Guard must outlive it).
QWebEngineProfile* MakeLocalOnlyProfile(QObject* Parent, QWebEngineUrlRequestInterceptor* Guard);

// An address the engine gives ("file://" and a plain local path, or a URL) as a URL: a local path
// may hold characters that mean something in a URL ("#", "?", spaces).
QUrl UrlFromEngine(const std::string& Address);

// The real path of a folder that exists, else its cleaned path.
QString CanonicalFolder(const QString& Folder);

} // namespace vrln::app
