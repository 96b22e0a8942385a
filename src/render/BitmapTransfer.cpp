// TBitmap32: drawing one bitmap onto another, unscaled and stretched.
#include "render/Bitmap32.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vrln {

void TBitmap32::CombinePixelInto(TColor32 f, TColor32& b, const TDrawSettings& settings) {
    switch (settings.DrawMode) {
    case dmOpaque:
        b = f;
        break;
    case dmBlend:
        b = CombineColor(WithScaledAlpha(f, settings.MasterAlpha), b, settings.CombineMode);
        break;
    case dmCustom:
        if (settings.OnPixelCombine) settings.OnPixelCombine(f, b, settings.MasterAlpha);
        break;
    }
}

namespace {

// Four source pixels at once: 0 when all are transparent, 1 when all are opaque, 2 otherwise.
int ClassifyFour(const TColor32* s) {
#if defined(__SSE2__)
    const __m128i alpha = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)), 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) return 0;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) return 1;
    return 2;
#else
    const TColor32 any = s[0] | s[1] | s[2] | s[3], all = s[0] & s[1] & s[2] & s[3];
    return (any >> 24) == 0 ? 0 : (all >> 24) == 255 ? 1 : 2;
#endif
}

// One row of blended drawing: the same results as CombinePixelInto, with the mode decided once per
// row. Most of a box image is wholly transparent or opaque: such runs of four pixels are skipped
// or copied without arithmetic.
void BlendRow(const TColor32* s, TColor32* d, int64_t n, uint32_t masterAlpha, TCombineMode mode) {
    if (masterAlpha == 0) return;
    const bool whole = masterAlpha >= 255;
    auto blendOne = [&](TColor32 f, TColor32& b) {
        const uint32_t a = f >> 24;
        if (a == 0) return;
        if (mode == cmMerge)
            b = (a == 255 && whole) ? f : MergeColor(WithScaledAlpha(f, masterAlpha), b);
        else
            b = (a == 255 && whole) ? (f & 0x00FFFFFF) | (b & 0xFF000000)
                                    : BlendColor(WithScaledAlpha(f, masterAlpha), b);
    };
    int64_t i = 0;
    for (; i + 4 <= n; i += 4) {
        const int kind = ClassifyFour(s + i);
        if (kind == 0) continue;
        if (kind == 1 && whole && mode == cmMerge) {
            std::copy(s + i, s + i + 4, d + i);
            continue;
        }
        for (int64_t k = i; k < i + 4; ++k)
            blendOne(s[k], d[k]);
    }
    for (; i < n; ++i)
        blendOne(s[i], d[i]);
}

} // namespace

void TBitmap32::DrawTo(TBitmap32& dst, int32_t x, int32_t y) const {
    DrawTo(dst, x, y, BoundsRect());
}

void TBitmap32::DrawTo(TBitmap32& dst, int32_t x, int32_t y, const TRect& srcRect) const {
    DrawTo(dst, x, y, srcRect, DrawSettings());
}

void TBitmap32::DrawTo(TBitmap32& dst, int32_t x, int32_t y, const TRect& srcRect,
                       const TDrawSettings& settings) const {
    if (&dst == this) {
        // Drawing a bitmap onto itself: read from a copy so that overlapping rows stay intact.
        const TBitmap32 copy(*this);
        copy.DrawTo(dst, x, y, srcRect, settings);
        return;
    }
    TRect src = IntersectRect(srcRect, BoundsRect());
    if (src.IsEmpty()) return;
    // Destination position of the clipped source's top-left corner, in 64 bits against overflow.
    const int64_t dx0 = int64_t(x) + (src.Left - srcRect.Left);
    const int64_t dy0 = int64_t(y) + (src.Top - srcRect.Top);
    const int64_t left = std::max<int64_t>(dx0, 0), top = std::max<int64_t>(dy0, 0);
    const int64_t right = std::min<int64_t>(dx0 + src.Width(), dst.Width());
    const int64_t bottom = std::min<int64_t>(dy0 + src.Height(), dst.Height());
    if (left >= right || top >= bottom) return;
    // A plain function behind the custom rule is called directly rather than through std::function.
    using TRawCombine = void (*)(TColor32, TColor32&, uint32_t);
    const TRawCombine* raw =
        settings.DrawMode == dmCustom ? settings.OnPixelCombine.target<TRawCombine>() : nullptr;
    for (int64_t dy = top; dy < bottom; ++dy) {
        const TColor32* s = ScanLine(int32_t(src.Top + (dy - dy0))) + (src.Left + (left - dx0));
        TColor32* d = dst.ScanLine(int32_t(dy)) + left;
        const int64_t n = right - left;
        if (settings.DrawMode == dmOpaque) {
            std::copy(s, s + n, d);
        } else if (settings.DrawMode == dmBlend) {
            BlendRow(s, d, n, settings.MasterAlpha, settings.CombineMode);
        } else if (raw != nullptr && *raw == &CutAlphaRule) {
            CutAlphaRow(s, d, n);
        } else if (raw != nullptr && *raw != nullptr) {
            for (int64_t i = 0; i < n; ++i)
                (*raw)(s[i], d[i], settings.MasterAlpha);
        } else if (settings.OnPixelCombine) {
            for (int64_t i = 0; i < n; ++i)
                settings.OnPixelCombine(s[i], d[i], settings.MasterAlpha);
        }
    }
}

