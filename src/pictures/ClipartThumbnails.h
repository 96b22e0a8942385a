// The picture browser's thumbnails: one square bitmap per picture file of a category, the first
// ones loaded at once and the others when first shown, at a size that grows over categories of
// large pictures.
#pragma once

#include "render/Bitmap32.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace vrln {

// How many thumbnails are loaded when the thumbnails are rebuilt; the rest wait to be shown.
constexpr int32_t ThumbnailsLoadedAtOnce = 40;

// The size after one growth step: 16 to 32, 32 to 48, 48 to 64, 64 to 128, each when the smallest
// width and the smallest height are both above 23, 47, 63 and 127. Otherwise IconSize itself.
int32_t GrownIconSize(int32_t IconSize, int32_t MinWidth, int32_t MinHeight);

// A thumbnail of IconSize x IconSize cleared to transparent white with Picture copied on it
// unblended: centred where it is smaller, cut to its top-left part where it is larger (not scaled).
TBitmap32 MakeThumbnail(const TBitmap32& Picture, int32_t IconSize);

// The picture a thumbnail of IconSize shows for File: an icon file's image that fits IconSize best,
// any other picture read with the colour key from its corner. Throws when the file cannot be read.
TBitmap32 LoadClipartPicture(const std::filesystem::path& File, int32_t IconSize);

class TClipartThumbnails {
  public:
    using TPictureLoader = std::function<TBitmap32(const std::filesystem::path& File, int32_t IconSize)>;
    explicit TClipartThumbnails(TPictureLoader Loader = LoadClipartPicture) : FLoader(std::move(Loader)) {}

    // The files of the category shown; the thumbnails are dropped until the next Rebuild.
    void SetFiles(std::vector<std::filesystem::path> Files);
    const std::vector<std::filesystem::path>& Files() const { return FFiles; }
    int32_t Count() const { return int32_t(FFiles.size()); }

    // Drops every thumbnail and loads the first ThumbnailsLoadedAtOnce at StartSize; while the
    // smallest of them allow, the size grows and they are loaded again at the new size.
    void Rebuild(int32_t StartSize);
    int32_t IconSize() const { return FIconSize; }

    // Thumbnail i, loaded the first time it is asked for; null when loading it failed (the cell
    // stays empty) or i is out of range.
    const TBitmap32* Thumbnail(int32_t i);
    bool IsLoadTried(int32_t i) const { return i >= 0 && i < Count() && FTried[size_t(i)]; }

  private:
    void Load(int32_t i);
    TPictureLoader FLoader;
    std::vector<std::filesystem::path> FFiles;
    std::vector<std::optional<TBitmap32>> FImages;
    std::vector<bool> FTried;
    int32_t FIconSize = 32;
    int32_t FMinWidth = 0, FMinHeight = 0;
};

} // namespace vrln
