// Selection: the two selection sets and their rules, arrow-key navigation over menu orientations,
// element ids of the preview page in both directions, and the preview's selection and submenu commands.
#include "FakeWindow.h"
#include "SizedButtons.h"
#include "engine/MenuEditor.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace vrln {
namespace {

using test::FakePreviewBrowser;

using test::AddSized;

// A menu of three 40 x 20 buttons with a tree whose element ids the test knows by construction:
//   item_1: item_1_1, item_1_2 (item_1_2_1, item_1_2_2)
//   item_2: item_2_1, item_2_2 (a separator), item_2_3 (item_2_3_1 a separator, item_2_3_2 (item_2_3_2_1))
//   item_3: no submenu
struct Menu {
    TMenuEditor ME;
    std::map<std::string, TMenuEditorSubmenuItem*> Items;

    Menu() {
        for (int k = 0; k < 3; ++k)
            AddSized(ME, 40, 20);
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        Items["item_1_1"] = ME.AddButtonSubmenuItem(0, "One");
        Items["item_1_2"] = ME.AddButtonSubmenuItem(0, "Two");
        Items["item_1_2_1"] = ME.AddSubmenuSubmenuItem(Items["item_1_2"], "Two.One");
        Items["item_1_2_2"] = ME.AddSubmenuSubmenuItem(Items["item_1_2"], "Two.Two");
        Items["item_2_1"] = ME.AddButtonSubmenuItem(1, "X");
        Items["item_2_2"] = ME.AddSubmenuSeparator(Items["item_2_1"]);
        Items["item_2_3"] = ME.AddSubmenuItem(Items["item_2_2"], "Y");
        Items["item_2_3_1"] = ME.AddSubmenuSubmenuItem(Items["item_2_3"], "");
        Items["item_2_3_1"]->IsSeparator = true;
        Items["item_2_3_2"] = ME.AddSubmenuSubmenuItem(Items["item_2_3"], "Z");
        Items["item_2_3_2_1"] = ME.AddSubmenuSubmenuItem(Items["item_2_3_2"], "W");
    }

    TMenuEditorSubmenuItem* operator[](const std::string& id) { return Items.at(id); }

    // Selects by the test's own names: "item_N" a button, longer ids an item.
    void Select(const std::string& id) {
        ME.SelectedBtns.clear();
        ME.SelectedItems.clear();
        if (id.empty()) return;
        if (Items.count(id))
            ME.SelectedItems.push_back(Items.at(id));
        else
            ME.SelectedBtns.push_back(std::stoi(id.substr(5)) - 1);
    }

