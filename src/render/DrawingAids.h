// Small drawing aids: the no-colour swatch, marching ants, sparkles, and bitmap comparison.
#pragma once

#include "render/Bitmap32.h"

#include <random>

namespace vrln {

// The swatch that stands for no colour: white with silver diagonal hatching, optionally framed.
void DrawHatchSwatch(TBitmap32& B, bool WithFrame);

// Inverts the outline of the rectangle (right and bottom exclusive) as a selection marker, walking
// it once around: down the left edge, along the bottom, up the right edge, back along the top. With
// Dashed, runs of 4 inverted and 3 untouched pixels, shifted by Phase.
void DrawMarchingAnts(TBitmap32& B, const TRect& Rect, int32_t Phase, bool Dashed);

// Scatters W*H/30 + 1 white sparkles (a bright point with four softer neighbours) over B, merged.
void AddSparkles(TBitmap32& B);
void AddSparkles(TBitmap32& B, std::mt19937& rng);

// True when both are the same object or have the same size and identical pixels.
bool BitmapsEqual(const TBitmap32* A, const TBitmap32* B);

} // namespace vrln
