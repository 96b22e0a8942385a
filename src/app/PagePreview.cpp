// The Insert wizard's page view: the live preview's locked-down profile with a guard that lets
// only local files through.
#include "app/PagePreview.h"

#include "app/LocalWebProfile.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>

namespace vrln::app {

class TLocalFilesGuard : public QWebEngineUrlRequestInterceptor {
  public:
    void interceptRequest(QWebEngineUrlRequestInfo& Info) override {
        if (!TPagePreview::IsAllowedUrl(Info.requestUrl())) Info.block(true);
    }
};

// Only the page the wizard shows; links and forms stay where they are, no windows, a quiet console.
class TPagePreviewPage : public QWebEnginePage {
  public:
    TPagePreviewPage(QWebEngineProfile* Profile, QObject* Parent) : QWebEnginePage(Profile, Parent) {}
    QUrl Expected;

  protected:
    bool acceptNavigationRequest(const QUrl& URL, NavigationType Type, bool IsMainFrame) override {
        if (Type == NavigationTypeLinkClicked || Type == NavigationTypeFormSubmitted) return false;
        if (!IsMainFrame) return TPagePreview::IsAllowedUrl(URL);
        return URL == Expected || URL == QUrl("about:blank");
    }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
};

TPagePreview::TPagePreview(QWidget* Parent) : QWebEngineView(Parent) {
    setObjectName("PagePreview");
    FGuard = new TLocalFilesGuard;
    FProfile = MakeLocalOnlyProfile(this, FGuard);
    FPage = new TPagePreviewPage(FProfile, this);
    setPage(FPage);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Loading at once gives the view its drawing surface before the wizard is first shown, so the
    // window is not made anew (and moved) when the preview page appears.
    FPage->Expected = QUrl("about:blank");
    FPage->load(FPage->Expected);
}

TPagePreview::~TPagePreview() {
    // The page must go before the profile it was made with.
    setPage(nullptr);
    delete FPage;
    FProfile->setUrlRequestInterceptor(nullptr);
    delete FGuard;
}

bool TPagePreview::IsAllowedUrl(const QUrl& URL) {
    const QString scheme = URL.scheme().toLower();
    if (scheme == "data" || URL == QUrl("about:blank")) return true;
    return scheme == "file" && URL.host().isEmpty();
}

void TPagePreview::ShowFile(const QString& FileName) {
    const QUrl url = QUrl::fromLocalFile(FileName);
    FPage->Expected = url;
    FPage->load(url);
}

} // namespace vrln::app
