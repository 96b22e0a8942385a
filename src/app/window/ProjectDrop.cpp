// The project drops the browser views would otherwise take.
#include "app/window/ProjectDrop.h"

#include <QChildEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace vrln::app {

QString DroppedProjectFile(const QMimeData* Data) {
    if (!Data || !Data->hasUrls()) return {};
    const QList<QUrl> urls = Data->urls();
    if (urls.size() != 1 || !urls.front().isLocalFile()) return {};
    const QString file = urls.front().toLocalFile();
    return QFileInfo(file).suffix().compare("vrlp", Qt::CaseInsensitive) == 0 ? file : QString();
}

TProjectDropForwarder::TProjectDropForwarder(QObject* Parent, std::function<void(const QString&)> Open)
    : QObject(Parent), FOpen(std::move(Open)) {}

void TProjectDropForwarder::Watch(QWidget* Widget) {
    FRoots << Widget;
    WatchTree(Widget);
}

void TProjectDropForwarder::WatchTree(QWidget* Root) {
    Root->installEventFilter(this); // installing twice keeps one filter
    for (QWidget* child : Root->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TProjectDropForwarder::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::ChildAdded:
        // The new child is still being built (and may be one of the browser's own objects): the
        // trees are looked through again once the event loop runs, rather than the child inspected.
        if (!FRescanQueued) {
            FRescanQueued = true;
            QTimer::singleShot(0, this, [this] {
                FRescanQueued = false;
                for (const QPointer<QWidget>& root : FRoots)
                    if (root) WatchTree(root);
            });
        }
        return false;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(Event);
        if (DroppedProjectFile(drag->mimeData()).isEmpty()) return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(Event);
        const QString file = DroppedProjectFile(drop->mimeData());
        if (file.isEmpty()) return false;
        drop->acceptProposedAction();
        FOpen(file);
        return true;
    }
    default:
        return QObject::eventFilter(Watched, Event);
    }
}

} // namespace vrln::app
