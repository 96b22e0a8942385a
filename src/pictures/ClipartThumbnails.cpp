// Thumbnail loading, cutting and size growth for the picture browser.
#include "pictures/ClipartThumbnails.h"

#include "images/IconFile.h"
#include "images/ImageFiles.h"
#include "pictures/IconOrder.h"

#include <algorithm>
#include <limits>

namespace vrln {

// Each call grows by at most one step, and only when both smallest dimensions exceed the step's
// Above value. For 16 with pictures at least 30x40, both exceed 23, giving 32. A size that is not
// in the table, such as 24 or 128, is returned unchanged.
int32_t GrownIconSize(int32_t IconSize, int32_t MinWidth, int32_t MinHeight) {
    struct TStep {
        int32_t From, To, Above;
    };
    static constexpr TStep Steps[] = {{16, 32, 23}, {32, 48, 47}, {48, 64, 63}, {64, 128, 127}};
    for (const TStep& s : Steps)
        if (IconSize == s.From && MinWidth > s.Above && MinHeight > s.Above) return s.To;
    return IconSize;
}

// Pictures smaller than the cell are centred: 20 wide in 32 gives x = (32 - 20) / 2 = 6. Larger
// ones are drawn from the left or top edge. The opaque copy replaces the cleared pixels; blend
// mode is then set for later drawing of the thumbnail.
TBitmap32 MakeThumbnail(const TBitmap32& Picture, int32_t IconSize) {
    TBitmap32 thumb(IconSize, IconSize);
    thumb.Clear(0x00FFFFFF);
    const int32_t x = Picture.Width() < IconSize ? (IconSize - Picture.Width()) / 2 : 0;
    const int32_t y = Picture.Height() < IconSize ? (IconSize - Picture.Height()) / 2 : 0;
    TDrawSettings copy;
    copy.DrawMode = dmOpaque;
    Picture.DrawTo(thumb, x, y, copy);
    thumb.DrawMode = dmBlend;
    return thumb;
}

// IconSize matters only for .ico files, which pick an image for that size. Other files load the
// same picture at any size.
TBitmap32 LoadClipartPicture(const std::filesystem::path& File, int32_t IconSize) {
    if (LowerCaseExtension(File) == ".ico") {
        TIconFile icon;
        icon.LoadFromFile(File);
        return IconThumbnailPicture(icon, IconSize);
    }
    return LoadIconPicture(File);
}

void TClipartThumbnails::SetFiles(std::vector<std::filesystem::path> Files) {
    FFiles = std::move(Files);
    FImages.assign(FFiles.size(), std::nullopt);
    FTried.assign(FFiles.size(), false);
}

// The file is marked tried before loading, so a failing file is not retried on each Thumbnail
// call. Successful loads lower the smallest width and height that GrownIconSize checks.
void TClipartThumbnails::Load(int32_t i) {
    FTried[size_t(i)] = true;
    try {
        const TBitmap32 picture = FLoader(FFiles[size_t(i)], FIconSize);
        FMinWidth = std::min(FMinWidth, picture.Width());
        FMinHeight = std::min(FMinHeight, picture.Height());
        FImages[size_t(i)] = MakeThumbnail(picture, FIconSize);
    } catch (const std::exception&) {
        // The cell stays empty and the other pictures are still shown.
        FImages[size_t(i)].reset();
    }
}

// Loads the first batch at the current size and grows one step when every loaded picture is large
// enough. It then reloads, because .ico choice and cutting depend on the size. With StartSize 16
// and pictures at least 64x64, the size goes 16→32→48→64 and stops, since 64 is not above 127.
void TClipartThumbnails::Rebuild(int32_t StartSize) {
    FIconSize = StartSize;
    for (;;) {
        FImages.assign(FFiles.size(), std::nullopt);
        FTried.assign(FFiles.size(), false);
        // Nothing loaded leaves nothing to grow for (a category of unreadable files stays small).
        FMinWidth = FMinHeight = std::numeric_limits<int32_t>::max();
        const int32_t now = std::min(Count(), ThumbnailsLoadedAtOnce);
        for (int32_t i = 0; i < now; ++i)
            Load(i);
        if (FMinWidth == std::numeric_limits<int32_t>::max()) return;
        const int32_t grown = GrownIconSize(FIconSize, FMinWidth, FMinHeight);
        if (grown == FIconSize) return;
        FIconSize = grown;
    }
}

// Files beyond the first batch load on first request. Null is returned for an index out of range
// and for a file that failed to load.
const TBitmap32* TClipartThumbnails::Thumbnail(int32_t i) {
    if (i < 0 || i >= Count()) return nullptr;
    if (!FTried[size_t(i)]) Load(i);
    return FImages[size_t(i)] ? &*FImages[size_t(i)] : nullptr;
}

} // namespace vrln
