// The designer from the keyboard: the menu's shortcuts leave fields their keys, F10 and the tabs'
// Alt+letters lead into the ribbon and arrows through it, Escape leads back out of the ribbon and
// the backstage, and Tab visits the regions in reading order.
#include "app/AppTestSupport.h"
#include "app/browser/PreviewBrowser.h"
#include "app/panels/ButtonPanel.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/Ribbon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace vrln::app::test {
namespace {

class Keyboard : public TPanelTest {
  protected:
    void SetUp() override {
        Open("vertical-pictures.vrlp");
        F.Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
        SelectButtons({1});
        F.Window->DoDeferredWork();
        QCoreApplication::processEvents();
    }
    // Gives W the focus as a click would, then presses Key there as a real key.
    void Press(QWidget* W, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        W->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(W->hasFocus()) << W->metaObject()->className();
        QTest::keyClick(W, Qt::Key(Key), Modifiers);
        QCoreApplication::processEvents();
    }
    // What a menu command would change: the buttons and the selection.
    std::string Menu() {
        std::string s = std::to_string(F.ME().ButtonCount()) + " buttons; selected";
        for (int32_t b : F.ME().SelectedBtns)
            s += " " + std::to_string(b);
        s += "; items " + std::to_string(F.ME().SelectedItems.size());
        return s;
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    QListWidget* ShownGalleryCategories() const {
        for (QListWidget* list : F.Window->findChildren<QListWidget*>("GalleryCategories"))
            if (list->isVisible()) return list;
        return nullptr;
    }
};

TEST_F(Keyboard, FieldsKeepTheirArrowsAndDeleteAndTheMenuStaysAsItWas) {
    TButtonPanel& page = *F.Window->ButtonPanel();
    F.Window->Properties()->ActivatePage(ppButton);
    QCoreApplication::processEvents();
    page.cbxIconAlign->setCurrentIndex(0);
    struct TCase {
        const char* Name;
        std::function<QWidget*()> Field;
        int Key;
        std::function<int()> Value; // what the key changes in the field
        int Change;
    };
    QSpinBox* width = F.Window->SizeControls(false).edWidth;
    const std::vector<TCase> cases = {
        {"icon alignment, Down", [&] { return page.cbxIconAlign; }, Qt::Key_Down,
         [&] { return page.cbxIconAlign->currentIndex(); }, +1},
        {"icon alignment, Up", [&] { return page.cbxIconAlign; }, Qt::Key_Up,
         [&] { return page.cbxIconAlign->currentIndex(); }, -1},
        {"icon alignment, Delete", [&] { return page.cbxIconAlign; }, Qt::Key_Delete,
         [&] { return page.cbxIconAlign->currentIndex(); }, 0},
        {"button width, Up",
         [&] {
             F.Window->Properties()->ActivatePage(ppButtonStyle);
             QCoreApplication::processEvents();
             return width;
         },
         Qt::Key_Up, [&] { return width->value(); }, +1},
        {"button width, Down", [&] { return width; }, Qt::Key_Down, [&] { return width->value(); }, -1},
        {"gallery categories, Down", [&] { return ShownGalleryCategories(); }, Qt::Key_Down,
         [&] { return ShownGalleryCategories()->currentRow(); }, +1},
        {"ribbon layout box, Delete", [&] { return F.Window->LayoutCombo(); }, Qt::Key_Delete,
         [&] { return F.Window->LayoutCombo()->currentIndex(); }, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QWidget* field = c.Field();
        ASSERT_NE(field, nullptr);
        if (auto* list = qobject_cast<QListWidget*>(field)) list->setCurrentRow(0);
        const std::string menu = Menu();
        const int value = c.Value();
        Press(field, c.Key);
        EXPECT_EQ(c.Value(), value + c.Change);
        EXPECT_EQ(Menu(), menu);
    }
}

TEST_F(Keyboard, TheMenusKeysActOnTheCanvasAndDeleteOnTheRibbon) {
    F.Window->Preview()->hide(); // image design: the canvas shows the menu
    QCoreApplication::processEvents();
    const int32_t buttons = F.ME().ButtonCount();
    Press(F.Window->Canvas(), Qt::Key_Up); // vertical menu: Up selects the button above
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{0});
    Press(F.Window->Canvas(), Qt::Key_Delete);
    EXPECT_EQ(F.ME().ButtonCount(), buttons - 1);
    // A ribbon button has the focus: Delete still deletes, arrows move between the buttons.
    SelectButtons({0});
    QToolButton* copy = nullptr;
    for (QToolButton* b : F.Window->Ribbon()->findChildren<QToolButton*>())
        if (b->defaultAction() == F.Window->Action(TCommandId::Copy)) copy = b;
    ASSERT_NE(copy, nullptr);
    Press(copy, Qt::Key_Delete);
    EXPECT_EQ(F.ME().ButtonCount(), buttons - 2);
    SelectButtons({0});
    const std::string menu = Menu();
    Press(copy, Qt::Key_Right);
    EXPECT_EQ(Menu(), menu);
    EXPECT_NE(Focus(), copy);
    EXPECT_TRUE(F.Window->Ribbon()->isAncestorOf(Focus()));
}

TEST_F(Keyboard, F10AndTheTabsLettersLeadIntoTheRibbonAndEscapeBackToWhereTheFocusWas) {
    TRibbon& ribbon = *F.Window->Ribbon();
    F.Window->Properties()->ActivatePage(ppButton);
    QCoreApplication::processEvents();
    QWidget* caption = F.Window->ButtonPanel()->edCaption;
    Press(caption, Qt::Key_F10);
    EXPECT_EQ(Focus(), ribbon.Tabs());
    ribbon.SetCurrentTab(0);
    const int tab = 0;
    QTest::keyClick(Focus(), Qt::Key_Right);
    EXPECT_EQ(ribbon.CurrentTab(), tab + 1);
    QTest::keyClick(Focus(), Qt::Key_Left);
    EXPECT_EQ(ribbon.CurrentTab(), tab);
    // Down enters the page; Right and Left move between its buttons, Up returns to the tabs.
    QTest::keyClick(Focus(), Qt::Key_Down);
    QWidget* first = Focus();
    ASSERT_NE(first, ribbon.Tabs());
    EXPECT_TRUE(ribbon.isAncestorOf(first));
    QTest::keyClick(Focus(), Qt::Key_Right);
    EXPECT_NE(Focus(), first);
    EXPECT_TRUE(ribbon.isAncestorOf(Focus()));
    QTest::keyClick(Focus(), Qt::Key_Left);
    EXPECT_EQ(Focus(), first);
    QTest::keyClick(Focus(), Qt::Key_Up);
    EXPECT_EQ(Focus(), ribbon.Tabs());
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(Focus(), caption);

    // Alt and a tab's letter choose the tab and put the focus on the tabs.
    QTest::keyClick(Focus(), Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ribbon.CurrentTab(), 1);
    EXPECT_EQ(Focus(), ribbon.Tabs());
    QTest::keyClick(Focus(), Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(ribbon.CurrentTab(), 0);
}

TEST_F(Keyboard, AltFOpensTheBackstageWithAVisibleFocusAndEscapeClosesIt) {
    Press(F.Window->Canvas(), Qt::Key_F, Qt::AltModifier);
    // The File button's letter clicks it as a mouse would, a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return F.Window->IsBackstageShowing(); }));
    QWidget* focused = Focus();
    ASSERT_TRUE(F.Window->Backstage()->isAncestorOf(focused));
    // The focused button looks different from the same button without the focus.
    const QImage withFocus = focused->parentWidget()->grab().toImage();
    F.Window->Ribbon()->FileButton->setFocus();
    ASSERT_FALSE(focused->hasFocus());
    EXPECT_NE(focused->parentWidget()->grab().toImage(), withFocus);
    focused->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_FALSE(F.Window->IsBackstageShowing());
    EXPECT_FALSE(F.Window->Backstage()->isVisible());
}

TEST_F(Keyboard, TabVisitsRibbonGalleriesCentreAndPropertiesInThatOrder) {
    const QWidget* regions[] = {F.Window->Ribbon(), F.Window->findChild<QWidget*>("GalleryPanel"),
                                F.Window->Canvas()->parentWidget(), F.Window->Properties()};
    const auto regionOf = [&](const QWidget* W) {
        for (int r = 0; r < 4; ++r)
            if (regions[r]->isAncestorOf(W)) return r;
        return -1;
    };
    // The shown stops of the focus chain, from the File button round the window: each region's
    // come together, in reading order.
    QWidget* start = F.Window->Ribbon()->FileButton;
    std::vector<int> order;
    int ribbonStops = 0;
    for (QWidget* w = start; order.empty() || w != start; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled()) {
            if (order.empty()) order.push_back(0); // the File button itself
            continue;
        }
        const int r = regionOf(w);
        ribbonStops += r == 0;
        if (order.empty() || order.back() != r) order.push_back(r);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3}));
    // Real Tab presses: after the ribbon's stops the galleries come.
    Press(start, Qt::Key_Tab);
    int presses = 1;
    while (regionOf(Focus()) == 0 && presses < 100) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        ++presses;
    }
    EXPECT_EQ(regionOf(Focus()), 1);
    EXPECT_EQ(presses, ribbonStops);
}

} // namespace
} // namespace vrln::app::test
