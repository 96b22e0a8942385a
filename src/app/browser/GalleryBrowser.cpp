// The gallery page's browser view.
#include "app/browser/GalleryBrowser.h"

#include "app/browser/LocalWebProfile.h"

#include <QWebEngineProfile>

namespace vrln::app {

TGalleryBrowser::TGalleryBrowser(QWidget* Parent, const QStringList& AllowedFolders) : QWebEngineView(Parent) {
    setObjectName("TemplateGalleryBrowser");
    FGuard = new TLocalFileGuard(this, AllowedFolders, {});
    FProfile = MakeLocalOnlyProfile(this, FGuard);
    FPage = new TLocalPage(FProfile, this, *FGuard);
    // A click on a tile is reported by the page's own script.
    FPage->OnConsoleMessage = [this](const QString& Message) { emit ConsoleMessage(Message); };
    setPage(FPage);
    setContextMenuPolicy(Qt::NoContextMenu);
}

TGalleryBrowser::~TGalleryBrowser() {
    // The page must go before the profile it was made with.
    setPage(nullptr);
    delete FPage;
    FProfile->setUrlRequestInterceptor(nullptr);
}

bool TGalleryBrowser::IsAllowedUrl(const QUrl& URL) const {
    return FGuard->IsAllowedUrl(URL);
}

void TGalleryBrowser::LoadURL(const std::string& URL) {
    FPage->Load(UrlFromEngine(URL));
}

void TGalleryBrowser::ExecuteScript(const std::string& Script) {
    FPage->runJavaScript(QString::fromStdString(Script));
}

} // namespace vrln::app
