// The window's actions, made from the command table, and the places that show them: the ribbon, the
// quick-access bar, the backstage's column and the item context menu; their texts and enabled states.
#include "app/browser/PreviewBrowser.h"
#include "app/commands/Commands.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/MainWindow.h"
#include "app/window/Ribbon.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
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

// Whether a key is a shortcut of a command that acts on the menu.
bool IsMenuCommandKey(const QKeySequence& Key) {
    for (const TCommandDef& def : CommandTable())
        if (def.Scope != TShortcutScope::Window && def.Keys.Sequences().contains(Key)) return true;
    return false;
}

// Gives a field the keys of the menu's commands before they can act as shortcuts: a combo box in
// the ribbon keeps its arrows and Delete.
class TFieldKeepsMenuKeys : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::ShortcutOverride &&
            IsMenuCommandKey(QKeySequence(static_cast<QKeyEvent*>(Event)->keyCombination()))) {
            Event->accept();
            return true;
        }
        return QObject::eventFilter(Watched, Event);
    }
};

bool IsField(const QWidget* W) {
    return qobject_cast<const QComboBox*>(W) || qobject_cast<const QAbstractSpinBox*>(W) ||
           qobject_cast<const QLineEdit*>(W) || qobject_cast<const QAbstractItemView*>(W) ||
           qobject_cast<const QAbstractSlider*>(W);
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
        if (def.Scope == TShortcutScope::Window) {
            addAction(action);
        } else {
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            MenuImgView->addAction(action);
            Chromium->addAction(action);
            if (def.Scope == TShortcutScope::Menu) FRibbon->addAction(action);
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
    // The menu's commands act while the ribbon has the focus, except in its fields.
    auto* keepKeys = new TFieldKeepsMenuKeys(&r);
    for (QWidget* w : r.findChildren<QWidget*>())
        if (IsField(w)) w->installEventFilter(keepKeys);
    connect(&r, &TRibbon::FileClicked, this, [this] { ShowBackstage(!RibbonApplicationMenuIsShowing); });
    r.EnableArrowKeys();
    // Escape in the ribbon closes the backstage, or gives the work area its focus back.
    connect(&r, &TRibbon::LeaveRequested, this, [this] {
        if (RibbonApplicationMenuIsShowing)
            ShowBackstage(false);
        else
            FocusWorkArea(FRibbon->FocusBeforeEntering());
    });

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
    // The captions' letters after "&" are the Alt+letter keys into the ribbon.
    FRibbon->FileButton->setText(tr("&File"));
    FRibbon->SetTabCaption(FGroups.HomeTab, tr("&Home"));
    FRibbon->SetTabCaption(FGroups.PublishTab, tr("&Publish"));
    FRibbon->SetTabCaption(FGroups.HelpTab, tr("H&elp"));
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
