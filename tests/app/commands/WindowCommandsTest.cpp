// The commands of the window as a user triggers them: their effect on the engine, their enabled
// states, undo and redo, and an unexpected error.
#include "app/AppTestSupport.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>

namespace vrln::app::test {
namespace {

size_t ItemCount(const TSubmenuItems& Items) {
    size_t n = Items.size();
    for (const auto& item : Items)
        n += ItemCount(item->Submenu);
    return n;
}

size_t TotalItems(const TMenuEditor& ME) {
    size_t n = 0;
    for (const auto& b : ME.Buttons)
        n += ItemCount(b.Submenu);
    return n;
}

class WindowCommands : public testing::Test {
  protected:
    TWindowFixture F;
    void SetUp() override {
        ASSERT_TRUE(F.Window->OpenProjectFile(Sample("horizontal-styled.vrlp")));
        ASSERT_GE(F.ME().ButtonCount(), 2);
        while (Sub < F.ME().ButtonCount() && !F.ME().ButtonHasSubmenu(Sub))
            ++Sub;
        ASSERT_LT(Sub, F.ME().ButtonCount());
    }
    // The first button with a submenu.
    int Sub = 0;
    void Trigger(const char* Name) {
        QAction* a = F.Window->Action(Name);
        ASSERT_NE(a, nullptr) << Name;
        a->trigger();
    }
    void SelectButton(int i) {
        F.ME().SelectSingleButton(i, false);
        F.Window->RefreshCommandStates();
    }
    void SelectFirstItem() {
        F.ME().SelectSingleSubmenuItem(F.ME().Buttons[size_t(Sub)].Submenu.front().get(), false);
        F.Window->RefreshCommandStates();
    }
};

TEST_F(WindowCommands, OpeningASampleSetsCaptionCanvasAndPanels) {
    EXPECT_EQ(F.Window->windowTitle(), "horizontal-styled - Voralune");
    // The canvas view shows the engine's own bitmap.
    EXPECT_EQ(F.ME().AreaB, &F.Window->Canvas()->Bitmap);
    // The canvas fills the view at least.
    const TPoint view = F.Window->Canvas()->GetViewportSize();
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
    EXPECT_FALSE(F.Window->Properties()->IsPageShown(ppButtonStyle)); // bitmap-design mode only
    SelectFirstItem();
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgSubmenu);
    EXPECT_EQ(F.Window->Properties()->ActivePage(), ppSubmenuItem);
    // A group the user picks stays until the selection changes.
    emit F.Window->Properties()->GroupClicked(pgGeneral);
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgGeneral);
    EXPECT_EQ(F.Window->UserSelectedTabGroup, pgGeneral);
    SelectButton(1);
    EXPECT_EQ(F.Window->Properties()->ShownGroup(), pgTopMenu);
}

struct TCommandCase {
    const char* Name;
    int Select; // 0 nothing, 1 the first button, 2 the first item of its submenu
    int ButtonDelta;
    int ItemDelta;
    bool TakesSnapshot;
};

// Names the case in test output.
void PrintTo(const TCommandCase& C, std::ostream* Out) {
    *Out << C.Name << " with selection " << C.Select;
}

class CommandTable : public WindowCommands, public testing::WithParamInterface<TCommandCase> {};

