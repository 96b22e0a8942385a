// The template loader: library, image-view gallery, gallery page and thumbnail loading.
#include "templates/TemplateLoader.h"

#include "base/FileIO.h"
#include "base/Rounding.h"
#include "render/PngFile.h"
#include "render/TextRender.h"
#include "templates/TemplateGalleryPage.h"
#include "templates/TemplateThumbnails.h"

#include <algorithm>
#include <system_error>

namespace vrln {

namespace fs = std::filesystem;

namespace {

constexpr TColor32 TileFrameColor = 0xFFD7E4F2;
constexpr TColor32 HotTileFrameColor = 0xFF3399FF;
constexpr TColor32 TitleColor = 0xFFC0C0C0;
// A template whose thumbnail failed this often is given up (its tile stays empty).
constexpr int32_t MaxThumbnailAttempts = 3;
// Without titles each category starts this far (unscaled) below the previous one.
constexpr int32_t UntitledCategorySpacing = 14;
// Upper bound on the size passed to ReadFileBytes when the constructor reads the hourglass
// picture.
constexpr uint64_t MaxHourglassFileSize = 4ull * 1024 * 1024;
// Tiles shrink to fit a narrow view down to this fraction of their size.
constexpr double MinTileScale = 0.35;

// A rectangle of all zeros is TRect{}, the value DrawGallery writes for tiles of categories that
// are not shown and the value the other methods test for.
bool IsEmptyRect(const TRect& r) {
    return r.Left == 0 && r.Top == 0 && r.Right == 0 && r.Bottom == 0;
}

// Half-open: the right and bottom edges are outside, so with r = {0, 0, 10, 10} the point (10, 5)
// misses.
bool RectHolds(const TRect& r, int32_t x, int32_t y) {
    return r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
}

} // namespace

TTemplateLoader::TTemplateLoader(bool CSSOnly, bool DisplayTitles,
                                 const std::array<TBitmap32, 3>& DefaultSubmenuArrows,
                                 const TBitmap32* CSSBadge, TTemplateLoaderPlaces Places,
                                 ITemplateLoaderHost& Host)
    : FCSSOnly(CSSOnly), FDisplayTitles(DisplayTitles), FDefSubmArrow(DefaultSubmenuArrows),
      FCSSBadge(CSSBadge), FPlaces(std::move(Places)), FHost(Host), FCache(FPlaces.CacheFolder, FPlaces.Dpi) {
    // Any failure to read or decode leaves FHourGlass empty; DrawTemplateTile tests Empty() before
    // drawing it.
    try {
        FHourGlass = LoadPngFromMemory(
            ReadFileBytes(FPlaces.SupportFolder / "data" / "hourglass.png", MaxHourglassFileSize));
        FHourGlass.DrawMode = dmBlend;
        FHourGlass.CombineMode = cmMerge;
    } catch (const std::exception&) {
        FHourGlass = TBitmap32(); // tiles still loading show no picture
    }
}

TTemplateLoader::~TTemplateLoader() {
    // The background loader is released first, so LoadNextThumbnail can no longer run against this
    // object while the remaining members are torn down.
    FTemplateBackgroundLoader.reset();
    FImg = nullptr;
    FBrowser = nullptr;
}

int32_t TTemplateLoader::Scaled(int32_t n) const {
    // ScreenScale is Dpi / 96. At 144 dpi, Scaled(25) = 37.5, which rounds to 38, and Scaled(5) =
    // 7.5, which rounds to 8.
    return RoundHalfEven(n * ScreenScale());
}

TTemplateLoader::TMetrics TTemplateLoader::Metrics(int32_t ViewWidth) const {
    TMetrics m = FDisplayTitles ? TMetrics{Scaled(25), Scaled(5), Scaled(10), Scaled(300), Scaled(200), 1.0}
                                : TMetrics{Scaled(14), Scaled(14), Scaled(14), Scaled(300), Scaled(200), 1.0};
    // Example at 96 dpi with titles and a 200-pixel view: room is 200 - 5 - 10 = 185 < 300, so
    // TileScale is 185/300 ≈ 0.617 and the tile is 185 x 123. In a 50-pixel view the scale is held
    // at 0.35, giving 105 x 70. A view width of 0 (no image view) also lands on 0.35.
    const int32_t room = ViewWidth - m.LeftMargin - m.RightMargin;
    if (room < m.TileWidth) {
        m.TileScale = std::max(MinTileScale, static_cast<double>(room) / m.TileWidth);
        m.TileWidth = RoundHalfEven(m.TileWidth * m.TileScale);
        m.TileHeight = RoundHalfEven(m.TileHeight * m.TileScale);
    }
    return m;
}

TTemplateLoader::TMetrics TTemplateLoader::CurrentMetrics() const {
    // Uses the bitmap's width, the same width DrawGallery measured with, so tiles redrawn later
    // get the same scale as the first paint.
    return Metrics(FImg ? FImg->GalleryBitmap().Width() : 0);
}

TFont TTemplateLoader::TitleFont() const {
    TFont font;
    font.Name = "Segoe UI";
    font.Size = 23;
    font.Bold = true;
    return font;
}

bool TTemplateLoader::IsLoading() const {
    // False when no loader exists, which is the case before the first LoadAndShowTemplates and for
    // a library without categories.
    return FTemplateBackgroundLoader && !FTemplateBackgroundLoader->Idle();
}

void TTemplateLoader::ReadLibrary() {
    // Hot indices refer to the old lists, so they are dropped before the lists are replaced.
    FHotCategory = FHotTemplate = -1;
    FTemplates = ReadTemplateLibrary(FPlaces.SupportFolder / "templates", FCSSOnly);
    FLibraryRead = true;
}

void TTemplateLoader::LoadAndShowTemplates(ITemplateGalleryView* Img, IPreviewBrowser* Browser,
                                           const std::string& Category, TColor32 BgCol) {
    if (BgCol != 0) FBgCol = BgCol;
    FImg = Img;
    FBrowser = Browser;
    FCategory = Category;
    // The library is read once; a library without categories starts no thread at all.
    bool startThread = false;
    if (!FLibraryRead) {
        ReadLibrary();
        startThread = !FTemplates.empty();
    }
    if (FBrowser) ShowPage(*FBrowser);
    // PreviewPos is filled by DrawGallery before any thread exists, so the first LoadThumbnail
    // already knows where its tile is.
    if (FImg) {
        TBitmap32& bitmap = FImg->GalleryBitmap();
        PrepareBitmap(bitmap, Category);
        DrawGallery(bitmap, Category);
        FImg->GalleryChanged();
    }
    // The thread is created only on the call that read the library; later calls Kick the existing
    // loader, and a library without categories never gets one.
    if (startThread)
        FTemplateBackgroundLoader = std::make_unique<TTemplateBackgroundLoader>(
            FHost, [this] { return LoadNextThumbnail(); }, !Category.empty());
    else if (FTemplateBackgroundLoader)
        FTemplateBackgroundLoader->Kick();
}

// ---- The image view ------------------------------------------------------------------------------

void TTemplateLoader::PrepareBitmap(TBitmap32& Bitmap, const std::string& Category) {
    const int32_t width = std::max(1, FImg->GalleryViewportWidth());
    const TMetrics m = Metrics(width);
    const int32_t columns =
        std::max(1, (width + m.Gap - m.RightMargin - m.LeftMargin - 1) / (m.TileWidth + m.Gap));
    // Summed in 64 bits and clamped to [1, MaxBitmapSide], so many categories cannot overflow the
    // height.
    int64_t height = 0;
    for (const TLabeledTemplateList& category : FTemplates) {
        if (!Category.empty() && category.Title != Category) continue;
        height +=
            FDisplayTitles ? TextHeight(TitleFont(), category.Title) + Scaled(10) : UntitledCategorySpacing;
        // Ceiling division; a category without templates adds no rows, only its title or spacing.
        const int64_t rows = (static_cast<int64_t>(category.List.size()) + columns - 1) / columns;
        height += rows * (m.TileHeight + m.Gap);
    }
    const int32_t h = static_cast<int32_t>(std::clamp<int64_t>(height, 1, MaxBitmapSide));
    if (Bitmap.Width() != width || Bitmap.Height() != h) Bitmap.SetSize(std::min(width, MaxBitmapSide), h);
    // Always cleared: a category with fewer tiles in as many rows keeps the size, and the tiles the
    // previous category had beyond its last one must not stay.
    Bitmap.Clear(FBgCol);
}

void TTemplateLoader::DrawGallery(TBitmap32& Bitmap, const std::string& Category) {
    const TMetrics m = Metrics(Bitmap.Width());
    const TFont font = TitleFont();
    int32_t y = 0;
    for (size_t i = 0; i < FTemplates.size(); ++i) {
        TLabeledTemplateList& category = FTemplates[i];
        if (!Category.empty() && category.Title != Category) {
            // Hidden categories get empty positions, so FindTile, RedrawTile and LoadThumbnail
            // ignore their tiles.
            std::fill(category.PreviewPos.begin(), category.PreviewPos.end(), TRect{});
            continue;
        }
        int32_t x = m.LeftMargin;
        if (FDisplayTitles) {
            Bitmap.Font = font;
            DrawTextCoverage(Bitmap, m.LeftMargin, y, category.Title, TitleColor, 0);
            y += TextHeight(font, category.Title) + Scaled(10);
        } else {
            y += UntitledCategorySpacing;
        }
        for (size_t j = 0; j < category.List.size(); ++j) {
            category.PreviewPos[j] = TRect{x, y, x + m.TileWidth, y + m.TileHeight};
            DrawTemplateTile(
                Bitmap, i, j,
                static_cast<int32_t>(i) == FHotCategory && static_cast<int32_t>(j) == FHotTemplate, true);
            x += m.TileWidth + m.Gap;
            // Wraps when the next tile would reach the right margin. With 1000 pixels at 96 dpi,
            // tiles start at x = 5, 330 and 655.
            if (x + m.TileWidth >= Bitmap.Width() - m.RightMargin) {
                x = m.LeftMargin;
                y += m.TileHeight + m.Gap;
            }
        }
        // A partly filled last row still needs its height. A full row has already advanced y, and
        // an empty category leaves x at the margin, matching its zero rows in PrepareBitmap.
        if (x > m.LeftMargin) y += m.TileHeight + m.Gap;
    }
}

void TTemplateLoader::DrawTemplateTile(TBitmap32& Bitmap, size_t i, size_t j, bool Hot,
                                       bool WithHourglass) const {
    const TLabeledTemplateList& category = FTemplates[i];
    const TRect& r = category.PreviewPos[j];
    Bitmap.FillRect(r.Left, r.Top, r.Right, r.Bottom, TemplateTileColor);
    if (category.IsLoaded[j]) {
        const TBitmap32& thumbnail = Hot ? category.PreviewHot[j] : category.Preview[j];
        const double scale = CurrentMetrics().TileScale;
        if (scale < 1) {
            // At 96 dpi and scale 0.5, the inset is (10 + 1) * 0.5 = 5.5, which rounds to 6. A 278
            // x 178 thumbnail is stretched to 139 x 89.
            const int32_t inset = RoundHalfEven((Scaled(10) + 1) * scale);
            const TRect target{r.Left + inset, r.Top + inset,
                               r.Left + inset + RoundHalfEven(thumbnail.Width() * scale),
                               r.Top + inset + RoundHalfEven(thumbnail.Height() * scale)};
            thumbnail.StretchDrawTo(Bitmap, target, TResampler::Linear);
        } else {
            // At scale 1, the offset Scaled(10) + 1 = 11 at 96 dpi puts a 278-wide thumbnail 11
            // pixels from each side of a 300-wide tile.
            thumbnail.DrawTo(Bitmap, r.Left + Scaled(10) + 1, r.Top + Scaled(10) + 1);
        }
        if (category.IsCSS[j] && FCSSBadge && !FCSSBadge->Empty()) {
            // The badge shrinks with the tile.
            const auto s = [scale](int32_t n) { return RoundHalfEven(n * scale); };
            const int32_t w = s(FCSSBadge->Width()), h = s(FCSSBadge->Height());
            // Bottom-right corner. At scale 1 and 96 dpi, the badge's right edge is 17 pixels
            // inside the tile and its bottom edge is 14 pixels inside.
            const int32_t x = r.Right - s(Scaled(10) + Scaled(7)) - w,
                          y = r.Bottom - s(Scaled(10) + Scaled(4)) - h;
            TBitmap32 badge;
            // A shrunk copy is made only when the tile is scaled down; otherwise the borrowed
            // badge is drawn as it is.
            if (scale < 1) {
                badge.SetSize(std::max(1, w), std::max(1, h));
                badge.Clear(0);
                FCSSBadge->StretchDrawTo(badge, TRect{0, 0, badge.Width(), badge.Height()},
                                         TResampler::Linear);
            }
            (scale < 1 ? badge : *FCSSBadge)
                .DrawTo(Bitmap, x, y, TDrawSettings{dmBlend, cmMerge, 255, nullptr});
        }
    } else if (WithHourglass && !FHourGlass.Empty() && category.FailedAttempts[j] < MaxThumbnailAttempts) {
        FHourGlass.DrawTo(Bitmap, (r.Left + r.Right - FHourGlass.Width()) / 2,
                          (r.Top + r.Bottom - FHourGlass.Height()) / 2);
    }
    // The frame is drawn last, so neither the thumbnail nor the badge covers it.
    Bitmap.FrameRect(r.Left, r.Top, r.Right, r.Bottom, Hot ? HotTileFrameColor : TileFrameColor);
}

void TTemplateLoader::RedrawTile(int32_t i, int32_t j, bool Hot) {
    // Rejects -1 (no hot tile, as SetMousePos passes on first hover) and tiles not currently
    // shown.
    if (!FImg || i < 0 || j < 0 || static_cast<size_t>(i) >= FTemplates.size() ||
        static_cast<size_t>(j) >= FTemplates[i].List.size() || IsEmptyRect(FTemplates[i].PreviewPos[j]))
        return;
    DrawTemplateTile(FImg->GalleryBitmap(), i, j, Hot, true);
    FImg->GalleryChanged();
}

bool TTemplateLoader::FindTile(int32_t x, int32_t y, int32_t& i, int32_t& j) const {
    // Only tiles with non-empty positions can match, and the first match in library order wins. On
    // a miss, both indices are set to -1.
    for (size_t c = 0; c < FTemplates.size(); ++c)
        for (size_t t = 0; t < FTemplates[c].PreviewPos.size(); ++t)
            if (RectHolds(FTemplates[c].PreviewPos[t], x, y)) {
                i = static_cast<int32_t>(c);
                j = static_cast<int32_t>(t);
                return true;
            }
    i = j = -1;
    return false;
}

bool TTemplateLoader::IsMouseOverHotSpot(int32_t x, int32_t y) const {
    int32_t i, j;
    return FindTile(x, y, i, j);
}

void TTemplateLoader::SetMousePos(int32_t x, int32_t y) {
    int32_t i, j;
    FindTile(x, y, i, j);
    // Moving within the same tile, or across empty space while none is hot, redraws nothing.
    if (i == FHotCategory && j == FHotTemplate) return;
    const int32_t oldCategory = FHotCategory, oldTemplate = FHotTemplate;
    FHotCategory = i;
    FHotTemplate = j;
    // The old tile loses its hot look before the new one gains it; both calls ignore -1 indices.
    RedrawTile(oldCategory, oldTemplate, false);
    RedrawTile(i, j, true);
}

std::string TTemplateLoader::GetTemplateNameByHotSpot(int32_t x, int32_t y) const {
    int32_t i, j;
    return FindTile(x, y, i, j) ? FTemplates[i].List[j] : std::string();
}

std::string TTemplateLoader::GetTemplateNameByIndex(int32_t GroupNum, int32_t TemplateNum) const {
    if (GroupNum < 0 || TemplateNum < 0 || static_cast<size_t>(GroupNum) >= FTemplates.size()) return {};
    const TLabeledTemplateList& category = FTemplates[GroupNum];
    return static_cast<size_t>(TemplateNum) < category.List.size() ? category.List[TemplateNum]
                                                                   : std::string();
}

// ---- The gallery page ----------------------------------------------------------------------------

void TTemplateLoader::ShowPage(IPreviewBrowser& Browser) {
    const fs::path page = FPlaces.PageFolder / "templatelist.htm";
    try {
        // Failing to write the page leaves the loading state and the queued scripts untouched.
        WriteFileReplacing(page,
                           BuildGalleryPage(FTemplates, FPlaces.SupportFolder, ScreenScale(), PageTitle));
    } catch (const std::exception&) {
        return; // the browser keeps what it shows
    }
    // Scripts queue in FCachedScript until PageLoaded reports that the new page is ready.
    FChromiumReadyForScripting = false;
    // A new page knows none of the thumbnails published to the old one.
    FCachedScript.clear();
    // Thumbnails already loaded are queued again, because the fresh page starts without them.
    for (size_t i = 0; i < FTemplates.size(); ++i)
        for (size_t j = 0; j < FTemplates[i].List.size(); ++j)
            if (FTemplates[i].IsLoaded[j]) PublishThumbnail(i, j);
    Browser.LoadURL("file://" + page.string());
}

void TTemplateLoader::PageLoaded() {
    FChromiumReadyForScripting = true;
    // Sends everything queued since the last page load, in the order it was queued.
    if (FBrowser && !FCachedScript.empty()) {
        FBrowser->ExecuteScript(FCachedScript);
        FCachedScript.clear();
    }
}

void TTemplateLoader::RunPageScript(const std::string& Script) {
    if (FChromiumReadyForScripting && FBrowser) {
        // The queue is prepended, so scripts reach the page in the order they were requested.
        FBrowser->ExecuteScript(FCachedScript + Script);
        FCachedScript.clear();
    } else {
        FCachedScript += Script;
    }
}

void TTemplateLoader::PublishThumbnail(size_t i, size_t j) {
    if (!FBrowser) return;
    const std::string& path = FTemplates[i].List[j];
    fs::path file = FCache.FileFor(path);
    std::error_code ec;
    // An existing cache file is used as it is. Otherwise the cache is written, and only when there
    // is no cache path or the write fails does the picture go into the page folder.
    if (file.empty() || (!fs::is_regular_file(file, ec) && !FCache.Write(path, FTemplates[i].Preview[j]))) {
        // Without a cache the picture goes beside the page, which lives as long as the window.
        file = FPlaces.PageFolder / "thumbnails" / (TemplateId(path) + ".png");
        try {
            fs::create_directories(file.parent_path());
            SavePng(FTemplates[i].Preview[j], file);
        } catch (const std::exception&) {
            // If saving fails, nothing is published and the page's tile keeps no picture.
            return;
        }
    }
    RunPageScript(PublishThumbnailScript(FTemplates, i, j, file, ScreenScale()));
}

// ---- Loading thumbnails ----------------------------------------------------------------------------

bool TTemplateLoader::LoadNextThumbnail() {
    for (size_t i = 0; i < FTemplates.size(); ++i) {
        const TLabeledTemplateList& category = FTemplates[i];
        // Only FCategory is loaded when it is set, so switching categories changes which
        // thumbnails come next.
        if (!FCategory.empty() && category.Title != FCategory) continue;
        for (size_t j = 0; j < category.List.size(); ++j)
            if (!category.IsLoaded[j] && category.FailedAttempts[j] < MaxThumbnailAttempts) {
                // At most one render per call; the first template in library order that is
                // unloaded and still has attempts left is taken.
                LoadThumbnail(i, j);
                return true;
            }
    }
    return false;
}

void TTemplateLoader::LoadThumbnail(size_t i, size_t j) {
    TLabeledTemplateList& category = FTemplates[i];
    // A copy, because the list entry is not read again below.
    const std::string path = category.List[j];
    const TThumbnailSettings settings{ScreenScale(), &FDefSubmArrow, &FCache};
    try {
        TTemplateThumbnail thumbnail;
        // The renderer is chosen by extension. In CSSOnly mode a ".vrlp" file counts as a failure,
        // as does an empty preview.
        if (IsStyledBoxTemplate(path))
            thumbnail = RenderCSSThumbnail(path, settings);
        else if (!FCSSOnly && IsProjectTemplate(path))
            thumbnail = RenderProjectThumbnail(path, settings);
        else
            throw std::runtime_error("not a template");
        if (thumbnail.Preview.Empty()) throw std::runtime_error("nothing drawn");
        // A thumbnail taken from a ready picture or from the cache is not written back.
        if (thumbnail.RenderedHere) FCache.Write(path, thumbnail.Preview);
        category.Preview[j] = std::move(thumbnail.Preview);
        category.PreviewHot[j] = std::move(thumbnail.PreviewHot);
        category.IsCSS[j] = thumbnail.UsingCSS;
        category.IsLoaded[j] = true;
    } catch (const std::exception&) {
        // After MaxThumbnailAttempts failures, LoadNextThumbnail skips the template and its tile
        // loses the hourglass.
        ++category.FailedAttempts[j];
    }
    if (category.IsLoaded[j]) PublishThumbnail(i, j);
    // The tile is redrawn only if it is shown in the image view, keeping its hot state.
    if (FImg && !IsEmptyRect(category.PreviewPos[j])) {
        DrawTemplateTile(FImg->GalleryBitmap(), i, j,
                         static_cast<int32_t>(i) == FHotCategory && static_cast<int32_t>(j) == FHotTemplate,
                         true);
        FImg->GalleryChanged();
    }
}

} // namespace vrln