    // The selection in the test's own names, joined by spaces.
    std::string Selection() const {
        std::string s;
        for (int32_t i : ME.SelectedBtns)
            s += (s.empty() ? "" : " ") + ("item_" + std::to_string(i + 1));
        for (const TMenuEditorSubmenuItem* item : ME.SelectedItems)
            for (const auto& [id, p] : Items)
                if (p == item) s += (s.empty() ? "" : " ") + id;
        return s;
    }
};

TEST(Selection, ShiftExtendsFromEverySelectedButtonToTheTarget) {
    struct Case {
        std::vector<int32_t> Before;
        int32_t Target;
        std::vector<int32_t> After;
    };
    const Case cases[] = {
        {{2}, 5, {2, 3, 4, 5}},
        {{5}, 2, {5, 4, 3, 2}},
        {{}, 4, {4}},
        {{1, 6}, 3, {1, 6, 2, 5, 4, 3}},
    };
    for (const Case& c : cases) {
        TMenuEditor ME;
        for (int k = 0; k < 7; ++k)
            AddSized(ME, 30, 20);
        ME.RearrangeButtons({.CloseItems = false, .CanDraw = false});
        ME.SelectedBtns = c.Before;
        const TMenuEditorButton& target = ME.Buttons[c.Target];
        ME.ClickMouse(target.X + 1, target.Y + 1, true, TShiftState{.Shift = true});
        EXPECT_EQ(ME.SelectedBtns, c.After) << "extending to " << c.Target;
    }
}

TEST(Selection, CtrlTogglesAndAPlainClickSelectsOnlyTheButton) {
    Menu M;
    auto click = [&](int32_t i, TShiftState s) {
        M.ME.ClickMouse(M.ME.Buttons[i].X + 2, M.ME.Buttons[i].Y + 2, true, s);
    };
    click(0, {.Ctrl = true});
    click(2, {.Ctrl = true});
    EXPECT_EQ(M.Selection(), "item_1 item_3");
    click(0, {.Ctrl = true});
    EXPECT_EQ(M.Selection(), "item_3");
    click(1, {});
    EXPECT_EQ(M.Selection(), "item_2");
    EXPECT_EQ(M.ME.Buttons[1].State, bsDown);
}

TEST(Selection, CtrlClickOnAButtonWhileAnItemIsSelectedChangesNothing) {
    Menu M;
    M.ME.SelectSingleSubmenuItem(M["item_1_2"], false);
    ASSERT_EQ(M.Selection(), "item_1_2");
    M.ME.ClickMouse(M.ME.Buttons[2].X + 1, M.ME.Buttons[2].Y + 1, true, TShiftState{.Ctrl = true});
    EXPECT_EQ(M.Selection(), "item_1_2");
    M.ME.ClickMouse(M.ME.Buttons[2].X + 1, M.ME.Buttons[2].Y + 1, true, TShiftState{.Shift = true});
    EXPECT_EQ(M.Selection(), "item_1_2");
}

TEST(Selection, SelectionsStayExclusiveAndItemsSiblings) {
    Menu M;
    TMenuEditor& ME = M.ME;
    M.Select("item_2_1");
    ME.ToggleItemSelection(M["item_2_3"]);
    ME.ToggleItemSelection(M["item_1_1"]);   // another button's list
    ME.ToggleItemSelection(M["item_2_3_2"]); // a nested list
    ME.ToggleButtonSelection(0);             // a button while items are selected
    ME.ExtendButtonSelection(2);
    EXPECT_EQ(M.Selection(), "item_2_1 item_2_3");

    // Shift adds the run between every selected item and the target in list order; a separator is
    // a member like any other.
    M.Select("item_2_3");
    ME.ExtendItemSelection(M["item_2_1"]);
    EXPECT_EQ(M.Selection(), "item_2_3 item_2_1 item_2_2");

    M.Select("item_3");
    ME.ToggleItemSelection(M["item_1_1"]);
    ME.ExtendItemSelection(M["item_1_2"]);
    EXPECT_EQ(M.Selection(), "item_3");

    // SelectAll takes the list of the first selected item, or every button.
    M.Select("item_1_2_2");
    ME.SelectAll();
    EXPECT_EQ(M.Selection(), "item_1_2_2 item_1_2_1");
    M.Select("");
    ME.SelectAll();
    EXPECT_EQ(M.Selection(), "item_1 item_2 item_3");
}

TEST(Selection, ArrowKeysFollowTheMenuOrientation) {
    enum Layout { H, VL, VR };
    struct Case {
        Layout L;
        const char* Before;
        char Key;
        const char* After;
    };
    const Case cases[] = {
        // Nothing selected: the keys along the menu enter it at either end.
        {H, "", 'R', "item_1"},
        {H, "", 'L', "item_3"},
        {H, "", 'D', ""},
        {H, "", 'U', ""},
        {VL, "", 'D', "item_1"},
        {VL, "", 'U', "item_3"},
        {VL, "", 'R', ""},
        {VR, "", 'L', ""},
        // Buttons: along the menu to the neighbour, nothing past the ends; across it into the submenu.
        {H, "item_1", 'R', "item_2"},
        {H, "item_2", 'L', "item_1"},
        {H, "item_1", 'L', ""},
        {H, "item_3", 'R', ""},
        {H, "item_1", 'D', "item_1_1"},
        {H, "item_3", 'D', "item_3"},
        {H, "item_2", 'U', "item_2"},
        {VL, "item_1", 'D', "item_2"},
        {VL, "item_3", 'D', ""},
        {VL, "item_2", 'U', "item_1"},
        {VL, "item_1", 'R', "item_1_1"},
        {VL, "item_1", 'L', "item_1"},
        {VR, "item_1", 'L', "item_1_1"},
        {VR, "item_1", 'R', "item_1"},
        // Items: into the nested submenu and back out to the parent item or button.
        {H, "item_1_2", 'R', "item_1_2_1"},
        {H, "item_1_1", 'R', "item_1_1"},
        {H, "item_1_2", 'L', "item_1"},
        {VL, "item_1_2_2", 'L', "item_1_2"},
        {VR, "item_1_2", 'L', "item_1_2_1"},
        {VR, "item_1_2", 'R', "item_1"},
        // Items: up and down the list, staying on the last one, leaving at the head.
        {H, "item_1_1", 'D', "item_1_2"},
        {H, "item_1_2", 'D', "item_1_2"},
        {H, "item_1_2", 'U', "item_1_1"},
        {H, "item_1_1", 'U', "item_1"},
        {VL, "item_1_2_1", 'U', "item_1_2"},
        {H, "item_2_1", 'D', "item_2_2"},
    };
    for (const Case& c : cases) {
        Menu M;
        M.ME.Vertical = c.L != H;
        M.ME.SetMenuAlign(c.L == VR ? bmaRight : bmaLeft);
        M.Select(c.Before);
        switch (c.Key) {
        case 'R':
            M.ME.SelectRight();
            break;
        case 'L':
            M.ME.SelectLeft();
            break;
        case 'D':
            M.ME.SelectDown();
            break;
        default:
            M.ME.SelectUp();
            break;
        }
        EXPECT_EQ(M.Selection(), c.After)
            << "layout " << c.L << ", from \"" << c.Before << "\", key " << c.Key;
    }
}

TEST(Selection, KeyboardSelectionOpensTheWayToTheSelectedItem) {
    Menu M;
    M.ME.MenuShowEffect = mseGrowTop;
    M.Select("item_1_2");
    M.ME.SelectRight();
    ASSERT_EQ(M.Selection(), "item_1_2_1");
    EXPECT_EQ(M.ME.OpenMenuBtn, 0);
    EXPECT_TRUE(M.ME.Buttons[0].SubmenuOpen);
    EXPECT_TRUE(M["item_1_2"]->SubmenuOpen);
    EXPECT_EQ(M.ME.ActiveSubmenuItem, M["item_1_2_1"]);
}

TEST(Selection, ElementIdsResolveBothWays) {
    Menu M;
    // Twelve items under button 3 make "item_3_1" a prefix of "item_3_12".
    std::vector<TMenuEditorSubmenuItem*> twelve;
    for (int k = 0; k < 12; ++k)
        twelve.push_back(M.ME.AddButtonSubmenuItem(2, "n"));
    M.Items["item_3_1"] = twelve[0];
    M.Items["item_3_12"] = twelve[11];
    M.Items["item_3_1_1"] = M.ME.AddSubmenuSubmenuItem(twelve[0], "deep");

    for (const auto& [id, item] : M.Items) {
        const std::string ham = "ham" + id;
        EXPECT_EQ(M.ME.GetSubmenuItemId(*item, false), id);
        EXPECT_EQ(M.ME.GetSubmenuItemId(*item, true), ham);
        EXPECT_EQ(M.ME.GetSubmenuItemFromId(id), item) << id;
        EXPECT_EQ(M.ME.GetSubmenuItemFromId(ham), item) << ham;
        EXPECT_EQ(M.ME.GetButtonIndexFromId(id), -1) << id;
    }
    for (const char* none : {"", "item_2", "item_2_4", "item_2_1_1", "item_2_3_2_1_1", "item_4_1",
                             "item_02_1", "item_2_01", "item_2_3_", "xitem_2_1", "hamitem_2__1", "item_3_13"})
        EXPECT_EQ(M.ME.GetSubmenuItemFromId(none), nullptr) << none;

    const std::pair<const char*, int32_t> buttons[] = {
        {"item_1", 0},   {"hamitem_3", 2}, {"item_4", -1},           {"item_0", -1},
        {"item_01", -1}, {"item_-1", -1},  {"item_+2", -1},          {"item_2x", -1},
        {"item_", -1},   {"hamitem", -1},  {"item_99999999999", -1}, {"", -1}};
    for (const auto& [id, index] : buttons)
        EXPECT_EQ(M.ME.GetButtonIndexFromId(id), index) << id;
}

TEST(Selection, TheSelectionMirrorNamesButtonsAndItemsInBothFamilies) {
    Menu M;
    FakePreviewBrowser browser;
    M.ME.SetChromium(&browser);
    M.ME.SelectSingleButton(1, false);
    M.ME.ToggleButtonSelection(2);
    EXPECT_EQ(
        browser.Scripts.back(),
        "try{if(VRLNMenu)VRLNMenu.setSelection([\"item_2\", \"hamitem_2\",\"item_3\", \"hamitem_3\"], [], "
        "false);}catch(e){}");
    M.ME.SelectById("item_2_3_2", false, false, false);
    EXPECT_EQ(
        browser.Scripts.back(),
        "try{if(VRLNMenu)VRLNMenu.setSelection([], [\"item_2_3_2\",\"hamitem_2_3_2\"], true);}catch(e){}");
    M.ME.SelectById("hamitem_2_3_1", false, true, false);
    EXPECT_EQ(browser.Scripts.back(),
              "try{if(VRLNMenu)VRLNMenu.setSelection([], [\"item_2_3_2\",\"hamitem_2_3_2\","
              "\"item_2_3_1\",\"hamitem_2_3_1\"], false);}catch(e){}");
    // Without a main frame nothing is sent.
    browser.MainFrame = false;
    const size_t sent = browser.Scripts.size();
    M.ME.ClearSelection();
    EXPECT_EQ(browser.Scripts.size(), sent);
}

TEST(Selection, SelectByIdFollowsTheClickRulesAndNotifies) {
    Menu M;
    FakePreviewBrowser browser;
    M.ME.SetChromium(&browser);
    int notified = 0;
    M.ME.OnSelectionChanged = [&](TMenuEditor&) { ++notified; };

    M.ME.SelectById("item_2_1", false, false, false);
    M.ME.SelectById("item_2_3", false, true, false);
    EXPECT_EQ(M.Selection(), "item_2_1 item_2_3");
    M.ME.SelectById("hamitem_2_1", false, true, false);
    EXPECT_EQ(M.Selection(), "item_2_3");
    M.ME.SelectById("item_3", false, false, false); // a plain click on a button ends the item selection
    M.ME.SelectById("item_1", true, false, false);
    EXPECT_EQ(M.Selection(), "item_3 item_2 item_1");
    EXPECT_EQ(notified, 5);

    M.ME.SelectById("item_9_9", false, false, false); // names nothing: no change, no notification
    EXPECT_EQ(M.Selection(), "item_3 item_2 item_1");
    EXPECT_EQ(notified, 5);

    (void)M.ME.HasSelectionChanged();
    M.ME.SelectById("", false, false, false);
    EXPECT_EQ(M.Selection(), "");
    EXPECT_TRUE(M.ME.HasSelectionChanged());
    EXPECT_EQ(notified, 6);
    EXPECT_EQ(browser.Scripts.back(), EmptySelectionScript);
}

TEST(Selection, OpenAndCloseSubmenusById) {
    Menu M;
    TMenuEditor& ME = M.ME;
    ME.MenuShowEffect = mseFadeCorner;
    ME.InTransitionProgress = ME.InFadeProgress = true;
    ME.Buttons[1].Submenu.front()->TransStep = 40;

    ME.OpenSubmenuById("item_2");
    EXPECT_TRUE(ME.Buttons[1].SubmenuOpen);
    EXPECT_EQ(ME.OpenMenuBtn, 1);
    EXPECT_EQ(M["item_2_1"]->TransStep, 0); // at once: no transition, no fade
    EXPECT_EQ(M["item_2_1"]->CurrentTransparency, 0);
    EXPECT_FALSE(ME.InTransitionProgress);
    EXPECT_FALSE(ME.InFadeProgress);

    M["item_2_3_1"]->TransStep = 30;
    ME.OpenSubmenuById("hamitem_2_3");
    ME.OpenSubmenuById("item_2_3_2");
    EXPECT_TRUE(M["item_2_3"]->SubmenuOpen);
    EXPECT_TRUE(M["item_2_3_2"]->SubmenuOpen);
    EXPECT_EQ(M["item_2_3_1"]->TransStep, 0);

    ME.CloseSubmenuById("item_2_3"); // the item and its subtree
    EXPECT_FALSE(M["item_2_3"]->SubmenuOpen);
    EXPECT_FALSE(M["item_2_3_2"]->SubmenuOpen);
    EXPECT_TRUE(ME.Buttons[1].SubmenuOpen);

    ME.OpenSubmenuById("item_2_3");
    ME.CloseSubmenuById("hamitem_2"); // the button's whole tree
    EXPECT_FALSE(ME.Buttons[1].SubmenuOpen);
    EXPECT_FALSE(M["item_2_3"]->SubmenuOpen);
    EXPECT_EQ(ME.OpenMenuBtn, -1);

    // With every submenu always shown only the button's own mark changes.
    ME.AllSubmenusAlwaysOpen = true;
    ME.OpenSubmenuById("item_1");
    ME.OpenSubmenuById("item_1_2");
    ME.CloseSubmenuById("item_1");
    EXPECT_FALSE(ME.Buttons[0].SubmenuOpen);
    EXPECT_TRUE(M["item_1_2"]->SubmenuOpen);

    ME.OpenSubmenuById("item_3"); // no submenu: nothing to open
    EXPECT_FALSE(ME.Buttons[2].SubmenuOpen);
}

} // namespace
} // namespace vrln
