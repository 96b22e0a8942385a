// Drawing template thumbnails with a private engine.
#include "templates/TemplateThumbnails.h"

#include "base/FileIO.h"
#include "base/Rounding.h"
#include "engine/MenuEditor.h"
#include "render/CSSBlockStyle.h"
#include "render/PngFile.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace vrln {

namespace {

// A ready picture beside a template is read at most this large.
constexpr uint64_t MaxTemplatePictureSize = 16ull * 1024 * 1024;
// A ready picture smaller than this either way is ignored and the template drawn instead.
constexpr int32_t MinTemplatePictureSide = 10;

int32_t Scaled(int32_t n, double ScreenScale) {
    return RoundHalfEven(n * ScreenScale);
}

// The picture cut to the thumbnail size, drawn at (0, 0) of the copy; ClearFirst fills the copy
// with the tile colour before the picture is laid over it.
TBitmap32 ThumbnailCopy(const TBitmap32& Picture, double ScreenScale, bool ClearFirst) {
    const TPoint most = ThumbnailSize(ScreenScale);
    const int32_t w = std::min(most.X, Picture.Width()), h = std::min(most.Y, Picture.Height());
    TBitmap32 copy;
    if (w <= 0 || h <= 0) return copy;
    copy.SetSize(w, h);
    copy.Clear(ClearFirst ? TemplateTileColor : 0);
    Picture.DrawTo(copy, 0, 0, TDrawSettings{Picture.DrawMode, Picture.CombineMode, 255, nullptr});
    return copy;
}

void UseBlending(TBitmap32& Picture) {
    Picture.DrawMode = dmBlend;
    Picture.CombineMode = cmMerge;
}

// The ready picture beside the template, when there is a usable one.
std::optional<TBitmap32> ReadTemplatePicture(const std::string& Path) {
    const std::string pictureFile = Path + ".png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pictureFile, ec)) return std::nullopt;
    try {
        TBitmap32 picture = LoadPngFromMemory(ReadFileBytes(pictureFile, MaxTemplatePictureSize));
        if (picture.Width() < MinTemplatePictureSide || picture.Height() < MinTemplatePictureSide)
            return std::nullopt;
        return picture;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void InstallArrows(TMenuEditor& E, const TThumbnailSettings& Settings) {
    if (!Settings.DefaultSubmenuArrows) return;
    const auto& arrows = *Settings.DefaultSubmenuArrows;
    E.SetDefaultSubmenuArrows(arrows[0], arrows[1], arrows[2], E.SubmenuItemTextCol, E.SubmenuItemTextHotCol,
                              E.Vertical && E.MenuAlign() == bmaRight);
}

} // namespace

TPoint ThumbnailSize(double ScreenScale) {
    const int32_t margin = Scaled(10, ScreenScale);
    return {Scaled(300, ScreenScale) - 2 * margin - 2, Scaled(200, ScreenScale) - 2 * margin - 2};
}

TTemplateThumbnail RenderProjectThumbnail(const std::string& Path, const TThumbnailSettings& Settings) {
    TTemplateThumbnail result;
    TBitmap32 picture;
    bool toDraw = true;
    if (std::optional<TBitmap32> ready = ReadTemplatePicture(Path)) {
        picture = std::move(*ready);
        toDraw = false;
    } else if (std::optional<TBitmap32> cached = Settings.Cache ? Settings.Cache->Read(Path) : std::nullopt) {
        picture = std::move(*cached);
        toDraw = false;
    }
    if (!toDraw) UseBlending(picture);

    TMenuEditor engine;
    if (toDraw) engine.AreaB = &picture;
    engine.ApplyNewProjectDefaults();
    // The project is read even when its picture is ready: the badge depends on its mode.
    if (!engine.OpenFromFile(Path, Settings.ScreenScale))
        throw std::runtime_error("cannot open '" + Path + "': " + engine.LastFileError);
    engine.BackgroundColor = TemplateTileColor;
    result.UsingCSS = engine.UseCSS;
    if (toDraw) {
        engine.RearrangeButtons({.CloseItems = true, .CanDraw = true});
        for (int32_t i = 0; i < engine.ButtonCount(); ++i)
            if (engine.ButtonHasSubmenu(i)) {
                engine.OpenButtonSubmenuInstantly(i);
                break;
            }
        InstallArrows(engine, Settings);
        engine.DrawButtons(true);
    }
    result.Preview = ThumbnailCopy(picture, Settings.ScreenScale, true);
    engine.BackgroundColor = TemplateTileColor;
    engine.DrawButtons(true);
    result.PreviewHot = ThumbnailCopy(picture, Settings.ScreenScale, true);
    engine.AreaB = nullptr;
    result.RenderedHere = toDraw;
    return result;
}

TTemplateThumbnail RenderCSSThumbnail(const std::string& Path, const TThumbnailSettings& Settings) {
    TTemplateThumbnail result;
    result.UsingCSS = true;
    // A cached thumbnail is the picture itself: nothing to open or draw.
    if (std::optional<TBitmap32> cached = Settings.Cache ? Settings.Cache->Read(Path) : std::nullopt) {
        const TPoint most = ThumbnailSize(Settings.ScreenScale);
        if (cached->Width() > most.X || cached->Height() > most.Y)
            cached = ThumbnailCopy(*cached, Settings.ScreenScale, false);
        result.Preview = *cached;
        result.PreviewHot = std::move(*cached);
        return result;
    }
    TBitmap32 picture;
    TMenuEditor engine;
    engine.AreaB = &picture;
    engine.ApplyNewProjectDefaults();
    engine.BackgroundColor = TemplateTileColor;
    engine.MakeSampleProjectFromCSSTempate(Path, Settings.ScreenScale);
    engine.FixCSSBackgrounds();
    InstallArrows(engine, Settings);
    engine.AllSubmenusAlwaysOpen = true;
    engine.RearrangeButtons({.CloseItems = true, .CanDraw = true});
    result.Preview = ThumbnailCopy(picture, Settings.ScreenScale, false);
    engine.BackgroundColor = TemplateTileColor;
    engine.WrapperElement->ClearCache();
    engine.DrawButtons(true);
    result.PreviewHot = ThumbnailCopy(picture, Settings.ScreenScale, false);
    engine.AreaB = nullptr;
    result.RenderedHere = true;
    return result;
}

} // namespace vrln
