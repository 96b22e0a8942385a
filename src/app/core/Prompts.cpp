// The real message boxes and file dialogs.
#include "app/core/Prompts.h"

#include "app/color/ColorPicker.h"
#include "app/core/QtConversions.h"
#include "app/publish/ButtonStatesDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace vrln::app {

namespace {

// Runs Dialog modal to the window it belongs to, raised above it: a question hidden behind a
// maximised window would leave the program looking frozen.
int ExecAbove(QDialog& Dialog) {
    // WindowModal blocks input only to the owner's window, not to every window of the program.
    Dialog.setWindowModality(Qt::WindowModal);
    // The zero-delay timer fires once exec's event loop is running and the dialog is shown.
    // Because the dialog is the timer's context, the call is dropped if the dialog goes first.
    QTimer::singleShot(0, &Dialog, [&Dialog] {
        Dialog.raise();
        Dialog.activateWindow();
    });
    return Dialog.exec();
}

QMessageBox::StandardButton Ask(QWidget* Owner, QMessageBox::Icon Icon, const QString& Text,
                                QMessageBox::StandardButtons Buttons) {
    QMessageBox box(Icon, QApplication::applicationDisplayName(), Text, Buttons, Owner);
    ExecAbove(box);
    // When the box is closed without a standard button, the answer is not Yes, No or OK, so the
    // callers read it as Cancel or false.
    return box.standardButton(box.clickedButton());
}

} // namespace

QWidget* TQtPrompts::Owner() const {
    // A question asked from inside an open dialog is owned by that dialog, so it stacks above it
    // rather than behind it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    // With no parent there is no owner, and the dialog is shown on its own.
    return FParent ? FParent->window() : nullptr;
}

TPromptAnswer TQtPrompts::AskYesNoCancel(const QString& Text) {
    const auto answer =
        Ask(Owner(), QMessageBox::Warning, Text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Any answer other than Yes or No, including a closed box, counts as Cancel.
    return answer == QMessageBox::Yes ? paYes : answer == QMessageBox::No ? paNo : paCancel;
}

bool TQtPrompts::AskOkCancel(const QString& Text) {
    return Ask(Owner(), QMessageBox::Information, Text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

void TQtPrompts::ShowError(const QString& Text) {
    Ask(Owner(), QMessageBox::Critical, Text, QMessageBox::Ok);
}

QString TQtPrompts::GetOpenFileName(const QString& Caption, const QString& Folder, const QString& Filter) {
    return QFileDialog::getOpenFileName(Owner(), Caption, Folder, Filter);
}

QString TQtPrompts::GetSaveFileName(const QString& Caption, const QString& FileName, const QString& Filter) {
    return QFileDialog::getSaveFileName(Owner(), Caption, FileName, Filter);
}

QColor TQtPrompts::GetColor(const QColor& Initial) {
    // An invalid Initial starts the picker with clNone.
    TColor color = Initial.isValid() ? FromQColor(Initial) : clNone;
    // A cancelled picker, or a choice of clNone, returns an invalid QColor.
    if (!ShowColorPicker(Owner(), color) || color == clNone) return {};
    return ToQColor(color);
}

void TQtPrompts::ShowWarning(const QString& Text) {
    Ask(Owner(), QMessageBox::Warning, Text, QMessageBox::Ok);
}

bool TQtPrompts::AskYesNo(const QString& Text) {
    return Ask(Owner(), QMessageBox::Information, Text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

QString TQtPrompts::GetExistingDirectory(const QString& Caption, const QString& Folder) {
    return QFileDialog::getExistingDirectory(Owner(), Caption, Folder);
}

bool TQtPrompts::AskButtonStates(const std::array<QImage, 3>& Images, const QStringList& FileNames,
                                 std::array<bool, 3>& Checked) {
    TButtonStatesDialog dialog(Owner(), Images, FileNames, Checked);
    // Checked is overwritten only on acceptance, so a cancel leaves the caller's proposal
    // untouched.
    if (ExecAbove(dialog) != QDialog::Accepted) return false;
    Checked = dialog.Checked();
    return true;
}

void IPrompts::OpenInBrowser(const QUrl& Url) {
    // The virtual OpenUrl is used, so a test double decides whether the error is shown.
    if (OpenUrl(Url)) return;
    // A local file is shown as a plain path rather than as a file URL.
    const QString address = Url.isLocalFile() ? Url.toLocalFile() : Url.toString();
    ShowError(QObject::tr("No web browser could be started. Open this address yourself:\n%1").arg(address));
}

bool TQtPrompts::OpenUrl(const QUrl& Url) {
    return QDesktopServices::openUrl(Url);
}

TRecoveryAnswer TQtPrompts::AskRecoverWork(const QString& Text) {
    QMessageBox box(QMessageBox::Question, QObject::tr("Recover Unsaved Work"), Text, QMessageBox::NoButton,
                    Owner());
    QPushButton* restore = box.addButton(QObject::tr("Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    ExecAbove(box);
    // Closing the box without Restore or Discard answers raLater.
    return box.clickedButton() == restore ? raRestore : box.clickedButton() == discard ? raDiscard : raLater;
}

} // namespace vrln::app
