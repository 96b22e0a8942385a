// TUndoRedoKeys: Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z are the window's undo and redo wherever the focus is
// in the window, text fields included. A field's own undo would revert its text behind the
// project's back and, being an edit, wipe the window's redo; so the keys never reach the field.
#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QKeyEvent;
class QWidget;

namespace vrln::app {

class TUndoRedoKeys : public QObject {
    Q_OBJECT
  public:
    // Watches the key events of every widget in Window (installed on the application); Undo and Redo
    // are the window's actions.
    TUndoRedoKeys(QWidget* Window, QAction* Undo, QAction* Redo);
    ~TUndoRedoKeys() override;

    // The window's action a key press stands for, or null.
    QAction* ActionOf(const QKeyEvent& Key) const;

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    QPointer<QWidget> FWindow;
    QPointer<QAction> FUndo, FRedo;
};

} // namespace vrln::app
