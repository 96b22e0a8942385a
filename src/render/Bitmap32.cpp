// TBitmap32: size, fills and whole-pixel lines.
#include "render/Bitmap32.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vrln {

// Takes 64-bit sizes so the product cannot overflow once both sides are at most 16384. Both sides
// at 16384 still exceed the pixel limit.
void CheckBitmapSize(int64_t width, int64_t height) {
    if (width < 0 || height < 0 || width > MaxBitmapSide || height > MaxBitmapSide ||
        width * height > MaxBitmapPixels) {
        throw std::length_error("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                                " is outside the limits");
    }
}

TBitmap32::TBitmap32(int32_t width, int32_t height) {
    SetSize(width, height);
}

// When this bitmap alone holds its pixels and the pixel count is unchanged, they are zeroed in
// place. For example, 10x20 to 20x10 reuses the array. Otherwise a new zeroed array, or null for 0
// pixels, is made, leaving copies' pixels as they were.
void TBitmap32::SetSize(int32_t width, int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    CheckBitmapSize(width, height);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const bool reuse = FBits.use_count() == 1 && count == PixelCount();
    FWidth = width;
    FHeight = height;
    if (reuse)
        std::fill_n(FBits.get(), count, 0u);
    else
        FBits = count ? std::make_shared<TColor32[]>(count) : nullptr; // zero-filled
}

// Gives this bitmap its own array with the current pixels. The uninitialised allocation is fully
// overwritten by the copy.
void TBitmap32::Unshare() {
    auto own = std::make_shared_for_overwrite<TColor32[]>(PixelCount());
    std::copy_n(FBits.get(), PixelCount(), own.get());
    FBits = std::move(own);
}

void TBitmap32::SetSizeClamped(int64_t width, int64_t height) {
    width = std::clamp<int64_t>(width, 0, MaxBitmapSide);
    height = std::clamp<int64_t>(height, 0, MaxBitmapSide);
    // Cuts only the height so the product fits. For example, 16384 x 16384 becomes 16384 x 4096.
    if (width > 0 && width * height > MaxBitmapPixels) height = MaxBitmapPixels / width;
    SetSize(static_cast<int32_t>(width), static_cast<int32_t>(height));
}

// The old pixels are moved aside and this bitmap is reset, with its draw settings and font carried
// over. The old picture is then drawn at the top-left corner with default (opaque) settings, so
// its pixels, alpha included, replace the ground colour rather than blend over it.
void TBitmap32::Resize(int64_t width, int64_t height, TColor32 ground) {
    TBitmap32 old(std::move(*this));
    *this = TBitmap32();
    DrawMode = old.DrawMode;
    CombineMode = old.CombineMode;
    MasterAlpha = old.MasterAlpha;
    OnPixelCombine = old.OnPixelCombine;
    Font = old.Font;
    SetSizeClamped(width, height);
    Clear(ground);
    old.DrawTo(*this, 0, 0, TDrawSettings{});
}

void TBitmap32::Clear(TColor32 c) {
    // Pixels shared with a copy are not copied only to be overwritten.
    if (FBits.use_count() > 1) FBits = std::make_shared_for_overwrite<TColor32[]>(PixelCount());
    std::fill_n(FBits.get(), PixelCount(), c);
}

// Callers clip first. FillSpan neither clips nor unshares apart from through ScanLine.
void TBitmap32::FillSpan(int32_t x1, int32_t x2, int32_t y, TColor32 c, bool blend) {
    // [x1, x2) on row y, already clipped.
    TColor32* p = ScanLine(y);
    if (!blend) {
        std::fill(p + x1, p + x2, c);
        return;
    }
    // A fully transparent colour changes nothing when blended.
    if ((c >> 24) == 0) return;
    if ((c >> 24) == 255 && CombineMode == cmMerge) {
        // An opaque colour merged over anything is the colour itself.
        std::fill(p + x1, p + x2, c);
        return;
    }
    for (int32_t x = x1; x < x2; ++x)
        p[x] = CombineColor(c, p[x], CombineMode);
}

void TBitmap32::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c) {
    TRect r = IntersectRect(TRect{x1, y1, x2, y2}, BoundsRect());
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        FillSpan(r.Left, r.Right, y, c, false);
}

