// TPagePreview: the Insert wizard's view of the prepared page. The page is the user's own, so the
// view loads local files only (no network), follows no link away from the page and opens no
// windows; its scripts run so that the menu works as it will on the site.
#pragma once

#include "app/browser/LocalWebView.h"

namespace vrln::app {

class TPagePreview : public TLocalWebView {
    Q_OBJECT
  public:
    explicit TPagePreview(QWidget* Parent);

    // Shows a local page file.
    void ShowFile(const QString& FileName);
};

} // namespace vrln::app
