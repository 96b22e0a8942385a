// The commands of the window as a user triggers them: their effect on the engine, their enabled
// states, undo and redo, and an unexpected error.
#include "app/AppTestSupport.h"
#include "app/TestHelpers.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>

namespace vrln::app::test {
namespace {

// Fixture for window command tests. Each test opens the horizontal-styled sample and finds the
// index of the first button that has a submenu, so tests can act on a button, on a submenu item,
// or on nothing.
class WindowCommands : public testing::Test {
  protected:
    TWindowFixture F;
    void SetUp() override {
        // Opening a project, rather than a template, gives the window a file name, so the caption
        // check below has a name to show.
        ASSERT_TRUE(F.Window->OpenProjectFile(Sample("horizontal-styled.vrlp")));
        ASSERT_GE(F.ME().ButtonCount(), 2);
        // Walks the buttons until one reports a submenu. For example, if button 0 has none and
        // button 1 has one, Sub ends at 1; the assertion below fails the test if none has a
        // submenu.
        while (Sub < F.ME().ButtonCount() && !F.ME().ButtonHasSubmenu(Sub))
            ++Sub;
        ASSERT_LT(Sub, F.ME().ButtonCount());
    }
    // The first button with a submenu.
    int Sub = 0;
    // Fires a command through its QAction, as a menu click would. The assertion names the command
    // if the window has no action for it.
    void Trigger(TCommandId Id) {
        QAction* a = F.Window->Action(Id);
        ASSERT_NE(a, nullptr) << CommandDef(Id).Name;
        a->trigger();
    }
    // Selects one button. The window is then told to refresh, so the enabled states the tests read
    // match the new selection.
    void SelectButton(int i) {
        F.ME().SelectSingleButton(i, false);
        F.Window->RefreshCommandStates();
    }
    // Selects the first item of the Sub button's submenu and refreshes the command states. SetUp
    // has already shown that this submenu exists.
    void SelectFirstItem() {
        F.ME().SelectSingleSubmenuItem(F.ME().Buttons[size_t(Sub)].Submenu.front().get(), false);
        F.Window->RefreshCommandStates();
    }
};

TEST_F(WindowCommands, OpeningASampleSetsCaptionCanvasAndPanels) {
    EXPECT_EQ(F.Window->windowTitle(), "horizontal-styled[*] - Voralune");
    // The canvas view shows the engine's own bitmap.
    EXPECT_EQ(F.ME().AreaB, &F.Window->Canvas()->Bitmap);
    // The canvas fills the view at least.
    const TPoint view = F.Window->Canvas()->GetViewportSize();
    // A width of only a few pixels would make the next two checks trivially true.
    EXPECT_GT(view.X, 100);
    EXPECT_GE(F.Window->Canvas()->Bitmap.Width(), view.X);
    EXPECT_GE(F.Window->Canvas()->Bitmap.Height(), view.Y);
    EXPECT_FALSE(F.ME().Modified);
    // Nothing selected: the General pages; a button: the Top Menu pages with "Button" active.
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgGeneral);
    EXPECT_TRUE(F.Window->Properties()->IsPageShown(ppMisc));
    SelectButton(0);
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgTopMenu);
    EXPECT_EQ(F.Window->Properties()->ActivePage(), ppButton);
    EXPECT_TRUE(F.Window->Properties()->IsPageShown(ppOther));
    // A styled-box sample does not show this page.
    EXPECT_FALSE(F.Window->Properties()->IsPageShown(ppButtonStyle)); // bitmap-design mode only
    SelectFirstItem();
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgSubmenu);
    EXPECT_EQ(F.Window->Properties()->ActivePage(), ppSubmenuItem);
    // A group the user picks stays until the selection changes.
    emit F.Window->Properties()->GroupClicked(pgGeneral);
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgGeneral);
    // The window remembers the user's pick, and a new selection (below) overrides it.
    EXPECT_EQ(F.Window->UserSelectedTabGroup, pgGeneral);
    SelectButton(1);
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgTopMenu);
}

