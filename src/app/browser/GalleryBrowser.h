// TGalleryBrowser: the local web view of the "New" page that shows the template gallery page. It
// may load the page, the pictures of the support folder, the templates' own pictures and the
// thumbnail cache, nothing else; it never navigates away, opens no windows and shows no context
// menu. What the page writes to its console (a click on a tile) reaches the window as
// ConsoleMessage.
#pragma once

#include "app/browser/LocalWebView.h"

namespace vrln::app {

class TGalleryBrowser : public TLocalWebView {
    Q_OBJECT
  public:
    // AllowedFolders: where the page and everything it shows may come from.
    TGalleryBrowser(QWidget* Parent, const QStringList& AllowedFolders);
};

} // namespace vrln::app
