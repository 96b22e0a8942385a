// TTemplateGalleries: the galleries that show the template library and the submenu designs — the
// "New" page's browser gallery of every template (TemplateLdr), the styled-box template gallery
// "Complete Templates (CSS)" one category at a time (CSSTemplateLdr), and the "Menu Templates"
// gallery of submenu designs (one preview engine each). It reports what the user chose; what a
// choice does to the project belongs to the window.
#pragma once

#include "engine/DesignFiles.h"
#include "templates/TemplateLoader.h"

#include <QObject>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace vrln::app {

class TCanvasView;
class TGalleryBrowser;
class TGalleryPanel;
class TQtTemplateLoaderHost;

class TTemplateGalleries : public QObject {
    Q_OBJECT
  public:
    struct TSetup {
        TGalleryPanel* Panel = nullptr; // the left-hand gallery notebook
        QWidget* NewPageHost = nullptr; // where the "New" page's gallery goes
        std::filesystem::path SupportFolder;
        QString PageFolder; // the window's private temporary folder
        const std::array<TBitmap32, 3>* Arrows = nullptr;
        const TBitmap32* CSSBadge = nullptr;
        // What the submenu design previews take from the project (colours, fonts, hint).
        std::function<TSubmenuDesignBrowserSettings()> SubmenuDesignSettings;
    };
    TTemplateGalleries(QObject* Parent, const TSetup& Setup);
    ~TTemplateGalleries() override;

    // The window has been shown: the "New" page's gallery and the current tab's gallery load.
    void FirstShow();
    // Names the shipped categories in the interface language.
    void Retranslate();
    // Shows the submenu designs of the chosen category again (the project's look changed).
    void ReloadSubmenuDesigns();

    TTemplateLoader& TemplateLdr() { return *FTemplateLdr; }
    TTemplateLoader& CSSTemplateLdr() { return *FCSSTemplateLdr; }
    TGalleryBrowser* NewPageBrowser() const { return FNewPageBrowser; }
    TCanvasView* CSSTemplateView() const { return FCSSView; }
    TCanvasView* SubmenuDesignView() const { return FSubmenuView; }
    const std::vector<TSubmenuDesignPreview>& SubME() const { return FSubME; }
    // The folder of the thumbnail cache.
    static std::filesystem::path ThumbnailCacheFolder();

  signals:
    // A template of the "New" page was clicked.
    void TemplateChosen(const QString& Path);
    // A styled-box template of the gallery was clicked.
    void CSSTemplateClicked(const QString& Path);
    // A submenu design was clicked.
    void SubmenuDesignClicked(const TMenuEditor& Design);

  private:
    void ShowCSSCategory(int32_t BgCol);
    void ShowSubmenuCategory();
    void ConnectCSSView();
    void ConnectSubmenuView();

    TSetup FSetup;
    std::unique_ptr<TQtTemplateLoaderHost> FHost;
    std::unique_ptr<class TCanvasGalleryView> FCSSGallery;
    std::unique_ptr<TTemplateLoader> FTemplateLdr, FCSSTemplateLdr;
    TGalleryBrowser* FNewPageBrowser = nullptr;
    TCanvasView* FCSSView = nullptr;
    TCanvasView* FSubmenuView = nullptr;
    std::vector<TSubmenuDesignPreview> FSubME;
    bool FShown = false;
};

} // namespace vrln::app
