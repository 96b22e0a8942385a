// The guarded private browser profile.
#include "app/browser/LocalWebProfile.h"

#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace vrln::app {

QString CanonicalFolder(const QString& Folder) {
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    // A path that does not exist has no real path, so it is only cleaned: a missing
    // "/srv/site/../pages/" becomes "/srv/pages".
    return canonical.isEmpty() ? QDir::cleanPath(Folder) : canonical;
}

TLocalFileGuard::TLocalFileGuard(QObject* Parent, const QStringList& Folders, const QStringList& Files)
    : QWebEngineUrlRequestInterceptor(Parent) {
    // Empty folder names are dropped; a folder that does not exist yet is kept by its cleaned
    // path.
    for (const QString& folder : Folders)
        if (!folder.isEmpty()) FFolders.append(CanonicalFolder(folder));
    for (const QString& file : Files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        // A file that does not exist has no real path and is left out.
        if (!canonical.isEmpty()) FFiles.append(canonical);
    }
}

bool TLocalFileGuard::IsAllowedUrl(const QUrl& URL) const {
    const QString scheme = URL.scheme().toLower();
    if (scheme == "data" || URL == QUrl("about:blank")) return true;
    // A file URL with a host (a network share) is refused.
    if (scheme != "file" || !URL.host().isEmpty()) return false;
    // The real path resolves links and "..", so a link inside an allowed folder is judged by its
    // target, and a missing file is refused.
    const QString path = QFileInfo(URL.toLocalFile()).canonicalFilePath();
    if (path.isEmpty()) return false;
    if (FFiles.contains(path)) return true;
    for (const QString& folder : FFolders)
        if (path.startsWith(folder.endsWith('/') ? folder : folder + "/")) return true;
    return false;
}

void TLocalFileGuard::interceptRequest(QWebEngineUrlRequestInfo& Info) {
    if (!IsAllowedUrl(Info.requestUrl())) Info.block(true);
}

bool TLocalPage::acceptNavigationRequest(const QUrl& URL, NavigationType Type, bool IsMainFrame) {
    // Link clicks and form submissions are refused in every frame.
    if (Type == NavigationTypeLinkClicked || Type == NavigationTypeFormSubmitted) return false;
    if (!IsMainFrame) return FGuard.IsAllowedUrl(URL);
    return URL == FExpected || URL == QUrl("about:blank");
}

void TLocalPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& Message, int,
                                          const QString&) {
    if (OnConsoleMessage) OnConsoleMessage(Message);
}

QUrl UrlFromEngine(const std::string& Address) {
    const QString text = QString::fromStdString(Address);
    return text.startsWith("file://") ? QUrl::fromLocalFile(text.mid(7)) : QUrl(text);
}

// The profile does not own Guard.
QWebEngineProfile* MakeLocalOnlyProfile(QObject* Parent, QWebEngineUrlRequestInterceptor* Guard) {
    // Off the record: nothing a view shows stays on disk.
    auto* profile = new QWebEngineProfile(Parent);
    profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    profile->setUrlRequestInterceptor(Guard);
    QWebEngineSettings* settings = profile->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    return profile;
}

} // namespace vrln::app
