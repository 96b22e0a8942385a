// BMP file images: the faces stored in button design sets and pictures users bring.
#pragma once

#include "render/Bitmap32.h"

#include <stdexcept>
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

} // namespace vrln