TEST_P(CommandTable, ChangesTheEngineAsTheCommandSays) {
    const TCommandCase& c = GetParam();
    if (c.Select == 1) SelectButton(Sub);
    if (c.Select == 2) SelectFirstItem();
    const int buttons = F.ME().ButtonCount();
    const int items = int(TotalItems(F.ME()));
    const size_t snapshots = F.ME().UndoItems.size();
    Trigger(c.Name);
    EXPECT_EQ(F.ME().ButtonCount() - buttons, c.ButtonDelta) << c.Name;
    EXPECT_EQ(int(TotalItems(F.ME())) - items, c.ItemDelta) << c.Name;
    EXPECT_EQ(F.ME().UndoItems.size() > snapshots, c.TakesSnapshot) << c.Name;
    if (c.ButtonDelta || c.ItemDelta) {
        EXPECT_TRUE(F.ME().Modified) << c.Name;
        EXPECT_EQ(F.Window->Action("ActUndo")->isEnabled(), F.ME().CanUndo()) << c.Name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTable,
    testing::Values(TCommandCase{"ActAddItem", 0, 1, 0, true},    // a styled-box button
                    TCommandCase{"ActAddItem", 2, 0, 1, true},    // an item after the selected one
                    TCommandCase{"ActAddSubmenu", 1, 0, 1, true}, // an item in the button's submenu
                    TCommandCase{"ActAddSubmenu", 2, 0, 1, true}, // a nested submenu
                    TCommandCase{"ActAddSeparator", 2, 0, 1, true},
                    TCommandCase{"ActAddSeparator", 1, 0, 0, false}, // needs an item
                    TCommandCase{"ActDuplicate", 1, 1, 0, false},    // without its submenu, no snapshot
                    TCommandCase{"ActDuplicate", 2, 0, 1, false},
                    TCommandCase{"ActSelectAll", 0, 0, 0, false}, TCommandCase{"ActGoRight", 1, 0, 0, false}),
    [](const testing::TestParamInfo<TCommandCase>& i) {
        return std::string(i.param.Name).substr(3) + "_" + std::to_string(i.param.Select);
    });

TEST_F(WindowCommands, DeleteRemovesTheWholeSubmenu) {
    SelectButton(Sub);
    const int buttons = F.ME().ButtonCount();
    const size_t before = TotalItems(F.ME()), own = ItemCount(F.ME().Buttons[size_t(Sub)].Submenu);
    ASSERT_GT(own, 0u);
    Trigger("ActDelete");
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
        F.ME().ClearSelection();
        if (s.Select == 1) SelectButton(0);
        if (s.Select == 2) SelectFirstItem();
        F.Window->RefreshCommandStates();
        EXPECT_EQ(F.Window->Action("ActAddSeparator")->isEnabled(), s.Separator) << s.Select;
        EXPECT_EQ(F.Window->Action("ActDelete")->isEnabled(), s.Delete) << s.Select;
        EXPECT_EQ(F.Window->Action("ActDuplicate")->isEnabled(), s.Delete) << s.Select;
        EXPECT_EQ(F.Window->Action("ActCopy")->isEnabled(), s.Copy) << s.Select;
        EXPECT_EQ(F.Window->Action("ActAddSubmenu")->isEnabled(), s.Delete) << s.Select;
    }
    // The first button cannot move back; the last cannot move forward.
    SelectButton(0);
    EXPECT_FALSE(F.Window->Action("ActMoveBack")->isEnabled());
    EXPECT_TRUE(F.Window->Action("ActMoveForward")->isEnabled());
    EXPECT_EQ(F.Window->Action("ActMoveBack")->property("direction").toString(), "left");
    SelectFirstItem();
    EXPECT_EQ(F.Window->Action("ActMoveBack")->property("direction").toString(), "up");
}

TEST_F(WindowCommands, MoveForwardSwapsButtonsAndUndoRestores) {
    const std::string first = F.ME().Buttons[0].Caption, second = F.ME().Buttons[1].Caption;
    SelectButton(0);
    Trigger("ActMoveForward");
    EXPECT_EQ(F.ME().Buttons[0].Caption, second);
    EXPECT_EQ(F.ME().Buttons[1].Caption, first);
    Trigger("ActUndo");
    EXPECT_EQ(F.ME().Buttons[0].Caption, first);
}

TEST_F(WindowCommands, CopyThenPasteAddsTheButtonWithItsSubmenu) {
    SelectButton(Sub);
    Trigger("ActCopy");
    EXPECT_TRUE(F.Window->Action("ActPaste")->isEnabled());
    const int buttons = F.ME().ButtonCount();
    Trigger("ActPaste");
    ASSERT_EQ(F.ME().ButtonCount(), buttons + 1);
    EXPECT_EQ(F.ME().Buttons.back().Caption, F.ME().Buttons[size_t(Sub)].Caption);
    EXPECT_EQ(ItemCount(F.ME().Buttons.back().Submenu), ItemCount(F.ME().Buttons[size_t(Sub)].Submenu));
}

