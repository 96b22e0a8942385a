// Test helpers for text drawing: where the ink of a rendering lies.
#pragma once

#include "render/Bitmap32.h"

#include <algorithm>
#include <climits>

namespace vrln::test {

inline bool AlphaInk(TColor32 c) {
    return AlphaComponent(c) != 0;
}

// Bounds of the pixels satisfying ink within rows [top, bottom); empty when there are none.
template <class TInk>
TRect InkBox(const TBitmap32& b, TInk ink, int32_t top = 0, int32_t bottom = INT32_MAX) {
    TRect r{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int32_t y = std::max(top, 0); y < std::min(bottom, b.Height()); ++y)
        for (int32_t x = 0; x < b.Width(); ++x)
            if (ink(b.Pixel(x, y))) {
                r.Left = std::min(r.Left, x);
                r.Top = std::min(r.Top, y);
                r.Right = std::max(r.Right, x + 1);
                r.Bottom = std::max(r.Bottom, y + 1);
            }
    return r.IsEmpty() ? TRect{} : r;
}

// Bounds of the pixels with any alpha.
inline TRect InkBox(const TBitmap32& b, int32_t top = 0, int32_t bottom = INT32_MAX) {
    return InkBox(b, AlphaInk, top, bottom);
}

// A transparent bitmap whose font is the given one.
inline TBitmap32 Canvas(int32_t w, int32_t h, const TFont& font) {
    TBitmap32 b(w, h);
    b.Font = font;
    return b;
}

} // namespace vrln::test
