// The preview browser: its private profile, the guard on what the page may load, the page that
// refuses navigation and keeps its console to itself, and the channel to DMenuEditor.
#include "app/PreviewBrowser.h"

#include "app/MenuEditorBridge.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

namespace vrln::app {

// Every request of the preview passes here: what is not the preview's own is refused.
class TPreviewRequestGuard : public QWebEngineUrlRequestInterceptor {
  public:
    explicit TPreviewRequestGuard(const TPreviewBrowser& Browser) : FBrowser(Browser) {}
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override {
        if (!FBrowser.IsAllowedUrl(Info.requestUrl())) Info.block(true);
    }

  private:
    const TPreviewBrowser& FBrowser;
};

// The page: only the loads the program asks for, no windows, a silent console.
class TPreviewPage : public QWebEnginePage {
  public:
    TPreviewPage(QWebEngineProfile* Profile, TPreviewBrowser& Browser) : QWebEnginePage(Profile, &Browser), FBrowser(Browser) {}
    QUrl Expected;

  protected:
    bool acceptNavigationRequest(const QUrl& URL, NavigationType Type, bool IsMainFrame) override {
        // A click on a menu link selects the item; it never leaves the page.
        if (Type == NavigationTypeLinkClicked || Type == NavigationTypeFormSubmitted) return false;
        if (!IsMainFrame) return FBrowser.IsAllowedUrl(URL);
        return URL == Expected || URL == QUrl("about:blank");
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
    TPreviewBrowser& FBrowser;
};

namespace {

QString CanonicalFolder(const QString& Folder) {
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(Folder) : canonical;
}

} // namespace

QWebEngineProfile* CreateLocalOnlyProfile(QObject* Parent, QWebEngineUrlRequestInterceptor* Guard) {
    // An off-the-record profile of its own: nothing of the page stays on disk.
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

TPreviewBrowser::TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder,
                                 const std::filesystem::path& SupportFolder)
    : QWebEngineView(Parent), FPreviewFolder(CanonicalFolder(PreviewFolder)),
      FBadgeFile(QFileInfo(QString::fromStdString((SupportFolder / "data" / "css.png").string())).canonicalFilePath()) {
    setObjectName("Chromium");
    FGuard = new TPreviewRequestGuard(*this);
    FProfile = CreateLocalOnlyProfile(this, FGuard);

    QWebEngineScript forwarder;
    forwarder.setName("DMenuEditor");
    forwarder.setSourceCode(TMenuEditorBridge::PageScript());
    forwarder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    forwarder.setWorldId(QWebEngineScript::MainWorld);
    forwarder.setRunsOnSubFrames(false);
    FProfile->scripts()->insert(forwarder);

    FPage = new TPreviewPage(FProfile, *this);
    FBridge = new TMenuEditorBridge(this);
    FChannel = new QWebChannel(this);
    FChannel->registerObject("DMenuEditor", FBridge);
    FPage->setWebChannel(FChannel, QWebEngineScript::MainWorld);
    setPage(FPage);
    setContextMenuPolicy(Qt::DefaultContextMenu);
}

TPreviewBrowser::~TPreviewBrowser() {
    // The page must go before the profile it was made with.
    setPage(nullptr);
    delete FPage;
    FProfile->setUrlRequestInterceptor(nullptr);
    delete FGuard;
}

bool TPreviewBrowser::IsAllowedUrl(const QUrl& URL) const {
    const QString scheme = URL.scheme().toLower();
    if (scheme == "data" || URL == QUrl("about:blank")) return true;
    if (scheme != "file" || !URL.host().isEmpty()) return false;
    const QString path = QFileInfo(URL.toLocalFile()).canonicalFilePath();
    if (path.isEmpty()) return false;
    if (!FBadgeFile.isEmpty() && path == FBadgeFile) return true;
    return !FPreviewFolder.isEmpty() && path.startsWith(FPreviewFolder + "/");
}

void TPreviewBrowser::LoadURL(const std::string& URL) {
    // A local path may hold characters that mean something in a URL ("#", "?", spaces).
    const QString text = QString::fromStdString(URL);
    const QUrl url = text.startsWith("file://") ? QUrl::fromLocalFile(text.mid(7)) : QUrl(text);
    FPage->Expected = url;
    FPage->load(url);
}

void TPreviewBrowser::ExecuteScript(const std::string& Script) {
    FPage->runJavaScript(QString::fromStdString(Script));
}

void TPreviewBrowser::contextMenuEvent(QContextMenuEvent* Event) {
    // The browser's own menu never shows: the window's item menu takes its place.
    Event->accept();
    emit ContextMenuRequested(Event->pos());
}

} // namespace vrln::app
