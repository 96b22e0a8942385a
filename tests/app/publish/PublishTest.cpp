// Publishing from the window: both wizards walked as a user walks them (their checks, paths and
// settings, the page replaced with its backup, what a cancelled wizard leaves behind), Preview in
// Browser, Save Button as Image and Check Website for Errors.
#include "app/AppTestSupport.h"
#include "app/TestHelpers.h"
#include "app/core/AppSettings.h"
#include "app/publish/InsertWizard.h"
#include "app/publish/SaveHtmlWizard.h"
#include "app/publish/SupportFilesChoice.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>

namespace vrln::app::test {
namespace {

// Runs Step on the modal dialog a command is about to show (the watchdog ends a test that leaves
// it open).
void WhenModal(std::function<void(QWidget*)> Step) {
    // singleShot(0) runs the step once the event loop turns again. That happens inside the modal
    // loop of the command triggered next, so the step must be registered before the trigger. Step
    // is captured by value because the timer fires after WhenModal has returned.
    QTimer::singleShot(0, [Step] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        Step(modal);
    });
}

const QByteArray Page =
    "<html><head><title>Mine</title></head>\r\n<body class=\"x\">\r\n<p>Mine</p>\r\n</body></html>";

class Publish : public testing::Test {
  protected:
    QTemporaryDir Dir;
    TWindowFixture F;
    void SetUp() override {
        // The project name "Main Menu" is the source of the derived names the tests expect, such
        // as "Main_Menu_files" and "mbmain_menu".
        ASSERT_TRUE(F.Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
        F.ME().ProjectName = "Main Menu";
        // Every wizard starts from its defaults (the settings file lives as long as the test program).
        TAppSettings settings;
        for (const char* name :
             {"SaveHTMLPublish2", "SaveHTMLSaveProject", "SaveHTMLPreview", "InsertHTMLPublish2",
              "InsertHTMLInsert1", "InsertHTMLSaveProject", "InsertHTMLPreview"})
            settings.WriteBool(name, true);
        for (const char* name : {"SaveHTMLPublish1", "InsertHTMLPublish1", "InsertHTMLInsert2"})
            settings.WriteBool(name, false);
        settings.Flush();
    }
    // The next warning shown, empty when none was.
    QString NextWarning() {
        // takeFirst removes the warning, so successive calls walk the warnings in the order they
        // were shown.
        return F.Prompts->Warnings.isEmpty() ? QString() : F.Prompts->Warnings.takeFirst();
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    std::unique_ptr<TInsertWizard> NewInsertWizard() {
        // Builds an insert wizard on the window's project, prompts, messages and support folder,
        // without showing it; the tests show it themselves.
        return std::make_unique<TInsertWizard>(F.Window.get(), F.ME(), *F.Prompts, F.Data.Messages,
                                               F.Window->SupportFolder());
    }
};

TEST_F(Publish, SaveAsHtmlChecksTheFirstPageAndWritesThePage) {
    auto wizard = std::make_unique<TSaveHtmlWizard>(F.Window.get(), F.ME(), *F.Prompts, F.Data.Messages);
    // The proposed subfolder comes from the project name, with the space turned into an
    // underscore.
    EXPECT_EQ(wizard->SupportFiles->edSubdir->text(), "Main_Menu_files");
    EXPECT_TRUE(wizard->SupportFiles->rbSubfolder->isChecked());
    EXPECT_EQ(wizard->SupportFiles->cbEncoding->currentText(), "UTF-8");
    EXPECT_EQ(wizard->HeaderText(), "Save menu as an HTML Web page file");

    // Each check in its order, each keeping the wizard on its page.
    struct TCase {
        QString File, Subdir, Warning;
    };
    // The checks run in this order: an empty file name, then an empty subfolder, then a subfolder
    // holding a colon. Each Next must raise exactly one warning and stay on page 0; NextWarning
    // consumes it, so the count holds for each case.
    const TCase cases[] = {
        {"", "menu", F.Data.Messages.strSelectNewWebPage},
        {Path("index.html"), "", F.Data.Messages.strSpecifySubfolder},
        {Path("index.html"), "my:files", F.Data.Messages.strInvalidSymbols},
    };
    for (const TCase& c : cases) {
        wizard->edFile->setText(c.File);
        wizard->SupportFiles->edSubdir->setText(c.Subdir);
        wizard->NextButton()->click();
        ASSERT_EQ(F.Prompts->Warnings.size(), 1) << c.Warning.toStdString();
        EXPECT_EQ(NextWarning(), c.Warning);
        EXPECT_EQ(wizard->CurrentPage(), 0);
    }
    // Typing a file name proposes its subfolder; "my files" is accepted and normalised.
    wizard->edFile->setText(Path("home.page.html"));
    EXPECT_EQ(wizard->SupportFiles->edSubdir->text(), "home_files");
    // A space is accepted on Next, and Subfolder() returns it turned into an underscore.
    wizard->SupportFiles->edSubdir->setText("my files");
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->CurrentPage(), 1);
    EXPECT_EQ(wizard->SupportFiles->Subfolder(), "my_files");
    EXPECT_EQ(wizard->NextButton()->text(), F.Data.Messages.strFinish);
    // Destroying the wizard writes its settings; SetUp set this one to true, and the read shows it
    // is still stored as true.
    wizard.reset(); // the settings are written when it goes
    EXPECT_TRUE(TAppSettings().ReadBool("SaveHTMLPublish2", false));
}

TEST_F(Publish, SaveAsHtmlOffersToCreateAMissingFolder) {
    auto wizard = std::make_unique<TSaveHtmlWizard>(F.Window.get(), F.ME(), *F.Prompts, F.Data.Messages);
    // A file where a folder would have to go: that folder cannot be made.
    QFile blocker(Path("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    struct TCase {
        const char* What;
        QString File;
        // Answer is the queued reply to the create question. The flags that follow say whether a
        // question was asked, whether the folder exists afterwards, whether one error was shown,
        // and whether the wizard moved to page 1.
        bool Answer; // to "create it?"
        bool Asked, Created, Error, Left;
    };
    // The last case needs no question, and its folder counts as created because the temporary
    // folder already exists.
    const TCase cases[] = {
        {"declined", Path("new/site/index.html"), false, true, false, false, false},
        {"accepted", Path("new/site/index.html"), true, true, true, false, true},
        {"cannot be made", Path("blocker/site/index.html"), true, true, false, true, false},
        {"exists already", Path("index.html"), false, false, true, false, true},
    };
    for (const TCase& c : cases) {
        // A case that moved on to page 1 is undone first, so every case presses Next on page 0.
        if (wizard->CurrentPage() == 1) wizard->BackButton()->click();
        F.Prompts->Asked.clear();
        F.Prompts->Errors.clear();
        F.Prompts->YesNo = {c.Answer};
        wizard->edFile->setText(c.File);
        wizard->SupportFiles->edSubdir->setText("menu");
        wizard->NextButton()->click();
        const QString folder = QFileInfo(c.File).absolutePath();
        EXPECT_EQ(F.Prompts->Asked.size(), c.Asked ? 1 : 0) << c.What;
        if (c.Asked && !F.Prompts->Asked.isEmpty()) {
            // The question names the folder with native separators.
            EXPECT_TRUE(F.Prompts->Asked[0].contains(QDir::toNativeSeparators(folder))) << c.What;
        }
        EXPECT_EQ(QFileInfo(folder).isDir(), c.Created) << c.What;
        EXPECT_EQ(F.Prompts->Errors.size(), c.Error ? 1 : 0) << c.What;
        EXPECT_EQ(wizard->CurrentPage(), c.Left ? 1 : 0) << c.What;
        EXPECT_TRUE(F.Prompts->Warnings.isEmpty()) << c.What;
        // An answer left unused by a case that asked nothing must not carry over into the next
        // case.
        F.Prompts->YesNo.clear();
    }
}

TEST_F(Publish, SaveMenuAsHtmlExportsPreviewsAndRemembersThePage) {
    const QString page = Path("site/index.html");
    QDir().mkpath(Path("site"));
    // Registered before the trigger, because ExportHTML blocks in the wizard's modal loop. The
    // first Next leaves page 0, and the second is Finish on page 1.
    WhenModal([&](QWidget* w) {
        auto* wizard = qobject_cast<TSaveHtmlWizard*>(w);
        ASSERT_NE(wizard, nullptr);
        wizard->edFile->setText(page);
        wizard->cbSaveProject->setChecked(false);
        wizard->NextButton()->click();
        wizard->NextButton()->click(); // Finish
    });
    F.Window->Action(TCommandId::ExportHTML)->trigger();
    EXPECT_TRUE(F.Prompts->Errors.isEmpty()) << F.Prompts->Errors.join("\n").toStdString();
    EXPECT_TRUE(QFileInfo(page).isFile());
    // The style sheet goes into "<page name>_files" and is named from the project's short name.
    EXPECT_TRUE(QFileInfo(Path("site/index_files/mbcsmbmain_menu.css")).isFile());
    ASSERT_EQ(F.Prompts->Opened.size(), 1);
    // The scripted prompts record the preview address instead of starting a browser.
    EXPECT_EQ(F.Prompts->Opened[0], QUrl::fromLocalFile(page));
    EXPECT_EQ(F.ME().LastSaveHTMLPath, page.toStdString());
}

TEST_F(Publish, InsertWizardPutsTheMenuIntoThePageAndKeepsABackup) {
    const QString page = Path("index.html");
    WriteAll(page, Page);
    auto wizard = NewInsertWizard();
    wizard->show();
    wizard->NextButton()->click();
    // Next with no page chosen warns and stays; a page that does not exist warns with its own
    // message.
    EXPECT_EQ(NextWarning(), F.Data.Messages.strSelectExistingWebPage);
    wizard->edPage->setText(Path("none.html"));
    wizard->NextButton()->click();
    EXPECT_EQ(NextWarning(), F.Data.Messages.strNoSuchWebPageFile);
    wizard->edPage->setText(page);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgPlace);
    // The caret waits after the body tag; the view shows "\r\n" as one character.
    const int caret = wizard->CodeView->textCursor().position();
    EXPECT_EQ(wizard->CodeView->toPlainText().left(caret),
              "<html><head><title>Mine</title></head>\n<body class=\"x\">");
    EXPECT_EQ(wizard->ShortName(), "mbmain_menu");

    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgPreview);
    // The preview step writes a prepared copy beside the page and leaves the page itself alone
    // until Finish.
    EXPECT_TRUE(QFileInfo(page + ".prev.htm").isFile());
    EXPECT_EQ(ReadAll(page), Page); // nothing in place before Finish
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgFinished);
    // With the project save unchecked, Next on pgFinished is Finish, and the dialog ends Accepted.
    wizard->cbSaveProject->setChecked(false);
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    wizard.reset();

