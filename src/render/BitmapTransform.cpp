// TBitmap32: flips and quarter-turn rotations.
#include "render/Bitmap32.h"

#include <algorithm>
#include <utility>

namespace vrln {

void TBitmap32::FlipHorz() {
    for (int32_t y = 0; y < FHeight; ++y)
        std::reverse(ScanLine(y), ScanLine(y) + FWidth);
}

void TBitmap32::FlipVert() {
    for (int32_t y = 0; y < FHeight / 2; ++y)
        std::swap_ranges(ScanLine(y), ScanLine(y) + FWidth, ScanLine(FHeight - 1 - y));
}

void TBitmap32::Rotate180() {
    TColor32* p = OwnBits();
    std::reverse(p, p + PixelCount());
}

void TBitmap32::Rotate90() {
    // Clockwise: the old left column becomes the new top row, read bottom to top.
    auto rotated = std::make_shared_for_overwrite<TColor32[]>(PixelCount());
    const int32_t newWidth = FHeight;
    for (int32_t y = 0; y < FHeight; ++y) {
        const TColor32* row = std::as_const(*this).ScanLine(y);
        for (int32_t x = 0; x < FWidth; ++x)
            rotated[static_cast<size_t>(x) * newWidth + (FHeight - 1 - y)] = row[x];
    }
    std::swap(FWidth, FHeight);
    FBits = std::move(rotated);
}

void TBitmap32::Rotate270() {
    // Counter-clockwise: the old top row becomes the new left column, read bottom to top.
    auto rotated = std::make_shared_for_overwrite<TColor32[]>(PixelCount());
    const int32_t newWidth = FHeight;
    for (int32_t y = 0; y < FHeight; ++y) {
        const TColor32* row = std::as_const(*this).ScanLine(y);
        for (int32_t x = 0; x < FWidth; ++x)
            rotated[static_cast<size_t>(FWidth - 1 - x) * newWidth + y] = row[x];
    }
    std::swap(FWidth, FHeight);
    FBits = std::move(rotated);
}

} // namespace vrln
