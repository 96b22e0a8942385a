// The command table: every command of the window defined once, with the rules that enable them.
#include "app/commands/Commands.h"

#include "app/window/MainWindow.h"

#include <iterator>
#include <stdexcept>

namespace vrln::app {

namespace {

// --- Enabled rules -----------------------------------------------------------------------------

bool Always(const TButtonMenuMain&) {
    // Commands that stay enabled whatever the selection; ApplyEnabledRules still calls this on
    // every pass, like every other rule.
    return true;
}

// Either kind of selection is enough: one menu item and no buttons gives true. Delete, Copy,
// Duplicate and Add Submenu use this.
bool AnySelected(const TButtonMenuMain& W) {
    return !W.ME.SelectedBtns.empty() || !W.ME.SelectedItems.empty();
}

// Only menu items count, so Add Menu Separator stays disabled while only buttons are selected.
bool ItemSelected(const TButtonMenuMain& W) {
    return !W.ME.SelectedItems.empty();
}

// Exactly one button and no items: two buttons, or one button plus an item, give false. Save
// Button as Image also has StartsEnabled false, so it stays disabled until ApplyEnabledRules first
// evaluates this.
bool OneButtonSelected(const TButtonMenuMain& W) {
    return W.ME.SelectedBtns.size() == 1 && W.ME.SelectedItems.empty();
}

// True when either the buttons or the menu items can move; the argument true is used for the back
// direction, while CanMoveForward passes false.
bool CanMoveBack(const TButtonMenuMain& W) {
    return W.ME.CanMoveSelectedBtns(true) || W.ME.CanMoveSelectedMenuItems(true);
}

bool CanMoveForward(const TButtonMenuMain& W) {
    return W.ME.CanMoveSelectedBtns(false) || W.ME.CanMoveSelectedMenuItems(false);
}

// This and the next two rules adapt the menu editor's own checks to the bool(const
// TButtonMenuMain&) form the table's Enabled field takes.
bool CanUndo(const TButtonMenuMain& W) {
    return W.ME.CanUndo();
}

bool CanRedo(const TButtonMenuMain& W) {
    return W.ME.CanRedo();
}

bool CanPaste(const TButtonMenuMain& W) {
    return W.ME.CanPaste();
}

// --- Handlers ----------------------------------------------------------------------------------

// Calls one of the window's Act…Execute functions (an answer it gives is not needed here).
template <auto Member> void Execute(TButtonMenuMain& W) {
    (W.*Member)();
}

// Exit's handler calls close() rather than an Act…Execute function, and its entry sets Guarded
// false, so CreateActions connects it directly instead of wrapping it in RunCommand.
void CloseWindow(TButtonMenuMain& W) {
    W.close();
}

// --- The table ---------------------------------------------------------------------------------

// Commands that act on the canvas selection take their keys only while the canvas, the preview or
// the ribbon has the focus, so that arrows, Delete and Ctrl+A keep their meaning in every field
// (property pages, galleries, the ribbon's layout box); the arrows leave the ribbon's to move
// between its buttons.
constexpr TShortcutScope Menu = TShortcutScope::Menu;
// Both scopes put the action on the canvas and the preview with Qt::WidgetWithChildrenShortcut;
// CreateActions adds only Menu's actions to the ribbon as well, so the four Go commands (MenuView)
// never fire there.
constexpr TShortcutScope MenuView = TShortcutScope::MenuView;

// Entries must stay in TCommandId order, one per id, because CommandDef and the window's action
// list index by id; the static_assert below rejects any other order. Fields left out keep
// TCommandDef's defaults. Each Text is marked with the "Commands" context for extraction only;
// RetranslateActions translates it at run time with CommandTextContext, so the two contexts must
// match or the texts stay untranslated. Redo lists two fixed keys, and Exit takes every platform
// binding of Quit.
constexpr TCommandDef Commands[] = {
    {.Id = TCommandId::New,
     .Name = "ActNew",
     .Text = QT_TRANSLATE_NOOP("Commands", "New"),
     .Icon = "new",
     .Keys = {.Standard = QKeySequence::New},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActNewExecute>},
    {.Id = TCommandId::OpenProject,
     .Name = "ActOpenProject",
     .Text = QT_TRANSLATE_NOOP("Commands", "Open Project"),
     .Icon = "open",
     .Keys = {.Standard = QKeySequence::Open},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActOpenProjectExecute>},
    {.Id = TCommandId::OpenTemplate,
     .Name = "ActOpenTemplate",
     .Text = QT_TRANSLATE_NOOP("Commands", "Open Template"),
     .Icon = "open-template",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActOpenTemplateExecute>},
    {.Id = TCommandId::SaveProject,
     .Name = "ActSaveProject",
     .Text = QT_TRANSLATE_NOOP("Commands", "Save Project"),
     .Icon = "save",
     .Keys = {.Standard = QKeySequence::Save},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActSaveProjectExecute>},
    {.Id = TCommandId::SaveProjectAs,
     .Name = "ActSaveProjectAs",
     .Text = QT_TRANSLATE_NOOP("Commands", "Save Project As"),
     .Icon = "save-as",
     .Keys = {.Fixed = {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActSaveProjectAsExecute>},
    {.Id = TCommandId::AddItem,
     .Name = "ActAddItem",
     .Text = QT_TRANSLATE_NOOP("Commands", "Add Item"),
     .Icon = "add-item",
     .Keys = {.Fixed = {Qt::CTRL | Qt::Key_Insert}},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActAddItemExecute>},
    {.Id = TCommandId::AddSubmenu,
     .Name = "ActAddSubmenu",
     .Text = QT_TRANSLATE_NOOP("Commands", "Add Submenu"),
     .Icon = "add-submenu",
     .Enabled = AnySelected,
     .Handler = Execute<&TButtonMenuMain::ActAddSubmenuExecute>},
    {.Id = TCommandId::AddSeparator,
     .Name = "ActAddSeparator",
     .Text = QT_TRANSLATE_NOOP("Commands", "Add Menu Separator"),
     .Icon = "add-separator",
     .Enabled = ItemSelected,
     .Handler = Execute<&TButtonMenuMain::ActAddSeparatorExecute>},
    {.Id = TCommandId::Delete,
     .Name = "ActDelete",
     .Text = QT_TRANSLATE_NOOP("Commands", "Delete"),
     .Icon = "delete",
     .Keys = {.Standard = QKeySequence::Delete},
     .Scope = Menu,
     .Enabled = AnySelected,
     .Handler = Execute<&TButtonMenuMain::ActDeleteExecute>},
    {.Id = TCommandId::Duplicate,
     .Name = "ActDuplicate",
     .Text = QT_TRANSLATE_NOOP("Commands", "Duplicate"),
     .Icon = "duplicate",
     .Keys = {.Fixed = {Qt::CTRL | Qt::Key_D}},
     .Scope = Menu,
     .Enabled = AnySelected,
     .Handler = Execute<&TButtonMenuMain::ActDuplicateExecute>},
    // The move commands' icons follow the menu's direction (RefreshMoveActionIcons).
    {.Id = TCommandId::MoveBack,
     .Name = "ActMoveBack",
     .Text = QT_TRANSLATE_NOOP("Commands", "Move Back"),
     .Icon = "move-left",
     .Enabled = CanMoveBack,
     .Handler = Execute<&TButtonMenuMain::ActMoveBackExecute>},
    {.Id = TCommandId::MoveForward,
     .Name = "ActMoveForward",
     .Text = QT_TRANSLATE_NOOP("Commands", "Move Forward"),
     .Icon = "move-right",
     .Enabled = CanMoveForward,
     .Handler = Execute<&TButtonMenuMain::ActMoveForwardExecute>},
    {.Id = TCommandId::Copy,
     .Name = "ActCopy",
     .Text = QT_TRANSLATE_NOOP("Commands", "Copy"),
     .Icon = "copy",
     .Keys = {.Standard = QKeySequence::Copy},
     .Scope = Menu,
     .Enabled = AnySelected,
     .Handler = Execute<&TButtonMenuMain::ActCopyExecute>},
    {.Id = TCommandId::Paste,
     .Name = "ActPaste",
     .Text = QT_TRANSLATE_NOOP("Commands", "Paste"),
     .Icon = "paste",
     .Keys = {.Standard = QKeySequence::Paste},
     .Scope = Menu,
     .Enabled = CanPaste,
     .Handler = Execute<&TButtonMenuMain::ActPasteExecute>},
    {.Id = TCommandId::Undo,
     .Name = "ActUndo",
     .Text = QT_TRANSLATE_NOOP("Commands", "Undo"),
     .Icon = "undo",
     .Keys = {.Fixed = {Qt::CTRL | Qt::Key_Z}},
     .Enabled = CanUndo,
     .Handler = Execute<&TButtonMenuMain::ActUndoExecute>},
    {.Id = TCommandId::Redo,
     .Name = "ActRedo",
     .Text = QT_TRANSLATE_NOOP("Commands", "Redo"),
     .Icon = "redo",
     .Keys = {.Fixed = {Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z}},
     .Enabled = CanRedo,
     .Handler = Execute<&TButtonMenuMain::ActRedoExecute>},
    {.Id = TCommandId::SelectAll,
     .Name = "ActSelectAll",
     .Text = QT_TRANSLATE_NOOP("Commands", "Select All"),
     .Icon = "select-all",
     .Keys = {.Standard = QKeySequence::SelectAll},
     .Scope = Menu,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActSelectAllExecute>},
    {.Id = TCommandId::GoRight,
     .Name = "ActGoRight",
     .Text = QT_TRANSLATE_NOOP("Commands", "Go Right"),
     .Keys = {.Fixed = {Qt::Key_Right}},
     .Scope = MenuView,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActGoRightExecute>},
    {.Id = TCommandId::GoLeft,
     .Name = "ActGoLeft",
     .Text = QT_TRANSLATE_NOOP("Commands", "Go Left"),
     .Keys = {.Fixed = {Qt::Key_Left}},
     .Scope = MenuView,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActGoLeftExecute>},
    {.Id = TCommandId::GoDown,
     .Name = "ActGoDown",
     .Text = QT_TRANSLATE_NOOP("Commands", "Go Down"),
     .Keys = {.Fixed = {Qt::Key_Down}},
     .Scope = MenuView,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActGoDownExecute>},
    {.Id = TCommandId::GoUp,
     .Name = "ActGoUp",
     .Text = QT_TRANSLATE_NOOP("Commands", "Go Up"),
     .Keys = {.Fixed = {Qt::Key_Up}},
     .Scope = MenuView,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActGoUpExecute>},
    {.Id = TCommandId::BackgroundColor,
     .Name = "ActBackgroundColor",
     .Text = QT_TRANSLATE_NOOP("Commands", "Background Color"),
     .Icon = "background",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActBackgroundColorExecute>},
    {.Id = TCommandId::SizeIndicators,
     .Name = "ActSizeIndicators",
     .Text = QT_TRANSLATE_NOOP("Commands", "Size Indicators"),
     .Icon = "guides",
     .Checkable = true,
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActSizeIndicatorsExecute>},
    {.Id = TCommandId::Options,
     .Name = "ActOptions",
     .Text = QT_TRANSLATE_NOOP("Commands", "Options"),
     .Icon = "options",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActOptionsExecute>},
    {.Id = TCommandId::ExportHTML,
     .Name = "ActExportHTML",
     .Text = QT_TRANSLATE_NOOP("Commands", "Save Menu as HTML"),
     .Icon = "save-html",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActExportHTMLExecute>},
    {.Id = TCommandId::InsertIntoWebPage,
     .Name = "ActInsertIntoWebPage",
     .Text = QT_TRANSLATE_NOOP("Commands", "Insert into Web Page"),
     .Icon = "insert-web",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActInsertIntoWebPageExecute>},
    {.Id = TCommandId::PreviewInBrowser,
     .Name = "ActPreviewInBrowser",
     .Text = QT_TRANSLATE_NOOP("Commands", "Preview in Browser"),
     .Icon = "preview",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActPreviewInBrowserExecute>},
    {.Id = TCommandId::SaveButtonAsImage,
     .Name = "ActSaveButtonAsImage",
     .Text = QT_TRANSLATE_NOOP("Commands", "Save Button as Image"),
     .Icon = "save-image",
     .StartsEnabled = false,
     .Enabled = OneButtonSelected,
     .Handler = Execute<&TButtonMenuMain::ActSaveButtonAsImageExecute>},
    {.Id = TCommandId::CheckWebsite,
     .Name = "ActCheckWebsite",
     .Text = QT_TRANSLATE_NOOP("Commands", "Check Website for Errors"),
     .Icon = "check-web",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActCheckWebsiteExecute>},
    {.Id = TCommandId::UsersManual,
     .Name = "ActUsersManual",
     .Text = QT_TRANSLATE_NOOP("Commands", "User's Manual"),
     .Icon = "manual",
     .Keys = {.Standard = QKeySequence::HelpContents},
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActUsersManualExecute>},
    {.Id = TCommandId::CustomerSupport,
     .Name = "ActCustomerSupport",
     .Text = QT_TRANSLATE_NOOP("Commands", "Customer Support"),
     .Icon = "support",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActCustomerSupportExecute>},
    {.Id = TCommandId::About,
     .Name = "ActAbout",
     .Text = QT_TRANSLATE_NOOP("Commands", "About"),
     .Icon = "about",
     .Enabled = Always,
     .Handler = Execute<&TButtonMenuMain::ActAboutExecute>},
    {.Id = TCommandId::Exit,
     .Name = "ActExit",
     .Text = QT_TRANSLATE_NOOP("Commands", "Exit"),
     .Icon = "exit",
     .Keys = {.Standard = QKeySequence::Quit, .EveryBinding = true},
     .Enabled = Always,
     .Handler = CloseWindow,
     .Guarded = false},
};

// The table is indexed by id: each entry sits at its id's place, one for each id.
constexpr bool EntriesInIdOrder() {
    // The count is checked first, so a table with an entry missing at the end fails even though
    // every entry that is present sits at its own place.
    if (std::size(Commands) != CommandCount) return false;
    // Entry i must carry id i; swapping two neighbours fails at the first of them.
    for (size_t i = 0; i < std::size(Commands); ++i)
        if (size_t(Commands[i].Id) != i) return false;
    return true;
}
// Evaluated at compile time, so a table that is out of order or the wrong length does not build;
// this is what lets CommandDef read Commands[size_t(Id)] without a search.
static_assert(EntriesInIdOrder(), "the command table lists every TCommandId once, in the enum's order");

} // namespace

// Builds the list handed to QAction::setShortcuts: the standard binding or bindings first, then
// the fixed keys in their listed order. The first sequence becomes the action's primary shortcut,
// which is the one RetranslateActions names in the tooltip.
QList<QKeySequence> TCommandKeys::Sequences() const {
    QList<QKeySequence> keys;
    // UnknownKey means no standard key was given; OpenTemplate, for example, sets no keys at all
    // and gets an empty list.
    if (Standard != QKeySequence::UnknownKey) {
        // QKeySequence(Standard) is the platform's main binding only.
        if (EveryBinding)
            keys = QKeySequence::keyBindings(Standard);
        else
            keys.append(QKeySequence(Standard));
    }
    // A default-constructed QKeyCombination has Qt::Key_unknown, so such entries add nothing;
    // Redo's two keys come out as Ctrl+Y, then Ctrl+Shift+Z.
    for (QKeyCombination key : Fixed)
        if (key.key() != Qt::Key_unknown) keys.append(QKeySequence(key));
    return keys;
}

// The span covers the whole static table in id order; CreateActions, RetranslateActions,
// ApplyEnabledRules and IsMenuCommandKey all walk it.
std::span<const TCommandDef> CommandTable() {
    return Commands;
}

const TCommandDef& CommandDef(TCommandId Id) {
    // An id at or beyond CommandCount, for instance one cast from an out-of-range integer, throws
    // std::out_of_range instead of reading past the array.
    if (size_t(Id) >= CommandCount) throw std::out_of_range("CommandDef: not a command");
    return Commands[size_t(Id)];
}

} // namespace vrln::app
