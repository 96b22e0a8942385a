// The "Save as HTML" wizard's pages, checks and settings.
#include "app/publish/SaveHtmlWizard.h"

#include "app/core/AppSettings.h"
#include "app/core/DataMain.h"
#include "app/core/Prompts.h"
#include "app/publish/SupportFilesChoice.h"
#include "engine/MenuEditor.h"
#include "web/Publishing.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace vrln::app {

// The filter of the page file dialogs of both wizards.
QString WebPageFileFilter() {
    // Each ";;" separates one filter of the file dialog: the page extensions come first, so they
    // are offered first, and "All Files" lets any other name be chosen.
    return QObject::tr("Web Page Files (*.htm *.html *.asp *.php *.shtml *.shtm);;All Files (*)");
}

// The folder a wizard's file dialog opens in: the remembered one, else the user's documents.
QString StartFolder(const QString& Remembered) {
    // An empty remembered folder falls back to the documents folder, as does one that no longer
    // exists or is not a folder.
    if (!Remembered.isEmpty() && QFileInfo(Remembered).isDir()) return Remembered;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// ME is only read here. The last saved path and the project name seed the fields, and the wizard
// keeps no reference to the editor.
TSaveHtmlWizard::TSaveHtmlWizard(QWidget* Parent, const TMenuEditor& ME, IPrompts& Prompts,
                                 const TMessages& Messages)
    : TWizardDialog(Parent, Messages), FPrompts(Prompts), FMessages(Messages) {
    setObjectName("SaveHtmlWizard");
    setWindowTitle(tr("Save as HTML"));

    // Page 0: the file, where the support files go and the encoding.
    auto* page0 = new QWidget(this);
    auto* l0 = new QVBoxLayout(page0);
    auto* intro = new QLabel(tr("This wizard creates a new web page that holds your menu and nothing else. "
                                "You can open it in any web page editor and add your own content around "
                                "the menu."),
                             page0);
    intro->setWordWrap(true);
    l0->addWidget(intro);
    auto* note = new QLabel(tr("To put the menu into a page you already have, use <a href=\"insert\">Insert "
                               "into Web Page</a> instead."),
                            page0);
    note->setObjectName("lbInsertLink");
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Any link in the label emits the signal, since its target is not checked. The wizard only
    // announces the request; whoever listens acts on it.
    connect(note, &QLabel::linkActivated, this, [this] { emit InsertRequested(); });
    l0->addWidget(note);
    l0->addSpacing(8);

    auto* lbFile = new QLabel(tr("Select a filename for your new Web page file:"), page0);
    l0->addWidget(lbFile);
    auto* fileRow = new QHBoxLayout;
    edFile = new QLineEdit(page0);
    edFile->setObjectName("edFile");
    lbFile->setBuddy(edFile);
    auto* btnSaveAs = new QPushButton(tr("Save As..."), page0);
    btnSaveAs->setObjectName("btnSaveAs");
    fileRow->addWidget(edFile, 1);
    fileRow->addWidget(btnSaveAs);
    l0->addLayout(fileRow);
    l0->addSpacing(8);

    // The settings keys belong to this wizard, so its remembered choice is kept apart from other
    // users of the widget. No SubfolderNote is given, so the subfolder field gets no hint line.
    SupportFiles = new TSupportFilesChoice(
        page0,
        {.SameFolderText = tr("Place image files in the same directory where the web page is"),
         .SubfolderText = tr("Place image files in a separate subdirectory relative to the web page file"),
         .SubfolderLabel = tr("&Directory name:"),
         .SameFolderKey = "SaveHTMLPublish1",
         .SubfolderKey = "SaveHTMLPublish2"});
    l0->addWidget(SupportFiles);
    l0->addStretch(1);
    // As the first page added, it becomes current at once. Its buttons are set from this class's
    // NextPageOf: 1, so the button reads Next.
    AddPage(page0, tr("Save menu as an HTML Web page file"));

    // Page 1: finished.
    auto* page1 = new QWidget(this);
    auto* l1 = new QVBoxLayout(page1);
    auto* reminder = new QLabel(tr("Your menu is ready to be saved.\n\nWhen you publish the page, upload the "
                                   "script, the style sheet and the images written with it as well: the "
                                   "menu needs all of them."),
                                page1);
    reminder->setWordWrap(true);
    l1->addWidget(reminder);
    l1->addSpacing(8);
    cbSaveProject = new QCheckBox(tr("I would like to save the menu project file now"), page1);
    cbPreview = new QCheckBox(tr("Preview in Web browser after closing this wizard"), page1);
    // Both boxes start checked. ReadSettings below keeps this only when nothing is remembered,
    // because it passes the current state as the default.
    cbSaveProject->setChecked(true);
    cbPreview->setChecked(true);
    l1->addWidget(cbSaveProject);
    l1->addWidget(cbPreview);
    l1->addStretch(1);
    AddPage(page1, tr("Finished"));

    // Every edit of the page name proposes a subfolder again and overwrites whatever was typed in
    // the subfolder field.
    connect(edFile, &QLineEdit::textChanged, this, [this](const QString& Text) {
        SupportFiles->edSubdir->setText(QString::fromStdString(ProposedSubfolderForPage(Text.toStdString())));
    });
    connect(btnSaveAs, &QPushButton::clicked, this, &TSaveHtmlWizard::BrowseForFile);

    // Before showing: the settings, then what the project remembers.
    ReadSettings();
    // The last page name is restored only if its folder still exists. Setting it fires the handler
    // above, so the subfolder is first proposed from the page name. ProposeForProject then
    // replaces that proposal when the project has a name, so at opening the project name wins and
    // later edits of the page name win.
    const QString last = QString::fromStdString(ME.LastSaveHTMLPath);
    if (!last.isEmpty() && QFileInfo(QFileInfo(last).absolutePath()).isDir()) edFile->setText(last);
    SupportFiles->ProposeForProject(ME.ProjectName);
    resize(560, 420);
}

// Runs on every close, OK or Cancel alike, so even a cancelled wizard remembers its last folder
// and choices.
TSaveHtmlWizard::~TSaveHtmlWizard() {
    TAppSettings settings;
    settings.WriteString("SaveHTMLInitDir", FInitDir);
    SupportFiles->WriteSettings(settings);
    settings.WriteBool("SaveHTMLSaveProject", cbSaveProject->isChecked());
    settings.WriteBool("SaveHTMLPreview", cbPreview->isChecked());
    settings.Flush();
}

void TSaveHtmlWizard::ReadSettings() {
    TAppSettings settings;
    // FInitDir starts empty, so a missing key leaves it empty and StartFolder then opens the
    // documents folder.
    FInitDir = settings.ReadString("SaveHTMLInitDir", FInitDir);
    SupportFiles->ReadSettings(settings);
    cbSaveProject->setChecked(settings.ReadBool("SaveHTMLSaveProject", cbSaveProject->isChecked()));
    cbPreview->setChecked(settings.ReadBool("SaveHTMLPreview", cbPreview->isChecked()));
}

void TSaveHtmlWizard::BrowseForFile() {
    // A name already in the field makes the dialog open at that name rather than in the remembered
    // folder.
    const QString start = edFile->text().isEmpty() ? StartFolder(FInitDir) : edFile->text();
    QString name = FPrompts.GetSaveFileName(tr("Save As"), start, WebPageFileFilter());
    // A cancelled dialog returns an empty name and leaves the field and FInitDir unchanged.
    if (name.isEmpty()) return;
    // QFileInfo::suffix is the text after the last dot. "menu" becomes "menu.htm", while
    // "menu.html" and "my.page" are kept as they are.
    if (QFileInfo(name).suffix().isEmpty()) name += ".htm";
    FInitDir = QFileInfo(name).absolutePath();
    // Setting the text fires the subfolder proposal just as typing does.
    edFile->setText(QDir::toNativeSeparators(name));
}

bool TSaveHtmlWizard::LeavePageForward(int Page) {
    // Only the first page has checks. Leaving page 1 forward always passes here.
    if (Page != 0) return true;
    // The warning is shown and the field focused, and false keeps the wizard on the page.
    const auto refuse = [this](const QString& Text, QLineEdit* Field) {
        FPrompts.ShowWarning(Text);
        Field->setFocus();
        return false;
    };
    // The name is trimmed first, so a name of only spaces counts as empty.
    if (edFile->text().trimmed().isEmpty()) return refuse(FMessages.strSelectNewWebPage, edFile);
    // MakePageFolder asks and reports by itself, so only the focus is set here.
    if (!MakePageFolder()) {
        edFile->setFocus();
        return false;
    }
    QLineEdit* edSubdir = SupportFiles->edSubdir;
    // The subfolder field is checked only when the subfolder is chosen. With the same-folder
    // choice its contents are ignored.
    if (SupportFiles->rbSubfolder->isChecked()) {
        switch (CheckSaveSubfolder(edSubdir->text().toStdString())) {
        // spInvalidSymbols and spOutsideFolder share one message.
        case spEmpty:
            return refuse(FMessages.strSpecifySubfolder, edSubdir);
        case spInvalidSymbols:
        case spOutsideFolder:
            return refuse(FMessages.strInvalidSymbols, edSubdir);
        case spNone:
            break;
        }
        // The normalised form is written back only after the checks pass, so Subfolder() returns
        // it from then on.
        edSubdir->setText(QString::fromStdString(NormaliseSaveSubfolder(edSubdir->text().toStdString())));
    }
    return true;
}

bool TSaveHtmlWizard::MakePageFolder() {
    // A relative name resolves against the current working directory, since
    // QFileInfo::absolutePath does so.
    const QString folder = QFileInfo(FileName()).absolutePath();
    if (QFileInfo(folder).isDir()) return true;
    const QString shown = QDir::toNativeSeparators(folder);
    if (!FPrompts.AskYesNo(tr("The folder \"%1\" does not exist. Do you want to create it?").arg(shown)))
        return false;
    // mkpath also creates any missing parent folders. The second isDir confirms that a folder now
    // stands there.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir()) return true;
    FPrompts.ShowError(tr("The folder \"%1\" cannot be created. Check that you may write there, or choose "
                          "another folder for your new Web page file.")
                           .arg(shown));
    return false;
}

QString TSaveHtmlWizard::FileName() const {
    // Trimmed the same way as in the check in LeavePageForward, so the checked name and the
    // returned name agree.
    return edFile->text().trimmed();
}

bool TSaveHtmlWizard::PreviewAfterwards() const {
    return cbPreview->isChecked();
}

bool TSaveHtmlWizard::SaveProjectAfterwards() const {
    return cbSaveProject->isChecked();
}

} // namespace vrln::app
