// The "Insert into Web Page" wizard's pages, its two paths, the preparation of the page and its
// replacement, and the clean-up of what it wrote.
#include "app/publish/InsertWizard.h"

#include "app/browser/PagePreview.h"
#include "app/core/AppSettings.h"
#include "app/core/DataMain.h"
#include "app/core/Prompts.h"
#include "app/publish/HtmlHighlighter.h"
#include "app/publish/SupportFilesChoice.h"
#include "engine/MenuEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace vrln::app {

QString WebPageFileFilter();
QString StartFolder(const QString& Remembered);

namespace {

// A code view: HTML colours, a fixed-pitch font, no wrapping; read-only but with a caret the user
// can place.
QPlainTextEdit* NewCodeView(QWidget* Parent, const char* Name) {
    auto* view = new QPlainTextEdit(Parent);
    view->setObjectName(Name);
    view->setReadOnly(true);
    view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // A 2-pixel caret keeps the chosen insertion point easy to see in a read-only view.
    view->setCursorWidth(2);
    // The highlighter is created with the document as its parent, so it is deleted together with
    // the view's document.
    new THtmlHighlighter(view->document());
    return view;
}

QLabel* WrappedLabel(const QString& Text, QWidget* Parent) {
    auto* label = new QLabel(Text, Parent);
    label->setTextFormat(Qt::PlainText); // "<body>" is text here, not markup
    label->setWordWrap(true);
    return label;
}

} // namespace

// All six pages are built up front, and NextPageOf decides which ones are visited. ReadSettings
// must run after the Build calls because it sets the controls they create.
TInsertWizard::TInsertWizard(QWidget* Parent, TMenuEditor& Editor, IPrompts& Prompts,
                             const TMessages& Messages, std::filesystem::path SupportFolder)
    : TWizardDialog(Parent, Messages), ME(Editor), FPrompts(Prompts), FMessages(Messages),
      FSupportFolder(std::move(SupportFolder)) {
    setObjectName("InsertWizard");
    setWindowTitle(tr("Insert into Web Page"));
    AddPage(BuildChoosePage(), tr("What would you like to do?"));
    AddPage(BuildPlacePage(), tr("Where would you like to place your menu?"));
    AddPage(BuildPreviewPage(), tr("Preview"));
    AddPage(BuildFinishedPage(), tr("Finished"));
    AddPage(BuildFilesPage(), tr("Get the required files"));
    AddPage(BuildCodePage(), tr("Copy the HTML code"));

    // Before showing: the first page, the settings, then what the project remembers.
    ReadSettings();
    // If the settings set neither choice, inserting into a page is the default.
    if (!rbInsert->isChecked() && !rbGenerate->isChecked()) rbInsert->setChecked(true);
    const QString folder = QString::fromStdString(ME.LastSaveImagesFolderPath);
    // The folder remembered in the project is used only if it still exists.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) edFolder->setText(folder);
    // A subfolder remembered by the project takes precedence; otherwise one is proposed from the
    // project's name.
    if (!ME.LastSaveImagesSubdirectoryName.empty())
        SupportFiles->edSubdir->setText(QString::fromStdString(ME.LastSaveImagesSubdirectoryName));
    else
        SupportFiles->ProposeForProject(ME.ProjectName);
    ShowPage(pgChoose);
    resize(760, 560);
}

// Unless the wizard closed as Accepted, whatever it wrote is deleted. The choices are then saved
// for the next run, even after Cancel.
TInsertWizard::~TInsertWizard() {
    // Closing the program with the wizard open ends here too.
    if (result() != QDialog::Accepted) DeleteTempFiles();
    TAppSettings settings;
    settings.WriteString("InsertHTMLInitDir", FInitDir);
    SupportFiles->WriteSettings(settings);
    settings.WriteBool("InsertHTMLInsert1", rbInsert->isChecked());
    settings.WriteBool("InsertHTMLInsert2", rbGenerate->isChecked());
    settings.WriteBool("InsertHTMLSaveProject", cbSaveProject->isChecked());
    settings.WriteBool("InsertHTMLPreview", cbShowPreview->isChecked());
    settings.Flush();
}

