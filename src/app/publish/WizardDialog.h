// TWizardDialog: a dialog with a notebook of pages, a header that shows the current page's title
// and the buttons "Cancel", "< Back" and "Next >" (which reads "Finish" on a path's last page). The
// wizards say which page follows which, check a page before it is left and act on Finish.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace vrln::app {

struct TMessages;

class TWizardDialog : public QDialog {
    Q_OBJECT
  public:
    TWizardDialog(QWidget* Parent, const TMessages& Messages);

    int CurrentPage() const;
    // The buttons, as the user clicks them.
    QPushButton* NextButton() const { return btnNext; }
    QPushButton* BackButton() const { return btnBack; }
    QPushButton* CancelButton() const { return btnCancel; }
    QString HeaderText() const;

  protected:
    // Adds a page with its title; returns its number.
    int AddPage(QWidget* Page, const QString& Title);
    void SetPageTitle(int Page, const QString& Title);
    void ShowPage(int Page);
    // The page after Page on the current path, or -1 when Page is its last.
    virtual int NextPageOf(int Page) const = 0;
    // The page before Page on the current path, or -1 on its first.
    virtual int PreviousPageOf(int Page) const = 0;
    // Checks and acts on leaving Page forward; false keeps the wizard on it.
    virtual bool LeavePageForward(int Page) = 0;
    // Called when Page is left backwards.
    virtual void LeavePageBackward(int /*Page*/) {}
    // On Finish, after LeavePageForward of the last page; false keeps the wizard open.
    virtual bool Finish() { return true; }
    // The Next button's caption follows the path.
    void RefreshButtons();

  private:
    const TMessages& FMessages;
    QLabel* FHeader;
    QStackedWidget* FPages;
    QStringList FTitles;
    QPushButton *btnCancel, *btnBack, *btnNext;
    void GoNext();
    void GoBack();
};

} // namespace vrln::app
