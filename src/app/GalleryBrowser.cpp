// The gallery page's browser view.
#include "app/GalleryBrowser.h"

#include "app/LocalWebProfile.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace vrln::app {

// Loads only what the program asks for; a click on a tile stays in the page (its script reports it).
class TGalleryPage : public QWebEnginePage {
  public:
    TGalleryPage(QWebEngineProfile* Profile, TGalleryBrowser& Browser) : QWebEnginePage(Profile, &Browser), FBrowser(Browser) {}
    QUrl Expected;

  protected:
    bool acceptNavigationRequest(const QUrl& URL, NavigationType Type, bool IsMainFrame) override {
        if (Type == NavigationTypeLinkClicked || Type == NavigationTypeFormSubmitted) return false;
        if (!IsMainFrame) return false;
        return URL == Expected || URL == QUrl("about:blank");
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& Message, int, const QString&) override {
        emit FBrowser.ConsoleMessage(Message);
    }
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }

  private:
    TGalleryBrowser& FBrowser;
};

TGalleryBrowser::TGalleryBrowser(QWidget* Parent, const QStringList& AllowedFolders) : QWebEngineView(Parent) {
    setObjectName("TemplateGalleryBrowser");
    FGuard = new TLocalFileGuard(this, AllowedFolders, {});
    FProfile = MakeLocalOnlyProfile(this, FGuard);
    FPage = new TGalleryPage(FProfile, *this);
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
    const QUrl url = UrlFromEngine(URL);
    FPage->Expected = url;
    FPage->load(url);
}

void TGalleryBrowser::ExecuteScript(const std::string& Script) {
    FPage->runJavaScript(QString::fromStdString(Script));
}

} // namespace vrln::app
