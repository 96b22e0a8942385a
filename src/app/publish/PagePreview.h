// TPagePreview: the Insert wizard's view of the prepared page. The page is the user's own, so the
// view loads local files only (no network), follows no link away from the page and opens no
// windows; its scripts run so that the menu works as it will on the site.
#pragma once

#include <QWebEngineView>

class QWebEngineProfile;

namespace vrln::app {

class TLocalFileGuard;
class TLocalPage;

class TPagePreview : public QWebEngineView {
    Q_OBJECT
  public:
    explicit TPagePreview(QWidget* Parent);
    ~TPagePreview() override;

    // Shows a local page file.
    void ShowFile(const QString& FileName);

  private:
    QWebEngineProfile* FProfile;
    TLocalFileGuard* FGuard;
    TLocalPage* FPage;
};

} // namespace vrln::app