void TInsertWizard::ReadSettings() {
    TAppSettings settings;
    FInitDir = settings.ReadString("InsertHTMLInitDir", FInitDir);
    // A control changes only when its key is present, so a missing key leaves the value the
    // control was given when its page was built.
    const auto read = [&](const char* Name, QAbstractButton* Button) {
        if (settings.HasValue(Name)) Button->setChecked(settings.ReadBool(Name, Button->isChecked()));
    };
    SupportFiles->ReadSettings(settings);
    read("InsertHTMLInsert1", rbInsert);
    read("InsertHTMLInsert2", rbGenerate);
    read("InsertHTMLSaveProject", cbSaveProject);
    read("InsertHTMLPreview", cbShowPreview);
}

// --- Pages --------------------------------------------------------------------------------------

QWidget* TInsertWizard::BuildChoosePage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    rbInsert = new QRadioButton(tr("Insert menu in my web page code"), page);
    rbGenerate = new QRadioButton(tr("Just generate HTML code and necessary files "), page);
    // The group keeps the two choices mutually exclusive.
    auto* group = new QButtonGroup(page);
    group->addButton(rbInsert);
    group->addButton(rbGenerate);
    l->addWidget(rbInsert);
    auto* pageBox = new QWidget(page);
    auto* grid = new QGridLayout(pageBox);
    grid->setContentsMargins(24, 4, 0, 8);
    auto* lbPage = new QLabel(tr("Select your web page file:"), pageBox);
    edPage = new QLineEdit(pageBox);
    edPage->setObjectName("edPage");
    lbPage->setBuddy(edPage);
    auto* btnBrowse = new QPushButton(tr("Browse..."), pageBox);
    grid->addWidget(lbPage, 0, 0, 1, 2);
    grid->addWidget(edPage, 1, 0);
    grid->addWidget(btnBrowse, 1, 1);
    grid->addWidget(WrappedLabel(tr("The menu is inserted where you choose in the next step. The page's "
                                    "previous version is kept beside it with the extra extension .bak."),
                                 pageBox),
                    2, 0, 1, 2);
    l->addWidget(pageBox);
    l->addWidget(rbGenerate);
    auto* generateNote = WrappedLabel(tr("Writes the menu's script, style sheet and images to a folder and "
                                         "shows the code to paste into your page by hand."),
                                      page);
    generateNote->setContentsMargins(24, 4, 0, 0);
    l->addWidget(generateNote);
    l->addStretch(1);
    // The page-file box is enabled only while inserting is chosen. Since the two radios are
    // exclusive, rbInsert's toggled signal covers a change either way.
    connect(rbInsert, &QRadioButton::toggled, pageBox, &QWidget::setEnabled);
    connect(rbInsert, &QRadioButton::toggled, this, [this] { RefreshButtons(); });
    connect(btnBrowse, &QPushButton::clicked, this, [this] {
        const QString name = FPrompts.GetOpenFileName(tr("Select your web page file"), StartFolder(FInitDir),
                                                      WebPageFileFilter());
        if (name.isEmpty()) return;
        // FInitDir remembers the chosen page's folder for the next Browse, and the destructor
        // saves it.
        FInitDir = QFileInfo(name).absolutePath();
        edPage->setText(QDir::toNativeSeparators(name));
    });
    return page;
}

QWidget* TInsertWizard::BuildPlacePage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    l->addWidget(
        WrappedLabel(tr("Click in the code where the menu should go. Usually that is right after the "
                        "<body> tag or inside the element that holds your page's navigation."),
                     page));
    // The caret position in this view decides where the menu goes; PreparePage reads it.
    CodeView = NewCodeView(page, "CodeView");
    l->addWidget(CodeView, 1);
    auto* row = new QHBoxLayout;
    auto* btnAuto = new QPushButton(tr("Auto Insert at the Beginning"), page);
    btnAuto->setObjectName("btnAutoInsert");
    cbShowPreview = new QCheckBox(tr("Show preview in the next step"), page);
    cbShowPreview->setChecked(true);
    row->addWidget(btnAuto);
    row->addStretch(1);
    row->addWidget(cbShowPreview);
    l->addLayout(row);
    connect(btnAuto, &QPushButton::clicked, this, &TInsertWizard::AutoInsert);
    // The preview tick changes the path, whether Place leads to Preview or to Finished, so the
    // buttons must be refreshed.
    connect(cbShowPreview, &QCheckBox::toggled, this, [this] { RefreshButtons(); });
    return page;
}