    const QByteArray now = ReadAll(page);
    // 16 is the length of `<body class="x">`, so at is the offset just past the tag. The inserted
    // block must start there, and the rest of the page must follow it unchanged.
    const int at = Page.indexOf("<body class=\"x\">") + 16;
    EXPECT_TRUE(now.startsWith(Page.left(at) + "<link rel=\"stylesheet\" href=\"mbcsmbmain_menu.css\""));
    EXPECT_TRUE(now.endsWith(Page.mid(at)));
    // The backup holds the page as it was, and the prepared preview copy is gone.
    EXPECT_EQ(ReadAll(page + ".bak"), Page);
    EXPECT_FALSE(QFileInfo::exists(page + ".prev.htm"));
    EXPECT_TRUE(QFileInfo(Path("mbjsmbmain_menu.js")).isFile()); // Finish keeps the support files
}

TEST_F(Publish, CancellingOrClosingTheInsertWizardRemovesWhatItWrote) {
    const QString page = Path("index.html");
    WriteAll(page, Page);
    // Way 0 presses Cancel; way 1 destroys the wizard while it is still open.
    for (int way = 0; way < 2; ++way) {
        auto wizard = NewInsertWizard();
        wizard->show();
        wizard->edPage->setText(page);
        wizard->NextButton()->click();
        wizard->NextButton()->click();
        ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgPreview);
        // TempFiles lists everything written up to the preview page; each file must be gone
        // afterwards.
        const std::vector<std::string> written = wizard->TempFiles();
        ASSERT_GE(written.size(), 3u); // script, style sheet, prepared page
        if (way == 0)
            wizard->CancelButton()->click();
        else
            wizard.reset(); // the window or the program goes away with the wizard open
        // After way 0 this destroys the wizard; after way 1 the pointer is already empty and
        // nothing happens.
        wizard.reset();
        for (const std::string& file : written)
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(file))) << way << " " << file;
        EXPECT_EQ(ReadAll(page), Page);
        EXPECT_FALSE(QFileInfo::exists(page + ".bak"));
    }
}

