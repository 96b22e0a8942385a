// The Insert wizard's page view: the live preview's locked-down profile with a guard that lets
// only local files through.
#include "app/publish/PagePreview.h"

#include "app/browser/LocalWebProfile.h"

#include <QWebEngineProfile>

namespace vrln::app {

TPagePreview::TPagePreview(QWidget* Parent) : QWebEngineView(Parent) {
    setObjectName("PagePreview");
    // The user's page may use any local file of theirs, nothing from the network.
    FGuard = new TLocalFileGuard(this, {"/"}, {});
    FProfile = MakeLocalOnlyProfile(this, FGuard);
    FPage = new TLocalPage(FProfile, this, *FGuard);
    setPage(FPage);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Loading at once gives the view its drawing surface before the wizard is first shown, so the
    // window is not made anew (and moved) when the preview page appears.
    FPage->Load(QUrl("about:blank"));
}

TPagePreview::~TPagePreview() {
    // The page must go before the profile it was made with.
    setPage(nullptr);
    delete FPage;
    FProfile->setUrlRequestInterceptor(nullptr);
}

void TPagePreview::ShowFile(const QString& FileName) {
    FPage->Load(QUrl::fromLocalFile(FileName));
}

} // namespace vrln::app