namespace {

// Straight-alpha average of the pixels of a block, weighting colours by their alpha so that
// transparent pixels do not darken the result.
struct TPremultipliedSum {
    uint64_t A = 0, R = 0, G = 0, B = 0;
    uint64_t Weight = 0; // sum of sample weights

    void Add(TColor32 c, uint64_t w) {
        const uint64_t a = (c >> 24) * w;
        A += a;
        R += ((c >> 16) & 0xFF) * a;
        G += ((c >> 8) & 0xFF) * a;
        B += (c & 0xFF) * a;
        Weight += w;
    }
    TColor32 Result() const {
        if (A == 0 || Weight == 0) return 0;
        const uint64_t alpha = (A + Weight / 2) / Weight;
        const uint64_t half = A / 2;
        return TColor32(std::min<uint64_t>(alpha, 255) << 24) | TColor32(((R + half) / A) << 16) |
               TColor32(((G + half) / A) << 8) | TColor32((B + half) / A);
    }
};

// Source index range [first, last) that destination index i of n maps onto, for a source of m.
inline void DraftRange(int64_t i, int64_t n, int64_t m, int64_t& first, int64_t& last) {
    first = i * m / n;
    last = (i + 1) * m / n;
    if (last <= first) last = first + 1;
}

} // namespace

void TBitmap32::DrawTo(TBitmap32& dst, const TRect& dstRect, const TRect& srcRect,
                       TResampler resampler) const {
    if (dstRect.Width() == srcRect.Width() && dstRect.Height() == srcRect.Height()) {
        DrawTo(dst, dstRect.Left, dstRect.Top, srcRect);
        return;
    }
    if (&dst == this) {
        const TBitmap32 copy(*this);
        copy.DrawTo(dst, dstRect, srcRect, resampler);
        return;
    }
    const TRect src = IntersectRect(srcRect, BoundsRect());
    if (src.IsEmpty() || dstRect.IsEmpty()) return;
    // The clipped source keeps the scale of the requested mapping only when nothing was clipped;
    // callers pass source rectangles inside the bitmap, so the clipped one is used as given.
    const int64_t dw = dstRect.Width(), dh = dstRect.Height();
    const int64_t sw = src.Width(), sh = src.Height();
    const TRect visible = IntersectRect(dstRect, dst.BoundsRect());
    if (visible.IsEmpty()) return;
    const TDrawSettings settings = DrawSettings();

    if (resampler == TResampler::Draft) {
        // The source columns each destination column takes are the same on every row: work them
        // out once.
        const size_t n = size_t(visible.Width());
        std::vector<int32_t> first(n), last(n);
        for (size_t k = 0; k < n; ++k) {
            int64_t x0, x1;
            DraftRange(visible.Left + int64_t(k) - dstRect.Left, dw, sw, x0, x1);
            first[k] = int32_t(src.Left + x0);
            last[k] = int32_t(src.Left + x1);
        }
        for (int32_t y = visible.Top; y < visible.Bottom; ++y) {
            int64_t y0, y1;
            DraftRange(y - dstRect.Top, dh, sh, y0, y1);
            TColor32* d = dst.ScanLine(y) + visible.Left;
            const TColor32* row = ScanLine(int32_t(src.Top + y0));
            for (size_t k = 0; k < n; ++k) {
                TColor32 value;
                if (y1 - y0 == 1 && last[k] - first[k] == 1) {
                    value = row[first[k]];
                } else {
                    TPremultipliedSum sum;
                    for (int64_t sy = y0; sy < y1; ++sy) {
                        const TColor32* from = ScanLine(int32_t(src.Top + sy));
                        for (int32_t sx = first[k]; sx < last[k]; ++sx)
                            sum.Add(from[sx], 1);
                    }
                    value = sum.Result();
                }
                CombinePixelInto(value, d[k], settings);
            }
        }
        return;
    }

    for (int32_t y = visible.Top; y < visible.Bottom; ++y) {
        const int64_t iy = y - dstRect.Top;
        TColor32* d = dst.ScanLine(y);
        for (int32_t x = visible.Left; x < visible.Right; ++x) {
            const int64_t ix = x - dstRect.Left;
            TColor32 value;
            {
                // Bilinear between pixel centres, with 8-bit weights.
                const double u = std::clamp((ix + 0.5) * double(sw) / double(dw) - 0.5, 0.0, double(sw - 1));
                const double v = std::clamp((iy + 0.5) * double(sh) / double(dh) - 0.5, 0.0, double(sh - 1));
                const int32_t u0 = int32_t(u), v0 = int32_t(v);
                const int32_t u1 = std::min<int32_t>(u0 + 1, int32_t(sw - 1));
                const int32_t v1 = std::min<int32_t>(v0 + 1, int32_t(sh - 1));
                const uint64_t fu = uint64_t(std::lround((u - u0) * 256)),
                               fv = uint64_t(std::lround((v - v0) * 256));
                TPremultipliedSum sum;
                sum.Add(Pixel(src.Left + u0, src.Top + v0), (256 - fu) * (256 - fv));
                sum.Add(Pixel(src.Left + u1, src.Top + v0), fu * (256 - fv));
                sum.Add(Pixel(src.Left + u0, src.Top + v1), (256 - fu) * fv);
                sum.Add(Pixel(src.Left + u1, src.Top + v1), fu * fv);
                value = sum.Result();
            }
            CombinePixelInto(value, d[x], settings);
        }
    }
}

void TBitmap32::StretchDrawTo(TBitmap32& dst, const TRect& dstRect, TResampler resampler) const {
    DrawTo(dst, dstRect, BoundsRect(), resampler);
}

} // namespace vrln
