// BMP file images: the faces stored in button design sets, pictures users bring, and button images
// exported as BMP.
#pragma once

#include "render/Bitmap32.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace vrln {

// A BMP image that cannot be read.
class EBmpError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Decodes a whole BMP file image. A 32-bit uncompressed image keeps its alpha channel (rows
// bottom-up for a positive height, top-down otherwise); every other kind becomes opaque.
TBitmap32 LoadBmpFromMemory(std::string_view Bytes);

// An uncompressed (BI_RGB) BMP file image, rows bottom-up: 24-bit colour without alpha, or with
// WithAlpha 32-bit keeping each pixel's alpha. An empty bitmap cannot be written (EBmpError).
std::string EncodeBmp(const TBitmap32& B, bool WithAlpha);

} // namespace vrln
