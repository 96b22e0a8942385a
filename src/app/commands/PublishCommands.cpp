// The publishing commands: "Save Menu as HTML" and "Insert into Web Page" (the wizards), "Preview
// in Browser", "Save Button as Image" and "Check Website for Errors".
#include "app/core/DataMain.h"
#include "app/core/QtConversions.h"
#include "app/publish/InsertWizard.h"
#include "app/publish/SaveHtmlWizard.h"
#include "app/publish/SupportFilesChoice.h"
#include "app/window/MainWindow.h"
#include "engine/ButtonStates.h"
#include "web/ExportHTML.h"
#include "web/SaveButtonImage.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace vrln::app {

namespace {

// Builds the warning shown when ExportHTML throws: the translated general message, a CR-LF line
// break, then the exception's own text.
QString ExportErrorText(const std::exception& Error) {
    return QObject::tr("Unexpected error has occured while exporting Web page and related files.") + "\r\n" +
           QString::fromStdString(Error.what());
}

} // namespace

void TButtonMenuMain::ActExportHTMLExecute() {
    TSaveHtmlWizard wizard(this, ME, *FPrompts, FData.Messages);
    // The wizard's insert request switches to the Insert into Web Page wizard. This wizard is
    // hidden while that one runs and is then rejected, so the exec below does not return Accepted
    // and nothing is exported here.
    connect(&wizard, &TSaveHtmlWizard::InsertRequested, this, [this, &wizard] {
        wizard.hide();
        ActInsertIntoWebPageExecute();
        wizard.reject();
    });
    // A cancelled wizard leaves the project and LastSaveHTMLPath as they were.
    if (wizard.exec() != QDialog::Accepted) return;

    TExportOptions options;
    // The path is stored absolute. Save Button as Image later takes its folder from
    // LastSaveHTMLPath, and the browser gets a local-file URL built from it.
    options.FileName = QFileInfo(wizard.FileName()).absoluteFilePath().toStdString();
    options.Subfolder = wizard.SupportFiles->Subfolder().toStdString();
    options.FullHTML = true;
    options.IsUTF8 = wizard.SupportFiles->IsUTF8();
    options.ExcludeHtmlFromFileList = false;
    options.EditMode = false;
    options.SupportFolder = SupportFolder();
    try {
        // ExportHTML also fills ulCode. This command only needs the files it writes, so the string
        // is dropped.
        std::string ulCode;
        ExportHTML(ME, ulCode, options);
    } catch (const std::exception& e) {
        // After a failed export, LastSaveHTMLPath is left unchanged and both the preview and the
        // project save are skipped.
        FPrompts->ShowWarning(ExportErrorText(e));
        return;
    }
    // The path is remembered only after a successful export.
    ME.LastSaveHTMLPath = options.FileName;
    if (wizard.PreviewAfterwards())
        FPrompts->OpenInBrowser(QUrl::fromLocalFile(QString::fromStdString(options.FileName)));
    if (wizard.SaveProjectAfterwards()) {
        try {
            ActSaveProjectExecute();
        } catch (const std::exception&) {
            // The page is written; a project that could not be saved says so when saved again.
        }
    }
}

// The wizard does its work inside exec. Afterwards the project is saved only when the user asked
// for that and the wizard reports that it inserted into a page; a failed save is ignored.
void TButtonMenuMain::ActInsertIntoWebPageExecute() {
    TInsertWizard wizard(this, ME, *FPrompts, FData.Messages, SupportFolder());
    if (wizard.exec() != QDialog::Accepted) return;
    if (wizard.SaveProjectAfterwards() && wizard.InsertsIntoPage()) {
        try {
            ActSaveProjectExecute();
        } catch (const std::exception&) {
        }
    }
}

void TButtonMenuMain::ActPreviewInBrowserExecute() {
    // The first page and support folder pair of which neither exists yet.
    const QDir folder(QString::fromStdString(ME.TempDir));
    QString page, files;
    // The loop tries k = 0 with vrlnprev.htm and vrln_files0, then k = 1 with vrlnprev1.htm and
    // vrln_files1, and so on. It stops at the first k where neither the page nor its folder exists
    // in the temporary directory, so an earlier preview's files are not overwritten.
    for (int k = 0;; ++k) {
        page = folder.filePath(k == 0 ? QString("vrlnprev.htm") : QString("vrlnprev%1.htm").arg(k));
        files = QString("vrln_files%1").arg(k);
        if (!QFileInfo::exists(page) && !QFileInfo::exists(folder.filePath(files))) break;
    }
    TempFiles.append(page);
    TempDirs.append(folder.filePath(files));
    TExportOptions options;
    options.FileName = page.toStdString();
    options.Subfolder = files.toStdString();
    options.FullHTML = true;
    // The preview is always written as UTF-8, whatever support-files choice the wizard last had.
    options.IsUTF8 = true;
    options.ExcludeHtmlFromFileList = true;
    options.EditMode = false;
    options.SupportFolder = SupportFolder();
    std::string ulCode;
    // An exception from the export leaves the method here, before LastBrowserPreview changes or
    // the browser opens.
    ExportHTML(ME, ulCode, options);
    LastBrowserPreview = page;
    FPrompts->OpenInBrowser(QUrl::fromLocalFile(page));
}

