// The window's actions (the commands with their shortcuts) and the ribbon that shows them.
#include "app/window/Backstage.h"
#include "app/window/MainWindow.h"
#include "app/window/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace vrln::app {

namespace {

QIcon AppIcon(const QString& Name) {
    return QIcon(":/icons/" + Name + ".svg");
}

} // namespace

QAction* TButtonMenuMain::Action(const QString& Name) const {
    return findChild<QAction*>(Name);
}

void TButtonMenuMain::CreateActions() {
    // Commands that act on the canvas selection are active while the work area has the focus, so
    // that arrows, Delete and Ctrl+A keep their meaning in the property editors.
    QWidget* workArea = FSplitter;
    struct TDef {
        const char* Name;
        const char* Icon;
        void (TButtonMenuMain::*Handler)();
        QList<QKeySequence> Keys;
        bool WorkArea;
    };
    const TDef defs[] = {
        {"ActNew", "new", &TButtonMenuMain::ActNewExecute, {QKeySequence::New}, false},
        {"ActOpenProject", "open", &TButtonMenuMain::ActOpenProjectExecute, {QKeySequence::Open}, false},
        {"ActOpenTemplate", "open-template", &TButtonMenuMain::ActOpenTemplateExecute, {}, false},
        {"ActAddItem",
         "add-item",
         &TButtonMenuMain::ActAddItemExecute,
         {QKeySequence(Qt::CTRL | Qt::Key_Insert)},
         false},
        {"ActAddSubmenu", "add-submenu", &TButtonMenuMain::ActAddSubmenuExecute, {}, false},
        {"ActAddSeparator", "add-separator", &TButtonMenuMain::ActAddSeparatorExecute, {}, false},
        {"ActDelete", "delete", &TButtonMenuMain::ActDeleteExecute, {QKeySequence::Delete}, true},
        {"ActDuplicate",
         "duplicate",
         &TButtonMenuMain::ActDuplicateExecute,
         {QKeySequence(Qt::CTRL | Qt::Key_D)},
         true},
        {"ActMoveBack", "move-left", &TButtonMenuMain::ActMoveBackExecute, {}, false},
        {"ActMoveForward", "move-right", &TButtonMenuMain::ActMoveForwardExecute, {}, false},
        {"ActCopy", "copy", &TButtonMenuMain::ActCopyExecute, {QKeySequence::Copy}, true},
        {"ActPaste", "paste", &TButtonMenuMain::ActPasteExecute, {QKeySequence::Paste}, true},
        {"ActUndo", "undo", &TButtonMenuMain::ActUndoExecute, {QKeySequence(Qt::CTRL | Qt::Key_Z)}, false},
        {"ActRedo",
         "redo",
         &TButtonMenuMain::ActRedoExecute,
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         false},
        {"ActSelectAll",
         "select-all",
         &TButtonMenuMain::ActSelectAllExecute,
         {QKeySequence::SelectAll},
         true},
        {"ActGoRight", "", &TButtonMenuMain::ActGoRightExecute, {QKeySequence(Qt::Key_Right)}, true},
        {"ActGoLeft", "", &TButtonMenuMain::ActGoLeftExecute, {QKeySequence(Qt::Key_Left)}, true},
        {"ActGoDown", "", &TButtonMenuMain::ActGoDownExecute, {QKeySequence(Qt::Key_Down)}, true},
        {"ActGoUp", "", &TButtonMenuMain::ActGoUpExecute, {QKeySequence(Qt::Key_Up)}, true},
        {"ActBackgroundColor", "background", &TButtonMenuMain::ActBackgroundColorExecute, {}, false},
        {"ActSizeIndicators", "guides", &TButtonMenuMain::ActSizeIndicatorsExecute, {}, false},
        {"ActOptions", "options", &TButtonMenuMain::ActOptionsExecute, {}, false},
        {"ActUsersManual",
         "manual",
         &TButtonMenuMain::ActUsersManualExecute,
         {QKeySequence::HelpContents},
         false},
        {"ActCustomerSupport", "support", &TButtonMenuMain::ActCustomerSupportExecute, {}, false},
        {"ActAbout", "about", &TButtonMenuMain::ActAboutExecute, {}, false},
    };
    for (const TDef& d : defs) {
        auto* action = new QAction(this);
        action->setObjectName(d.Name);
        if (*d.Icon) action->setIcon(AppIcon(d.Icon));
        action->setShortcuts(d.Keys);
        if (d.WorkArea) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            workArea->addAction(action);
        } else {
            addAction(action);
        }
        auto handler = d.Handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
    }
    // Commands that answer whether they did their work.
    auto addAnswering = [this](const char* Name, const char* Icon, bool (TButtonMenuMain::*Handler)(),
                               QList<QKeySequence> Keys) {
        auto* action = new QAction(AppIcon(Icon), QString(), this);
        action->setObjectName(Name);
        action->setShortcuts(Keys);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, Handler] { RunCommand([this, Handler] { (this->*Handler)(); }); });
    };
    addAnswering("ActSaveProject", "save", &TButtonMenuMain::ActSaveProjectExecute, {QKeySequence::Save});
    addAnswering("ActSaveProjectAs", "save-as", &TButtonMenuMain::ActSaveProjectAsExecute,
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});

    auto* exitAction = new QAction(AppIcon("exit"), QString(), this);
    exitAction->setObjectName("ActExit");
    exitAction->setShortcuts(QKeySequence::Quit);
    addAction(exitAction);
    connect(exitAction, &QAction::triggered, this, &QWidget::close);

    Action("ActSizeIndicators")->setCheckable(true);

    // The publishing commands (MainWindowPublish.cpp).
    const std::pair<const char*, void (TButtonMenuMain::*)()> publishing[] = {
        {"ActSaveButtonAsImage", &TButtonMenuMain::ActSaveButtonAsImageExecute},
        {"ActExportHTML", &TButtonMenuMain::ActExportHTMLExecute},
        {"ActInsertIntoWebPage", &TButtonMenuMain::ActInsertIntoWebPageExecute},
        {"ActPreviewInBrowser", &TButtonMenuMain::ActPreviewInBrowserExecute},
        {"ActCheckWebsite", &TButtonMenuMain::ActCheckWebsiteExecute},
    };
    for (const auto& [name, handler] : publishing) {
        auto* action = new QAction(this);
        action->setObjectName(name);
        addAction(action);
        connect(action, &QAction::triggered, this,
                [this, handler = handler] { RunCommand([this, handler] { (this->*handler)(); }); });
    }
    Action("ActSaveButtonAsImage")->setEnabled(false);
    Action("ActSaveButtonAsImage")->setIcon(AppIcon("save-image"));
    Action("ActExportHTML")->setIcon(AppIcon("save-html"));
    Action("ActInsertIntoWebPage")->setIcon(AppIcon("insert-web"));
    Action("ActPreviewInBrowser")->setIcon(AppIcon("preview"));
    Action("ActCheckWebsite")->setIcon(AppIcon("check-web"));

    // The item context menu of the canvas and the preview.
    FItemMenu = new QMenu(this);
    FItemMenu->setObjectName("ItemContextMenu");
    for (const char* name : {"ActAddItem", "ActAddSeparator", "ActAddSubmenu"})
        FItemMenu->addAction(Action(name));
    FItemMenu->addSeparator();
    for (const char* name : {"ActDuplicate", "ActCopy", "ActPaste"})
        FItemMenu->addAction(Action(name));
    FItemMenu->addSeparator();
    FItemMenu->addAction(Action("ActDelete"));
}

