// The command table and what the window makes of it: every command complete; one action per id with
// the object name, shortcuts and scope the commands have always had; the ribbon, the quick-access
// bar, the backstage and the item context menu showing only the table's actions, in their places;
// every command's text in German when German is chosen.
#include "app/AppTestSupport.h"
#include "app/browser/PreviewBrowser.h"
#include "app/core/Languages.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/Ribbon.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vrln::app::test {
namespace {

TEST(CommandDefinitions, EveryCommandHasANameATextAHandlerAndAnEnabledRule) {
    for (const TCommandDef& def : CommandTable()) {
        ASSERT_NE(def.Name, nullptr) << int(def.Id);
        EXPECT_TRUE(QString(def.Name).startsWith("Act")) << def.Name;
        ASSERT_NE(def.Text, nullptr) << def.Name;
        EXPECT_STRNE(def.Text, "") << def.Name;
        EXPECT_NE(def.Handler, nullptr) << def.Name;
        EXPECT_NE(def.Enabled, nullptr) << def.Name;
        // The lookup by id finds this very entry.
        EXPECT_EQ(&CommandDef(def.Id), &def) << def.Name;
    }
}

class CommandActions : public testing::Test {
  protected:
    TWindowFixture F;
    void TearDown() override { F.Data.Languages().SwitchTo("English"); }
    // Every action the table made.
    QSet<QAction*> TableActions() const {
        QSet<QAction*> actions;
        for (const TCommandDef& def : CommandTable())
            actions.insert(F.Window->Action(def.Id));
        return actions;
    }
    // An action's object name, "|" for a separator, "?" and its text for an action not made from the
    // table.
    std::string Label(QAction* A) const {
        if (A->isSeparator()) return "|";
        return (TableActions().contains(A) ? A->objectName() : "?" + A->text()).toStdString();
    }
};

TEST_F(CommandActions, EachIdHasItsOwnActionWithItsNameShortcutsAndScope) {
    // The commands as the window has always made them.
    struct TExpected {
        TCommandId Id;
        const char* Name;
        QList<QKeySequence> Keys;
        TShortcutScope Scope = TShortcutScope::Window;
    };
    constexpr TShortcutScope Menu = TShortcutScope::Menu, MenuView = TShortcutScope::MenuView;
    const std::vector<TExpected> expected = {
        {TCommandId::New, "ActNew", {QKeySequence(QKeySequence::New)}},
        {TCommandId::OpenProject, "ActOpenProject", {QKeySequence(QKeySequence::Open)}},
        {TCommandId::OpenTemplate, "ActOpenTemplate", {}},
        {TCommandId::SaveProject, "ActSaveProject", {QKeySequence(QKeySequence::Save)}},
        {TCommandId::SaveProjectAs, "ActSaveProjectAs", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {TCommandId::AddItem, "ActAddItem", {QKeySequence(Qt::CTRL | Qt::Key_Insert)}},
        {TCommandId::AddSubmenu, "ActAddSubmenu", {}},
        {TCommandId::AddSeparator, "ActAddSeparator", {}},
        {TCommandId::Delete, "ActDelete", {QKeySequence(QKeySequence::Delete)}, Menu},
        {TCommandId::Duplicate, "ActDuplicate", {QKeySequence(Qt::CTRL | Qt::Key_D)}, Menu},
        {TCommandId::MoveBack, "ActMoveBack", {}},
        {TCommandId::MoveForward, "ActMoveForward", {}},
        {TCommandId::Copy, "ActCopy", {QKeySequence(QKeySequence::Copy)}, Menu},
        {TCommandId::Paste, "ActPaste", {QKeySequence(QKeySequence::Paste)}, Menu},
        {TCommandId::Undo, "ActUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}},
        {TCommandId::Redo,
         "ActRedo",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}},
        {TCommandId::SelectAll, "ActSelectAll", {QKeySequence(QKeySequence::SelectAll)}, Menu},
        {TCommandId::GoRight, "ActGoRight", {QKeySequence(Qt::Key_Right)}, MenuView},
        {TCommandId::GoLeft, "ActGoLeft", {QKeySequence(Qt::Key_Left)}, MenuView},
        {TCommandId::GoDown, "ActGoDown", {QKeySequence(Qt::Key_Down)}, MenuView},
        {TCommandId::GoUp, "ActGoUp", {QKeySequence(Qt::Key_Up)}, MenuView},
        {TCommandId::BackgroundColor, "ActBackgroundColor", {}},
        {TCommandId::SizeIndicators, "ActSizeIndicators", {}},
        {TCommandId::Options, "ActOptions", {}},
        {TCommandId::ExportHTML, "ActExportHTML", {}},
        {TCommandId::InsertIntoWebPage, "ActInsertIntoWebPage", {}},
        {TCommandId::PreviewInBrowser, "ActPreviewInBrowser", {}},
        {TCommandId::SaveButtonAsImage, "ActSaveButtonAsImage", {}},
        {TCommandId::CheckWebsite, "ActCheckWebsite", {}},
        {TCommandId::UsersManual, "ActUsersManual", {QKeySequence(QKeySequence::HelpContents)}},
        {TCommandId::CustomerSupport, "ActCustomerSupport", {}},
        {TCommandId::About, "ActAbout", {}},
        {TCommandId::Exit, "ActExit", QKeySequence::keyBindings(QKeySequence::Quit)},
    };
    // The menu's commands act in the canvas and the preview, and except the arrows in the ribbon.
    QWidget* canvas = F.Window->Canvas();
    QWidget* preview = F.Window->Preview();
    QWidget* ribbon = F.Window->Ribbon();
    std::map<TCommandId, QAction*> seen;
    for (const TExpected& e : expected) {
        QAction* a = F.Window->Action(e.Id);
        ASSERT_NE(a, nullptr) << e.Name;
        EXPECT_TRUE(seen.emplace(e.Id, a).second) << e.Name << " listed twice";
        EXPECT_EQ(a->objectName().toStdString(), e.Name);
        // An empty platform binding counts as no shortcut.
        QList<QKeySequence> keys = a->shortcuts();
        keys.removeAll(QKeySequence());
        QList<QKeySequence> expectedKeys = e.Keys;
        expectedKeys.removeAll(QKeySequence());
        EXPECT_EQ(keys, expectedKeys) << e.Name;
        const bool window = e.Scope == TShortcutScope::Window;
        EXPECT_EQ(CommandDef(e.Id).Scope, e.Scope) << e.Name;
        EXPECT_EQ(a->shortcutContext(), window ? Qt::WindowShortcut : Qt::WidgetWithChildrenShortcut)
            << e.Name;
        EXPECT_EQ(canvas->actions().contains(a), !window) << e.Name;
        EXPECT_EQ(preview->actions().contains(a), !window) << e.Name;
        EXPECT_EQ(ribbon->actions().contains(a), e.Scope == Menu) << e.Name;
        EXPECT_EQ(F.Window->actions().contains(a), window) << e.Name;
        EXPECT_EQ(a->isCheckable(), e.Id == TCommandId::SizeIndicators) << e.Name;
    }
    // Every id is listed, and no two share an action.
    for (size_t i = 0; i < CommandCount; ++i)
        EXPECT_TRUE(seen.contains(TCommandId(i))) << CommandDef(TCommandId(i)).Name;
    EXPECT_EQ(TableActions().size(), qsizetype(CommandCount));
    // The window has no command action besides the table's.
    for (QAction* a : F.Window->findChildren<QAction*>()) {
        if (a->objectName().startsWith("Act")) {
            EXPECT_TRUE(TableActions().contains(a)) << a->objectName().toStdString();
        }
    }
    // Tooltips name the shortcut.
    EXPECT_EQ(F.Window->Action(TCommandId::Duplicate)->toolTip(), "Duplicate (Ctrl+D)");
    EXPECT_EQ(F.Window->Action(TCommandId::Redo)->toolTip(), "Redo (Ctrl+Y)");
    EXPECT_EQ(F.Window->Action(TCommandId::Options)->toolTip(), "Options");
}

TEST_F(CommandActions, TheRibbonShowsTheTablesActionsInItsGroupsAndColumns) {
    using TColumns = std::vector<std::vector<std::string>>;
    // Each tab's groups left to right, each group's columns left to right, each column top to
    // bottom; "large " marks a large button.
    const std::vector<std::vector<TColumns>> expected = {
        {{{"large ActPaste"},
          {"ActCopy", "ActDuplicate", "ActDelete"},
          {"ActUndo", "ActRedo", "ActSelectAll"}},
         {{"large ActAddItem"},
          {"large ActAddSubmenu"},
          {"ActAddSeparator", "ActMoveBack", "ActMoveForward"}},
         {{"layout box"}, {"large ActBackgroundColor"}, {"large ActSizeIndicators"}},
         {{"large ActOptions"}}},
        {{{"large ActExportHTML"},
          {"large ActInsertIntoWebPage"},
          {"large ActPreviewInBrowser"},
          {"large ActSaveButtonAsImage"},
          {"large ActCheckWebsite"}}},
        {{{"large ActUsersManual"}, {"large ActCustomerSupport"}, {"large ActAbout"}}},
    };
    TRibbon* ribbon = F.Window->Ribbon();
    auto* pages = ribbon->findChild<QStackedWidget*>("RibbonPages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->count(), qsizetype(expected.size()));
    for (int tab = 0; tab < pages->count(); ++tab) {
        // The page is shown, so that its buttons are laid out.
        ribbon->SetCurrentTab(tab);
        QCoreApplication::processEvents();
        std::vector<TColumns> groups;
        QLayout* row = pages->widget(tab)->layout();
        for (int i = 0; i < row->count(); ++i) {
            auto* group = qobject_cast<TRibbonGroup*>(row->itemAt(i)->widget());
            if (!group) continue; // the stretch after the groups
            // The group's controls in the order the eye reads them: columns by x, then top to bottom.
            QList<QWidget*> controls;
            for (QToolButton* b : group->findChildren<QToolButton*>())
                controls << b;
            if (QComboBox* box = group->findChild<QComboBox*>()) controls << box;
            std::sort(controls.begin(), controls.end(), [](QWidget* A, QWidget* B) {
                return std::pair(A->x(), A->y()) < std::pair(B->x(), B->y());
            });
            TColumns columns;
            int lastX = -1;
            for (QWidget* w : controls) {
                std::string label = "layout box";
                if (auto* b = qobject_cast<QToolButton*>(w)) {
                    ASSERT_NE(b->defaultAction(), nullptr);
                    const bool large = b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon;
                    label = (large ? "large " : "") + Label(b->defaultAction());
                } else {
                    EXPECT_EQ(w, F.Window->LayoutCombo());
                }
                if (columns.empty() || w->x() != lastX)
                    columns.push_back({label});
                else
                    columns.back().push_back(label);
                lastX = w->x();
            }
            groups.push_back(columns);
        }
        EXPECT_EQ(groups, expected[size_t(tab)]) << "tab " << tab;
    }
    // The quick-access bar; any other button of the ribbon without an action of the table is one of
    // its own (the File button, the tab row's and the bar's scroll buttons).
    std::vector<std::string> quick;
    for (QAction* a : ribbon->QuickAccess->actions())
        quick.push_back(Label(a));
    EXPECT_EQ(quick, std::vector<std::string>({"ActSaveProject", "ActUndo", "ActRedo"}));
    for (QToolButton* b : ribbon->findChildren<QToolButton*>()) {
        if (QAction* a = b->defaultAction()) {
            EXPECT_TRUE(TableActions().contains(a)) << a->text().toStdString();
        }
    }
}

TEST_F(CommandActions, TheBackstageAndTheItemMenuShowTheTablesActions) {
    F.Window->ShowBackstage(true);
    QCoreApplication::processEvents();
    // The backstage's buttons top to bottom; the Back and page buttons have no action.
    QList<QToolButton*> buttons = F.Window->Backstage()->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(), [](QToolButton* A, QToolButton* B) {
        return A->mapTo(A->window(), QPoint()).y() < B->mapTo(B->window(), QPoint()).y();
    });
    std::vector<std::string> column, others;
    for (QToolButton* b : buttons) {
        if (!b->defaultAction()) continue;
        (b->objectName() == "BackstageNav" ? column : others).push_back(Label(b->defaultAction()));
    }
    EXPECT_EQ(column,
              std::vector<std::string>({"ActOpenProject", "ActSaveProject", "ActSaveProjectAs", "ActExit"}));
    EXPECT_EQ(others, std::vector<std::string>({"ActOpenTemplate"}));
    std::vector<std::string> menu;
    for (QAction* a : F.Window->ItemContextMenu()->actions())
        menu.push_back(Label(a));
    EXPECT_EQ(menu, std::vector<std::string>({"ActAddItem", "ActAddSeparator", "ActAddSubmenu", "|",
                                              "ActDuplicate", "ActCopy", "ActPaste", "|", "ActDelete"}));
}

TEST_F(CommandActions, EveryCommandShowsItsGermanTextWhenGermanIsChosen) {
    ASSERT_TRUE(F.Data.Languages().SwitchTo("German"));
    QCoreApplication::processEvents();
    for (const TCommandDef& def : CommandTable()) {
        const QString text = F.Window->Action(def.Id)->text();
        EXPECT_FALSE(text.isEmpty()) << def.Name;
        EXPECT_NE(text, QString(def.Text)) << def.Name << " is not translated";
    }
    EXPECT_EQ(F.Window->Action(TCommandId::Exit)->text(), "Beenden");
}

} // namespace
} // namespace vrln::app::test
