// Colour conversions and colour text.
#include "render/Color.h"

#include "base/AsciiText.h"

#include <array>
#include <cstdio>

namespace vrln {

namespace {

// The classic Windows default system colours, by system colour index, as RGB triples.
constexpr std::array<uint32_t, 31> kClassicSystemColors = {
    0xD4D0C8, // 0  scroll bar
    0x3A6EA5, // 1  desktop
    0x0A246A, // 2  active caption
    0x808080, // 3  inactive caption
    0xD4D0C8, // 4  menu
    0xFFFFFF, // 5  window
    0x000000, // 6  window frame
    0x000000, // 7  menu text
    0x000000, // 8  window text
    0xFFFFFF, // 9  caption text
    0xD4D0C8, // 10 active border
    0xD4D0C8, // 11 inactive border
    0x808080, // 12 application workspace
    0x0A246A, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xD4D0C8, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 grey text
    0x000000, // 18 button text
    0xD4D0C8, // 19 inactive caption text
    0xFFFFFF, // 20 button highlight
    0x404040, // 21 3D dark shadow
    0xD4D0C8, // 22 3D light
    0x000000, // 23 info text
    0xFFFFE1, // 24 info background
    0x000000, // 25 (unused)
    0x000080, // 26 hot light
    0xA6CAF0, // 27 gradient active caption
    0xC0C0C0, // 28 gradient inactive caption
    0x316AC5, // 29 menu highlight
    0xD4D0C8, // 30 menu bar
};

} // namespace

TColor ColorToRGB(TColor c) {
    if (c == clNone || c == clDefault) return 0;
    if ((c & 0xFF000000) == clSystemColor) {
        uint32_t index = c & 0xFF;
        if (index >= kClassicSystemColors.size()) return 0;
        uint32_t rgb = kClassicSystemColors[index];
        return RGBColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                        static_cast<uint8_t>(rgb));
    }
    return c & 0x00FFFFFF;
}

TColor32 Color32FromColor(TColor c) {
    TColor rgb = ColorToRGB(c);
    return Color32(static_cast<uint8_t>(rgb), static_cast<uint8_t>(rgb >> 8),
                   static_cast<uint8_t>(rgb >> 16));
}

TColor WinColor(TColor32 c) {
    return RGBColor(RedComponent(c), GreenComponent(c), BlueComponent(c));
}

TColor32 HexToColor32(std::string_view text) {
    // The whole text must be hexadecimal; anything else reads as 0 (opaque black).
    if (text.empty() || text.size() > 8) return clBlack32;
    uint32_t value = 0;
    for (char ch : text) {
        int d = HexDigitValue(ch);
        if (d < 0) return clBlack32;
        value = (value << 4) | static_cast<uint32_t>(d);
    }
    return 0xFF000000 | (value & 0x00FFFFFF);
}

std::string ColorToHexRRGGBB(TColor c) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    return buffer;
}

std::string ColorToHtml(TColor c) {
    TColor rgb = ColorToRGB(c);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%.2x%.2x%.2x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    return buffer;
}

} // namespace vrln
