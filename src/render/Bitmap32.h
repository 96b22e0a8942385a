// TBitmap32: a 32-bit ARGB raster with draw modes, combine modes and master alpha.
//
// Pixels are straight-alpha TColor32 words, rows top to bottom without padding, the same word
// layout as QImage::Format_ARGB32. Coordinates outside the bitmap are clipped by every drawing
// operation; the unchecked accessors (Pixel, SetPixel, ScanLine) expect valid coordinates.
#pragma once

#include "base/Geometry.h"
#include "render/Color.h"
#include "render/Font.h"
#include "render/PixelBlend.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vrln {

enum TDrawMode { dmOpaque, dmBlend, dmCustom };

// Called for every pixel when a bitmap in dmCustom mode is drawn: F is the source pixel, B the
// destination pixel to update, M the source bitmap's master alpha.
using TPixelCombineEvent = std::function<void(TColor32 F, TColor32& B, uint32_t M)>;

enum class TResampler { Draft, Linear };

// How a bitmap is drawn onto another: every bitmap carries its own, and a caller may draw a bitmap
// with other settings for one call without copying it.
struct TDrawSettings {
    TDrawMode DrawMode = dmOpaque;
    TCombineMode CombineMode = cmBlend;
    uint8_t MasterAlpha = 255;
    TPixelCombineEvent OnPixelCombine;
};

// Largest bitmap the program creates or reads: 16384 pixels a side, 64 million pixels.
constexpr int32_t MaxBitmapSide = 16384;
constexpr int64_t MaxBitmapPixels = 64ll * 1024 * 1024;

class TBitmap32 {
  public:
    TBitmap32() = default;
    TBitmap32(int32_t width, int32_t height);
    TBitmap32(const TBitmap32&) = default;
    TBitmap32& operator=(const TBitmap32&) = default;
    TBitmap32(TBitmap32&&) noexcept = default;
    TBitmap32& operator=(TBitmap32&&) noexcept = default;
    virtual ~TBitmap32() = default;

    // Size. SetSize clears every pixel to 0; sizes are clamped at 0 and must stay within the
    // limits above (std::length_error otherwise).
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    bool Empty() const { return FWidth <= 0 || FHeight <= 0; }
    TRect BoundsRect() const { return TRect{0, 0, FWidth, FHeight}; }
    void SetSize(int32_t width, int32_t height);
    // For sizes computed from outside values: negative sizes become 0 and sizes past the limits are
    // cut to them, instead of failing.
    void SetSizeClamped(int64_t width, int64_t height);
    // Changes the size keeping every pixel where it is; uncovered pixels take the ground colour.
    void Resize(int64_t width, int64_t height, TColor32 ground);

    // Pixels. Copies of a bitmap share its pixels until one of them is changed: the non-const
    // accessors first give this bitmap pixels of its own, so a copy costs nothing until then. A
    // pointer they hand out must not be written through once the bitmap has been copied again.
    TColor32* Bits() { return OwnBits(); }
    const TColor32* Bits() const { return FBits.get(); }
    TColor32* ScanLine(int32_t y) { return OwnBits() + static_cast<size_t>(y) * FWidth; }
    const TColor32* ScanLine(int32_t y) const { return FBits.get() + static_cast<size_t>(y) * FWidth; }
    TColor32 Pixel(int32_t x, int32_t y) const { return FBits[static_cast<size_t>(y) * FWidth + x]; }
    void SetPixel(int32_t x, int32_t y, TColor32 c) { OwnBits()[static_cast<size_t>(y) * FWidth + x] = c; }
    // Whether both bitmaps show the very same pixels (one is an unchanged copy of the other).
    bool SharesPixelsWith(const TBitmap32& Other) const { return FBits && FBits == Other.FBits; }
    bool Contains(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < FWidth && y < FHeight; }
    // Checked variants: reads outside give 0, writes outside do nothing.
    TColor32 PixelS(int32_t x, int32_t y) const { return Contains(x, y) ? Pixel(x, y) : 0; }
    void SetPixelS(int32_t x, int32_t y, TColor32 c) {
        if (Contains(x, y)) SetPixel(x, y, c);
    }
    // Combines c into the pixel with this bitmap's combine mode (no master alpha).
    void BlendPixel(int32_t x, int32_t y, TColor32 c) {
        if (Contains(x, y)) SetPixel(x, y, CombineColor(c, Pixel(x, y), CombineMode));
    }