void TButtonMenuMain::BuildRibbon() {
    TRibbon& r = *FRibbon;
    FGroups.HomeTab = r.AddTab(QString());
    FGroups.PublishTab = r.AddTab(QString());
    FGroups.HelpTab = r.AddTab(QString());

    FGroups.Edit = r.AddGroup(FGroups.HomeTab);
    FGroups.Edit->AddLargeButton(Action("ActPaste"));
    FGroups.Edit->AddSmallButtons({Action("ActCopy"), Action("ActDuplicate"), Action("ActDelete")});
    FGroups.Edit->AddSmallButtons({Action("ActUndo"), Action("ActRedo"), Action("ActSelectAll")});

    FGroups.Items = r.AddGroup(FGroups.HomeTab);
    FGroups.Items->AddLargeButton(Action("ActAddItem"));
    FGroups.Items->AddLargeButton(Action("ActAddSubmenu"));
    FGroups.Items->AddSmallButtons(
        {Action("ActAddSeparator"), Action("ActMoveBack"), Action("ActMoveForward")});

    FGroups.Menu = r.AddGroup(FGroups.HomeTab);
    cbxLayout = new QComboBox(FGroups.Menu);
    cbxLayout->setObjectName("cbxLayout");
    cbxLayout->addItems({QString(), QString(), QString()});
    cbxLayout->setMinimumWidth(140);
    lbLayout = new QLabel(FGroups.Menu);
    lbLayout->setBuddy(cbxLayout);
    FGroups.Menu->AddLabelledWidget(lbLayout, cbxLayout);
    connect(cbxLayout, &QComboBox::activated, this,
            [this](int index) { RunCommand([this, index] { ActLayoutExecute(index); }); });
    FGroups.Menu->AddLargeButton(Action("ActBackgroundColor"));
    FGroups.Menu->AddLargeButton(Action("ActSizeIndicators"));

    FGroups.Tools = r.AddGroup(FGroups.HomeTab);
    FGroups.Tools->AddLargeButton(Action("ActOptions"));

    FGroups.Publish = r.AddGroup(FGroups.PublishTab);
    FGroups.Publish->AddLargeButton(Action("ActExportHTML"));
    FGroups.Publish->AddLargeButton(Action("ActInsertIntoWebPage"));
    FGroups.Publish->AddLargeButton(Action("ActPreviewInBrowser"));
    FGroups.Publish->AddLargeButton(Action("ActSaveButtonAsImage"));
    FGroups.Publish->AddLargeButton(Action("ActCheckWebsite"));

    FGroups.Help = r.AddGroup(FGroups.HelpTab);
    FGroups.Help->AddLargeButton(Action("ActUsersManual"));
    FGroups.Help->AddLargeButton(Action("ActCustomerSupport"));
    FGroups.Help->AddLargeButton(Action("ActAbout"));

    for (const char* name : {"ActSaveProject", "ActUndo", "ActRedo"})
        r.QuickAccess->addAction(Action(name));
    connect(&r, &TRibbon::FileClicked, this, [this] { ShowBackstage(!RibbonApplicationMenuIsShowing); });

    FBackstage = new TBackstage(
        FCentralStack,
        {Action("ActOpenProject"), Action("ActSaveProject"), Action("ActSaveProjectAs"), Action("ActExit")},
        Action("ActOpenTemplate"));
    FCentralStack->addWidget(FBackstage);
    connect(FBackstage, &TBackstage::BackClicked, this, [this] { ShowBackstage(false); });
    connect(FBackstage, &TBackstage::RecentChosen, this, [this](const QString& path) {
        ShowBackstage(false);
        RunCommand([this, path] {
            if (CheckSaveChanges()) OpenProjectFile(path);
        });
    });
}

