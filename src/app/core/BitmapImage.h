// A TBitmap32 as a QImage: both hold straight ARGB words in the same layout, so this is one copy.
#pragma once

#include "render/Bitmap32.h"

#include <QImage>

namespace vrln::app {

inline QImage BitmapToQImage(const TBitmap32& B) {
    if (B.Empty()) return QImage();
    return QImage(reinterpret_cast<const uchar*>(B.Bits()), B.Width(), B.Height(), B.Width() * 4,
                  QImage::Format_ARGB32)
        .copy();
}

} // namespace vrln::app