// One row of the command table. Select says what is chosen before the command runs. The two deltas
// are the expected change in button count and in item count across all submenus. TakesSnapshot
// says whether the undo list grows.
struct TCommandCase {
    TCommandId Command;
    int Select; // 0 nothing, 1 the first button, 2 the first item of its submenu
    int ButtonDelta;
    int ItemDelta;
    bool TakesSnapshot;
};

// Names the case in test output.
void PrintTo(const TCommandCase& C, std::ostream* Out) {
    *Out << CommandDef(C.Command).Name << " with selection " << C.Select;
}

// Joins the fixture's setup to the table rows, so every row starts from the same opened sample.
class CommandTable : public WindowCommands, public testing::WithParamInterface<TCommandCase> {};

TEST_P(CommandTable, ChangesTheEngineAsTheCommandSays) {
    const TCommandCase& c = GetParam();
    if (c.Select == 1) SelectButton(Sub);
    if (c.Select == 2) SelectFirstItem();
    const int buttons = F.ME().ButtonCount();
    const int items = int(TotalItems(F.ME()));
    // Counting snapshots, rather than testing CanUndo, tells a new undo step apart from one left
    // by setup.
    const size_t snapshots = F.ME().UndoItems.size();
    const char* name = CommandDef(c.Command).Name;
    Trigger(c.Command);
    EXPECT_EQ(F.ME().ButtonCount() - buttons, c.ButtonDelta) << name;
    EXPECT_EQ(int(TotalItems(F.ME())) - items, c.ItemDelta) << name;
    // A row expects either at least one new snapshot or none. The exact number added is not
    // pinned.
    EXPECT_EQ(F.ME().UndoItems.size() > snapshots, c.TakesSnapshot) << name;
    if (c.ButtonDelta || c.ItemDelta) {
        EXPECT_TRUE(F.ME().Modified) << name;
        // When the project changed, the Undo action must agree with the engine; a stale enabled
        // state would show here.
        EXPECT_EQ(F.Window->Action(TCommandId::Undo)->isEnabled(), F.ME().CanUndo()) << name;
    }
}

// Each row is one test. For example, AddSeparator with a button selected expects no change and no
// snapshot, because a separator needs a selected item.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTable,
    testing::Values(TCommandCase{TCommandId::AddItem, 0, 1, 0, true},    // a styled-box button
                    TCommandCase{TCommandId::AddItem, 2, 0, 1, true},    // an item after the selected one
                    TCommandCase{TCommandId::AddSubmenu, 1, 0, 1, true}, // an item in the button's submenu
                    TCommandCase{TCommandId::AddSubmenu, 2, 0, 1, true}, // a nested submenu
                    TCommandCase{TCommandId::AddSeparator, 2, 0, 1, true},
                    TCommandCase{TCommandId::AddSeparator, 1, 0, 0, false}, // needs an item
                    TCommandCase{TCommandId::Duplicate, 1, 1, 0, true},     // without its submenu
                    TCommandCase{TCommandId::Duplicate, 2, 0, 1, true},
                    TCommandCase{TCommandId::SelectAll, 0, 0, 0, false},
                    TCommandCase{TCommandId::GoRight, 1, 0, 0, false}),
    [](const testing::TestParamInfo<TCommandCase>& i) {
        // Builds a distinct test name from the command name without its first three characters,
        // joined to the selection number. Each (command, selection) pair appears once in the
        // table, so the names stay unique.
        return std::string(CommandDef(i.param.Command).Name).substr(3) + "_" + std::to_string(i.param.Select);
    });

