// Dropping a project file on the window. The browser views (the live preview, the template
// galleries) take drags themselves, so the window watches them and their children, including the
// ones the browser adds later, and takes a dragged project before they see it. Other drags reach
// the views as before.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QMimeData;

namespace vrln::app {

// The project file a drag carries: exactly one local file with the project extension (any letter
// case); empty for every other drag.
QString DroppedProjectFile(const QMimeData* Data);

class TProjectDropForwarder : public QObject {
  public:
    // Open is called with the project file dropped on a watched widget.
    TProjectDropForwarder(QObject* Parent, std::function<void(const QString&)> Open);
    // Watches Widget and all its children, present and future.
    void Watch(QWidget* Widget);

  protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

  private:
    std::function<void(const QString&)> FOpen;
    QList<QPointer<QWidget>> FRoots;
    bool FRescanQueued = false;

    void WatchTree(QWidget* Root);
};

} // namespace vrln::app
