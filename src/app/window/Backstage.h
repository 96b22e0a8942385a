// TBackstage: the "File" view that covers the window's work area: a column of file commands and two
// pages, "Recent" (the recent projects) and "New" (the templates to start from).
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace vrln::app {

enum TBackstagePage { bpRecent, bpNew };

class TBackstage : public QWidget {
    Q_OBJECT
  public:
    // Commands are the file actions listed in the left column.
    TBackstage(QWidget* Parent, const QList<QAction*>& Commands, QAction* OpenTemplate);

    void SetRecent(const QStringList& Paths);
    QListWidget* RecentList() const { return FRecent; }
    // Where the template gallery of the "New" page goes.
    QWidget* NewGalleryHost() const { return FNewGalleryHost; }
    void ShowPage(TBackstagePage Page);
    TBackstagePage CurrentPage() const;
    // Gives the focus to the button of the page shown.
    void FocusCurrentPage();
    void Retranslate();

  signals:
    void RecentChosen(const QString& Path);
    // The Back button or Escape.
    void BackClicked();

  private:
    QToolButton* FBack;
    QToolButton* FPageButtons[2]{};
    QStackedWidget* FPages;
    QListWidget* FRecent;
    QLabel* FRecentTitle;
    QLabel* FNoRecent;
    QLabel* FNewTitle;
    QLabel* FNewText;
    QWidget* FNewGalleryHost;
    QToolButton* FOpenTemplate;
};

} // namespace vrln::app