void TButtonMenuMain::ActSaveButtonAsImageExecute() {
    // Only the first selected button is saved; with none selected the command does nothing.
    if (ME.SelectedBtns.empty()) return;
    const int32_t i = ME.SelectedBtns.front();
    TButtonAnimationEffect effects[3];
    ME.GetButtonAnimationEffects(i, effects[0], effects[1], effects[2]);
    // A button counts as animated when any of its three states has an effect other than baeNone.
    // That puts GIF first in the filter list and makes .gif the default extension.
    const bool animated = effects[0] != baeNone || effects[1] != baeNone || effects[2] != baeNone;
    const QString png = tr("PNG Image (*.png)"), gif = tr("GIF Image (*.gif)");
    const QString others = tr("JPEG Image (*.jpg)") + ";;" + tr("Bitmap (*.bmp)");
    const QString filter = animated ? gif + ";;" + png + ";;" + others : png + ";;" + gif + ";;" + others;
    const QString last = QString::fromStdString(ME.LastSaveHTMLPath);
    // The dialog opens in the folder of the last saved HTML page, or in Documents when no page has
    // been saved.
    const QString start = last.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                         : QFileInfo(last).absolutePath();
    QString name = FPrompts->GetSaveFileName(tr("Save Button as Image"), start, filter);
    if (name.isEmpty()) return;
    // A name typed without an extension gets one: "home" becomes "home.gif" for an animated button
    // and "home.png" otherwise.
    if (QFileInfo(name).suffix().isEmpty()) name += animated ? ".gif" : ".png";

    // Caches are cleared and all buttons are redrawn before the chosen one is generated in full.
    // The redraw at the end puts the editor's bitmaps back after saving.
    ME.ClearAllCaches();
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    // With the live preview attached the editor keeps quick drafts of styled buttons without their
    // text; the saved pictures are drawn in full.
    ME.GenerateButtonBitmaps(i, true, true, true, false);
    const QFileInfo info(name);
    const QString ext = "." + info.suffix().toLower();
    // For "/web/Home.PNG" the extension is ".png", giving Home.png, Home_over.png and
    // Home_down.png in /web. completeBaseName keeps inner dots, so "a.b.png" gives the stem "a.b".
    const QString stem = info.absolutePath() + "/" + info.completeBaseName();
    const QStringList names = {stem + ext, stem + "_over" + ext, stem + "_down" + ext};
    const TButtonState states[3] = {bsNormal, bsOver, bsDown};
    std::array<QImage, 3> images;
    for (int k = 0; k < 3; ++k) {
        const TBitmap32* image = GeneratedImageOf(ME.Buttons[size_t(i)], states[k]).get();
        // A state with no generated picture, or an empty one, leaves a null QImage in its slot.
        if (image && !image->Empty()) images[size_t(k)] = BitmapToQImage(*image);
    }
    // Only the normal state is ticked at first. AskButtonStates may change the ticks, and nothing
    // is saved when it returns false.
    std::array<bool, 3> checked = {true, false, false};
    const bool chosen = FPrompts->AskButtonStates(images, names, checked);
    bool go = chosen;
    // For any format but GIF, the user is asked to confirm when a ticked state has an animation
    // effect. effects[k] is compared with the state at the same index.
    if (chosen && ext != ".gif") {
        bool animatedChecked = false;
        for (int k = 0; k < 3; ++k)
            animatedChecked = animatedChecked || (checked[size_t(k)] && effects[k] != baeNone);
        // The format name comes from the extension, so ".jpg" gives "JPG". Every "%s" in the
        // message is replaced with it.
        const QString format = ext.mid(1).toUpper();
        if (animatedChecked)
            go = FPrompts->AskYesNo(QString(FData.Messages.strNoAnimationFormat).replace("%s", format));
    }
    if (go) {
        for (int k = 0; k < 3; ++k)
            if (checked[size_t(k)]) SaveButtonImage(ME, i, states[k], names[k].toStdString(), false);
    }
    ME.RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
}

void TButtonMenuMain::ActCheckWebsiteExecute() {
    // Opens the site-check address from the product data, which product.dat may have replaced.
    FPrompts->OpenInBrowser(QUrl(FData.Product.strURLCheckSite));
}

} // namespace vrln::app
