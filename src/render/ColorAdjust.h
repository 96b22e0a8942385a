// Hue, saturation and brightness adjustment (tinting) of colours and bitmaps.
#pragma once

#include "render/Bitmap32.h"

namespace vrln {

// Hue, saturation and brightness are percentages (a full hue turn is 100). Grayscale first makes the
// colour grey; with ignoreTransparency a fully transparent colour gets only grayscale and brightness.
TColor32 AdjustColorHSL(TColor32 c, int32_t hue, int32_t saturation, int32_t brightness, bool grayscale,
                        bool ignoreTransparency);

// Applies AdjustColorHSL to every pixel; leaves the bitmap untouched when there is nothing to do.
void AdjustBitmapHSL(TBitmap32& B, int32_t hue, int32_t saturation, int32_t brightness, bool grayscale,
                     bool ignoreTransparency);

// The grey value of a colour: (61 R + 174 G + 21 B) shr 8.
uint8_t GrayLevel(TColor32 c);

// Dst becomes Src with every pixel made grey, alpha kept.
void GrayscaleCopy(TBitmap32& Dst, const TBitmap32& Src);

} // namespace vrln
