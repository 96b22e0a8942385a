// The Insert wizard's page view: any local file, nothing from the network.
#include "app/browser/PagePreview.h"

namespace vrln::app {

TPagePreview::TPagePreview(QWidget* Parent) : TLocalWebView(Parent, {.Folders = {"/"}}) {
    setObjectName("PagePreview");
    // Loading at once gives the view its drawing surface before the wizard is first shown, so the
    // window is not made anew (and moved) when the preview page appears.
    LoadPage(QUrl("about:blank"));
}

void TPagePreview::ShowFile(const QString& FileName) {
    LoadPage(QUrl::fromLocalFile(FileName));
}

} // namespace vrln::app
