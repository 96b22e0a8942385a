// The questions and file choices the window asks of the user, behind one interface so that tests
// can answer them without a modal dialog.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <array>

class QWidget;

namespace vrln::app {

enum TPromptAnswer { paYes, paNo, paCancel };
// What to do with unsaved work a crashed run left: Later keeps it for the next start.
enum TRecoveryAnswer { raRestore, raDiscard, raLater };

class IPrompts {
  public:
    virtual ~IPrompts() = default;
    // Yes / No / Cancel with a warning icon.
    virtual TPromptAnswer AskYesNoCancel(const QString& Text) = 0;
    // OK / Cancel with an information icon; true for OK.
    virtual bool AskOkCancel(const QString& Text) = 0;
    virtual void ShowError(const QString& Text) = 0;
    // A file to open or to save; empty when the user cancelled. Folder is where the dialog starts.
    virtual QString GetOpenFileName(const QString& Caption, const QString& Folder, const QString& Filter) = 0;
    virtual QString GetSaveFileName(const QString& Caption, const QString& FileName,
                                    const QString& Filter) = 0;
    // A colour starting from Initial; invalid when cancelled.
    virtual QColor GetColor(const QColor& Initial) = 0;
    // A warning with OK only (the wizards' input checks).
    virtual void ShowWarning(const QString& Text) = 0;
    // Yes / No with an information icon; true for Yes.
    virtual bool AskYesNo(const QString& Text) = 0;
    // An existing folder; empty when cancelled.
    virtual QString GetExistingDirectory(const QString& Caption, const QString& Folder) = 0;
    // Which states of a button to save: Checked holds the proposal and receives the choice; the
    // pictures and file names are shown beside the check boxes. False when cancelled.
    virtual bool AskButtonStates(const std::array<QImage, 3>& Images, const QStringList& FileNames,
                                 std::array<bool, 3>& Checked) = 0;
    // Hands an address (a web page or a local file) to the desktop's default handler; false when
    // no handler could be started.
    virtual bool OpenUrl(const QUrl& Url) = 0;
    // "Recover Unsaved Work" with Restore and Discard; closing the question answers Later.
    virtual TRecoveryAnswer AskRecoverWork(const QString& Text) = 0;

    // Opens an address as OpenUrl does, and when nothing could be started says so with the address,
    // so the user can open it by hand.
    void OpenInBrowser(const QUrl& Url);
};

// The real dialogs, owned by the window they are shown over: the modal dialog that asked when there
// is one, else the window. Each is modal and raised above its owner.
class TQtPrompts : public IPrompts {
  public:
    explicit TQtPrompts(QWidget* Parent) : FParent(Parent) {}
    TPromptAnswer AskYesNoCancel(const QString& Text) override;
    bool AskOkCancel(const QString& Text) override;
    void ShowError(const QString& Text) override;
    QString GetOpenFileName(const QString& Caption, const QString& Folder, const QString& Filter) override;
    QString GetSaveFileName(const QString& Caption, const QString& FileName, const QString& Filter) override;
    QColor GetColor(const QColor& Initial) override;
    void ShowWarning(const QString& Text) override;
    bool AskYesNo(const QString& Text) override;
    QString GetExistingDirectory(const QString& Caption, const QString& Folder) override;
    bool AskButtonStates(const std::array<QImage, 3>& Images, const QStringList& FileNames,
                         std::array<bool, 3>& Checked) override;
    bool OpenUrl(const QUrl& Url) override;
    TRecoveryAnswer AskRecoverWork(const QString& Text) override;
    // The widget a dialog asked now is shown over.
    QWidget* Owner() const;

  private:
    QWidget* FParent;
};

} // namespace vrln::app
