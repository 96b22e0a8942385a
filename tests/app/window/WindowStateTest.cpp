// What the window remembers and shows about the user's work: the folders its file dialogs start in,
// its size, place and maximised state, the unsaved-changes mark in its title, and projects dropped
// on the browser views inside it.
#include "app/AppTestSupport.h"
#include "app/browser/LocalWebView.h"
#include "app/browser/PreviewBrowser.h"
#include "app/core/AppSettings.h"
#include "app/panels/IconFileBox.h"
#include "app/panels/MiscPanel.h"
#include "app/pictures/CustomButtonDialog.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

namespace vrln::app::test {
namespace {

class WindowState : public testing::Test {
  protected:
    QTemporaryDir Dir;
    std::unique_ptr<TWindowFixture> F = std::make_unique<TWindowFixture>();

    void SetUp() override {
        // Folders other tests' windows remembered are not this test's starting point.
        F->Window->LastProjectFolder.clear();
        F->Window->LastTemplateFolder.clear();
        F->Window->LastClipboardCustomPath.clear();
        ASSERT_TRUE(F->Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
    }
    QString Path(const QString& Name) const { return Dir.filePath(Name); }
    QString CopySample(const QString& Name) {
        const QString to = Path(Name);
        QDir().mkpath(QFileInfo(to).absolutePath());
        EXPECT_TRUE(QFile::copy(Sample("horizontal-styled.vrlp"), to));
        return to;
    }
    // Closes the window (its settings are written) and opens a new one.
    void Reopen() {
        F->Window->ME.Modified = false;
        F->Window->close();
        F = std::make_unique<TWindowFixture>();
    }
};

TEST_F(WindowState, ProjectDialogsStartWhereTheLastProjectWasEvenAfterARestart) {
    const QString project = CopySample("projects/a.vrlp");
    const QString folder = QFileInfo(project).absolutePath();
    F->Prompts->OpenNames = {project};
    F->Window->Action(TCommandId::OpenProject)->trigger();
    ASSERT_EQ(F->Window->CurrentFileName, project);
    // An unnamed project (a template) still opens and saves in that folder.
    ASSERT_TRUE(F->Window->OpenTemplateFile(Sample("horizontal-styled.vrlp")));
    F->Window->Action(TCommandId::OpenProject)->trigger();
    EXPECT_EQ(F->Prompts->OpenStarts.value(1), folder);
    F->Window->Action(TCommandId::SaveProjectAs)->trigger();
    EXPECT_EQ(F->Prompts->SaveStarts.value(0), QDir(folder).filePath("Untitled.vrlp"));

    // Saving elsewhere moves it; a new run starts there.
    F->Prompts->SaveNames = {Path("saved/b.vrlp")};
    QDir().mkpath(Path("saved"));
    F->Window->Action(TCommandId::SaveProjectAs)->trigger();
    ASSERT_EQ(F->Window->CurrentFileName, Path("saved/b.vrlp"));
    Reopen();
    F->Window->Action(TCommandId::OpenProject)->trigger();
    EXPECT_EQ(F->Prompts->OpenStarts.value(0), Path("saved"));
}

TEST_F(WindowState, TemplateDialogStartsInTheSamplesThenWhereTheLastTemplateWas) {
    const QString samples = QString::fromStdString((SupportFolder() / "samples").string());
    const QString mine = CopySample("templates/mine.vrlp");
    F->Prompts->OpenNames = {mine};
    F->Window->Action(TCommandId::OpenTemplate)->trigger();
    EXPECT_EQ(F->Prompts->OpenStarts.value(0), samples);
    F->Window->Action(TCommandId::OpenTemplate)->trigger();
    EXPECT_EQ(F->Prompts->OpenStarts.value(1), Path("templates"));
    Reopen();
    F->Window->Action(TCommandId::OpenTemplate)->trigger();
    EXPECT_EQ(F->Prompts->OpenStarts.value(0), Path("templates"));
}

TEST_F(WindowState, PictureDialogsStartWhereTheLastPictureWas) {
    QDir().mkpath(Path("pics"));
    QImage arrow(8, 8, QImage::Format_ARGB32);
    arrow.fill(Qt::black);
    ASSERT_TRUE(arrow.save(Path("pics/arrow.png")));

    // The custom arrow's file dialog.
    TIconFileBox* box = F->Window->MiscPanel()->ButtonArrowFile;
    box->edIcon->clear();
    F->Prompts->OpenNames = {Path("pics/arrow.png")};
    box->btnSelect->click();
    EXPECT_EQ(F->Window->LastClipboardCustomPath, Path("pics"));
    box->edIcon->clear();
    box->btnSelect->click();
    EXPECT_EQ(F->Prompts->OpenStarts.value(1), Path("pics"));

    // The custom button images dialog takes it up and keeps what it chose.
    QDir().mkpath(Path("more"));
    ASSERT_TRUE(QFile::copy(Path("pics/arrow.png"), Path("more/normal.png")));
    {
        TfmCustomButton dialog(F->Window.get(), *F->Prompts, F->Window->LastClipboardCustomPath);
        F->Prompts->OpenNames = {Path("more/normal.png")};
        dialog.btnBrowse[0]->click();
        EXPECT_EQ(F->Prompts->OpenStarts.value(2), Path("pics"));
    }
    EXPECT_EQ(F->Window->LastClipboardCustomPath, Path("more"));
    Reopen();
    F->Window->MiscPanel()->ButtonArrowFile->edIcon->clear();
    F->Window->MiscPanel()->ButtonArrowFile->btnSelect->click();
    EXPECT_EQ(F->Prompts->OpenStarts.value(0), Path("more"));
}

TEST_F(WindowState, SizePlaceAndMaximisedStateComeBack) {
    F->Window->setGeometry(QRect(130, 110, 900, 640));
    QCoreApplication::processEvents();
    const QRect placed = F->Window->geometry();
    F->Window->ME.Modified = false;
    F->Window->close();
    // Windows as the program makes them (the fixture would size them itself).
    TButtonMenuMain window(F->Data, std::make_unique<TScriptedPrompts>());
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(), placed);
    window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.isMaximized());
    EXPECT_EQ(window.normalGeometry(), placed);
    window.close();

