// The preview browser: its private profile, the guard on what the page may load, the page that
// refuses navigation and keeps its console to itself, and the channel to DMenuEditor.
#include "app/browser/PreviewBrowser.h"

#include "app/browser/LocalWebProfile.h"
#include "app/browser/MenuEditorBridge.h"

#include <QContextMenuEvent>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace vrln::app {

TPreviewBrowser::TPreviewBrowser(QWidget* Parent, const QString& PreviewFolder,
                                 const std::filesystem::path& SupportFolder)
    : QWebEngineView(Parent) {
    setObjectName("Chromium");
    // The preview's own folder and the badge of the support folder, nothing else.
    FGuard = new TLocalFileGuard(this, {PreviewFolder},
                                 {QString::fromStdString((SupportFolder / "data" / "css.png").string())});
    FProfile = MakeLocalOnlyProfile(this, FGuard);

    QWebEngineScript forwarder;
    forwarder.setName("DMenuEditor");
    forwarder.setSourceCode(TMenuEditorBridge::PageScript());
    forwarder.setInjectionPoint(QWebEngineScript::DocumentCreation);
    forwarder.setWorldId(QWebEngineScript::MainWorld);
    forwarder.setRunsOnSubFrames(false);
    FProfile->scripts()->insert(forwarder);

    // A click on a menu link selects the item; it never leaves the page.
    FPage = new TLocalPage(FProfile, this, *FGuard);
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
}

bool TPreviewBrowser::IsAllowedUrl(const QUrl& URL) const {
    return FGuard->IsAllowedUrl(URL);
}

void TPreviewBrowser::LoadURL(const std::string& URL) {
    FPage->Load(UrlFromEngine(URL));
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