TEST_F(WindowCommands, DeleteRemovesTheWholeSubmenu) {
    SelectButton(Sub);
    const int buttons = F.ME().ButtonCount();
    // own counts only the items under the Sub button. Deleting that button must remove exactly
    // these items along with it.
    const size_t before = TotalItems(F.ME()), own = ItemCount(F.ME().Buttons[size_t(Sub)].Submenu);
    ASSERT_GT(own, 0u);
    Trigger(TCommandId::Delete);
    EXPECT_EQ(TotalItems(F.ME()), before - own);
    EXPECT_EQ(F.ME().ButtonCount(), buttons - 1);
    EXPECT_TRUE(F.ME().CanUndo());
}

TEST_F(WindowCommands, EnabledStatesFollowTheSelection) {
    struct TState {
        int Select;
        bool Separator, Delete, Copy;
    };
    for (const TState& s :
         {TState{0, false, false, false}, TState{1, false, true, true}, TState{2, true, true, true}}) {
        // The selection is cleared first, so each row does not inherit the previous one.
        F.ME().ClearSelection();
        if (s.Select == 1) SelectButton(0);
        if (s.Select == 2) SelectFirstItem();
        F.Window->RefreshCommandStates();
        EXPECT_EQ(F.Window->Action(TCommandId::AddSeparator)->isEnabled(), s.Separator) << s.Select;
        EXPECT_EQ(F.Window->Action(TCommandId::Delete)->isEnabled(), s.Delete) << s.Select;
        EXPECT_EQ(F.Window->Action(TCommandId::Duplicate)->isEnabled(), s.Delete) << s.Select;
        EXPECT_EQ(F.Window->Action(TCommandId::Copy)->isEnabled(), s.Copy) << s.Select;
        EXPECT_EQ(F.Window->Action(TCommandId::AddSubmenu)->isEnabled(), s.Delete) << s.Select;
    }
    // The first button cannot move back; the last cannot move forward.
    SelectButton(0);
    EXPECT_FALSE(F.Window->Action(TCommandId::MoveBack)->isEnabled());
    EXPECT_TRUE(F.Window->Action(TCommandId::MoveForward)->isEnabled());
    // The action carries a "direction" property. It reads "left" for a button in this horizontal
    // sample and "up" for a submenu item.
    EXPECT_EQ(F.Window->Action(TCommandId::MoveBack)->property("direction").toString(), "left");
    SelectFirstItem();
    EXPECT_EQ(F.Window->Action(TCommandId::MoveBack)->property("direction").toString(), "up");
}

TEST_F(WindowCommands, MoveForwardSwapsButtonsAndUndoRestores) {
    const std::string first = F.ME().Buttons[0].Caption, second = F.ME().Buttons[1].Caption;
    SelectButton(0);
    Trigger(TCommandId::MoveForward);
    EXPECT_EQ(F.ME().Buttons[0].Caption, second);
    EXPECT_EQ(F.ME().Buttons[1].Caption, first);
    // One Undo must reverse the whole swap.
    Trigger(TCommandId::Undo);
    EXPECT_EQ(F.ME().Buttons[0].Caption, first);
}

TEST_F(WindowCommands, CopyThenPasteAddsTheButtonWithItsSubmenu) {
    SelectButton(Sub);
    Trigger(TCommandId::Copy);
    EXPECT_TRUE(F.Window->Action(TCommandId::Paste)->isEnabled());
    const int buttons = F.ME().ButtonCount();
    Trigger(TCommandId::Paste);
    ASSERT_EQ(F.ME().ButtonCount(), buttons + 1);
    // The copy is pasted at the end of the buttons, so back() is compared with the source for
    // caption and submenu size.
    EXPECT_EQ(F.ME().Buttons.back().Caption, F.ME().Buttons[size_t(Sub)].Caption);
    EXPECT_EQ(ItemCount(F.ME().Buttons.back().Submenu), ItemCount(F.ME().Buttons[size_t(Sub)].Submenu));
}

