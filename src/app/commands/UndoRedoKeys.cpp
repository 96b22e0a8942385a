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

bool TUndoRedoKeys::eventFilter(QObject*, QEvent* Event) {
    const QEvent::Type type = Event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
    // Only keys typed in the main window's own widgets: a dialog's fields keep their own undo. The
    // widget is the one with the focus; the object the event is sent to is not looked into, as it
    // may be one of the browser's own objects (its Quick items).
    QWidget* focus = QApplication::focusWidget();
    if (!FWindow || !focus || (focus != FWindow && !FWindow->isAncestorOf(focus))) return false;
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
