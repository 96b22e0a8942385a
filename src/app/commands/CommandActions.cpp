// The window's actions, made from the command table, and the places that show them: the ribbon, the
// quick-access bar, the backstage's column and the item context menu; their texts and enabled states.
#include "app/commands/Commands.h"
#include "app/window/Backstage.h"
#include "app/window/MainWindow.h"
#include "app/window/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

#include <vector>

namespace vrln::app {

namespace {

QIcon AppIcon(const QString& Name) {
    return QIcon(":/icons/" + Name + ".svg");
}

enum class TRibbonGroupId { Edit, Items, Menu, Tools, Publish, Help };
enum class TRibbonButtonSize { Large, Small };

// Buttons of one size in a ribbon group: large ones side by side (icon above the text), small ones
// stacked in one column (icon beside the text, up to three).
struct TRibbonButtons {
    TRibbonGroupId Group;
    TRibbonButtonSize Size;
    std::vector<TCommandId> Commands;
};

// Where the commands show.
struct TCommandPlaces {
    std::vector<TRibbonButtons> Ribbon; // group by group, in order
    std::vector<TCommandId> QuickAccess;
    std::vector<TCommandId> Backstage;             // the backstage's column
    TCommandId BackstageNewPage;                   // under the templates of the backstage's "New" page
    std::vector<std::vector<TCommandId>> ItemMenu; // sections parted by separators
};

const TCommandPlaces& CommandPlaces() {
    using enum TCommandId;
    using enum TRibbonGroupId;
    constexpr TRibbonButtonSize Large = TRibbonButtonSize::Large, Small = TRibbonButtonSize::Small;
    static const TCommandPlaces places{
        .Ribbon = {{Edit, Large, {Paste}},
                   {Edit, Small, {Copy, Duplicate, Delete}},
                   {Edit, Small, {Undo, Redo, SelectAll}},
                   {Items, Large, {AddItem, AddSubmenu}},
                   {Items, Small, {AddSeparator, MoveBack, MoveForward}},
                   {Menu, Large, {BackgroundColor, SizeIndicators}}, // after the layout box
                   {Tools, Large, {Options}},
                   {Publish,
                    Large,
                    {ExportHTML, InsertIntoWebPage, PreviewInBrowser, SaveButtonAsImage, CheckWebsite}},
                   {Help, Large, {UsersManual, CustomerSupport, About}}},
        .QuickAccess = {SaveProject, Undo, Redo},
        .Backstage = {OpenProject, SaveProject, SaveProjectAs, Exit},
        .BackstageNewPage = OpenTemplate,
        .ItemMenu = {{AddItem, AddSeparator, AddSubmenu}, {Duplicate, Copy, Paste}, {Delete}},
    };
    return places;
}

} // namespace

QAction* TButtonMenuMain::Action(TCommandId Id) const {
    return FActions.at(size_t(Id));
}

void TButtonMenuMain::CreateActions() {
    for (const TCommandDef& def : CommandTable()) {
        auto* action = new QAction(this);
        action->setObjectName(def.Name);
        if (*def.Icon) action->setIcon(AppIcon(def.Icon));
        action->setShortcuts(def.Keys.Sequences());
        action->setCheckable(def.Checkable);
        action->setEnabled(def.StartsEnabled);
        if (def.Scope == TShortcutScope::WorkArea) {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            FSplitter->addAction(action);
        } else {
            addAction(action);
        }
        const TCommandHandler handler = def.Handler;
        if (def.Guarded)
            connect(action, &QAction::triggered, this,
                    [this, handler] { RunCommand([this, handler] { handler(*this); }); });
        else
            connect(action, &QAction::triggered, this, [this, handler] { handler(*this); });
        FActions[size_t(def.Id)] = action;
    }

    // The item context menu of the canvas and the preview.
    FItemMenu = new QMenu(this);
    FItemMenu->setObjectName("ItemContextMenu");
    for (const std::vector<TCommandId>& section : CommandPlaces().ItemMenu) {
        if (!FItemMenu->isEmpty()) FItemMenu->addSeparator();
        for (TCommandId id : section)
            FItemMenu->addAction(Action(id));
    }
}

void TButtonMenuMain::BuildRibbon() {
    TRibbon& r = *FRibbon;
    FGroups.HomeTab = r.AddTab(QString());
    FGroups.PublishTab = r.AddTab(QString());
    FGroups.HelpTab = r.AddTab(QString());

    const auto addGroup = [this, &r](int Tab, TRibbonGroupId Id) {
        TRibbonGroup* group = r.AddGroup(Tab);
        if (Id == TRibbonGroupId::Menu) {
            cbxLayout = new QComboBox(group);
            cbxLayout->setObjectName("cbxLayout");
            cbxLayout->addItems({QString(), QString(), QString()});
            cbxLayout->setMinimumWidth(140);
            lbLayout = new QLabel(group);
            lbLayout->setBuddy(cbxLayout);
            group->AddLabelledWidget(lbLayout, cbxLayout);
            connect(cbxLayout, &QComboBox::activated, this,
                    [this](int index) { RunCommand([this, index] { ActLayoutExecute(index); }); });
        }
        for (const TRibbonButtons& buttons : CommandPlaces().Ribbon) {
            if (buttons.Group != Id) continue;
            if (buttons.Size == TRibbonButtonSize::Large) {
                for (TCommandId id : buttons.Commands)
                    group->AddLargeButton(Action(id));
            } else {
                QList<QAction*> column;
                for (TCommandId id : buttons.Commands)
                    column << Action(id);
                group->AddSmallButtons(column);
            }
        }
        return group;
    };
    FGroups.Edit = addGroup(FGroups.HomeTab, TRibbonGroupId::Edit);
    FGroups.Items = addGroup(FGroups.HomeTab, TRibbonGroupId::Items);
    FGroups.Menu = addGroup(FGroups.HomeTab, TRibbonGroupId::Menu);
    FGroups.Tools = addGroup(FGroups.HomeTab, TRibbonGroupId::Tools);
    FGroups.Publish = addGroup(FGroups.PublishTab, TRibbonGroupId::Publish);
    FGroups.Help = addGroup(FGroups.HelpTab, TRibbonGroupId::Help);

    for (TCommandId id : CommandPlaces().QuickAccess)
        r.QuickAccess->addAction(Action(id));
    connect(&r, &TRibbon::FileClicked, this, [this] { ShowBackstage(!RibbonApplicationMenuIsShowing); });

    QList<QAction*> backstageCommands;
    for (TCommandId id : CommandPlaces().Backstage)
        backstageCommands << Action(id);
    FBackstage = new TBackstage(FCentralStack, backstageCommands, Action(CommandPlaces().BackstageNewPage));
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
    for (const TCommandDef& def : CommandTable()) {
        QAction* action = Action(def.Id);
        const QString text = QCoreApplication::translate(CommandTextContext, def.Text);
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

void TButtonMenuMain::ApplyEnabledRules() {
    for (const TCommandDef& def : CommandTable())
        Action(def.Id)->setEnabled(def.Enabled(*this));
}

void TButtonMenuMain::ApplyEnabledRule(TCommandId Id) {
    Action(Id)->setEnabled(CommandDef(Id).Enabled(*this));
}

} // namespace vrln::app