TEST_F(WindowCommands, UndoAndRedoAfterSeveralCommandsRestoreTheProjectExactly) {
    // The project before each command (after choosing what it acts on), then after the last one.
    std::vector<std::string> states;
    auto run = [&](auto Select, const char* Command) {
        Select();
        states.push_back(F.Document());
        if (std::string(Command) == "Layout") {
            F.Window->LayoutCombo()->setCurrentIndex(1);
            emit F.Window->LayoutCombo()->activated(1);
        } else {
            Trigger(Command);
        }
    };
    run([&] { SelectButton(0); }, "ActAddSubmenu");
    run([] {}, "ActAddItem");
    run([] {}, "Layout");
    run([&] { SelectButton(1); }, "ActDelete");
    run([&] { SelectButton(0); }, "ActMoveForward");
    states.push_back(F.Document());
    EXPECT_TRUE(F.ME().Vertical);
    for (size_t k = states.size() - 1; k-- > 0;) {
        Trigger("ActUndo");
        EXPECT_TRUE(F.Document() == states[k]) << "undo to the state before command " << k;
    }
    EXPECT_FALSE(F.Window->Action("ActUndo")->isEnabled());
    for (size_t k = 1; k < states.size(); ++k) {
        Trigger("ActRedo");
        EXPECT_TRUE(F.Document() == states[k]) << "redo to state " << k;
    }
    EXPECT_FALSE(F.Window->Action("ActRedo")->isEnabled());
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
    Trigger("ActBackgroundColor");
    EXPECT_EQ(F.ME().BackgroundColor, 0xFF0A141Eu);
    EXPECT_EQ(F.Window->Canvas()->Bitmap.Pixel(F.Window->Canvas()->Bitmap.Width() - 1,
                                               F.Window->Canvas()->Bitmap.Height() - 1),
              0xFF0A141Eu);
    const bool shown = F.ME().GuideLinesVisible;
    Trigger("ActSizeIndicators");
    EXPECT_NE(F.ME().GuideLinesVisible, shown);
    EXPECT_EQ(F.Window->Action("ActSizeIndicators")->isChecked(), F.ME().GuideLinesVisible);
}

TEST_F(WindowCommands, AddSubmenuAtTheDeepestLevelSaysWhyAndChangesNothing) {
    TMenuEditorSubmenuItem* item = F.ME().Buttons[size_t(Sub)].Submenu.front().get();
    while (TMenuEditor::CanAddSubmenuSubmenuItem(item))
        item = F.ME().AddSubmenuSubmenuItem(item, "deeper");
    F.ME().SelectSingleSubmenuItem(item, false);
    F.Window->RefreshCommandStates();
    const std::string before = F.Document();
    const size_t snapshots = F.ME().UndoItems.size();
    Trigger("ActAddSubmenu");
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors.front().contains(QString::number(MaxSubmenuLevels)));
    EXPECT_TRUE(F.Document() == before);
    EXPECT_EQ(F.ME().UndoItems.size(), snapshots);
}

TEST_F(WindowCommands, AnUnexpectedErrorIsShownAndTheProjectStaysUnchanged) {
    const std::string before = F.Document();
    F.Window->RunCommand([this] {
        F.ME().CreateUndoSnapshot();
        F.ME().Buttons[0].Caption = "half-done";
        throw std::runtime_error("disk on fire");
    });
    ASSERT_EQ(F.Prompts->Errors.size(), 1);
    EXPECT_TRUE(F.Prompts->Errors.front().contains("disk on fire"));
    EXPECT_TRUE(F.Document() == before);
    EXPECT_FALSE(F.ME().CanUndo());
}

} // namespace
} // namespace vrln::app::test
