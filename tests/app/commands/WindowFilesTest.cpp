// Projects from the window: the save prompt, opening and saving with their failures, recent
// projects, dropped files, templates and closing.
#include "app/AppTestSupport.h"
#include "app/core/AppSettings.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QListWidget>
#include <QMimeData>
#include <QUrl>

namespace vrln::app::test {
namespace {

// Fixture for file tests. Every test saves and copies into a private temporary folder.
class WindowFiles : public testing::Test {
  protected:
    // Dir is declared before F, so in C++ it is destroyed after F. The window closes before the
    // folder and its files are removed.
    QTemporaryDir Dir;
    TWindowFixture F;

    // Every test starts from an unnamed project with buttons.
    void SetUp() override { ASSERT_TRUE(F.Window->OpenTemplateFile(Sample("horizontal-styled.vrlp"))); }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    // A copy of a sample under a new name.
    QString CopySample(const QString& Name) {
        const QString to = Path(Name);
        EXPECT_TRUE(QFile::copy(Sample("horizontal-styled.vrlp"), to));
        return to;
    }
    // A change the window treats as unsaved. It has an undo snapshot and the modified flag set, so
    // the save prompt appears.
    void MakeChange() {
        F.ME().CreateUndoSnapshot();
        F.ME().Buttons[0].Caption = "Changed";
        F.ME().Modified = true;
    }
    // Sends a drag-enter and then a drop carrying the given files. It returns whether the window
    // accepted the drop.
    bool Drop(const QStringList& Files) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& f : Files)
            urls << QUrl::fromLocalFile(f);
        data.setUrls(urls);
        // As a real drag does: the window is entered before the drop lands on it.
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(F.Window.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(F.Window.get(), &drop);
        return drop.isAccepted();
    }
};

TEST_F(WindowFiles, SavePromptAnswersOnOpen) {
    const QString a = CopySample("a.vrlp"), b = CopySample("b.vrlp");
    ASSERT_TRUE(F.Window->OpenProjectFile(a));
    MakeChange();

    // Cancel: nothing is opened and the change stays.
    F.Prompts->YesNoCancel = {paCancel};
    F.Prompts->OpenNames = {b};
    F.Window->Action(TCommandId::OpenProject)->trigger();
    EXPECT_EQ(F.Window->CurrentFileName, a);
    EXPECT_EQ(F.ME().Buttons[0].Caption, "Changed");
    // The Cancel answer stops before the open dialog, so exactly one question was asked.
    ASSERT_EQ(F.Prompts->Asked.size(), 1);
    EXPECT_EQ(F.Prompts->Asked.front(), "Do you want to save the changes to current project?");

    // No: b is opened, a keeps its old content.
    F.Prompts->YesNoCancel = {paNo};
    F.Prompts->OpenNames = {b};
    F.Window->Action(TCommandId::OpenProject)->trigger();
    EXPECT_EQ(F.Window->CurrentFileName, b);
    EXPECT_NE(F.ME().Buttons[0].Caption, "Changed");
    TMenuEditor reread;
    // Reading a from disk separately shows that No did not write the change.
    ASSERT_TRUE(reread.OpenFromFile(a.toStdString(), 1));
    EXPECT_NE(reread.Buttons[0].Caption, "Changed");

    // Yes: the change is saved into b before a is opened.
    MakeChange();
    F.Prompts->YesNoCancel = {paYes};
    F.Prompts->OpenNames = {a};
    F.Window->Action(TCommandId::OpenProject)->trigger();
    EXPECT_EQ(F.Window->CurrentFileName, a);
    ASSERT_TRUE(reread.OpenFromFile(b.toStdString(), 1));
    EXPECT_EQ(reread.Buttons[0].Caption, "Changed");
}

TEST_F(WindowFiles, SavePromptAnswersOnClose) {
    const QString a = CopySample("a.vrlp");
    ASSERT_TRUE(F.Window->OpenProjectFile(a));
    MakeChange();
    F.Prompts->YesNoCancel = {paCancel};
    // A QEvent starts out accepted. False afterwards means the window ignored the close because
    // the user cancelled.
    QCloseEvent cancelled;
    QCoreApplication::sendEvent(F.Window.get(), &cancelled);
    EXPECT_FALSE(cancelled.isAccepted());
    EXPECT_TRUE(F.ME().Modified);

    F.Prompts->YesNoCancel = {paYes};
    QCloseEvent saved;
    QCoreApplication::sendEvent(F.Window.get(), &saved);
    EXPECT_TRUE(saved.isAccepted());
    TMenuEditor reread;
    ASSERT_TRUE(reread.OpenFromFile(a.toStdString(), 1));
    EXPECT_EQ(reread.Buttons[0].Caption, "Changed");
}

TEST_F(WindowFiles, SavePromptYesWithCancelledSaveDialogAbortsTemplateOpening) {
    MakeChange(); // an unnamed project: Yes asks for a name
    F.Prompts->YesNoCancel = {paYes};
    // An empty name stands for a cancelled save dialog.
    F.Prompts->SaveNames = {""};
    F.Prompts->OpenNames = {Sample("vertical-pictures.vrlp")};
    F.Window->Action(TCommandId::OpenTemplate)->trigger();
    EXPECT_EQ(F.ME().Buttons[0].Caption, "Changed");
    EXPECT_EQ(F.Prompts->OpenNames.size(), 1u); // the open dialog never came
}

TEST_F(WindowFiles, OpenTemplateMakesAnUnnamedProject) {
    F.Prompts->OpenNames = {Sample("vertical-pictures.vrlp")};
    F.Window->Action(TCommandId::OpenTemplate)->trigger();
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
    EXPECT_EQ(F.Window->windowTitle(), "Untitled[*] - Voralune");
    EXPECT_GT(F.ME().ButtonCount(), 0);
    EXPECT_TRUE(F.ME().Vertical);
    // A CSS template becomes its sample project.
    const QString css =
        QString::fromStdString((SupportFolder() / "templates" / "Blue" / "Ocean.cbc").string());
    ASSERT_TRUE(F.Window->OpenTemplateFile(css));
    EXPECT_TRUE(F.ME().UseCSS);
    EXPECT_EQ(F.ME().ButtonCount(), 3);
    EXPECT_FALSE(F.ME().Modified);
}

TEST_F(WindowFiles, AFailedOpenChangesNothingAndSaysWhy) {
    const QString a = CopySample("a.vrlp");
    ASSERT_TRUE(F.Window->OpenProjectFile(a));
    MakeChange();
    const std::string before = F.Document();
    QFile broken(Path("broken.vrlp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Contents that cannot be read as a project, so the open fails after the file has been found.
    broken.write("ZL this is no zlib stream");
    broken.close();
    EXPECT_FALSE(F.Window->OpenProjectFile(broken.fileName()));
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors.front().contains("broken.vrlp"));
    EXPECT_TRUE(F.Document() == before);
    // A failed open must not clear the modified flag or the undo history of the project that was
    // already open.
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_TRUE(F.ME().CanUndo());
    EXPECT_EQ(F.Window->CurrentFileName, a);
    EXPECT_FALSE(F.Window->MRUItems.contains(broken.fileName()));
}

TEST_F(WindowFiles, AFailedSaveSaysWhyAndKeepsTheProjectModified) {
    MakeChange();
    // A folder where the file should go is not a folder.
    QFile notAFolder(Path("plain"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    F.Prompts->SaveNames = {Path("plain/menu.vrlp")};
    F.Window->Action(TCommandId::SaveProjectAs)->trigger();
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors.front().contains("menu.vrlp"));
    EXPECT_TRUE(F.ME().Modified);
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
}

TEST_F(WindowFiles, SaveAsAddsTheExtensionAndNamesTheWindow) {
    // No extension is given: Save As must add .vrlp, name the window after the file, and put it
    // first in the recent list.
    F.Prompts->SaveNames = {Path("mine")};
    F.Window->Action(TCommandId::SaveProjectAs)->trigger();
    EXPECT_TRUE(QFile::exists(Path("mine.vrlp")));
    EXPECT_EQ(F.Window->windowTitle(), "mine[*] - Voralune");
    EXPECT_EQ(F.Window->MRUItems.value(0), Path("mine.vrlp"));
}

TEST_F(WindowFiles, RecentProjectsKeepTwentyMostRecentFirst) {
    QStringList files;
    // 21 distinct files, one more than the list holds, so the first one opened must be dropped.
    for (int i = 0; i < 21; ++i) {
        files << CopySample(QString("p%1.vrlp").arg(i));
        ASSERT_TRUE(F.Window->OpenProjectFile(files.back()));
    }
    ASSERT_EQ(F.Window->MRUItems.size(), 20);
    EXPECT_EQ(F.Window->MRUItems.front(), files[20]);
    EXPECT_FALSE(F.Window->MRUItems.contains(files[0])); // the oldest went
    // Opening files[5] again moves it to the front without a duplicate, and the list stays at 20.
    ASSERT_TRUE(F.Window->OpenProjectFile(files[5]));
    EXPECT_EQ(F.Window->MRUItems.front(), files[5]);
    EXPECT_EQ(F.Window->MRUItems.count(files[5]), 1);
    EXPECT_EQ(F.Window->MRUItems.size(), 20);
    EXPECT_EQ(F.Window->Backstage()->RecentList()->count(), 20);

    // Stored at close as MRUItem0.. with one empty value after the last, read back in order.
    F.Window->close();
    TAppSettings settings;
    EXPECT_EQ(settings.ReadRecentProjects(), F.Window->MRUItems);
    // 20 entries fill MRUItem0 to MRUItem19; MRUItem20 must exist and hold an empty value. Reading
    // "x" as the default shows it is really stored, not absent.
    EXPECT_TRUE(settings.HasValue("MRUItem20"));
    EXPECT_EQ(settings.ReadString("MRUItem20", "x"), "");
}

TEST_F(WindowFiles, DroppingExactlyOneProjectOpensIt) {
    const QString a = CopySample("a.vrlp"), b = CopySample("b.vrlp");
    // Two files are refused even though both are projects.
    EXPECT_FALSE(Drop({a, b}));
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
    QFile other(Path("notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_FALSE(Drop({other.fileName()}));
    EXPECT_TRUE(F.Window->CurrentFileName.isEmpty());
    // An upper-case extension is accepted, so the extension check ignores case.
    const QString upper = Path("UPPER.VRLP");
    ASSERT_TRUE(QFile::copy(a, upper));
    EXPECT_TRUE(Drop({upper}));
    EXPECT_EQ(F.Window->CurrentFileName, upper);
}

TEST_F(WindowFiles, ReleasedPreviewFilesGoFiveSecondsLaterAndTheRestAtClose) {
    // The window's clock is replaced so time can be moved by hand. Only the difference from the
    // release time matters here.
    qint64 now = 1000000;
    F.Window->Clock = [&now] { return now; };
    const QString page = Path("page.html"), folder = Path("page_files");
    QFile(page).open(QIODevice::WriteOnly);
    QDir().mkpath(folder + "/img");
    F.ME().OnTempFileCreated(page.toStdString(), folder.toStdString());
    F.ME().OnTempFileReleased(page.toStdString(), folder.toStdString());
    // Exactly 5000 after the release the file is kept; one more and it is deleted. The delay must
    // be strictly exceeded.
    now += 5000;
    F.Window->DeleteGarbage();
    EXPECT_TRUE(QFile::exists(page));
    now += 1;
    F.Window->DeleteGarbage();
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(F.Window->TempFiles.contains(page));
    EXPECT_FALSE(F.Window->TempDirs.contains(folder));

    const QString kept = Path("kept.html");
    QFile(kept).open(QIODevice::WriteOnly);
    // A created file that is never released stays until close, and closing the window deletes it.
    F.ME().OnTempFileCreated(kept.toStdString(), "");
    F.Window->close();
    EXPECT_FALSE(QFile::exists(kept));
}

TEST_F(WindowFiles, TemporaryFolderIsPrivateToTheRunningProgram) {
    const QString folder = F.Window->TemporaryFolder();
    EXPECT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(folder).exists());
    // Group and other users must have no read access, and others no write access; an empty
    // permission set is expected.
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup),
              QFile::Permissions());
    // The engine writes its temporary files into the same folder.
    EXPECT_EQ(F.ME().TempDir, folder.toStdString());
}

} // namespace
} // namespace vrln::app::test
