// The template and submenu design galleries.
#include "app/window/TemplateGalleries.h"

#include "app/browser/GalleryBrowser.h"
#include "app/core/DpiUtils.h"
#include "app/core/EngineAdapters.h"
#include "app/window/CanvasView.h"
#include "app/window/GalleryPanel.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <cmath>

namespace vrln::app {

namespace {

constexpr TColor32 GalleryBackground = 0xFFFFFFFF;

TCanvasView* AddGalleryView(TGalleryPanel& Panel, TGalleryTab Tab, const char* Name) {
    QWidget* host = Panel.ViewHost(Tab);
    auto* view = new TCanvasView(host);
    view->setObjectName(Name);
    // The panel's view host must already have a layout; with the sideways bar off, content is laid
    // out to the view's width.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    host->layout()->addWidget(view);
    return view;
}

// The categories the program ships, named for the translation tools; a category the user adds
// shows its folder's name.
[[maybe_unused]] constexpr const char* ShippedCategories[] = {
    QT_TRANSLATE_NOOP("GalleryCategories", "Blue"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Corporate"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Dark"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Empty"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Flat"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Glass"),
    QT_TRANSLATE_NOOP("GalleryCategories", "High Contrast"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Light"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Pills"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Soft Shadow"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Underline"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Vivid"),
    QT_TRANSLATE_NOOP("GalleryCategories", "Colorful"),
};

// A category list entry: the translated name shown, the folder's name kept.
void AddCategory(QListWidget* List, const std::string& Folder) {
    auto* item = new QListWidgetItem(List);
    // The folder name is kept in the item's user data, so loading and retranslating use it rather
    // than the shown text.
    item->setData(Qt::UserRole, QString::fromStdString(Folder));
    // QCoreApplication::translate returns the source text when it has no translation, so a
    // category the user added shows its folder name.
    item->setText(QCoreApplication::translate("GalleryCategories", Folder.c_str()));
}

std::string FolderOf(const QListWidgetItem& Item) {
    return Item.data(Qt::UserRole).toString().toStdString();
}

} // namespace

std::filesystem::path TTemplateGalleries::ThumbnailCacheFolder() {
    return std::filesystem::path(
               QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString()) /
           "thumbcache";
}

TTemplateGalleries::TTemplateGalleries(QObject* Parent, const TSetup& Setup)
    : QObject(Parent), FSetup(Setup), FHost(std::make_unique<TQtTemplateLoaderHost>()) {
    // The pixel density is rounded to a whole number for the loaders: 96.0 stays 96 and 143.7
    // becomes 144.
    const TTemplateLoaderPlaces places{FSetup.SupportFolder, ThumbnailCacheFolder(),
                                       FSetup.PageFolder.toStdString(),
                                       static_cast<int32_t>(std::lround(PixelsPerInch()))};
    // The two loaders share the places, arrows and badge and differ only in their two leading
    // flags; FTemplateLdr feeds the New page browser, FCSSTemplateLdr the styled-box canvas
    // gallery.
    FTemplateLdr =
        std::make_unique<TTemplateLoader>(false, true, *FSetup.Arrows, FSetup.CSSBadge, places, *FHost);
    FCSSTemplateLdr =
        std::make_unique<TTemplateLoader>(true, false, *FSetup.Arrows, FSetup.CSSBadge, places, *FHost);
    // Only the New page loader gets translated category titles; it hands over the folder name and
    // shows its translation.
    FTemplateLdr->PageTitle = [](const std::string& Folder) {
        return QCoreApplication::translate("GalleryCategories", Folder.c_str()).toStdString();
    };

    // The "New" page: every template in a browser.
    const auto folder = [](const std::filesystem::path& p) { return QString::fromStdString(p.string()); };
    FNewPageBrowser = new TGalleryBrowser(
        FSetup.NewPageHost, {FSetup.PageFolder, folder(FSetup.SupportFolder / "data"),
                             folder(FSetup.SupportFolder / "templates"), folder(ThumbnailCacheFolder())});
    // The host's layout is taken to be a box layout; the browser gets all its spare room.
    static_cast<QBoxLayout*>(FSetup.NewPageHost->layout())->addWidget(FNewPageBrowser, 1);
    connect(FNewPageBrowser, &QWebEngineView::loadFinished, this,
            [this](bool) { FTemplateLdr->PageLoaded(); });
    connect(FNewPageBrowser, &TGalleryBrowser::ConsoleMessage, this, [this](const QString& message) {
        // Console messages that are not template clicks are ignored, as are clicks whose indexes
        // give no template name.
        const auto click = ParseTemplateClick(message.toStdString());
        if (!click) return;
        const std::string path = FTemplateLdr->GetTemplateNameByIndex(click->Category, click->Template);
        if (!path.empty()) emit TemplateChosen(QString::fromStdString(path));
    });

    // "Complete Templates (CSS)": the categories holding styled-box templates.
    TGalleryPanel& panel = *FSetup.Panel;
    FCSSView = AddGalleryView(panel, gtCSSTemplates, "CSSTemplateView");
    FCSSGallery = std::make_unique<TCanvasGalleryView>(*FCSSView);
    // The category lists are filled once, here; a folder added later is not picked up by this
    // object.
    for (const std::string& title : StyledBoxCategories(FSetup.SupportFolder / "templates"))
        AddCategory(panel.Categories(gtCSSTemplates), title);
    ConnectCSSView();

    // "Menu Templates": the submenu designs of the chosen category.
    FSubmenuView = AddGalleryView(panel, gtMenuTemplates, "SubmenuDesignView");
    for (const std::string& name : ListSubmenuDesignCategories(FSetup.SupportFolder / "designs" / "submenus"))
        AddCategory(panel.Categories(gtMenuTemplates), name);
    ConnectSubmenuView();

    // Nothing loads before FirstShow. Switching to the styled-box tab reloads its category every
    // time; the submenu tab loads only while no designs are loaded.
    connect(&panel, &TGalleryPanel::TabChanged, this, [this](TGalleryTab Tab) {
        if (!FShown) return;
        if (Tab == gtCSSTemplates) ShowCSSCategory(GalleryBackground);
        if (Tab == gtMenuTemplates && FSubME.empty()) ShowSubmenuCategory();
    });
}

TTemplateGalleries::~TTemplateGalleries() {
    // The loaders stop their threads before the host they post through goes.
    FTemplateLdr.reset();
    FCSSTemplateLdr.reset();
    // Each preview engine's AreaB is cleared before the previews are destroyed, as
    // ShowSubmenuCategory does before replacing them.
    for (TSubmenuDesignPreview& p : FSubME)
        p.Engine->AreaB = nullptr;
}

void TTemplateGalleries::Retranslate() {
    for (QListWidget* list :
         {FSetup.Panel->Categories(gtCSSTemplates), FSetup.Panel->Categories(gtMenuTemplates)})
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(
                QCoreApplication::translate("GalleryCategories", FolderOf(*list->item(i)).c_str()));
    // Translated names can be longer or shorter, so the category columns are fitted again.
    FSetup.Panel->FitCategoryWidths();
    // The "New" page titles its categories in the new language.
    if (FShown) FTemplateLdr->LoadAndShowTemplates(nullptr, FNewPageBrowser, "", GalleryBackground);
}

void TTemplateGalleries::FirstShow() {
    FShown = true;
    FTemplateLdr->LoadAndShowTemplates(nullptr, FNewPageBrowser, "", GalleryBackground);
    for (QListWidget* list :
         {FSetup.Panel->Categories(gtCSSTemplates), FSetup.Panel->Categories(gtMenuTemplates)})
        if (list->count() > 0 && list->currentRow() < 0) list->setCurrentRow(0);
    // Only the tab on show loads its gallery here; the other loads when TabChanged brings it up.
    if (FSetup.Panel->CurrentTab() == gtCSSTemplates) ShowCSSCategory(GalleryBackground);
    if (FSetup.Panel->CurrentTab() == gtMenuTemplates) ShowSubmenuCategory();
}

void TTemplateGalleries::ShowCSSCategory(int32_t BgCol) {
    const QListWidgetItem* item = FSetup.Panel->Categories(gtCSSTemplates)->currentItem();
    if (!item) return;
    FCSSTemplateLdr->LoadAndShowTemplates(FCSSGallery.get(), nullptr, FolderOf(*item),
                                          static_cast<TColor32>(BgCol));
}

void TTemplateGalleries::ConnectCSSView() {
    connect(FSetup.Panel->Categories(gtCSSTemplates), &QListWidget::currentTextChanged, this,
            [this](const QString& name) {
                if (FShown && !name.isEmpty()) ShowCSSCategory(GalleryBackground);
            });
    // A resize re-lays out the gallery only while its tab is current, passing 0 as the background.
    connect(FCSSView, &TCanvasView::ViewResized, this, [this] {
        if (FShown && FSetup.Panel->CurrentTab() == gtCSSTemplates) ShowCSSCategory(0);
    });
    connect(FCSSView, &TCanvasView::MouseMoved, this, [this](QPoint p, Qt::KeyboardModifiers) {
        // The hand cursor marks a template's hot spot; the position is then handed to the loader.
        FCSSView->SetCursor(FCSSTemplateLdr->IsMouseOverHotSpot(p.x(), p.y()) ? vcHandPoint : vcDefault);
        FCSSTemplateLdr->SetMousePos(p.x(), p.y());
    });
    connect(FCSSView, &TCanvasView::MouseLeft, this, [this] { FCSSTemplateLdr->SetMousePos(-1, -1); });
    connect(FCSSView, &TCanvasView::MousePressed, this,
            [this](QPoint p, Qt::MouseButton, Qt::KeyboardModifiers) {
                // An empty name means no hot spot was hit, so the press does nothing.
                const std::string path = FCSSTemplateLdr->GetTemplateNameByHotSpot(p.x(), p.y());
                if (!path.empty()) emit CSSTemplateClicked(QString::fromStdString(path));
            });
}

void TTemplateGalleries::ShowSubmenuCategory() {
    const QListWidgetItem* item = FSetup.Panel->Categories(gtMenuTemplates)->currentItem();
    if (!item) return;
    TSubmenuDesignBrowserSettings settings = FSetup.SubmenuDesignSettings();
    // Leave room for the scroll bar that a second row of designs brings.
    const QScrollBar* bar = FSubmenuView->verticalScrollBar();
    // While the bar is still hidden its width is taken off ahead of time: a 600 pixel viewport
    // with a 17 pixel bar gives 583, so designs laid out for it still fit once a second row brings
    // the bar. When the bar shows, the viewport is already narrower.
    settings.VisibleWidth =
        FSubmenuView->GetViewportSize().X - (bar->isVisible() ? 0 : bar->sizeHint().width());
    // The old previews are detached before the new list replaces them.
    for (TSubmenuDesignPreview& p : FSubME)
        p.Engine->AreaB = nullptr;
    // The designs are drawn into the view's bitmap; Invalidate then repaints the view.
    FSubME = LoadSubmenuDesignCategory(FSetup.SupportFolder / "designs" / "submenus" / FolderOf(*item),
                                       FSubmenuView->Bitmap, settings);
    FSubmenuView->Invalidate();
}

void TTemplateGalleries::ReloadSubmenuDesigns() {
    // Reloads only when shown and something is loaded, so a submenu tab never opened stays empty
    // until TabChanged or a list change loads it.
    if (FShown && !FSubME.empty()) ShowSubmenuCategory();
}

void TTemplateGalleries::ConnectSubmenuView() {
    connect(FSetup.Panel->Categories(gtMenuTemplates), &QListWidget::currentTextChanged, this,
            [this](const QString& name) {
                if (FShown && !name.isEmpty()) ShowSubmenuCategory();
            });
    // As with the styled-box gallery, only a resize while the submenu tab is current reloads,
    // which also recomputes the visible width.
    connect(FSubmenuView, &TCanvasView::ViewResized, this, [this] {
        if (FShown && FSetup.Panel->CurrentTab() == gtMenuTemplates) ShowSubmenuCategory();
    });
    connect(FSubmenuView, &TCanvasView::MouseMoved, this, [this](QPoint p, Qt::KeyboardModifiers) {
        FSubmenuView->SetCursor(FindSubmenuDesignPreviewAt(FSubME, TPoint{p.x(), p.y()}) >= 0 ? vcHandPoint
                                                                                              : vcDefault);
    });
    connect(FSubmenuView, &TCanvasView::MousePressed, this,
            [this](QPoint p, Qt::MouseButton, Qt::KeyboardModifiers) {
                const int32_t i = FindSubmenuDesignPreviewAt(FSubME, TPoint{p.x(), p.y()});
                // A negative index means no preview was hit, and a preview with no file name is
                // not clickable; the signal passes the preview's engine itself.
                if (i >= 0 && !FSubME[i].FileName.empty()) emit SubmenuDesignClicked(*FSubME[i].Engine);
            });
}

} // namespace vrln::app
