// Undo as the designer meets it, through the real widgets and keys: one step a stretch of typing in
// every field, one step a change of every control, Ctrl+Z and Ctrl+Y always the window's undo and
// redo (also inside a text field), the selection brought back by undo and redo, and pages that never
// edit what an undo took away.
#include "app/AppTestSupport.h"
#include "app/editing/DocumentController.h"
#include "app/panels/BoxGrid.h"
#include "app/panels/ButtonPanel.h"
#include "app/panels/CSSStylePanel.h"
#include "app/panels/CornersPanel.h"
#include "app/panels/ItemPanel.h"
#include "app/panels/MiscPanel.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

#include <functional>

namespace vrln::app::test {
namespace {

class UndoSteps : public TPanelTest {
  protected:
    void SetUp() override {
        Open("horizontal-styled.vrlp");
        F.Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(F.Window.get()));
    }
    // Lets the deferred work run (panel reloads, page choice).
    static void Settle() { QTest::qWait(20); }
    void Undo() {
        F.Window->Action(TCommandId::Undo)->trigger();
        Settle();
    }
    void Redo() {
        F.Window->Action(TCommandId::Redo)->trigger();
        Settle();
    }
    // Gives the first button a submenu item and selects it.
    TMenuEditorSubmenuItem* SelectNewItem() {
        SelectButtons({0});
        F.Window->Action(TCommandId::AddSubmenu)->trigger();
        Settle();
        EXPECT_EQ(F.ME().SelectedItems.size(), 1u);
        return F.ME().SelectedItems.empty() ? nullptr : F.ME().SelectedItems.front();
    }
    static void TypeInto(QWidget* Field, const QString& Text) {
        Field->setFocus();
        QTest::keyClicks(Field, Text);
    }
};

// Every text field: twenty characters typed are one undo step, and one Undo brings back the old
// text in the project and in the field.
TEST_F(UndoSteps, TwentyCharactersTypedInAnyFieldAreOneUndoStep) {
    struct TCase {
        const char* Name;
        std::function<QLineEdit*()> Field; // selects what the field edits, then gives the field
        std::function<std::string()> Value;
    };
    const TCase cases[] = {
        {"button link",
         [&] {
             SelectButtons({1});
             return F.Window->ButtonPanel()->edLink;
         },
         [&] { return F.ME().Buttons[1].Link; }},
        {"button hint",
         [&] {
             SelectButtons({1});
             return F.Window->ButtonPanel()->edHint;
         },
         [&] { return F.ME().Buttons[1].Hint; }},
        {"item caption",
         [&] {
             SelectNewItem();
             return F.Window->ItemPanel()->edCaption;
         },
         [&] { return F.ME().Buttons[0].Submenu.back()->Caption; }},
        {"item link",
         [&] {
             SelectNewItem();
             return F.Window->ItemPanel()->edLink;
         },
         [&] { return F.ME().Buttons[0].Submenu.back()->Link; }},
        {"corner radius",
         [&] {
             F.ME().ButtonCornerRoundingEffect = creRound;
             F.Window->ReloadAllPanels();
             return F.Window->CornersPanel()->Radius(TCornersPanel::csButton);
         },
         [&] { return std::to_string(F.ME().ButtonCornerRadius); }},
        {"box padding", [&] { return F.Window->CSSStylePanel()->Boxes->Paddings.front(); },
         [&] { return F.Window->CSSStylePanel()->Boxes->Paddings.front()->text().toStdString(); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QLineEdit* field = c.Field();
        Settle();
        const std::string before = c.Value();
        const int32_t steps = F.ME().UndoPos;
        // Digits for the number fields (two at most: their ranges), letters elsewhere.
        const bool numbers = field->validator() != nullptr;
        field->setFocus();
        if (numbers) field->selectAll(); // typed over
        QTest::keyClicks(field, numbers ? "12" : "https://example.org/a");
        ASSERT_NE(c.Value(), before);
        EXPECT_EQ(F.ME().UndoPos, steps + 1);
        Undo();
        EXPECT_EQ(c.Value(), before);
        Redo();
        EXPECT_NE(c.Value(), before);
        F.Window->setFocus(); // the stretch ends
    }
}

TEST_F(UndoSteps, LeavingTheFieldEndsTheStretch) {
    SelectButtons({1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    const std::string link = F.ME().Buttons[1].Link, hint = F.ME().Buttons[1].Hint;
    TypeInto(page.edLink, "ab");
    TypeInto(page.edHint, "cd");
    TypeInto(page.edLink, "ef");
    EXPECT_EQ(F.ME().Buttons[1].Link, link + "abef");
    Undo();
    EXPECT_EQ(F.ME().Buttons[1].Link, link + "ab");
    EXPECT_EQ(F.ME().Buttons[1].Hint, hint + "cd");
    Undo();
    EXPECT_EQ(F.ME().Buttons[1].Hint, hint);
}

// A combo box changed from the keyboard, a spin box stepped and a check box: each change one
// undo step (the popup effect and the transparency took none).
TEST_F(UndoSteps, EveryControlChangeIsUndoable) {
    TMiscPanel& misc = *F.Window->MiscPanel();
    struct TCase {
        const char* Name;
        std::function<void()> Change;
        std::function<int()> Value;
    };
    // Typing the first letter of an entry that is not the current one chooses it.
    auto step = [](QComboBox* Combo) {
        for (int k = 0; k < Combo->count(); ++k) {
            const QString letter = Combo->itemText(k).left(1);
            if (!Combo->currentText().startsWith(letter)) {
                QTest::keyClicks(Combo, letter);
                return;
            }
        }
    };
    const TCase cases[] = {
        {"popup effect from the keyboard", [&] { step(misc.cbxPopupEffect); },
         [&] { return int(F.ME().MenuShowEffect); }},
        {"transparency stepped three times",
         [&] {
             const Qt::Key key = misc.edTransparency->value() > 50 ? Qt::Key_Down : Qt::Key_Up;
             for (int k = 0; k < 3; ++k)
                 QTest::keyClick(misc.edTransparency, key);
         },
         [&] { return int(F.ME().TransparencyLevel); }},
        {"menu shadow from the keyboard", [&] { step(misc.cbxMenuShadow); },
         [&] { return int(F.ME().MenuShadowEffect); }},
    };
    F.Window->Properties()->ShowGroup(pgGeneral, true, false, false);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const int before = c.Value();
        const int32_t steps = F.ME().UndoPos;
        c.Change();
        ASSERT_NE(c.Value(), before);
        EXPECT_EQ(F.ME().UndoPos, steps + 1);
        F.Window->setFocus();
        Undo();
        EXPECT_EQ(c.Value(), before);
    }
}

// Ctrl+Z pressed inside a text field is the window's undo; Ctrl+Y and Ctrl+Shift+Z its redo. The
// field's own undo never runs, so the window's redo stays.
TEST_F(UndoSteps, UndoKeysInsideATextFieldAreTheWindowsUndoAndRedo) {
    SelectButtons({1});
    TButtonPanel& page = *F.Window->ButtonPanel();
    const std::string caption = F.ME().Buttons[1].Caption, hint = F.ME().Buttons[1].Hint;
    TypeInto(page.edCaption, "X"); // an earlier step, in another field
    const std::string typed = F.ME().Buttons[1].Caption;
    ASSERT_NE(typed, caption);
    page.edHint->setFocus();
    page.edHint->selectAll();
    QTest::keyClicks(page.edHint, "Hello");
    ASSERT_EQ(F.ME().Buttons[1].Hint, "Hello");

    QTest::keyClick(page.edHint, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(F.ME().Buttons[1].Hint, hint);
    EXPECT_EQ(page.edHint->text().toStdString(), hint);
    EXPECT_EQ(F.ME().Buttons[1].Caption, typed); // only the last step
    EXPECT_TRUE(F.ME().CanRedo());

    QTest::keyClick(page.edHint, Qt::Key_Y, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(F.ME().Buttons[1].Hint, "Hello");
    EXPECT_EQ(page.edHint->text(), "Hello");

    // Twice back, through the caption field's own keys, and forward once with Ctrl+Shift+Z.
    page.edCaption->setFocus();
    QTest::keyClick(page.edCaption, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(page.edCaption, Qt::Key_Z, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(F.ME().Buttons[1].Caption, caption);
    QTest::keyClick(page.edCaption, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_EQ(F.ME().Buttons[1].Caption, typed);
    EXPECT_EQ(page.edCaption->toPlainText().toStdString(), typed);
    EXPECT_TRUE(F.ME().CanRedo());
}

TEST_F(UndoSteps, UndoAndRedoKeepTheSelection) {
    // Buttons: Delete selects the neighbour; undo brings the deleted button back selected, redo
    // the neighbour.
    SelectButtons({1});
    const std::string second = F.ME().Buttons[1].Caption;
    F.Window->Action(TCommandId::Delete)->trigger();
    Settle();
    Undo();
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{1});
    EXPECT_EQ(F.ME().Buttons[1].Caption, second);
    EXPECT_EQ(F.Window->ButtonPanel()->edCaption->toPlainText().toStdString(), second);
    Redo();
    EXPECT_EQ(F.ME().SelectedBtns, std::vector<int32_t>{1});
    EXPECT_NE(F.ME().Buttons[1].Caption, second);

    // An item: its caption typed, undone and redone, with the item still selected and shown.
    SelectNewItem();
    TItemPanel& page = *F.Window->ItemPanel();
    TypeInto(page.edCaption, "Shop");
    const std::string typed = F.ME().SelectedItems.front()->Caption;
    F.Window->setFocus();
    Undo();
    ASSERT_EQ(F.ME().SelectedItems.size(), 1u);
    EXPECT_EQ(F.Window->Properties()->ActivePage(), ppSubmenuItem);
    Redo();
    ASSERT_EQ(F.ME().SelectedItems.size(), 1u);
    EXPECT_EQ(F.ME().SelectedItems.front()->Caption, typed);
    EXPECT_EQ(page.edCaption->text().toStdString(), typed);
}

// Undoing the Add Item that made the selected button takes it away: the button page then shows
// nothing and edits nothing; what its fields still report is no change and keeps the redo.
TEST_F(UndoSteps, APageWhoseSubjectAnUndoTookEditsNothing) {
    F.ME().ClearSelection();
    F.Window->RefreshCommandStates();
    F.Window->Action(TCommandId::AddItem)->trigger();
    Settle();
    ASSERT_EQ(F.ME().SelectedBtns.size(), 1u);
    TButtonPanel& page = *F.Window->ButtonPanel();
    TypeInto(page.edLink, "x");
    F.Window->setFocus();
    const size_t buttons = F.ME().Buttons.size();
    Undo();
    Undo();
    ASSERT_EQ(F.ME().Buttons.size(), buttons - 1);
    EXPECT_TRUE(F.ME().SelectedBtns.empty());
    EXPECT_FALSE(F.Window->Properties()->IsPageShown(ppButton));
    EXPECT_EQ(page.edLink->text(), "");
    const std::string document = F.Document();
    const size_t snapshots = Snapshots();
    emit page.edLink->textEdited("stale");
    emit page.edHint->textEdited("stale");
    page.edCaption->setPlainText("stale");
    EXPECT_EQ(F.Document(), document);
    EXPECT_EQ(Snapshots(), snapshots);
    EXPECT_TRUE(F.ME().CanRedo());
}

} // namespace
} // namespace vrln::app::test
