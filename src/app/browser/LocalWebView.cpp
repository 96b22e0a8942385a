// The local web view: its private profile, the guard on what its page may load, the page that
// refuses navigation and windows, and the optional bridge to the window.
#include "app/browser/LocalWebView.h"

#include <QDir>
#include <QFileInfo>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>

namespace vrln::app {

// Sees every request of the view's profile and blocks what the options do not allow.
class TLocalFileGuard : public QWebEngineUrlRequestInterceptor {
  public:
    TLocalFileGuard(QObject* Parent, const QStringList& Folders, const QStringList& Files);
    bool IsAllowedUrl(const QUrl& URL) const;
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override;

  private:
    QStringList FFolders, FFiles;
};

// The view's page: its main frame shows only the page the program loads (Load) or about:blank,
// frames only what the guard allows; links and forms never leave the page and no windows open.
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

namespace {

// The real path of a folder that exists, else its cleaned path.
QString CanonicalFolder(const QString& Folder) {
    const QString canonical = QFileInfo(Folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(Folder) : canonical;
}

// An address the engine gives as a URL: a local path may hold characters that mean something in a
// URL ("#", "?", spaces).
QUrl UrlFromEngine(const std::string& Address) {
    const QString text = QString::fromStdString(Address);
    return text.startsWith("file://") ? QUrl::fromLocalFile(text.mid(7)) : QUrl(text);
}

// A private profile whose every request Guard sees (Guard must outlive it).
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

} // namespace

TLocalFileGuard::TLocalFileGuard(QObject* Parent, const QStringList& Folders, const QStringList& Files)
    : QWebEngineUrlRequestInterceptor(Parent) {
    for (const QString& folder : Folders)
        if (!folder.isEmpty()) FFolders.append(CanonicalFolder(folder));
    for (const QString& file : Files) {
        const QString canonical = QFileInfo(file).canonicalFilePath();
        if (!canonical.isEmpty()) FFiles.append(canonical);
    }
}

bool TLocalFileGuard::IsAllowedUrl(const QUrl& URL) const {
    const QString scheme = URL.scheme().toLower();
    if (scheme == "data" || URL == QUrl("about:blank")) return true;
    if (scheme != "file" || !URL.host().isEmpty()) return false;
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
    if (Type == NavigationTypeLinkClicked || Type == NavigationTypeFormSubmitted) return false;
    if (!IsMainFrame) return FGuard.IsAllowedUrl(URL);
    return URL == FExpected || URL == QUrl("about:blank");
}

void TLocalPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& Message, int,
                                          const QString&) {
    if (OnConsoleMessage) OnConsoleMessage(Message);
}

TLocalWebView::TLocalWebView(QWidget* Parent, const TLocalWebOptions& Options) : QWebEngineView(Parent) {
    FGuard = new TLocalFileGuard(this, Options.Folders, Options.Files);
    FProfile = MakeLocalOnlyProfile(this, FGuard);
    const TLocalWebBridge& bridge = Options.Bridge;
    if (bridge.Object) {
        QWebEngineScript script;
        script.setName(bridge.Name);
        script.setSourceCode(bridge.Script);
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        FProfile->scripts()->insert(script);
    }
    FPage = new TLocalPage(FProfile, this, *FGuard);
    FPage->OnConsoleMessage = [this](const QString& Message) { emit ConsoleMessage(Message); };
    if (bridge.Object) {
        bridge.Object->setParent(this);
        auto* channel = new QWebChannel(this);
        channel->registerObject(bridge.Name, bridge.Object);
        FPage->setWebChannel(channel, QWebEngineScript::MainWorld);
    }
    setPage(FPage);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TLocalWebView::~TLocalWebView() {
    // The page must go before the profile it was made with.
    setPage(nullptr);
    delete FPage;
    FProfile->setUrlRequestInterceptor(nullptr);
}

void TLocalWebView::LoadPage(const QUrl& URL) {
    FPage->Load(URL);
}

bool TLocalWebView::IsAllowedUrl(const QUrl& URL) const {
    return FGuard->IsAllowedUrl(URL);
}

void TLocalWebView::LoadURL(const std::string& URL) {
    FPage->Load(UrlFromEngine(URL));
}

void TLocalWebView::ExecuteScript(const std::string& Script) {
    FPage->runJavaScript(QString::fromStdString(Script));
}

} // namespace vrln::app
