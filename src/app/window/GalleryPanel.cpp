// The gallery notebook's widgets.
#include "app/window/GalleryPanel.h"

#include "app/core/DpiUtils.h"
#include "app/window/CanvasView.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <algorithm>

namespace vrln::app {

TGalleryPanel::TGalleryPanel(QWidget* Parent) : QWidget(Parent) {
    setObjectName("GalleryPanel");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    FTabs = new QTabBar(this);
    FTabs->setObjectName("GalleryTabs");
    FTabs->setExpanding(true);
    FTabs->setElideMode(Qt::ElideRight);
    column->addWidget(FTabs);
    FPages = new QStackedWidget(this);
    column->addWidget(FPages, 1);
    // The three pages are built in TGalleryTab order, so a tab's index, its page's index and its
    // index into the arrays are the same. The tabs start with empty captions, and Retranslate
    // fills them in.
    for (int t = 0; t < 3; ++t) {
        auto* page = new QWidget(FPages);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        FCategories[t] = new QListWidget(page);
        FCategories[t]->setObjectName("GalleryCategories");
        FCategories[t]->setFixedWidth(112);
        row->addWidget(FCategories[t]);
        FHosts[t] = new QWidget(page);
        auto* host = new QVBoxLayout(FHosts[t]);
        host->setContentsMargins(0, 0, 0, 0);
        row->addWidget(FHosts[t], 1);
        FPages->addWidget(page);
        FTabs->addTab(QString());
    }
    // The button design view fills the Button Templates host and never shows a horizontal scroll
    // bar.
    FButtonView = new TCanvasView(FHosts[gtButtonTemplates]);
    FButtonView->setObjectName("ButtonDesignView");
    FButtonView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FHosts[gtButtonTemplates]->layout()->addWidget(FButtonView);
    // Changing the tab switches the page first, then reports the same index. SetCurrentTab goes
    // through this path as well.
    connect(FTabs, &QTabBar::currentChanged, this, [this](int t) {
        FPages->setCurrentIndex(t);
        emit TabChanged(static_cast<TGalleryTab>(t));
    });
    Retranslate();
}

void TGalleryPanel::Retranslate() {
    FTabs->setTabText(gtCSSTemplates, tr("Complete Templates (CSS)"));
    FTabs->setTabText(gtMenuTemplates, tr("Menu Templates"));
    FTabs->setTabText(gtButtonTemplates, tr("Button Templates"));
    // The tooltip is set directly because SetHint only applies DefaultHint when the engine calls
    // it. Without this, the tooltip would keep the old language until that call.
    FButtonView->DefaultHint =
        tr("Double click or right click a template to apply it for the selected button(s)");
    FButtonView->viewport()->setToolTip(FButtonView->DefaultHint);
    for (int t = 0; t < 3; ++t) {
        // A narrow panel shortens the tabs' captions: the tooltip shows them whole.
        FTabs->setTabToolTip(t, FTabs->tabText(t));
        FCategories[t]->setAccessibleName(tr("Categories of %1").arg(FTabs->tabText(t)));
    }
    FButtonView->setAccessibleName(tr("Button Templates"));
}

QSize TGalleryPanel::sizeHint() const {
    // Only the width is fixed: 380 scaled for the screen's DPI. The height is the base class's.
    return QSize(ScaleForDPI(380), QWidget::sizeHint().height());
}

// Each list gets the larger of the scaled 112 and its widest item plus its frame on both sides
// plus a vertical scroll bar. For example, an item 130 wide with a frame of 1 and a bar of 17
// gives 150.
void TGalleryPanel::FitCategoryWidths() {
    for (QListWidget* list : FCategories)
        list->setFixedWidth(std::max(ScaleForDPI(112), list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                                                           list->verticalScrollBar()->sizeHint().width()));
}

// Tab indexes the three-element array directly.
QListWidget* TGalleryPanel::Categories(TGalleryTab Tab) const {
    return FCategories[Tab];
}

QWidget* TGalleryPanel::ViewHost(TGalleryTab Tab) const {
    return FHosts[Tab];
}

TGalleryTab TGalleryPanel::CurrentTab() const {
    return static_cast<TGalleryTab>(FTabs->currentIndex());
}

void TGalleryPanel::SetCurrentTab(TGalleryTab Tab) {
    FTabs->setCurrentIndex(Tab);
}

} // namespace vrln::app
