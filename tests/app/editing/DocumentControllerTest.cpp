// The document controller's transactions on an engine alone, with scripted prompts and no window: a
// change is one undo step that marks the project modified, a change that throws part way leaves the
// project exactly as it was and says why once, and nothing is an edit while the pages are filled.
#include "app/editing/DocumentController.h"
#include "app/AppTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vrln::app::test {
namespace {

class DocumentControllerTest : public testing::Test {
  protected:
    TMenuEditor ME;
    TScriptedPrompts Prompts;
    TDocumentController Doc{ME, Prompts, SupportFolder()};
    int Restores = 0;
    std::vector<bool> Afters; // RefreshStates of each command's AfterCommand

    void SetUp() override {
        ME.UseUndo = true;
        ME.ApplyNewProjectDefaults();
        ASSERT_TRUE(ME.OpenFromFile(Sample("horizontal-styled.vrlp").toStdString(), 1)) << ME.LastFileError;
        ME.Modified = false;
        ASSERT_GE(ME.ButtonCount(), 2);
        Doc.OnProjectRestored = [this] { ++Restores; };
        Doc.AfterCommand = [this](bool RefreshStates) { Afters.push_back(RefreshStates); };
    }
    // The whole project as document text.
    std::string Document() {
        EXPECT_TRUE(ME.SaveToFile(""));
        return ME.LastXML;
    }
    TMenuEditorSubmenuItem* FirstItem() {
        for (const TMenuEditorButton& b : ME.Buttons)
            if (!b.Submenu.empty()) return b.Submenu.front().get();
        return nullptr;
    }
};

TEST_F(DocumentControllerTest, AChangeIsOneUndoStepThatMarksTheProjectModified) {
    const std::string before = Document();
    const size_t undo = ME.UndoItems.size();
    Doc.ChangeProject([&] { ME.ProjectName = "changed"; }, esNone);
    EXPECT_EQ(ME.ProjectName, "changed");
    EXPECT_EQ(ME.UndoItems.size(), undo + 1);
    EXPECT_TRUE(ME.Modified);
    EXPECT_EQ(Afters, std::vector<bool>{true});
    // The step taken is the project before the change.
    ME.Undo();
    EXPECT_TRUE(Document() == before);

    EXPECT_TRUE(Prompts.Errors.isEmpty());
}

// Changes typed into one field are one step until another field, another change, an undo or the
// end of the stretch comes between.
TEST_F(DocumentControllerTest, AStretchOfTypingIntoOneFieldIsOneUndoStep) {
    QObject link, hint;
    const size_t start = ME.UndoItems.size();
    auto type = [&](const QObject& Field, int32_t Value) {
        Doc.ChangeProject([&] { ME.TransparencyLevel = Value; }, esNone, &Field);
    };
    type(link, 1);
    type(link, 2);
    type(link, 3);
    EXPECT_EQ(ME.UndoItems.size(), start + 1);
    type(hint, 4);
    EXPECT_EQ(ME.UndoItems.size(), start + 2);
    Doc.ChangeProject([&] { ME.ProjectName = "other"; }, esNone); // a change of its own
    type(hint, 5);
    EXPECT_EQ(ME.UndoItems.size(), start + 4);
    Doc.EndTyping();
    type(hint, 6);
    EXPECT_EQ(ME.UndoItems.size(), start + 5);
    ME.Undo();
    EXPECT_EQ(ME.TransparencyLevel, 5);
    type(hint, 7); // after an undo typing starts a new step
    EXPECT_EQ(ME.UndoPos + 1, int32_t(ME.UndoItems.size()));
    ME.Undo();
    EXPECT_EQ(ME.TransparencyLevel, 5);
    ME.ClearSelection(); // the same field with another selection is another step
    type(hint, 8);
    const size_t steps = ME.UndoItems.size();
    ME.SelectSingleButton(0, false);
    type(hint, 9);
    EXPECT_EQ(ME.UndoItems.size(), steps + 1);
}

TEST_F(DocumentControllerTest, AChangeThatThrowsPartWayLeavesTheProjectAsItWasAndSaysWhyOnce) {
    // Each transaction changes part of the project, then fails.
    struct TCase {
        const char* Name;
        std::function<void()> Select;
        std::function<void()> FailingChange;
    };
    const std::vector<TCase> cases{
        {"project", [] {},
         [this] {
             Doc.ChangeProject(
                 [&] {
                     ME.ProjectName = "half done";
                     ME.Buttons[0].Caption = "half done";
                     throw std::runtime_error("The disk is full.");
                 },
                 esRegenerate);
         }},
        {"buttons",
         [this] {
             ME.SelectSingleButton(0, false);
             ME.AddButtonToSelection(1);
         },
         [this] {
             int calls = 0;
             Doc.ChangeSelectedButtons(
                 [&](TButtonProperties& p) {
                     // The first button is written back before the second one fails.
                     if (++calls == 2) throw std::runtime_error("The disk is full.");
                     p.Caption = "half done";
                     p.Link = "half.html";
                 },
                 esRegenerate);
         }},
        {"items", [this] { ME.SelectSingleSubmenuItem(FirstItem(), false); },
         [this] {
             Doc.ChangeSelectedItems(
                 [&](TMenuEditorSubmenuItem& i) {
                     i.Caption = "half done";
                     ME.ProjectName = "half done";
                     throw std::runtime_error("The disk is full.");
                 },
                 esRearrange);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A project with an edit of its own already: its history and modified state must stay.
        Doc.ChangeProject([&] { ME.Buttons[1].Hint = std::string("earlier edit ") + c.Name; }, esNone);
        c.Select();
        const std::string before = Document();
        const size_t undoCount = ME.UndoItems.size();
        const int32_t undoPos = ME.UndoPos;
        Prompts.Errors.clear();
        Restores = 0;
        Afters.clear();

        c.FailingChange();

        EXPECT_TRUE(Document() == before);
        EXPECT_EQ(ME.UndoItems.size(), undoCount);
        EXPECT_EQ(ME.UndoPos, undoPos);
        EXPECT_TRUE(ME.Modified);
        EXPECT_EQ(Prompts.Errors, QStringList{"The disk is full."});
        EXPECT_EQ(Restores, 1);
        EXPECT_EQ(Afters, std::vector<bool>{true});
    }
    // An unmodified project stays unmodified.
    ME.Modified = false;
    const std::string before = Document();
    Doc.ChangeProject(
        [&] {
            ME.ProjectName = "x";
            throw std::runtime_error("no");
        },
        esNone);
    EXPECT_FALSE(ME.Modified);
    EXPECT_TRUE(Document() == before);
}

TEST_F(DocumentControllerTest, NothingIsAnEditWhileThePagesAreBeingFilled) {
    ME.SelectSingleButton(0, false);
    const std::string before = Document();
    const size_t undo = ME.UndoItems.size();
    bool changed = false;
    auto attemptEdits = [&] {
        Doc.ChangeProject([&] { changed = true; }, esNone);
        Doc.ChangeSelectedButtons([&](TButtonProperties&) { changed = true; }, esNone);
    };
    {
        const TControlsUpdate filling = Doc.FillingControls();
        {
            // A page filled while another is being filled: the inner guard leaves the outer one on.
            const TControlsUpdate inner = Doc.FillingControls();
        }
        EXPECT_TRUE(Doc.IsUpdatingControls());
        attemptEdits();
    }
    EXPECT_FALSE(changed);
    EXPECT_TRUE(Document() == before);
    EXPECT_EQ(ME.UndoItems.size(), undo);
    EXPECT_FALSE(ME.Modified);
    EXPECT_TRUE(Afters.empty());

    // Ended early, a guard puts the state back at once and not again at the end of its scope.
    {
        const TControlsUpdate outer = Doc.FillingControls();
        {
            TControlsUpdate early = Doc.FillingControls();
            early.End();
            EXPECT_TRUE(Doc.IsUpdatingControls());
        }
        EXPECT_TRUE(Doc.IsUpdatingControls());
    }
    EXPECT_FALSE(Doc.IsUpdatingControls());
    attemptEdits();
    EXPECT_TRUE(changed);
    EXPECT_TRUE(ME.Modified);
}

} // namespace
} // namespace vrln::app::test
