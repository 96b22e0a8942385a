// TRibbon: the command bar at the top of the window. A "File" button that opens the backstage view,
// a row of tabs, each a page of captioned groups of tool buttons bound to actions, and a
// quick-access toolbar.
#pragma once

#include <QFrame>
#include <QList>

class QAction;
class QLabel;
class QStackedWidget;
class QTabBar;
class QToolBar;
class QToolButton;
class QHBoxLayout;

namespace vrln::app {

// A caption of several words broken into two lines at the space nearest its middle.
QString WrapRibbonCaption(const QString& Caption);

// One captioned group of a ribbon page.
class TRibbonGroup : public QFrame {
    Q_OBJECT
  public:
    explicit TRibbonGroup(QWidget* Parent);
    void SetCaption(const QString& Caption);
    // A large button: icon above its text.
    QToolButton* AddLargeButton(QAction* Action);
    // A column of up to three small buttons: icon beside its text.
    void AddSmallButtons(const QList<QAction*>& Actions);
    // Any widget with a label above it (for example a combo box).
    void AddLabelledWidget(QLabel* Label, QWidget* Widget);

  private:
    QHBoxLayout* FButtons;
    QLabel* FCaption;
};

class TRibbon : public QFrame {
    Q_OBJECT
  public:
    explicit TRibbon(QWidget* Parent);

    QToolButton* FileButton;
    QToolBar* QuickAccess;

    // Appends a tab with its empty page; returns its index.
    int AddTab(const QString& Caption);
    void SetTabCaption(int Index, const QString& Caption);
    TRibbonGroup* AddGroup(int Tab);
    int CurrentTab() const;
    void SetCurrentTab(int Index);
    // Hides or shows the tab row and pages (the backstage view hides them).
    void SetTabGroupsVisible(bool Visible);

  signals:
    void FileClicked();

  private:
    QTabBar* FTabs;
    QStackedWidget* FPages;
};

} // namespace vrln::app
