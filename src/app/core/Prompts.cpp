// The real message boxes and file dialogs.
#include "app/core/Prompts.h"

#include "app/color/ColorPicker.h"
#include "app/core/QtConversions.h"
#include "app/publish/ButtonStatesDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace vrln::app {

TPromptAnswer TQtPrompts::AskYesNoCancel(const QString& Text) {
    const auto answer = QMessageBox::warning(FParent, QApplication::applicationDisplayName(), Text,
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    return answer == QMessageBox::Yes ? paYes : answer == QMessageBox::No ? paNo : paCancel;
}

bool TQtPrompts::AskOkCancel(const QString& Text) {
    return QMessageBox::information(FParent, QApplication::applicationDisplayName(), Text,
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void TQtPrompts::ShowError(const QString& Text) {
    QMessageBox::critical(FParent, QApplication::applicationDisplayName(), Text);
}

QString TQtPrompts::GetOpenFileName(const QString& Caption, const QString& Folder, const QString& Filter) {
    return QFileDialog::getOpenFileName(FParent, Caption, Folder, Filter);
}

QString TQtPrompts::GetSaveFileName(const QString& Caption, const QString& FileName, const QString& Filter) {
    return QFileDialog::getSaveFileName(FParent, Caption, FileName, Filter);
}

QColor TQtPrompts::GetColor(const QColor& Initial) {
    TColor color = Initial.isValid() ? FromQColor(Initial) : clNone;
    if (!ShowColorPicker(FParent, color) || color == clNone) return {};
    return ToQColor(color);
}

void TQtPrompts::ShowWarning(const QString& Text) {
    QMessageBox::warning(FParent, QApplication::applicationDisplayName(), Text);
}

bool TQtPrompts::AskYesNo(const QString& Text) {
    return QMessageBox::information(FParent, QApplication::applicationDisplayName(), Text,
                                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString TQtPrompts::GetExistingDirectory(const QString& Caption, const QString& Folder) {
    return QFileDialog::getExistingDirectory(FParent, Caption, Folder);
}

bool TQtPrompts::AskButtonStates(const std::array<QImage, 3>& Images, const QStringList& FileNames,
                                 std::array<bool, 3>& Checked) {
    TButtonStatesDialog dialog(FParent, Images, FileNames, Checked);
    if (dialog.exec() != QDialog::Accepted) return false;
    Checked = dialog.Checked();
    return true;
}

void IPrompts::OpenInBrowser(const QUrl& Url) {
    if (OpenUrl(Url)) return;
    const QString address = Url.isLocalFile() ? Url.toLocalFile() : Url.toString();
    ShowError(QObject::tr("No web browser could be started. Open this address yourself:\n%1").arg(address));
}

bool TQtPrompts::OpenUrl(const QUrl& Url) {
    return QDesktopServices::openUrl(Url);
}

} // namespace vrln::app
