// The one place where the window's Qt types meet the engine's colours and bitmaps:
//   TColor    the user-interface colour, red in the low byte, then green and blue (no alpha);
//   TColor32  the pixel colour, ARGB with blue in the low byte and straight alpha, the layout of a
//             QRgb and of a QImage::Format_ARGB32 pixel.
#pragma once

#include "render/Bitmap32.h"
#include "render/Color.h"

#include <QColor>
#include <QImage>

namespace vrln::app {

// TColor <-> QColor. Only the low three bytes count: a system colour or clNone is not resolved;
// the QColor's alpha is dropped.
QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);

// TColor32 <-> QColor, alpha included.
QColor ToQColor32(TColor32 Color);
TColor32 FromQColor32(const QColor& Color);

// The bitmap as a QImage of its own (a copy of the pixels).
QImage BitmapToQImage(const TBitmap32& Bitmap);
// The bitmap as a QImage that shares its pixels, for drawing at once: valid only while the bitmap
// lives unchanged.
QImage BitmapAsQImage(const TBitmap32& Bitmap);

} // namespace vrln::app
