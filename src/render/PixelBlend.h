// Per-pixel compositing arithmetic: the one place where colours are combined.
//
// Colours are straight (not premultiplied) ARGB. Every result is the exact mathematical value
// rounded to the nearest integer; ties cannot occur in a division by 255 (an odd number), and in
// the merge division a tie rounds up (the numerator gets half the divisor added before truncating).
//
//   Div255(x)            = round(x / 255)
//   ScaleAlpha(a, m)     = round(a * m / 255)                       master alpha or coverage
//   BlendColor(F, B)     cmBlend: colour = round((F*a + B*(255-a)) / 255) per channel,
//                        alpha = alpha(B)                           (the destination keeps its alpha)
//   MergeColor(F, B)     cmMerge: source-over with alpha:
//                        wf = 255*a, wb = alpha(B)*(255-a), T = wf + wb
//                        alpha = round(T / 255), colour = round((F*wf + B*wb) / T) per channel
// where a is the source alpha after master alpha. a = 0 leaves B unchanged in both modes.
//   CutAlpha(F, B)       B's colour with alpha min(alpha(B), 255 - alpha(F)): a shape cut out of B
#pragma once

#include "render/Color.h"

#include <cstdint>

namespace vrln {

enum TCombineMode { cmBlend, cmMerge };

constexpr uint32_t Div255(uint32_t x) {
    return (x + 127) / 255;
}

constexpr uint32_t ScaleAlpha(uint32_t a, uint32_t m) {
    return Div255(a * m);
}

constexpr TColor32 BlendColor(TColor32 f, TColor32 b) {
    const uint32_t a = f >> 24;
    if (a == 0) return b;
    if (a == 255) return (f & 0x00FFFFFF) | (b & 0xFF000000);
    const uint32_t na = 255 - a;
    const uint32_t r = Div255(((f >> 16) & 0xFF) * a + ((b >> 16) & 0xFF) * na);
    const uint32_t g = Div255(((f >> 8) & 0xFF) * a + ((b >> 8) & 0xFF) * na);
    const uint32_t bl = Div255((f & 0xFF) * a + (b & 0xFF) * na);
    return (b & 0xFF000000) | (r << 16) | (g << 8) | bl;
}

constexpr TColor32 MergeColor(TColor32 f, TColor32 b) {
    const uint32_t a = f >> 24;
    const uint32_t ba = b >> 24;
    if (a == 0) return b;
    if (a == 255 || ba == 0) return f;
    if (ba == 255) return BlendColor(f, b);
    const uint32_t wf = 255 * a;
    const uint32_t wb = ba * (255 - a);
    const uint32_t t = wf + wb;
    const uint32_t half = t / 2;
    const uint32_t r = (((f >> 16) & 0xFF) * wf + ((b >> 16) & 0xFF) * wb + half) / t;
    const uint32_t g = (((f >> 8) & 0xFF) * wf + ((b >> 8) & 0xFF) * wb + half) / t;
    const uint32_t bl = ((f & 0xFF) * wf + (b & 0xFF) * wb + half) / t;
    return (Div255(t) << 24) | (r << 16) | (g << 8) | bl;
}

// The source with its alpha scaled by m (master alpha or antialiasing coverage, 0..255).
constexpr TColor32 WithScaledAlpha(TColor32 f, uint32_t m) {
    if (m >= 255) return f;
    return (f & 0x00FFFFFF) | (ScaleAlpha(f >> 24, m) << 24);
}

constexpr TColor32 CutAlpha(TColor32 f, TColor32 b) {
    const uint32_t limit = 255 - (f >> 24);
    const uint32_t ba = b >> 24;
    return (b & 0x00FFFFFF) | ((ba < limit ? ba : limit) << 24);
}

// CutAlpha as a per-pixel drawing rule (the master alpha plays no part). Drawing with it is
// recognised and done a row at a time.
inline void CutAlphaRule(TColor32 f, TColor32& b, uint32_t) {
    b = CutAlpha(f, b);
}

// CutAlpha over a row: d[i] = CutAlpha(s[i], d[i]).
inline void CutAlphaRow(const TColor32* s, TColor32* d, int64_t n) {
    for (int64_t i = 0; i < n; ++i)
        d[i] = CutAlpha(s[i], d[i]);
}

constexpr TColor32 CombineColor(TColor32 f, TColor32 b, TCombineMode mode) {
    return mode == cmMerge ? MergeColor(f, b) : BlendColor(f, b);
}

} // namespace vrln
