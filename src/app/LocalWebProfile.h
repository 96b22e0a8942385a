// The browser set-up shared by the window's browser views: an off-the-record profile of their own
// that may load nothing but the local files its owner allows, with no windows, plug-ins, clipboard
// or remote content.
#pragma once

#include <QStringList>
#include <QWebEngineUrlRequestInterceptor>

#include <string>

class QUrl;
class QWebEngineProfile;

namespace vrln::app {

// Which local files a view may load: files inside the allowed folders and the allowed files
// themselves (compared by their real paths, so links cannot lead out), data: and about:blank.
class TLocalFileGuard : public QWebEngineUrlRequestInterceptor {
  public:
    TLocalFileGuard(QObject* Parent, const QStringList& Folders, const QStringList& Files);
    bool IsAllowedUrl(const QUrl& URL) const;
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override;

  private:
    QStringList FFolders, FFiles;
};

// A private profile whose every request Guard sees (Guard must outlive it).
QWebEngineProfile* MakeLocalOnlyProfile(QObject* Parent, QWebEngineUrlRequestInterceptor* Guard);

// An address the engine gives ("file://" and a plain local path, or a URL) as a URL: a local path
// may hold characters that mean something in a URL ("#", "?", spaces).
QUrl UrlFromEngine(const std::string& Address);

// The real path of a folder that exists, else its cleaned path.
QString CanonicalFolder(const QString& Folder);

} // namespace vrln::app
