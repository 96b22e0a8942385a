// The icon picker's rows: the images of an icon file ordered deepest first and smallest first, the
// row chosen when a file is opened, and the row that best fits a thumbnail size.
#pragma once

#include "images/IconFile.h"

#include <cstdint>
#include <vector>

namespace vrln {

struct TIconEntryInfo {
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t BitsPerPixel = 0;
};

std::vector<TIconEntryInfo> IconEntries(const TIconFile& Icon);

// For each row, the index of its image: more bits per pixel first, at equal depth the smaller
// height first; equal images keep the file's order.
std::vector<int32_t> IconDisplayOrder(const std::vector<TIconEntryInfo>& Entries);

// The row selected when a file is opened: the smallest 32-bit image (the last row of several of
// that size), or the row of CurrentImage when the file has no 32-bit image. -1 without rows.
int32_t InitialIconRow(const std::vector<TIconEntryInfo>& Entries, const std::vector<int32_t>& Order,
                       int32_t CurrentImage);

// The row for a thumbnail of IconSize: the first row, replaced by each later row whose image fits
// within IconSize x IconSize and is both wider and higher than the one chosen so far. -1 without rows.
int32_t SelectBestSizeFit(const std::vector<TIconEntryInfo>& Entries, const std::vector<int32_t>& Order,
                          int32_t IconSize);

// The image of Icon that a thumbnail of IconSize shows (the picker used unseen).
TBitmap32 IconThumbnailPicture(const TIconFile& Icon, int32_t IconSize);

} // namespace vrln
