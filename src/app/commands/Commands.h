// The window's commands as one table: each command's id, object name, text, icon, shortcuts and
// their scope, checkable flag, enabled rule and handler (CommandTable.cpp). The window builds its
// actions, ribbon, quick-access bar, backstage column and item context menu from it
// (CommandActions.cpp).
#pragma once

#include <QKeySequence>

#include <cstddef>
#include <span>

namespace vrln::app {

class TButtonMenuMain;

// The commands, in the order of the table.
enum class TCommandId {
    New,
    OpenProject,
    OpenTemplate,
    SaveProject,
    SaveProjectAs,
    AddItem,
    AddSubmenu,
    AddSeparator,
    Delete,
    Duplicate,
    MoveBack,
    MoveForward,
    Copy,
    Paste,
    Undo,
    Redo,
    SelectAll,
    GoRight,
    GoLeft,
    GoDown,
    GoUp,
    BackgroundColor,
    SizeIndicators,
    Options,
    ExportHTML,
    InsertIntoWebPage,
    PreviewInBrowser,
    SaveButtonAsImage,
    CheckWebsite,
    UsersManual,
    CustomerSupport,
    About,
    Exit,
    Count // the number of commands
};
inline constexpr size_t CommandCount = size_t(TCommandId::Count);

// Where a command's shortcuts act.
enum class TShortcutScope {
    Window,   // anywhere in the window
    Menu,     // while the canvas, the preview or the ribbon has the focus; never in a field
    MenuView, // while the canvas or the preview has the focus (arrows move between the ribbon's buttons)
};

// A command's shortcuts: the platform's binding for a standard command, and up to two fixed keys.
struct TCommandKeys {
    QKeySequence::StandardKey Standard = QKeySequence::UnknownKey;
    bool EveryBinding = false;  // every binding the platform has for Standard, not only its main one
    QKeyCombination Fixed[2]{}; // Qt::Key_unknown: none
    QList<QKeySequence> Sequences() const;
};

// Whether a command can act in the window's present state.
using TEnabledRule = bool (*)(const TButtonMenuMain& Window);
using TCommandHandler = void (*)(TButtonMenuMain& Window);

struct TCommandDef {
    TCommandId Id;
    const char* Name;      // the action's object name ("ActDuplicate")
    const char* Text;      // English; shown translated in the context CommandTextContext
    const char* Icon = ""; // the picture in :/icons without ".svg"; empty for none
    TCommandKeys Keys = {};
    TShortcutScope Scope = TShortcutScope::Window;
    bool Checkable = false;
    bool StartsEnabled = true; // the state before the first refresh
    TEnabledRule Enabled = nullptr;
    TCommandHandler Handler = nullptr;
    // The handler runs inside RunCommand (an unexpected error is shown and the project put back, the
    // states are refreshed); false only for Exit, which closes the window.
    bool Guarded = true;
};

inline constexpr const char* CommandTextContext = "Commands";

// Every command, indexed by its id.
std::span<const TCommandDef> CommandTable();
const TCommandDef& CommandDef(TCommandId Id);

} // namespace vrln::app
