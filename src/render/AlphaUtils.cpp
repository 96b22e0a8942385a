// Alpha-channel utilities.
#include "render/AlphaUtils.h"

#include <algorithm>

namespace vrln {

namespace {

// Bits() is the non-const accessor, so shared pixels are copied first. Rows have no padding, so
// width x height words cover the whole bitmap.
template <typename F> void ForEachPixel(TBitmap32& B, F f) {
    TColor32* p = B.Bits();
    const size_t n = static_cast<size_t>(B.Width()) * static_cast<size_t>(B.Height());
    for (size_t i = 0; i < n; ++i)
        p[i] = f(p[i]);
}

} // namespace

void ColorKeyToAlpha(TBitmap32& B, TColor32 key) {
    const TColor32 keyRgb = key & 0x00FFFFFF;
    ForEachPixel(B, [keyRgb](TColor32 c) {
        const TColor32 rgb = c & 0x00FFFFFF;
        // Only the RGB is compared; the key's alpha is ignored. For example, key 0xFFFF00FF turns
        // pixel 0x80FF00FF into 0x00FF00FF.
        return rgb == keyRgb ? rgb : (rgb | 0xFF000000);
    });
}

void CopyAlpha(TBitmap32& Dst, const TBitmap32& Src) {
    // Callers pass equal sizes; the shared area keeps a mismatch from reading out of bounds.
    const int32_t w = std::min(Dst.Width(), Src.Width());
    const int32_t h = std::min(Dst.Height(), Src.Height());
    for (int32_t y = 0; y < h; ++y) {
        TColor32* d = Dst.ScanLine(y);
        const TColor32* s = Src.ScanLine(y);
        for (int32_t x = 0; x < w; ++x)
            d[x] = (d[x] & 0x00FFFFFF) | (s[x] & 0xFF000000);
    }
}

void InvertAlpha(TBitmap32& B) {
    // XOR with 0xFF flips the alpha byte, which equals 255 - alpha; for example, 0x40 becomes
    // 0xBF.
    ForEachPixel(B, [](TColor32 c) { return c ^ 0xFF000000; });
}

void SnapAlpha(TBitmap32& B, uint8_t threshold) {
    // An alpha equal to the threshold is left as it is.
    ForEachPixel(B, [threshold](TColor32 c) { return AlphaComponent(c) > threshold ? (c | 0xFF000000) : c; });
}

} // namespace vrln