void TBitmap32::FillRectBlend(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c) {
    TRect r = IntersectRect(TRect{x1, y1, x2, y2}, BoundsRect());
    for (int32_t y = r.Top; y < r.Bottom; ++y)
        FillSpan(r.Left, r.Right, y, c, true);
}

// Outlines [x1, x2) x [y1, y2). The bottom row and right column are drawn only when they differ
// from the top and left ones. The sides skip the corner rows, so no pixel is written twice. A
// rectangle one pixel high is a single row.
void TBitmap32::FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c) {
    if (x2 <= x1 || y2 <= y1) return;
    HorzLine(x1, y1, x2, c);
    if (y2 - 1 > y1) HorzLine(x1, y2 - 1, x2, c);
    VertLine(x1, y1 + 1, y2 - 1, c);
    if (x2 - 1 > x1) VertLine(x2 - 1, y1 + 1, y2 - 1, c);
}

void TBitmap32::ResetAlpha(uint8_t alpha) {
    const TColor32 a = TColor32(alpha) << 24;
    // Unshares once before the loop, instead of once per pixel.
    TColor32* p = OwnBits();
    for (size_t i = 0, n = PixelCount(); i < n; ++i)
        p[i] = (p[i] & 0x00FFFFFF) | a;
}

// Clips after ordering the ends, so a line partly outside keeps its visible part.
void TBitmap32::HorzLine(int32_t x1, int32_t y, int32_t x2, TColor32 c) {
    if (x2 < x1) std::swap(x1, x2);
    if (y < 0 || y >= FHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, FWidth);
    if (x1 < x2) FillSpan(x1, x2, y, c, false);
}

void TBitmap32::HorzLineBlend(int32_t x1, int32_t y, int32_t x2, TColor32 c) {
    if (x2 < x1) std::swap(x1, x2);
    if (y < 0 || y >= FHeight) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, FWidth);
    if (x1 < x2) FillSpan(x1, x2, y, c, true);
}

void TBitmap32::VertLine(int32_t x, int32_t y1, int32_t y2, TColor32 c) {
    if (y2 < y1) std::swap(y1, y2);
    if (x < 0 || x >= FWidth) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, FHeight);
    // Each SetPixel call goes through OwnBits, which unshares only on the first write.
    for (int32_t y = y1; y < y2; ++y)
        SetPixel(x, y, c);
}

void TBitmap32::VertLineBlend(int32_t x, int32_t y1, int32_t y2, TColor32 c) {
    if (y2 < y1) std::swap(y1, y2);
    if (x < 0 || x >= FWidth) return;
    y1 = std::max(y1, 0);
    y2 = std::min(y2, FHeight);
    for (int32_t y = y1; y < y2; ++y)
        BlendPixel(x, y, c);
}

namespace {

// Bresenham's line from (x1, y1) to (x2, y2), calling plot for every pixel (the end pixel only
// when includeEnd). Coordinates are 64-bit inside so that far-off ends cannot overflow.
template <typename Plot>
void WalkLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool includeEnd, Plot plot) {
    // dy is kept negative so that a single error term err = dx + dy decides both steps. For
    // example, (0,0) to (2,1) visits (0,0), (1,1) and then (2,1).
    const int64_t dx = std::llabs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int64_t dy = -std::llabs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int64_t err = dx + dy;
    for (;;) {
        const bool atEnd = x1 == x2 && y1 == y2;
        // Without includeEnd, a line whose ends coincide draws nothing.
        if (atEnd && !includeEnd) break;
        plot(x1, y1);
        if (atEnd) break;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

} // namespace

void TBitmap32::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c, bool includeEnd) {
    // Points outside the bitmap are skipped while the walk goes on, so a line entering from far
    // off is drawn where it crosses the bitmap.
    WalkLine(x1, y1, x2, y2, includeEnd, [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight) SetPixel(int32_t(x), int32_t(y), c);
    });
}

void TBitmap32::LineBlend(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c, bool includeEnd) {
    // Each point is combined with this bitmap's CombineMode through BlendPixel, which checks
    // bounds again.
    WalkLine(x1, y1, x2, y2, includeEnd, [&](int64_t x, int64_t y) {
        if (x >= 0 && y >= 0 && x < FWidth && y < FHeight) BlendPixel(int32_t(x), int32_t(y), c);
    });
}

} // namespace vrln