TEST_F(Publish, AFailedReplacementSaysWhyAndLeavesThePage) {
    const QString page = Path("index.html");
    WriteAll(page, Page);
    auto wizard = NewInsertWizard();
    wizard->show();
    wizard->edPage->setText(page);
    wizard->NextButton()->click();
    // Without the preview, the second Next goes straight from the place page to pgFinished.
    wizard->cbShowPreview->setChecked(false);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgFinished);
    // The page changes on disk after the wizard has read it.
    WriteAll(page, "saved meanwhile by another editor");
    wizard->NextButton()->click();
    // Finish refuses, stays on the last page and warns; the page keeps the other editor's text.
    EXPECT_EQ(wizard->CurrentPage(), TInsertWizard::pgFinished);
    ASSERT_EQ(F.Prompts->Warnings.size(), 1);
    EXPECT_TRUE(F.Prompts->Warnings[0].contains("changed since it was read"))
        << F.Prompts->Warnings[0].toStdString();
    EXPECT_EQ(ReadAll(page), "saved meanwhile by another editor");
}

TEST_F(Publish, GenerateOnlyWithARootRelativeSubfolder) {
    auto wizard = NewInsertWizard();
    wizard->show();
    // "Generate only" skips choosing a page and goes to the support files page, where an empty
    // folder is refused.
    wizard->rbGenerate->setChecked(true);
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgFiles);
    wizard->NextButton()->click();
    EXPECT_EQ(NextWarning(), F.Data.Messages.strSelectFileFolder);
    wizard->edFolder->setText(Dir.path());
    wizard->SupportFiles->rbSubfolder->setChecked(true);
    wizard->SupportFiles->edSubdir->setText("/menu/");
    wizard->NextButton()->click();
    ASSERT_EQ(wizard->CurrentPage(), TInsertWizard::pgCode);
    // The trailing slash is dropped on Next, while the leading one is kept, so links are
    // root-relative.
    EXPECT_EQ(wizard->SupportFiles->edSubdir->text(), "/menu");
    EXPECT_TRUE(QFileInfo(Path("menu/mbjsmbmain_menu.js")).isFile());
    // This path writes no preview file into the chosen folder.
    EXPECT_FALSE(QFileInfo::exists(Path("mbn_preview_html~.htm")));
    EXPECT_TRUE(wizard->GeneratedCode->toPlainText().contains("href=\"/menu/mbcsmbmain_menu.css\""));
    wizard->btnCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), wizard->GeneratedCode->toPlainText());
    // Back to the first page takes the files away again; Next writes them anew; Finish keeps them.
    wizard->BackButton()->click();
    wizard->BackButton()->click();
    EXPECT_EQ(wizard->CurrentPage(), TInsertWizard::pgChoose);
    EXPECT_FALSE(QFileInfo::exists(Path("menu/mbjsmbmain_menu.js")));
    wizard->NextButton()->click();
    wizard->NextButton()->click();
    wizard->NextButton()->click();
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    wizard.reset();
    EXPECT_TRUE(QFileInfo(Path("menu/mbjsmbmain_menu.js")).isFile());
    EXPECT_EQ(F.ME().LastSaveImagesSubdirectoryName, "/menu");
}