void TButtonMenuMain::RetranslateActions() {
    const std::pair<const char*, QString> texts[] = {
        {"ActNew", tr("New")},
        {"ActOpenProject", tr("Open Project")},
        {"ActOpenTemplate", tr("Open Template")},
        {"ActSaveProject", tr("Save Project")},
        {"ActSaveProjectAs", tr("Save Project As")},
        {"ActAddItem", tr("Add Item")},
        {"ActAddSubmenu", tr("Add Submenu")},
        {"ActAddSeparator", tr("Add Menu Separator")},
        {"ActDelete", tr("Delete")},
        {"ActDuplicate", tr("Duplicate")},
        {"ActMoveBack", tr("Move Back")},
        {"ActMoveForward", tr("Move Forward")},
        {"ActCopy", tr("Copy")},
        {"ActPaste", tr("Paste")},
        {"ActUndo", tr("Undo")},
        {"ActRedo", tr("Redo")},
        {"ActSelectAll", tr("Select All")},
        {"ActGoRight", tr("Go Right")},
        {"ActGoLeft", tr("Go Left")},
        {"ActGoDown", tr("Go Down")},
        {"ActGoUp", tr("Go Up")},
        {"ActBackgroundColor", tr("Background Color")},
        {"ActSizeIndicators", tr("Size Indicators")},
        {"ActOptions", tr("Options")},
        {"ActUsersManual", tr("User's Manual")},
        {"ActCustomerSupport", tr("Customer Support")},
        {"ActAbout", tr("About")},
        {"ActExit", tr("Exit")},
        {"ActSaveButtonAsImage", tr("Save Button as Image")},
        {"ActExportHTML", tr("Save Menu as HTML")},
        {"ActInsertIntoWebPage", tr("Insert into Web Page")},
        {"ActPreviewInBrowser", tr("Preview in Browser")},
        {"ActCheckWebsite", tr("Check Website for Errors")},
    };
    for (const auto& [name, text] : texts) {
        QAction* action = Action(name);
        action->setText(text);
        if (action->property("ribbonLarge").toBool()) action->setIconText(WrapRibbonCaption(text));
        // The tooltip names the shortcut, as desktop programs do.
        const QString keys = action->shortcut().toString(QKeySequence::NativeText);
        action->setToolTip(keys.isEmpty() ? text : text + " (" + keys + ")");
    }
    FRibbon->FileButton->setText(tr("File"));
    FRibbon->SetTabCaption(FGroups.HomeTab, tr("Home"));
    FRibbon->SetTabCaption(FGroups.PublishTab, tr("Publish"));
    FRibbon->SetTabCaption(FGroups.HelpTab, tr("Help"));
    FGroups.Edit->SetCaption(tr("Edit"));
    FGroups.Items->SetCaption(tr("Items"));
    FGroups.Menu->SetCaption(tr("Menu"));
    FGroups.Tools->SetCaption(tr("Tools"));
    FGroups.Publish->SetCaption(tr("Publish"));
    FGroups.Help->SetCaption(tr("Help"));
    lbLayout->setText(tr("Layout"));
    cbxLayout->setItemText(0, tr("Horizontal"));
    cbxLayout->setItemText(1, tr("Vertical (Left)"));
    cbxLayout->setItemText(2, tr("Vertical (Right)"));
}

} // namespace vrln::app
