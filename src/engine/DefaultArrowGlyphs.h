// The built-in submenu arrow glyphs: small right-pointing triangles in the three sizes the item
// fonts use (small, normal and large text), for SetDefaultSubmenuArrows.
#pragma once

#include "render/Bitmap32.h"

#include <array>

namespace vrln {

// Opaque black triangles on transparency, 4 x 7, 5 x 9 and 7 x 13 pixels.
std::array<TBitmap32, 3> DefaultArrowGlyphs();

} // namespace vrln