    // Draw settings: how this bitmap is drawn onto others, and how blended operations on this
    // bitmap combine colours into it.
    TDrawMode DrawMode = dmOpaque;
    TCombineMode CombineMode = cmBlend;
    uint8_t MasterAlpha = 255;
    TPixelCombineEvent OnPixelCombine;
    TFont Font;

    // Fills. "Blend" variants combine with CombineMode; the others write the colour as is.
    void Clear(TColor32 c = 0);
    void FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c);
    void FillRectBlend(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c);
    void FrameRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c);
    void ResetAlpha(uint8_t alpha = 255);

    // Lines over whole pixels. Horizontal and vertical lines cover [x1, x2) and [y1, y2): the end
    // pixel is excluded; ends given in either order.
    void HorzLine(int32_t x1, int32_t y, int32_t x2, TColor32 c);
    void HorzLineBlend(int32_t x1, int32_t y, int32_t x2, TColor32 c);
    void VertLine(int32_t x, int32_t y1, int32_t y2, TColor32 c);
    void VertLineBlend(int32_t x, int32_t y1, int32_t y2, TColor32 c);
    // Straight line from (x1, y1) towards (x2, y2); the end pixel is drawn only when includeEnd.
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c, bool includeEnd = false);
    void LineBlend(int32_t x1, int32_t y1, int32_t x2, int32_t y2, TColor32 c, bool includeEnd = false);
    // Antialiased line between real-valued ends, blended with CombineMode. Pixel (x, y) covers
    // the square [x, x+1) x [y, y+1); along the line each pixel receives the length of the line
    // inside its column (or row), across it the line is one pixel thick, split between the two
    // nearest pixels. A horizontal line at integer y therefore lies exactly in row y.
    void LineAA(double x1, double y1, double x2, double y2, TColor32 c);

    // Drawing this bitmap onto another, with this bitmap's draw mode, combine mode and master
    // alpha. The source rectangle is clipped to this bitmap, the destination to dst.
    void DrawTo(TBitmap32& dst, int32_t x, int32_t y) const;
    void DrawTo(TBitmap32& dst, int32_t x, int32_t y, const TRect& srcRect) const;
    // The same with the given settings instead of this bitmap's own.
    void DrawTo(TBitmap32& dst, int32_t x, int32_t y, const TRect& srcRect,
                const TDrawSettings& settings) const;
    void DrawTo(TBitmap32& dst, int32_t x, int32_t y, const TDrawSettings& settings) const {
        DrawTo(dst, x, y, BoundsRect(), settings);
    }
    TDrawSettings DrawSettings() const {
        return TDrawSettings{DrawMode, CombineMode, MasterAlpha, OnPixelCombine};
    }
    // Stretched drawing of srcRect into dstRect.
    void DrawTo(TBitmap32& dst, const TRect& dstRect, const TRect& srcRect,
                TResampler resampler = TResampler::Draft) const;
    void StretchDrawTo(TBitmap32& dst, const TRect& dstRect, TResampler resampler = TResampler::Draft) const;
    // Combines one source pixel into a destination pixel by draw settings.
    static void CombinePixelInto(TColor32 f, TColor32& b, const TDrawSettings& settings);

    // Geometry. Rotate90 turns clockwise, Rotate270 counter-clockwise.
    void FlipHorz();
    void FlipVert();
    void Rotate90();
    void Rotate180();
    void Rotate270();

  private:
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    std::shared_ptr<TColor32[]> FBits; // FWidth x FHeight pixels; null when empty

    size_t PixelCount() const { return static_cast<size_t>(FWidth) * static_cast<size_t>(FHeight); }
    TColor32* OwnBits() {
        if (FBits.use_count() > 1) Unshare();
        return FBits.get();
    }
    void Unshare();
    void FillSpan(int32_t x1, int32_t x2, int32_t y, TColor32 c, bool blend);
};

// Throws std::length_error when width x height is outside the bitmap limits.
void CheckBitmapSize(int64_t width, int64_t height);

} // namespace vrln