TEST_F(WindowCommands, UndoAndRedoAfterSeveralCommandsRestoreTheProjectExactly) {
    // The project before each command (after choosing what it acts on), then after the last one.
    std::vector<std::string> states;
    // Records the document after the selection but before the command. Undo restores to that
    // point, so selecting first keeps selection changes out of the recorded state.
    auto run = [&](auto Select, auto Command) {
        Select();
        states.push_back(F.Document());
        Command();
    };
    // Returns a callable rather than triggering at once, so run can do the selection before the
    // command.
    auto trigger = [this](TCommandId Id) { return [this, Id] { Trigger(Id); }; };
    auto layout = [this] {
        // setCurrentIndex does not emit activated; only user interaction does in Qt. The signal is
        // emitted by hand so the window's handler runs.
        F.Window->LayoutCombo()->setCurrentIndex(1);
        emit F.Window->LayoutCombo()->activated(1);
    };
    run([&] { SelectButton(0); }, trigger(TCommandId::AddSubmenu));
    run([] {}, trigger(TCommandId::AddItem));
    run([] {}, layout);
    run([&] { SelectButton(1); }, trigger(TCommandId::Delete));
    run([&] { SelectButton(0); }, trigger(TCommandId::MoveForward));
    run([&] { SelectButton(Sub); }, trigger(TCommandId::Duplicate));
    run([&] { SelectFirstItem(); }, trigger(TCommandId::Duplicate));
    // With seven commands run, states holds eight documents: one before each command and the final
    // one.
    states.push_back(F.Document());
    // Layout index 1 makes the menu vertical, as the layout test below also shows, and no later
    // command undoes it.
    EXPECT_TRUE(F.ME().Vertical);
    // k counts down from 6 to 0. That gives seven undos, each expected to land on the document
    // recorded before the matching command, last command first.
    for (size_t k = states.size() - 1; k-- > 0;) {
        Trigger(TCommandId::Undo);
        EXPECT_TRUE(F.Document() == states[k]) << "undo to the state before command " << k;
    }
    // Every undo step has been used, so Undo must now be disabled.
    EXPECT_FALSE(F.Window->Action(TCommandId::Undo)->isEnabled());
    // Redo walks forward again from state 1 to state 7. The final state is the document after the
    // last command.
    for (size_t k = 1; k < states.size(); ++k) {
        Trigger(TCommandId::Redo);
        EXPECT_TRUE(F.Document() == states[k]) << "redo to state " << k;
    }
    EXPECT_FALSE(F.Window->Action(TCommandId::Redo)->isEnabled());
}

TEST_F(WindowCommands, MoreThanTenCommandsCanAllBeUndone) {
    SelectFirstItem();
    const std::string before = F.Document();
    // Twelve AddItem commands, each expected to leave its own undo step; the default number of
    // undo levels must allow at least twelve.
    for (int k = 0; k < 12; ++k)
        Trigger(TCommandId::AddItem);
    for (int k = 0; k < 12; ++k) {
        // ASSERT stops at the first missing step rather than triggering a disabled action.
        ASSERT_TRUE(F.Window->Action(TCommandId::Undo)->isEnabled()) << "undo " << k;
        Trigger(TCommandId::Undo);
    }
    EXPECT_TRUE(F.Document() == before);
}

TEST_F(WindowCommands, LayoutChoicesSetDirectionAndAlignment) {
    struct TLayout {
        int Index;
        bool Vertical;
        TButtonMenuAlign Align;
    };
    for (const TLayout& l :
         {TLayout{2, true, bmaRight}, TLayout{1, true, bmaLeft}, TLayout{0, false, bmaLeft}}) {
        F.Window->LayoutCombo()->setCurrentIndex(l.Index);
        emit F.Window->LayoutCombo()->activated(l.Index);
        EXPECT_EQ(F.ME().Vertical, l.Vertical) << l.Index;
        EXPECT_EQ(F.ME().MenuAlign(), l.Align) << l.Index;
    }
}

