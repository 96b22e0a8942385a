// What is selected and shown after the user acts: Delete selects the neighbour (so Delete, Delete
// goes on), a click on the canvas puts the focus into the caption field, and the property tab bar
// highlights the page that is shown.
#include "app/AppTestSupport.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/window/CanvasView.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace vrln::app::test {
namespace {

// The sample project opened in SetUp is the starting state of every test; each command goes
// through the window's own action, then Settle lets the queued work finish before anything is
// read.
class SelectionAfterCommands : public TPanelTest {
  protected:
    void SetUp() override { Open("horizontal-styled.vrlp"); }
    // QTest::qWait processes events while it waits, so the selection, page and focus changes
    // queued by a command are in place when the test checks them.
    static void Settle() { QTest::qWait(20); }
    void Delete() {
        F.Window->Action(TCommandId::Delete)->trigger();
        Settle();
    }
    std::vector<std::string> Captions() {
        std::vector<std::string> c;
        for (const TMenuEditorButton& b : F.ME().Buttons)
            c.push_back(b.Caption);
        return c;
    }
    static std::vector<std::string> Captions(const TSubmenuItems& List) {
        std::vector<std::string> c;
        for (const auto& i : List)
            c.push_back(i->Caption);
        return c;
    }
};

// With captions A B C D and button 1 selected, the first Delete leaves A C D with C at index 1
// still selected, so the second Delete leaves A D; that is the erase of indexes 1 and 2 below.
TEST_F(SelectionAfterCommands, DeleteDeleteRemovesTwoNeighbouringButtons) {
    std::vector<std::string> expected = Captions();
    ASSERT_GE(expected.size(), 4u);
    SelectButtons({1});
    Delete();
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{1});
    Delete();
    expected.erase(expected.begin() + 1, expected.begin() + 3);
    EXPECT_EQ(Captions(), expected);
    // At the end of the row the button before takes the selection.
    SelectButtons({int32_t(expected.size()) - 1});
    Delete();
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{int32_t(expected.size()) - 2});
}

TEST_F(SelectionAfterCommands, DeletingItemsSelectsTheNextThenThePreviousThenTheButton) {
    SelectButtons({0});
    // The submenu is replaced by three known items so each step of the neighbour rule can be
    // traced by caption.
    F.ME().Buttons[0].Submenu.clear();
    for (const char* c : {"a", "b", "c"})
        F.ME().AddButtonSubmenuItem(0, c);
    F.ME().SelectSingleSubmenuItem(F.ME().Buttons[0].Submenu[1].get(), false);
    // The item is selected on the engine directly, so the window's command states are refreshed
    // for Delete to follow that selection.
    F.Window->RefreshCommandStates();
    // Deleting b selects c, the next item; deleting c, now last, selects a, the previous; deleting
    // a, the only one left, selects its button and shows the button page.
    Delete();
    EXPECT_EQ(Captions(F.ME().Buttons[0].Submenu), (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(F.ME().SelectedItems.size(), 1u);
    EXPECT_EQ(F.ME().SelectedItems.front()->Caption, "c");
    Delete();
    ASSERT_EQ(F.ME().SelectedItems.size(), 1u);
    EXPECT_EQ(F.ME().SelectedItems.front()->Caption, "a");
    Delete();
    EXPECT_TRUE(F.ME().Buttons[0].Submenu.empty());
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{0});
    EXPECT_EQ(F.Window->Properties()->ActivePage(), ppButton);
}

TEST_F(SelectionAfterCommands, AClickOnAButtonPutsTheFocusIntoTheCaptionField) {
    F.Window->activateWindow();
    // The window is made active before the click, so the focus check reads focus inside this
    // window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
    QWidget* viewport = F.Window->Canvas()->viewport();
    // Focus starts on the canvas, so the caption field can only get it from the click.
    viewport->setFocus();
    const TMenuEditorButton& b = F.ME().Buttons[2];
    const TPoint scroll = F.Window->Canvas()->GetScrollOffset();
    // The button's centre in project coordinates minus the scroll offset gives viewport
    // coordinates: X 100 to 200 scrolled by 30 clicks at 120.
    const QPoint p((b.X + b.X2) / 2 - scroll.X, (b.Y + b.Y2) / 2 - scroll.Y);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, p);
    Settle();
    ASSERT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{2});
    EXPECT_EQ(QApplication::focusWidget(), F.Window->ButtonPanel()->edCaption);
    // Typing goes into the caption.
    QTest::keyClicks(QApplication::focusWidget(), "!");
    EXPECT_EQ(F.ME().Buttons[2].Caption.back(), '!');
}

// Through the groups and pages in every order: the highlighted tab is always the page shown.
TEST_F(SelectionAfterCommands, TheTabBarHighlightsThePageShown) {
    auto* tabs = F.Window->Properties()->findChild<QTabWidget*>("PropertyPages");
    ASSERT_NE(tabs, nullptr);
    // The highlighted tab must be visible, hold the current widget, and that widget must be shown;
    // any mismatch between bar and page fails.
    auto consistent = [&] {
        const int highlighted = tabs->tabBar()->currentIndex();
        return highlighted >= 0 && tabs->isTabVisible(highlighted) &&
               tabs->currentWidget() == tabs->widget(highlighted) && tabs->currentWidget()->isVisible();
    };
    const TPropertyPage pages[] = {ppButton,         ppCSSStyle,  ppCorners, ppOther,    ppSubmenuStyle,
                                   ppSubmenuCorners, ppMenuStyle, ppMisc,    ppHamburger};
    const TPropertyGroup groups[] = {pgTopMenu, pgSubmenu, pgGeneral};
    // 3 groups times 9 pages times 3 groups times 2 flags gives 162 orders; the page activated
    // need not belong to the group shown.
    for (TPropertyGroup from : groups)
        for (TPropertyPage page : pages)
            for (TPropertyGroup to : groups)
                for (bool button : {false, true}) {
                    SCOPED_TRACE(testing::Message() << from << " " << page << " " << to << " " << button);
                    F.Window->Properties()->ShowGroup(from, true, true, false);
                    F.Window->Properties()->ActivatePage(page);
                    F.Window->Properties()->ShowGroup(to, true, button, false);
                    // Pending events are handled before the check, so it sees the tab widget after
                    // the switch.
                    QCoreApplication::processEvents();
                    ASSERT_TRUE(consistent());
                }
}

} // namespace
} // namespace vrln::app::test
