// Where the keyboard focus goes: the order Tab visits the window's regions in, and the work area's
// focus after leaving the ribbon or the backstage.
#include "app/browser/PreviewBrowser.h"
#include "app/window/Backstage.h"
#include "app/window/CanvasView.h"
#include "app/window/GalleryPanel.h"
#include "app/window/MainWindow.h"
#include "app/window/Ribbon.h"

#include <QSplitter>

#include <vector>

namespace vrln::app {

namespace {

// A part of a compound widget that Tab stops at as a whole (the editor of a spin box): it moves
// with the widget that holds it. The view inside the preview is a stop of its own.
bool InsideCompound(const QWidget* W, const QWidget* Region) {
    for (const QWidget* p = W->parentWidget(); p && p != Region; p = p->parentWidget())
        if (p->focusProxy() && (p->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

} // namespace

void TButtonMenuMain::ArrangeTabOrder() {
    // The widgets are made in start-up order (the ribbon's buttons after the property pages), so
    // the focus chain is rebuilt region by region, each keeping its own order.
    const QWidget* regions[] = {FRibbon, FGalleries, MenuImgView->parentWidget(), PropertyPanel, FBackstage};
    std::vector<QWidget*> ordered;
    for (const QWidget* region : regions)
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            if (region->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !InsideCompound(w, region))
                ordered.push_back(w);
    for (size_t i = 1; i < ordered.size(); ++i)
        setTabOrder(ordered[i - 1], ordered[i]);
}

void TButtonMenuMain::FocusWorkArea(QWidget* Preferred) {
    if (Preferred && FSplitter->isAncestorOf(Preferred) && Preferred->isVisible() && Preferred->isEnabled()) {
        Preferred->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (Chromium->isVisible())
        Chromium->setFocus(Qt::OtherFocusReason);
    else
        MenuImgView->setFocus(Qt::OtherFocusReason);
}

} // namespace vrln::app
