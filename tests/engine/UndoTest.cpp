// Tests of undo and redo: exact return to the edited state, the depth kept, redo being cut by
// a new change, and failed restores that must leave both the project and the history alone.
#include "engine/MenuEditor.h"

#include "EditingInvariants.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::ProjectText;
using test::TreeInvariantsHold;

struct UndoFixture : ::testing::Test {
    TMenuEditor E;
    void SetUp() override {
        E.UseUndo = true;
        E.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "Home", 0, 0, 0, 0, 0, 0);
        E.AddButtonSubmenuItem(0, "first");
        // Start from an opened project: opening settles the defaults a freshly built editor leaves
        // alone (transparency 0 becomes 100 and so on), so every later restore compares like with like.
        EXPECT_TRUE(E.SaveToFile("") && E.OpenFromFile("", 1)) << E.LastFileError;
    }
    // One user change: the snapshot, then the edit.
    void Edit(const std::string& caption) {
        E.CreateUndoSnapshot();
        E.Buttons[0].Caption = caption;
        E.AddButtonSubmenuItem(0, caption);
    }
};

TEST_F(UndoFixture, UndoThenRedoReturnsExactlyToTheEditedState) {
    const std::string before = ProjectText(E);
    Edit("edited");
    const std::string edited = ProjectText(E);
    ASSERT_NE(before, edited);
    EXPECT_TRUE(E.CanUndo());
    EXPECT_FALSE(E.CanRedo());

    E.Undo();
    EXPECT_EQ(ProjectText(E), before);
    EXPECT_FALSE(E.CanUndo());
    EXPECT_TRUE(E.CanRedo());
    EXPECT_TRUE(TreeInvariantsHold(E));

    E.Redo();
    EXPECT_EQ(ProjectText(E), edited);
    EXPECT_FALSE(E.CanRedo());
    EXPECT_TRUE(E.CanUndo());
    E.Undo();
    EXPECT_EQ(ProjectText(E), before);
    E.Undo(); // nothing left: no change
    EXPECT_EQ(ProjectText(E), before);
}

// The depth kept: 0 stands for the engine's own default of ten.
class UndoDepth : public UndoFixture, public ::testing::WithParamInterface<int32_t> {};

TEST_P(UndoDepth, AsManyUndoStepsAsLevelsAfterOneSnapshotMore) {
    if (GetParam() > 0) E.UndoLevels = GetParam();
    const int levels = GetParam() > 0 ? GetParam() : 10;
    std::vector<std::string> states{ProjectText(E)};
    for (int k = 1; k <= levels + 1; ++k) {
        Edit("edit " + std::to_string(k));
        states.push_back(ProjectText(E));
    }
    // The oldest of the snapshots was dropped: as many as the levels remain, and each can be undone.
    EXPECT_EQ(E.UndoItems.size(), size_t(levels));
    for (int k = levels; k >= 1; --k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(E.CanUndo());
        E.Undo();
        EXPECT_EQ(ProjectText(E), states[size_t(k)]);
    }
    EXPECT_FALSE(E.CanUndo());
    E.Undo();
    EXPECT_EQ(ProjectText(E), states[1]);
    for (int k = 2; k <= levels + 1; ++k) {
        ASSERT_TRUE(E.CanRedo());
        E.Redo();
        EXPECT_EQ(ProjectText(E), states[size_t(k)]);
    }
    EXPECT_FALSE(E.CanRedo());
    EXPECT_TRUE(TreeInvariantsHold(E));
}

INSTANTIATE_TEST_SUITE_P(Levels, UndoDepth, ::testing::Values(0, 1, 3, 25));

TEST_F(UndoFixture, ANewChangeAfterUndoCutsTheRedo) {
    Edit("one");
    Edit("two");
    const std::string afterOne = [&] {
        E.Undo();
        return ProjectText(E);
    }();
    EXPECT_TRUE(E.CanRedo());
    Edit("three");
    EXPECT_FALSE(E.CanRedo());
    E.Undo();
    EXPECT_EQ(ProjectText(E), afterOne);
}