QWidget* TInsertWizard::BuildPreviewPage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    l->addWidget(WrappedLabel(tr("This is your page with the menu. Nothing has been changed yet: the page is "
                                 "replaced when you click Finish."),
                              page));
    Preview = new TPagePreview(page);
    l->addWidget(Preview, 1);
    auto* row = new QHBoxLayout;
    auto* btnBrowser = new QPushButton(tr("Preview in Web Browser"), page);
    btnBrowser->setObjectName("btnPreviewInBrowser");
    row->addStretch(1);
    row->addWidget(btnBrowser);
    l->addLayout(row);
    connect(btnBrowser, &QPushButton::clicked, this, [this] {
        // There is a file to open only after PreparePage has written the prepared copy.
        if (!FPreviewHTMLFile.empty()) FPrompts.OpenInBrowser(QUrl::fromLocalFile(PreviewHTMLFile()));
    });
    return page;
}

QWidget* TInsertWizard::BuildFinishedPage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    l->addWidget(WrappedLabel(tr("Click Finish to put the menu into your page. The previous version of the "
                                 "page is kept beside it with the extra extension .bak.\n\nWhen you publish "
                                 "the page, upload the script, the style sheet and the images written beside "
                                 "it as well: the menu needs all of them."),
                              page));
    l->addSpacing(8);
    cbSaveProject = new QCheckBox(tr("I would like to save the menu project file now"), page);
    cbSaveProject->setChecked(true);
    l->addWidget(cbSaveProject);
    l->addStretch(1);
    return page;
}

QWidget* TInsertWizard::BuildFilesPage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    auto* lbFolder = new QLabel(tr("Select folder for the files:"), page);
    l->addWidget(lbFolder);
    auto* row = new QHBoxLayout;
    edFolder = new QLineEdit(page);
    edFolder->setObjectName("edFolder");
    lbFolder->setBuddy(edFolder);
    auto* btnBrowse = new QPushButton(tr("Browse..."), page);
    row->addWidget(edFolder, 1);
    row->addWidget(btnBrowse);
    l->addLayout(row);
    l->addSpacing(8);
    // Supplies the captions and settings keys of the same-folder and subfolder options.
    SupportFiles = new TSupportFilesChoice(
        page, {.SameFolderText = tr("I will copy the files in the same directory where my web page is"),
               .SubfolderText = tr("I will put the files in a (sub)directory relative to my web page file:"),
               .SubfolderLabel = tr("(&Sub)directory name:"),
               .SubfolderNote = tr("Use leading slash to specify absolute path (e.g. <i>/menu</i>)"),
               .SameFolderKey = "InsertHTMLPublish1",
               .SubfolderKey = "InsertHTMLPublish2"});
    l->addWidget(SupportFiles);
    l->addStretch(1);
    connect(btnBrowse, &QPushButton::clicked, this, [this] {
        const QString folder =
            FPrompts.GetExistingDirectory(tr("Select folder for the files"), StartFolder(edFolder->text()));
        if (!folder.isEmpty()) edFolder->setText(QDir::toNativeSeparators(folder));
    });
    return page;
}

QWidget* TInsertWizard::BuildCodePage() {
    auto* page = new QWidget(this);
    auto* l = new QVBoxLayout(page);
    l->addWidget(WrappedLabel(tr("Paste this code into your page where the menu should appear. The files it "
                                 "refers to have been written to the folder you chose."),
                              page));
    GeneratedCode = NewCodeView(page, "GeneratedCode");
    l->addWidget(GeneratedCode, 1);
    auto* row = new QHBoxLayout;
    btnCopy = new QPushButton(tr("Copy the HTML"), page);
    btnCopy->setObjectName("btnCopy");
    row->addStretch(1);
    row->addWidget(btnCopy);
    l->addLayout(row);
    connect(btnCopy, &QPushButton::clicked, this, [this] {
        // Selecting all before copying puts the whole code on the clipboard, not just a selection
        // the user made.
        GeneratedCode->selectAll();
        GeneratedCode->copy();
    });
    return page;
}

// --- Paths --------------------------------------------------------------------------------------

int TInsertWizard::NextPageOf(int Page) const {
    // The generate path runs Choose, Files, Code. The insert path runs Choose, Place, Preview
    // (only when ticked), then Finished. -1 means the page has no next page.
    if (rbGenerate->isChecked()) {
        if (Page == pgChoose) return pgFiles;
        return Page == pgFiles ? pgCode : -1;
    }
    switch (Page) {
    case pgChoose:
        return pgPlace;
    case pgPlace:
        return cbShowPreview->isChecked() ? pgPreview : pgFinished;
    case pgPreview:
        return pgFinished;
    default:
        return -1;
    }
}

