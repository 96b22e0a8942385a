// Alpha-channel utilities: colour-key transparency, copying, inverting and snapping alpha.
#pragma once

#include "render/Bitmap32.h"

namespace vrln {

// Pixels whose RGB equals the key's RGB become transparent (RGB kept); all others opaque.
void ColorKeyToAlpha(TBitmap32& B, TColor32 key);
// Every pixel of Dst keeps its RGB and takes the alpha of the same pixel of Src, over the area
// both bitmaps share.
void CopyAlpha(TBitmap32& Dst, const TBitmap32& Src);
// Alpha becomes 255 - alpha.
void InvertAlpha(TBitmap32& B);
// Every alpha above the threshold becomes 255.
void SnapAlpha(TBitmap32& B, uint8_t threshold);

} // namespace vrln