TEST_F(UndoFixture, NoSnapshotsWithoutUseUndo) {
    E.UseUndo = false;
    E.CreateUndoSnapshot();
    EXPECT_TRUE(E.UndoItems.empty());
    EXPECT_FALSE(E.CanUndo());
    EXPECT_FALSE(E.CanRedo());
}

TEST_F(UndoFixture, AFailedRestoreLeavesProjectAndHistoryAlone) {
    Edit("one");
    Edit("two");
    const std::string current = ProjectText(E);
    E.UndoItems[1] = "<Project><Buttons>"; // damaged: the document does not parse
    const auto items = E.UndoItems;
    const int32_t pos = E.UndoPos;

    E.Undo();
    EXPECT_EQ(ProjectText(E), current);
    EXPECT_EQ(E.UndoItems, items);
    EXPECT_EQ(E.UndoPos, pos);
    EXPECT_FALSE(E.CanRedo());
    EXPECT_TRUE(TreeInvariantsHold(E));

    // Redo into a damaged entry fails the same way.
    E.UndoItems[1] = items[0];
    E.Undo();
    const std::string undone = ProjectText(E);
    E.UndoItems[2] = "garbage";
    E.Redo();
    EXPECT_EQ(ProjectText(E), undone);
    EXPECT_TRUE(E.CanRedo());
}

// Undo and redo select again what was selected in the state they bring back: an item deleted and
// brought back is selected again (found by its place, the tree is new), and redo keeps the
// selection the edited state had.
TEST_F(UndoFixture, UndoAndRedoBringBackTheSelectionOfTheirState) {
    E.AddButtonSubmenuItem(0, "second");
    TMenuEditorSubmenuItem* nested = E.AddSubmenuSubmenuItem(E.Buttons[0].Submenu[1].get(), "nested");
    E.SelectSingleSubmenuItem(nested, false);
    E.CreateUndoSnapshot();
    E.RemoveSelectedSubmenuItems();
    E.SelectSingleButton(0, false);

    E.Undo();
    ASSERT_EQ(E.SelectedItems.size(), 1u);
    EXPECT_EQ(E.SelectedItems[0]->Caption, "nested");
    EXPECT_EQ(E.SelectedItems[0]->ParentItem, E.Buttons[0].Submenu[1].get());
    EXPECT_TRUE(E.SelectedBtns.empty());

    E.Redo();
    EXPECT_TRUE(E.SelectedItems.empty());
    EXPECT_EQ(E.SelectedBtns, std::vector<int32_t>{0});
    EXPECT_TRUE(TreeInvariantsHold(E));
}

TEST_F(UndoFixture, ASelectionPlaceThatNoLongerExistsIsLeftOut) {
    E.AddNewButton(nullptr, nullptr, nullptr, 0, 0, 0, 0, "Two", 0, 0, 0, 0, 0, 0);
    const TUndoSelection gone{.Buttons = {}, .Items = {{0, 5}, {0, 0}, {7, 0}, {0}}};
    E.SelectPositions(gone);
    ASSERT_EQ(E.SelectedItems.size(), 1u);
    EXPECT_EQ(E.SelectedItems[0]->Caption, "first");
    E.SelectPositions({.Buttons = {9, 1}, .Items = {}});
    EXPECT_EQ(E.SelectedBtns, std::vector<int32_t>{1});
}

TEST_F(UndoFixture, EveryChangeOfTheHistoryCounts) {
    const uint64_t start = E.UndoHistoryVersion;
    E.CreateUndoSnapshot();
    E.Buttons[0].Caption = "x";
    EXPECT_EQ(E.UndoHistoryVersion, start + 1);
    E.Undo();
    EXPECT_EQ(E.UndoHistoryVersion, start + 2);
    E.Redo();
    EXPECT_EQ(E.UndoHistoryVersion, start + 3);
}

} // namespace
} // namespace vrln
