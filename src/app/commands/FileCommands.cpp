// Projects from the window's side: opening, templates, saving, the save prompt, recent projects,
// dropped files and the window caption.
#include "app/core/AppSettings.h"
#include "app/core/DataMain.h"
#include "app/editing/AutoSave.h"
#include "app/window/Backstage.h"
#include "app/window/GalleryPanel.h"
#include "app/window/MainWindow.h"
#include "app/window/ProjectDrop.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QUrl>

namespace vrln::app {

namespace {

// Marked for translation in the window's context only; callers translate it with tr().
const char* ProjectFilter() {
    return QT_TRANSLATE_NOOP("vrln::app::TButtonMenuMain", "Button and Menu Project (*.vrlp)");
}

// The extension is compared case-insensitively: "menu.VRLP" counts as a project, "menu.cbc" does
// not.
bool IsProjectFile(const QString& FileName) {
    return QFileInfo(FileName).suffix().compare("vrlp", Qt::CaseInsensitive) == 0;
}

// Where a file dialog starts: the remembered folder while it exists, else Fallback.
QString StartFolder(const QString& Remembered, const QString& Fallback) {
    // Fallback may itself be empty, which leaves the start folder to the dialog.
    return !Remembered.isEmpty() && QFileInfo(Remembered).isDir() ? Remembered : Fallback;
}

} // namespace

// True means the caller may go on: the project is unmodified, it was saved, or the user chose not
// to save. Cancel, or a Save that fails or is cancelled, gives false.
bool TButtonMenuMain::CheckSaveChanges() {
    if (!ME.Modified) return true;
    switch (FPrompts->AskYesNoCancel(FData.Messages.strSaveChanges)) {
    case paYes:
        return ActSaveProjectExecute();
    case paNo:
        return true;
    case paCancel:
        return false;
    }
    return false;
}

// Resets the project and reads the file into it. A file that cannot be read leaves the project,
// its history and its modified state exactly as they were, and says why.
void TButtonMenuMain::LoadOpenedProject(const QString& FileName, bool MakeCurrent) {
    // Saving to an empty name captures the project as XML in LastXML, which opening an empty name
    // reads back below; a project that cannot be captured stops the load before anything changes.
    if (!ME.SaveToFile("")) throw std::runtime_error(ME.LastFileError);
    const std::string backup = ME.LastXML;
    const bool wasModified = ME.Modified;
    // The defaults are reset so the file does not inherit settings from the project it replaces.
    ME.ApplyNewProjectDefaults();
    if (!ME.OpenFromFile(FileName.toStdString(), 1)) {
        const std::string reason = ME.LastFileError;
        // The restore repeats the load order: defaults, then the captured XML, then the arrows,
        // the old modified state and a redraw.
        ME.ApplyNewProjectDefaults();
        ME.LastXML = backup;
        ME.OpenFromFile("", 1);
        InstallDefaultArrows();
        ME.Modified = wasModified;
        ME.DrawButtons(true);
        throw std::runtime_error(reason);
    }
    // A new document starts a new history: undoing into the previous project would mix the two.
    ME.UndoItems.clear();
    ME.UndoPos = -1;
    InstallDefaultArrows();
    ME.Modified = false;
    ME.DrawButtons(true);
    ReloadAllPanels();
    ChooseGalleryByMode();
    // Templates and recovered work load with MakeCurrent false, so they take no file name, folder
    // or recent entry.
    if (MakeCurrent) {
        CurrentFileName = FileName;
        LastProjectFolder = QFileInfo(FileName).absolutePath();
        AddToRecent(FileName);
    }
    RefreshCaption();
}

bool TButtonMenuMain::OpenProjectFile(const QString& FileName) {
    try {
        // The absolute path keeps one recent entry per file, since AddToRecent removes duplicates
        // by exact text.
        LoadOpenedProject(QFileInfo(FileName).absoluteFilePath(), true);
    } catch (const std::exception& e) {
        FPrompts->ShowError(tr("Cannot open \"%1\": %2").arg(FileName, QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

bool TButtonMenuMain::OpenTemplateFile(const QString& FileName) {
    try {
        LoadTemplate(FileName);
    } catch (const std::exception& e) {
        FPrompts->ShowError(tr("Cannot open \"%1\": %2").arg(FileName, QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

void TButtonMenuMain::LoadTemplate(const QString& FileName) {
    // A project file used as a template is loaded like a project but stays untitled, so Save asks
    // for a name.
    if (IsProjectFile(FileName)) {
        LoadOpenedProject(FileName, false);
    } else {
        // A styled-box template becomes a sample project. It is read into a scratch engine first,
        // so that a damaged template leaves the project as it was.
        {
            TMenuEditor probe;
            // The probe is destroyed at the end of the block; only its chance to fail is used.
            probe.ImportCSSTemplate(FileName.toStdString(), false, 1);
        }
        ME.ApplyNewProjectDefaults();
        ME.MakeSampleProjectFromCSSTempate(FileName.toStdString(), 1);
        ME.FixCSSBackgrounds();
        // The sample starts without a menu shadow and with an empty undo history.
        ME.MenuShadowEffect = bceNone;
        ME.UndoItems.clear();
        ME.UndoPos = -1;
        InstallDefaultArrows();
        ME.Modified = false;
        ME.RearrangeButtons({.CloseItems = true, .CanDraw = true});
        ReloadAllPanels();
        ChooseGalleryByMode();
    }
    CurrentFileName.clear();
    RefreshCaption();
}

// On success the project counts as saved: the modified flag is cleared, the auto-save copy
// removed, and the name, folder and recent list updated.
bool TButtonMenuMain::SaveProjectTo(const QString& FileName) {
    if (!ME.SaveToFile(FileName.toStdString())) {
        FPrompts->ShowError(
            tr("Cannot save \"%1\": %2").arg(FileName, QString::fromStdString(ME.LastFileError)));
        return false;
    }
    ME.Modified = false;
    // The auto-save copy only holds unsaved work, which is now written.
    FAutoSave->Remove();
    CurrentFileName = FileName;
    LastProjectFolder = QFileInfo(FileName).absolutePath();
    AddToRecent(FileName);
    RefreshCaption();
    return true;
}

void TButtonMenuMain::ActNewExecute() {
    ShowBackstage(true);
    FBackstage->ShowPage(bpNew);
}

void TButtonMenuMain::ActOpenProjectExecute() {
    if (!CheckSaveChanges()) return;
    // The dialog starts in the last project folder while it exists, else in the current file's
    // folder, else wherever the dialog chooses.
    const QString folder = StartFolder(
        LastProjectFolder, CurrentFileName.isEmpty() ? QString() : QFileInfo(CurrentFileName).absolutePath());
    const QString file = FPrompts->GetOpenFileName(tr("Open Project"), folder, tr(ProjectFilter()));
    if (file.isEmpty()) return;
    ShowBackstage(false);
    OpenProjectFile(file);
}

void TButtonMenuMain::ActOpenTemplateExecute() {
    if (!CheckSaveChanges()) return;
    // Templates start in the support folder's "samples" subfolder until another folder has been
    // used.
    const QString samples = QString::fromStdString((FData.SupportFolder() / "samples").string());
    const QString file =
        FPrompts->GetOpenFileName(tr("Open Template"), StartFolder(LastTemplateFolder, samples),
                                  tr(ProjectFilter()) + ";;" + tr("CSS Template (*.cbc)"));
    if (file.isEmpty()) return;
    LastTemplateFolder = QFileInfo(file).absolutePath();
    ShowBackstage(false);
    OpenTemplateFile(file);
}

bool TButtonMenuMain::ActSaveProjectExecute() {
    // A current file that no longer exists on disk is treated like an untitled project and asks
    // for a name.
    if (CurrentFileName.isEmpty() || !QFileInfo::exists(CurrentFileName)) return ActSaveProjectAsExecute();
    return SaveProjectTo(CurrentFileName);
}

bool TButtonMenuMain::ActSaveProjectAsExecute() {
    // With no current file and an existing LastProjectFolder, the suggestion is strUntitled +
    // ".vrlp" inside that folder; without that folder it is the bare name.
    const QString untitled = FData.Messages.strUntitled + ".vrlp";
    const QString suggested = !CurrentFileName.isEmpty() ? CurrentFileName
                              : StartFolder(LastProjectFolder, "").isEmpty()
                                  ? untitled
                                  : QDir(LastProjectFolder).filePath(untitled);
    QString file = FPrompts->GetSaveFileName(tr("Save Project"), suggested, tr(ProjectFilter()));
    if (file.isEmpty()) return false;
    // Only a name with no extension gains ".vrlp": "menu" becomes "menu.vrlp", "menu.txt" stays as
    // typed.
    if (QFileInfo(file).suffix().isEmpty()) file += ".vrlp";
    return SaveProjectTo(file);
}

// Reopening the third recent project moves it to the top; the list is then cut back to
// MaxRecentProjects entries, dropping the oldest.
void TButtonMenuMain::AddToRecent(const QString& FileName) {
    MRUItems.removeAll(FileName);
    MRUItems.prepend(FileName);
    while (MRUItems.size() > MaxRecentProjects)
        MRUItems.removeLast();
    RefreshRecentList();
}

void TButtonMenuMain::RefreshRecentList() {
    // The backstage may not exist yet when the list changes.
    if (FBackstage) FBackstage->SetRecent(MRUItems);
}

QString TButtonMenuMain::WindowCaption() const {
    // completeBaseName keeps inner dots: "main.menu.vrlp" shows as "main.menu".
    const QString name = CurrentFileName.isEmpty() ? FData.Messages.strUntitled
                                                   : QFileInfo(CurrentFileName).completeBaseName();
    // "[*]" shows as "*" while the project has unsaved changes.
    return name + "[*] - " + QApplication::applicationDisplayName();
}

void TButtonMenuMain::RefreshCaption() {
    setWindowTitle(WindowCaption());
    // The modified flag decides whether "[*]" in the title shows as "*".
    setWindowModified(ME.Modified);
}

void TButtonMenuMain::ChooseGalleryByMode() {
    // The gallery tab follows the project's mode: styled-box templates for CSS projects, button
    // designs otherwise.
    FGalleries->SetCurrentTab(ME.UseCSS ? gtCSSTemplates : gtButtonTemplates);
}

void TButtonMenuMain::dragEnterEvent(QDragEnterEvent* Event) {
    // Any drag with URLs is accepted here; the choice of file is made on drop.
    if (Event->mimeData()->hasUrls()) Event->acceptProposedAction();
}

// Exactly one dropped project file is opened; every other drop is ignored.
void TButtonMenuMain::dropEvent(QDropEvent* Event) {
    const QString file = DroppedProjectFile(Event->mimeData());
    if (file.isEmpty()) return;
    Event->acceptProposedAction();
    OpenDroppedProject(file);
}

void TButtonMenuMain::OpenDroppedProject(const QString& FileName) {
    // The save prompt and the open run inside RunCommand, so an unexpected error is shown and the
    // command states are refreshed.
    RunCommand([this, FileName] {
        if (!CheckSaveChanges()) return;
        ShowBackstage(false);
        OpenProjectFile(FileName);
        raise();
        activateWindow();
    });
}

void TButtonMenuMain::OfferRecovery() {
    // Each leftover gets its own question; a restored one replaces the project only after the save
    // prompt.
    for (const TRecoveryFile& file : TAutoSave::FindLeftovers(FAutoSave->Folder())) {
        const QString name = file.OriginalFileName.isEmpty() ? FData.Messages.strUntitled
                                                             : QFileInfo(file.OriginalFileName).fileName();
        const QString text = tr("%1 ended without saving your changes to \"%2\". The project as it was at %3 "
                                "has been kept.\n\n"
                                "Restore it to go on working, or discard it.")
                                 .arg(QApplication::applicationDisplayName(), name,
                                      QLocale().toString(file.Saved, QLocale::ShortFormat));
        switch (FPrompts->AskRecoverWork(text)) {
        case raRestore:
            // A second restored project replaces the first only after the save prompt.
            if (CheckSaveChanges()) RestoreRecovered(file);
            break;
        case raDiscard:
            TAutoSave::Discard(file);
            break;
        // Later leaves the file where it is, so it is found again by the next search.
        case raLater:
            break;
        }
    }
}

bool TButtonMenuMain::RestoreRecovered(const TRecoveryFile& File) {
    try {
        // Recovered work loads without becoming current; the original name is set afterwards.
        LoadOpenedProject(File.ProjectPath, false);
    } catch (const std::exception& e) {
        FPrompts->ShowError(
            tr("The unsaved work kept in \"%1\" cannot be restored: %2\nThe file stays where it is.")
                .arg(File.ProjectPath, QString::fromStdString(e.what())));
        return false;
    }
    // The project as it was: unsaved, under its own name, so that Save writes where it was saved.
    CurrentFileName = File.OriginalFileName;
    ME.Modified = true;
    ShowBackstage(false);
    RefreshCaption();
    // This window keeps the work from now on; the copy of the ended run goes once this one is written.
    if (FAutoSave->WriteNow()) TAutoSave::Discard(File);
    return true;
}

} // namespace vrln::app