// Back mirrors both paths, and pgChoose has no previous page. From Finished, Back depends on the
// preview tick as it is now.
int TInsertWizard::PreviousPageOf(int Page) const {
    switch (Page) {
    case pgPlace:
    case pgFiles:
        return pgChoose;
    case pgPreview:
        return pgPlace;
    case pgFinished:
        return cbShowPreview->isChecked() ? pgPreview : pgPlace;
    case pgCode:
        return pgFiles;
    default:
        return -1;
    }
}

bool TInsertWizard::LeavePageForward(int Page) {
    switch (Page) {
    case pgChoose:
        // Leaving the first page discards whatever an earlier pass wrote, since the choice or the
        // page may have changed.
        DeleteTempFiles();
        if (rbGenerate->isChecked()) {
            // The generate path has no page to replace; clearing these makes Finish skip the
            // replacement.
            FPreviewHTMLFile.clear();
            FRewriteHTMLFile.clear();
            return true;
        }
        return ReadPage();
    case pgPlace:
        // The prepared copy is written when leaving Place. The preview shows that same file and
        // Finish uses it, so the preview matches what will be saved.
        if (!PreparePage()) return false;
        if (cbShowPreview->isChecked()) Preview->ShowFile(PreviewHTMLFile());
        return true;
    case pgFiles:
        return GenerateCode();
    default:
        return true;
    }
}

void TInsertWizard::LeavePageBackward(int Page) {
    // Only going back to the first page drops the temporary files; other Back steps keep them.
    if (PreviousPageOf(Page) == pgChoose) DeleteTempFiles();
}

bool TInsertWizard::ReadPage() {
    const QString name = edPage->text().trimmed();
    // Each refusal shows a warning, returns focus to the page box and keeps the wizard on this
    // page.
    const auto refuse = [this](const QString& Text) {
        FPrompts.ShowWarning(Text);
        edPage->setFocus();
        return false;
    };
    if (name.isEmpty()) return refuse(FMessages.strSelectExistingWebPage);
    if (!QFileInfo(name).isFile()) return refuse(FMessages.strNoSuchWebPageFile);
    try {
        FPage = ReadWebPage(std::filesystem::absolute(name.toStdString()));
    } catch (const std::exception&) {
        // Any exception while reading is reported with the same message; the exception's own text
        // is not shown.
        return refuse(FMessages.strCouldNotLoadWebPage);
    }
    CodeView->setPlainText(QString::fromStdString(FPage->Text));
    FShortName = InsertShortName(FPage->Text, ME.ProjectName, ME.ProjectID);
    // The caret is placed at the automatic spot each time a page is read, so a newly read page
    // always starts with a proposed position.
    AutoInsert();
    return true;
}

void TInsertWizard::AutoInsert() {
    if (!FPage) return;
    QTextCursor cursor = CodeView->textCursor();
    // FPage->Text holds UTF-8 byte offsets while the view counts its own positions, so the offset
    // is converted here; PreparePage converts it back the other way.
    cursor.setPosition(
        static_cast<int>(ViewPositionOfUtf8Offset(FPage->Text, AutoInsertOffset(FPage->Text))));
    CodeView->setTextCursor(cursor);
    CodeView->setFocus();
    // Once the page is laid out: the caret centred vertically, the lines shown from their start
    // unless the caret lies further right.
    QTimer::singleShot(0, CodeView, [this] {
        CodeView->centerCursor();
        // Scrolling to column 0 first means ensureCursorVisible then scrolls right only as far as
        // the caret requires.
        CodeView->horizontalScrollBar()->setValue(0);
        CodeView->ensureCursorVisible();
    });
}