TEST_F(Publish, PreviewInBrowserUsesTheFirstFreePage) {
    // The first preview takes "vrlnprev.htm"; the second finds it taken and uses the suffix 1 for
    // both the page and its support folder.
    F.Window->Action(TCommandId::PreviewInBrowser)->trigger();
    F.Window->Action(TCommandId::PreviewInBrowser)->trigger();
    const QDir temp(QString::fromStdString(F.ME().TempDir));
    ASSERT_EQ(F.Prompts->Opened.size(), 2);
    EXPECT_EQ(F.Prompts->Opened[0], QUrl::fromLocalFile(temp.filePath("vrlnprev.htm")));
    EXPECT_EQ(F.Prompts->Opened[1], QUrl::fromLocalFile(temp.filePath("vrlnprev1.htm")));
    EXPECT_TRUE(QFileInfo(temp.filePath("vrln_files1/mbjsmbmain_menu.js")).isFile());
    // The support folder of the second preview is recorded in the window's TempDirs.
    EXPECT_TRUE(F.Window->TempDirs.contains(temp.filePath("vrln_files1")));
}

TEST_F(Publish, SaveButtonAsImageWritesTheCheckedStates) {
    QAction* save = F.Window->Action(TCommandId::SaveButtonAsImage);
    F.ME().SelectedBtns.clear();
    // The selection was changed directly, so the action's enabled state is refreshed before each
    // check.
    F.Window->RefreshCommandStates();
    EXPECT_FALSE(save->isEnabled());
    F.ME().SelectSingleButton(0, false);
    F.Window->RefreshCommandStates();
    ASSERT_TRUE(save->isEnabled());

    // The upper-case extension is normalised to ".png". The states queued are normal, over and
    // down, and the names shown cover all three. Only the two checked states are written.
    F.Prompts->SaveNames.push_back(Path("button.PNG"));
    F.Prompts->States.push_back({true, true, false});
    save->trigger();
    EXPECT_EQ(F.Prompts->ShownStateNames,
              QStringList({Path("button.png"), Path("button_over.png"), Path("button_down.png")}));
    EXPECT_FALSE(F.Prompts->ShownStateImages[0].isNull());
    // What was written reads back as PNG images of the button's size.
    const QImage normal(Path("button.png"), "PNG"), over(Path("button_over.png"), "PNG");
    EXPECT_EQ(normal.size(), F.Prompts->ShownStateImages[0].size());
    EXPECT_EQ(over.size(), F.Prompts->ShownStateImages[1].size());
    EXPECT_FALSE(QFileInfo::exists(Path("button_down.png")));
    // The button drawn in full, caption and all, not the live preview's plain draft.
    QSet<QRgb> colours;
    for (int y = 0; y < normal.height(); ++y)
        for (int x = 0; x < normal.width(); ++x)
            colours.insert(normal.pixel(x, y));
    EXPECT_GT(colours.size(), 10);

    // An animated state saved as PNG asks first; No saves nothing.
    F.ME().Buttons[0].NormalAnimationEffect = baePulse;
    F.Prompts->SaveNames.push_back(Path("anim.png"));
    F.Prompts->States.push_back({true, false, false});
    F.Prompts->YesNo.push_back(false);
    save->trigger();
    ASSERT_FALSE(F.Prompts->Asked.isEmpty());
    EXPECT_TRUE(F.Prompts->Asked.last().startsWith("You have chosen to save button images in PNG format"));
    EXPECT_FALSE(QFileInfo::exists(Path("anim.png")));
}

TEST_F(Publish, ABrowserThatCannotStartIsReportedWithTheAddress) {
    // When the browser cannot start, each command reports an error that names the address it tried
    // to open.
    F.Prompts->BrowserStarts = false;
    F.Window->Action(TCommandId::PreviewInBrowser)->trigger();
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors[0].contains(F.Window->LastBrowserPreview))
        << F.Prompts->Errors[0].toStdString();
    F.Window->Action(TCommandId::CheckWebsite)->trigger();
    ASSERT_EQ(F.Prompts->Errors.size(), 2);
    EXPECT_TRUE(F.Prompts->Errors[1].contains(F.Data.Product.strURLCheckSite));
}

TEST_F(Publish, CheckWebsiteOpensTheValidator) {
    F.Window->Action(TCommandId::CheckWebsite)->trigger();
    ASSERT_EQ(F.Prompts->Opened.size(), 1);
    // The validator address opened is the product's own check-site address.
    EXPECT_EQ(F.Prompts->Opened[0], QUrl(F.Data.Product.strURLCheckSite));
    EXPECT_TRUE(F.Data.Product.strURLCheckSite.startsWith("https://validator.w3.org/"));
}

} // namespace
} // namespace vrln::app::test
