// The gallery page's browser view.
#include "app/browser/GalleryBrowser.h"

namespace vrln::app {

TGalleryBrowser::TGalleryBrowser(QWidget* Parent, const QStringList& AllowedFolders)
    : TLocalWebView(Parent, {.Folders = AllowedFolders}) {
    setObjectName("TemplateGalleryBrowser");
}

} // namespace vrln::app