TEST_F(WindowCommands, BackgroundColorAndSizeIndicators) {
    F.Prompts->Color = QColor(10, 20, 30);
    Trigger(TCommandId::BackgroundColor);
    // QColor(10, 20, 30) is hex 0A, 14, 1E, stored as ARGB with full alpha FF, giving 0xFF0A141E.
    EXPECT_EQ(F.ME().BackgroundColor, 0xFF0A141Eu);
    // The bottom-right pixel of the canvas must show the new colour, so the canvas has been
    // redrawn as well as the engine updated.
    EXPECT_EQ(F.Window->Canvas()->Bitmap.Pixel(F.Window->Canvas()->Bitmap.Width() - 1,
                                               F.Window->Canvas()->Bitmap.Height() - 1),
              0xFF0A141Eu);
    const bool shown = F.ME().GuideLinesVisible;
    Trigger(TCommandId::SizeIndicators);
    // A toggle: the value must flip from whatever it was, and the checked state of the action must
    // follow it.
    EXPECT_NE(F.ME().GuideLinesVisible, shown);
    EXPECT_EQ(F.Window->Action(TCommandId::SizeIndicators)->isChecked(), F.ME().GuideLinesVisible);
}

// The background colour is part of the project: choosing one is an undo step, and Undo gives the
// project back as it was.
TEST_F(WindowCommands, BackgroundColorIsUndoable) {
    const std::string before = F.Document();
    F.Prompts->Color = QColor(200, 10, 30);
    Trigger(TCommandId::BackgroundColor);
    // 200, 10, 30 is hex C8, 0A, 1E, which gives 0xFFC80A1E with full alpha.
    ASSERT_EQ(F.ME().BackgroundColor, 0xFFC80A1Eu);
    ASSERT_TRUE(F.Window->Action(TCommandId::Undo)->isEnabled());
    Trigger(TCommandId::Undo);
    EXPECT_TRUE(F.Document() == before);
    Trigger(TCommandId::Redo);
    EXPECT_EQ(F.ME().BackgroundColor, 0xFFC80A1Eu);
}

TEST_F(WindowCommands, AddSubmenuAtTheDeepestLevelSaysWhyAndChangesNothing) {
    TMenuEditorSubmenuItem* item = F.ME().Buttons[size_t(Sub)].Submenu.front().get();
    // Each call adds a submenu under item and returns the new item one level deeper. The loop
    // stops at the first item that may take no further submenu.
    while (TMenuEditor::CanAddSubmenuSubmenuItem(item))
        item = F.ME().AddSubmenuSubmenuItem(item, "deeper");
    F.ME().SelectSingleSubmenuItem(item, false);
    F.Window->RefreshCommandStates();
    const std::string before = F.Document();
    const size_t snapshots = F.ME().UndoItems.size();
    Trigger(TCommandId::AddSubmenu);
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    // The message must name the limit, so the user learns why nothing happened.
    EXPECT_TRUE(F.Prompts->Errors.front().contains(QString::number(MaxSubmenuLevels)));
    EXPECT_TRUE(F.Document() == before);
    // The refused command must add no undo step.
    EXPECT_EQ(F.ME().UndoItems.size(), snapshots);
}

TEST_F(WindowCommands, AnUnexpectedErrorIsShownAndTheProjectStaysUnchanged) {
    const std::string before = F.Document();
    // A command that takes a snapshot, changes a caption, then throws. RunCommand must report the
    // exception and roll the project back.
    F.Window->RunCommand([this] {
        F.ME().CreateUndoSnapshot();
        F.ME().Buttons[0].Caption = "half-done";
        throw std::runtime_error("disk on fire");
    });
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors.front().contains("disk on fire"));
    EXPECT_TRUE(F.Document() == before);
    // The snapshot taken inside the failed command must not stay behind as an undo step.
    EXPECT_FALSE(F.ME().CanUndo());
}

} // namespace
} // namespace vrln::app::test
