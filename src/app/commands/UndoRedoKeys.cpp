// The undo and redo keys of the window, taken before any field sees them.
#include "app/commands/UndoRedoKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace vrln::app {

TUndoRedoKeys::TUndoRedoKeys(QWidget* Window, QAction* Undo, QAction* Redo)
    : QObject(Window), FWindow(Window), FUndo(Undo), FRedo(Redo) {
    qApp->installEventFilter(this);
}

TUndoRedoKeys::~TUndoRedoKeys() {
    qApp->removeEventFilter(this);
}

QAction* TUndoRedoKeys::ActionOf(const QKeyEvent& Key) const {
    const QKeyCombination pressed = Key.keyCombination();
    const Qt::KeyboardModifiers mods = pressed.keyboardModifiers() & ~Qt::KeypadModifier;
    const QKeyCombination plain(mods, pressed.key());
    for (QAction* action : {FUndo.data(), FRedo.data()}) {
        if (!action) continue;
        for (const QKeySequence& keys : action->shortcuts())
            if (keys.count() == 1 && keys[0] == plain) return action;
    }
    return nullptr;
}

bool TUndoRedoKeys::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(Watched);
    // Only the main window's own widgets: a dialog's fields keep their own undo.
    if (!widget || !FWindow || widget->window() != FWindow) return false;
    QAction* action = ActionOf(*static_cast<QKeyEvent*>(Event));
    if (!action) return false;
    if (type == QEvent::ShortcutOverride) {
        // Claimed here, so neither the field nor the shortcut acts on it: the key press that follows
        // comes to this filter.
        Event->accept();
        return true;
    }
    if (action->isEnabled()) action->trigger();
    return true;
}

} // namespace vrln::app
