// TRibbon: the command bar at the top of the window. A "File" button that opens the backstage view,
// a row of tabs, each a page of captioned groups of tool buttons bound to actions, and a
// quick-access toolbar.
#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>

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
    // Lets the arrows move between the pages' buttons; called once every group is filled.
    void EnableArrowKeys();
    // Puts the focus on the tabs (on the File button while the tabs are hidden), remembering where
    // it was.
    void EnterFromKeyboard();
    // Where the focus was before the keyboard entered the ribbon (null when gone or unknown).
    QWidget* FocusBeforeEntering() const { return FFocusBefore; }
    QTabBar* Tabs() const { return FTabs; }

  signals:
    void FileClicked();
    // Escape was pressed in the ribbon.
    void LeaveRequested();

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    QTabBar* FTabs;
    // The pages, in a strip that scrolls sideways when the window is too narrow for them.
    QWidget* FStrip;
    QStackedWidget* FPages;
    QPointer<QWidget> FFocusBefore;

    // The focusable buttons of the shown page, in their tab order.
    QList<QWidget*> PageButtons() const;
    void RememberFocus();
};

} // namespace vrln::app
