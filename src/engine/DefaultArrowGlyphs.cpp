// Drawing the built-in arrow glyphs: column x of a triangle w wide with half-height h covers the
// rows within h - x * h / (w - 1) of the middle row, a crisp point without antialiasing.
#include "engine/DefaultArrowGlyphs.h"

#include <cstdlib>

namespace vrln {

namespace {

TBitmap32 Triangle(int32_t Width, int32_t Height) {
    TBitmap32 B(Width, Height);
    B.Clear(0);
    const int32_t middle = Height / 2;
    for (int32_t x = 0; x < Width; ++x)
        for (int32_t y = 0; y < Height; ++y)
            if (std::abs(y - middle) <= middle - x * middle / (Width - 1)) B.SetPixel(x, y, 0xFF000000);
    return B;
}

} // namespace

std::array<TBitmap32, 3> DefaultArrowGlyphs() {
    return {Triangle(4, 7), Triangle(5, 9), Triangle(7, 13)};
}

} // namespace vrln
