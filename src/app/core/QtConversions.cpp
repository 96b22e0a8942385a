// Conversions between the window's Qt colours and images and the engine's colours and bitmaps.
#include "app/core/QtConversions.h"

namespace vrln::app {

QColor ToQColor(TColor Color) {
    // TColor keeps red in the low byte: 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF, and
    // the top byte is ignored.
    return QColor(int(Color & 0xFF), int((Color >> 8) & 0xFF), int((Color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& Color) {
    // The QColor's alpha is not carried over.
    return RGBColor(uint8_t(Color.red()), uint8_t(Color.green()), uint8_t(Color.blue()));
}

QColor ToQColor32(TColor32 Color) {
    return QColor(RedComponent(Color), GreenComponent(Color), BlueComponent(Color), AlphaComponent(Color));
}

TColor32 FromQColor32(const QColor& Color) {
    return Color32(uint8_t(Color.red()), uint8_t(Color.green()), uint8_t(Color.blue()),
                   uint8_t(Color.alpha()));
}

QImage BitmapAsQImage(const TBitmap32& Bitmap) {
    if (Bitmap.Empty()) return QImage();
    // The QImage wraps the bitmap's own pixels without copying them, with rows of Width × 4 bytes.
    // An empty bitmap gives a null QImage.
    return QImage(reinterpret_cast<const uchar*>(Bitmap.Bits()), Bitmap.Width(), Bitmap.Height(),
                  Bitmap.Width() * 4, QImage::Format_ARGB32);
}

QImage BitmapToQImage(const TBitmap32& Bitmap) {
    // copy() makes a deep copy, so the result outlives the bitmap and any later change to it.
    return BitmapAsQImage(Bitmap).copy();
}

} // namespace vrln::app
