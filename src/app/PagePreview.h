// TPagePreview: the Insert wizard's view of the prepared page. The page is the user's own, so the
// view loads local files only (no network), follows no link away from the page and opens no
// windows; its scripts run so that the menu works as it will on the site.
#pragma once

#include <QWebEngineView>

class QWebEngineProfile;

namespace vrln::app {

class TLocalFilesGuard;
class TPagePreviewPage;

class TPagePreview : public QWebEngineView {
    Q_OBJECT
  public:
    explicit TPagePreview(QWidget* Parent);
    ~TPagePreview() override;

    // Shows a local page file.
    void ShowFile(const QString& FileName);
    // Whether the view may load URL: local files, data and about:blank.
    static bool IsAllowedUrl(const QUrl& URL);

  private:
    QWebEngineProfile* FProfile;
    TLocalFilesGuard* FGuard;
    TPagePreviewPage* FPage;
};

} // namespace vrln::app