bool TInsertWizard::PreparePage() {
    // A copy prepared earlier, for example before Back and a new caret position, is removed before
    // a new one is written.
    DeleteTempFiles();
    const size_t offset = Utf8OffsetOfViewPosition(FPage->Text, CodeView->textCursor().position());
    try {
        const TPreparedInsert prepared = PrepareInsert(ME, *FPage, offset, FShortName, "", FSupportFolder);
        FTempFiles = prepared.TempFiles;
        // The prepared page is temporary too until Finish, so Back to the first page or Cancel
        // deletes it along with the rest.
        FTempFiles.push_back(prepared.PreparedFile.string());
        FPreviewHTMLFile = prepared.PreparedFile;
        // A non-empty FRewriteHTMLFile, together with FPreviewHTMLFile, tells Finish that a page
        // is to be replaced.
        FRewriteHTMLFile = FPage->FileName;
    } catch (const std::exception& e) {
        ShowExportError(e);
        return false;
    }
    return true;
}

bool TInsertWizard::GenerateCode() {
    // An empty folder is refused before anything from an earlier pass is deleted.
    const QString folder = edFolder->text().trimmed();
    if (folder.isEmpty()) {
        FPrompts.ShowWarning(FMessages.strSelectFileFolder);
        edFolder->setFocus();
        return false;
    }
    DeleteTempFiles();
    QLineEdit* edSubdir = SupportFiles->edSubdir;
    // The box is rewritten with the normalised subfolder, so the user sees the value that is used,
    // and Finish saves that same value.
    edSubdir->setText(QString::fromStdString(NormaliseInsertSubfolder(edSubdir->text().toStdString())));
    const std::string subfolder = SupportFiles->Subfolder().toStdString();
    if (CheckInsertSubfolder(subfolder) != spNone) {
        FPrompts.ShowWarning(tr("The subfolder must be a folder below the folder for the files: a leading "
                                "slash only makes the addresses start at the root of your site."));
        edSubdir->setFocus();
        return false;
    }
    // With empty page text, the short name depends on the project's name and ID only.
    FShortName = InsertShortName("", ME.ProjectName, ME.ProjectID);
    try {
        const TPreparedInsert generated =
            GenerateMenuCode(ME, std::filesystem::absolute(folder.toStdString()), subfolder, FShortName,
                             SupportFiles->IsUTF8(), FSupportFolder);
        // The files written on the generate path count as temporary until Finish, so Back or
        // Cancel removes them.
        FTempFiles = generated.TempFiles;
        GeneratedCode->setPlainText(QString::fromStdString(generated.Code));
    } catch (const std::exception& e) {
        ShowExportError(e);
        return false;
    }
    return true;
}

bool TInsertWizard::Finish() {
    // The page is replaced only on the insert path with a prepared copy; on the generate path this
    // step is skipped.
    if (!FPreviewHTMLFile.empty() && !FRewriteHTMLFile.empty() && FPage) {
        try {
            ReplacePageKeepingBackup(*FPage, FPreviewHTMLFile);
        } catch (const std::exception& e) {
            FPrompts.ShowWarning(tr("Your page was not changed.") + "\r\n" +
                                 QString::fromStdString(e.what()));
            // On failure the wizard stays open and the temporary files remain listed, so Cancel or
            // the destructor can delete them.
            return false;
        }
        FPreviewHTMLFile.clear();
    }
    // Finish keeps what was written.
    FTempFiles.clear();
    // The folder and subfolder are stored in the project, and the constructor reads them back the
    // next time the wizard opens.
    ME.LastSaveImagesFolderPath = edFolder->text().trimmed().toStdString();
    ME.LastSaveImagesSubdirectoryName = SupportFiles->edSubdir->text().toStdString();
    return true;
}

void TInsertWizard::reject() {
    // Cancel deletes the written files before the dialog closes as rejected.
    DeleteTempFiles();
    TWizardDialog::reject();
}

void TInsertWizard::DeleteTempFiles() {
    // The list is cleared after deleting, so a later call, such as the one in the destructor, has
    // nothing left to remove.
    DeleteFiles(FTempFiles);
    FTempFiles.clear();
}

void TInsertWizard::ShowExportError(const std::exception& Error) {
    FPrompts.ShowWarning(tr("Unexpected error has occured while exporting Web page and related files.") +
                         "\r\n" + QString::fromStdString(Error.what()));
}

bool TInsertWizard::InsertsIntoPage() const {
    // Read by the caller once the wizard has closed, since the radio buttons outlive the dialog's
    // result.
    return rbInsert->isChecked();
}

bool TInsertWizard::SaveProjectAfterwards() const {
    return cbSaveProject->isChecked();
}

QString TInsertWizard::PreviewHTMLFile() const {
    return QString::fromStdString(FPreviewHTMLFile.string());
}

} // namespace vrln::app
