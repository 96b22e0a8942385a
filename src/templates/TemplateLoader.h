// TTemplateLoader: reads the template library, has a thumbnail of every template rendered in the
// background, keeps the thumbnails in a per-user cache, and presents the library either as a web
// page in a browser (a click on a tile comes back as a console message) or as tiles painted into
// the bitmap of an image view (the window passes mouse positions and asks which tile is under
// them). Every call is made on the user-interface thread.
#pragma once

#include "engine/EngineInterfaces.h"
#include "render/Bitmap32.h"
#include "templates/TemplateBackgroundLoader.h"
#include "templates/TemplateGalleryPage.h"
#include "templates/TemplateLibrary.h"

#include <array>
#include <filesystem>
#include <memory>
#include <string>

namespace vrln {

// The image view the tiles are painted into.
class ITemplateGalleryView {
  public:
    virtual ~ITemplateGalleryView() = default;
    virtual TBitmap32& GalleryBitmap() = 0;
    // Width of the visible area in pixels.
    virtual int32_t GalleryViewportWidth() const = 0;
    // The bitmap changed: repaint it (and fit the scroll range to it).
    virtual void GalleryChanged() = 0;
};

// Where a loader finds and keeps things.
struct TTemplateLoaderPlaces {
    std::filesystem::path SupportFolder; // holds "templates" and "data"
    std::filesystem::path CacheFolder;   // root of the thumbnail cache
    std::filesystem::path PageFolder;    // the window's private folder for the gallery page
    int32_t Dpi = 96;                    // the screen's dots per inch
};

class TTemplateLoader {
  public:
    // CSSOnly lists styled-box templates only; DisplayTitles paints category titles in the image
    // view. The arrows and the badge are borrowed and must outlive the loader.
    TTemplateLoader(bool CSSOnly, bool DisplayTitles, const std::array<TBitmap32, 3>& DefaultSubmenuArrows,
                    const TBitmap32* CSSBadge, TTemplateLoaderPlaces Places, ITemplateLoaderHost& Host);
    // Stops the background thread and waits for it.
    ~TTemplateLoader();
    TTemplateLoader(const TTemplateLoader&) = delete;
    TTemplateLoader& operator=(const TTemplateLoader&) = delete;

    // Presents the library: writes and loads the gallery page into Browser, paints the tiles of
    // Category (all categories when empty) into Img; either may be none. The first call reads the
    // library and starts the background thread. BgCol 0 keeps the previous background colour.
    void LoadAndShowTemplates(ITemplateGalleryView* Img, IPreviewBrowser* Browser,
                              const std::string& Category, TColor32 BgCol);
    // The browser has finished loading the gallery page: scripts held back until now are sent.
    void PageLoaded();
    // Titles the gallery page's categories (their folders' names when empty).
    TCategoryTitle PageTitle;

    bool IsMouseOverHotSpot(int32_t x, int32_t y) const;
    // Makes the tile under the point hot, redrawing only the tiles that change; (-1, -1) makes
    // none hot.
    void SetMousePos(int32_t x, int32_t y);
    // Full path of the template whose tile holds the point, or empty.
    std::string GetTemplateNameByHotSpot(int32_t x, int32_t y) const;
    // List[TemplateNum] of category GroupNum, or empty when either is out of range.
    std::string GetTemplateNameByIndex(int32_t GroupNum, int32_t TemplateNum) const;

    const TLabeledTemplateLists& Templates() const { return FTemplates; }
    int32_t HotCategory() const { return FHotCategory; }
    int32_t HotTemplate() const { return FHotTemplate; }
    // Whether the background thread is loading thumbnails (not ended, not waiting for a category).
    bool IsLoading() const;

    // Renders the next thumbnail the current category (or all) still lacks; false when none is
    // left. The background thread runs it on the user-interface thread.
    bool LoadNextThumbnail();

    // Image-view metrics at the loader's resolution. In a view too narrow for one tile the tiles
    // (and their thumbnails) shrink to fit, down to about a third of their size.
    struct TMetrics {
        int32_t Gap, LeftMargin, RightMargin, TileWidth, TileHeight;
        double TileScale;
    };
    TMetrics Metrics(int32_t ViewWidth) const;

  private:
    int32_t Scaled(int32_t n) const;
    double ScreenScale() const { return FPlaces.Dpi / 96.0; }
    TFont TitleFont() const;
    void ReadLibrary();
    void ShowPage(IPreviewBrowser& Browser);
    void PrepareBitmap(TBitmap32& Bitmap, const std::string& Category);
    TMetrics CurrentMetrics() const;
    void DrawGallery(TBitmap32& Bitmap, const std::string& Category);
    void DrawTemplateTile(TBitmap32& Bitmap, size_t i, size_t j, bool Hot, bool WithHourglass) const;
    void RedrawTile(int32_t i, int32_t j, bool Hot);
    bool FindTile(int32_t x, int32_t y, int32_t& i, int32_t& j) const;
    void LoadThumbnail(size_t i, size_t j);
    void PublishThumbnail(size_t i, size_t j);
    void RunPageScript(const std::string& Script);

    bool FCSSOnly, FDisplayTitles;
    const std::array<TBitmap32, 3>& FDefSubmArrow;
    const TBitmap32* FCSSBadge;
    TTemplateLoaderPlaces FPlaces;
    ITemplateLoaderHost& FHost;
    TThumbnailCache FCache;
    TBitmap32 FHourGlass;

    ITemplateGalleryView* FImg = nullptr;
    IPreviewBrowser* FBrowser = nullptr;
    std::string FCategory; // the category the image view shows and the thread loads; empty: all
    TColor32 FBgCol = 0xFFFFFFFF;
    bool FLibraryRead = false;
    bool FChromiumReadyForScripting = false;
    std::string FCachedScript;
    int32_t FHotCategory = -1, FHotTemplate = -1;
    TLabeledTemplateLists FTemplates;
    std::unique_ptr<TTemplateBackgroundLoader> FTemplateBackgroundLoader;
};

} // namespace vrln