    TButtonMenuMain again(F->Data, std::make_unique<TScriptedPrompts>());
    again.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(again.isMaximized());
    again.close();
}

TEST_F(WindowState, TitleMarksUnsavedChanges) {
    QWindow* shown = F->Window->windowHandle();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->title(), "Untitled - Voralune");
    F->ME().SelectSingleButton(0, false);
    F->Window->RefreshCommandStates(); // Duplicate is enabled by the selection
    F->Window->Action(TCommandId::Duplicate)->trigger();
    EXPECT_TRUE(F->Window->isWindowModified());
    EXPECT_EQ(shown->title(), "Untitled* - Voralune");
    F->Prompts->SaveNames = {Path("menu.vrlp")};
    F->Window->Action(TCommandId::SaveProject)->trigger();
    EXPECT_EQ(shown->title(), "menu - Voralune");
    F->Window->Action(TCommandId::Undo)->trigger();
    EXPECT_EQ(shown->title(), "menu* - Voralune");
}

// A file dragged onto Target: entered, then dropped, as a real drag does. True when it was taken.
bool DropOn(QWidget* Target, const QString& File) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(File)});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Target, &drop);
    return enter.isAccepted() && drop.isAccepted();
}

TEST_F(WindowState, AProjectDroppedOnTheBrowserViewsOpens) {
    // The page widget of a browser view, where a real drag lands (the view before it has one).
    const auto pageWidget = [](QWidget* View) { return View->focusProxy() ? View->focusProxy() : View; };
    TLocalWebView* templates = F->Window->Backstage()->findChild<TLocalWebView*>();
    ASSERT_NE(templates, nullptr);
    const std::pair<const char*, QWidget*> targets[] = {
        {"preview", pageWidget(F->Window->Preview())},
        {"templates of the backstage", pageWidget(templates)},
        {"button designs", F->Window->ButtonGallery()->viewport()},
    };
    int n = 0;
    for (const auto& [name, target] : targets) {
        const QString file = CopySample(QString("dropped%1.vrlp").arg(n++));
        EXPECT_TRUE(DropOn(target, file)) << name;
        EXPECT_EQ(F->Window->CurrentFileName, file) << name;
    }
    // Other files pass by: the project stays.
    QFile notes(Path("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    const QString current = F->Window->CurrentFileName;
    DropOn(pageWidget(F->Window->Preview()), notes.fileName());
    EXPECT_EQ(F->Window->CurrentFileName, current);
}

} // namespace
} // namespace vrln::app::test
