// The real prompts: every question is modal to the window that asked and belongs to it (or to the
// dialog that asked), so it is shown above it; the recovery question and its answers.
#include "app/AppTestSupport.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace vrln::app::test {
namespace {

// What a message box looked like while it was open.
struct TSeenBox {
    QWidget* Parent = nullptr;
    Qt::WindowModality Modality = Qt::NonModal;
    bool Visible = false;
    QString Title;
    QStringList Buttons;
};

// Answers the next message box with the button whose text is Click, remembering how it looked.
TModalAnswer AnswerBox(TSeenBox& Seen, const QString& Click) {
    return TModalAnswer(std::function<void(QMessageBox&)>([&Seen, Click](QMessageBox& Box) {
        Seen.Parent = Box.parentWidget();
        Seen.Modality = Box.windowModality();
        Seen.Visible = Box.isVisible();
        Seen.Title = Box.windowTitle();
        for (QAbstractButton* b : Box.buttons()) {
            Seen.Buttons << b->text().remove('&');
            if (b->text().remove('&') == Click) b->click();
        }
    }));
}

TEST(QtPrompts, QuestionsBelongToTheWindowAndAreModalToIt) {
    TWindowFixture F;
    // Asked from a widget deep inside the window: the box belongs to the window itself.
    TQtPrompts prompts(F.Window->Canvas());
    struct TCase {
        const char* Name;
        QString Click;
        std::function<void()> Ask;
    };
    bool ok = false;
    TPromptAnswer answer = paCancel;
    const TCase cases[] = {
        {"AskOkCancel", "OK", [&] { ok = prompts.AskOkCancel("Switch?"); }},
        {"AskYesNo", "Yes", [&] { ok = prompts.AskYesNo("Create?"); }},
        {"AskYesNoCancel", "No", [&] { ok = (answer = prompts.AskYesNoCancel("Save?")) == paNo; }},
        {"ShowError", "OK",
         [&] {
             prompts.ShowError("Broken");
             ok = true;
         }},
        {"ShowWarning", "OK",
         [&] {
             prompts.ShowWarning("Careful");
             ok = true;
         }},
    };
    for (const TCase& c : cases) {
        TSeenBox seen;
        ok = false;
        TModalAnswer modal = AnswerBox(seen, c.Click);
        c.Ask();
        ASSERT_TRUE(modal.Answered) << c.Name;
        EXPECT_TRUE(ok) << c.Name;
        EXPECT_EQ(seen.Parent, F.Window.get()) << c.Name;
        EXPECT_EQ(seen.Modality, Qt::WindowModal) << c.Name;
        EXPECT_TRUE(seen.Visible) << c.Name;
    }
}

TEST(QtPrompts, AQuestionAskedFromADialogBelongsToThatDialog) {
    TWindowFixture F;
    TQtPrompts prompts(F.Window.get());
    QDialog wizard(F.Window.get());
    TSeenBox seen;
    bool asked = false;
    TModalAnswer outer(std::function<void(QDialog&)>([&](QDialog& D) {
        TModalAnswer inner = AnswerBox(seen, "Yes");
        asked = prompts.AskYesNo("Create the folder?");
        D.accept();
    }));
    wizard.exec();
    ASSERT_TRUE(outer.Answered);
    EXPECT_TRUE(asked);
    EXPECT_EQ(seen.Parent, &wizard);
    EXPECT_EQ(seen.Modality, Qt::WindowModal);
}

TEST(QtPrompts, RecoveryQuestionOffersRestoreAndDiscard) {
    TWindowFixture F;
    TQtPrompts prompts(F.Window.get());
    for (const auto& [click, expected] :
         {std::pair{QString("Restore"), raRestore}, std::pair{QString("Discard"), raDiscard}}) {
        TSeenBox seen;
        TModalAnswer modal = AnswerBox(seen, click);
        EXPECT_EQ(prompts.AskRecoverWork("Work was kept."), expected);
        ASSERT_TRUE(modal.Answered);
        EXPECT_EQ(seen.Title, "Recover Unsaved Work");
        seen.Buttons.sort();
        EXPECT_EQ(seen.Buttons, QStringList({"Discard", "Restore"}));
        EXPECT_EQ(seen.Parent, F.Window.get());
    }
}

} // namespace
} // namespace vrln::app::test
