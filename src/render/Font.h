// TFont: the description of a font used to measure and draw text (always at 96 pixels per inch).
#pragma once

#include "render/Color.h"

#include <string>

namespace vrln {

struct TFont {
    std::string Name = "Arial";
    int32_t Size = 10;       // points; 96 pixels per inch, so one point is 4/3 pixel
    TColor Color = 0x000000; // user-interface colour
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    // Pixels per em at 96 pixels per inch.
    double PixelSize() const { return Size * 96.0 / 72.0; }

    friend bool operator==(const TFont&, const TFont&) = default;
};

} // namespace vrln
