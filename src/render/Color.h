// The two colour types and conversions between them and colour text.
//
// TColor32: alpha in bits 24..31, then red, green, blue (blue in the low byte); straight alpha.
// TColor:   the user-interface colour, red in the low byte, then green and blue. Values with the
//           top byte 0xFF name a system colour (its index in the low byte).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrln {

using TColor32 = uint32_t;
using TColor = uint32_t;

constexpr TColor clNone = 0x1FFFFFFF;    // no colour: never drawn or counted
constexpr TColor clDefault = 0x20000000; // the control's own default colour
constexpr TColor clSystemColor = 0xFF000000;

constexpr TColor32 clBlack32 = 0xFF000000;
constexpr TColor32 clWhite32 = 0xFFFFFFFF;
constexpr TColor32 clTransparent32 = 0x00000000;

constexpr uint8_t AlphaComponent(TColor32 c) {
    return static_cast<uint8_t>(c >> 24);
}
constexpr uint8_t RedComponent(TColor32 c) {
    return static_cast<uint8_t>(c >> 16);
}
constexpr uint8_t GreenComponent(TColor32 c) {
    return static_cast<uint8_t>(c >> 8);
}
constexpr uint8_t BlueComponent(TColor32 c) {
    return static_cast<uint8_t>(c);
}

constexpr TColor32 Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return (TColor32(a) << 24) | (TColor32(r) << 16) | (TColor32(g) << 8) | TColor32(b);
}
constexpr TColor32 SetAlpha(TColor32 c, uint8_t a) {
    return (c & 0x00FFFFFF) | (TColor32(a) << 24);
}

// User-interface colour from red, green, blue.
constexpr TColor RGBColor(uint8_t r, uint8_t g, uint8_t b) {
    return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

// Resolves a system colour through the table of classic default system colours; other values pass
// through with their top byte cleared. clNone and clDefault resolve to black.
TColor ColorToRGB(TColor c);

// TColor -> TColor32 with system colours resolved and alpha 255.
TColor32 Color32FromColor(TColor c);
// TColor32 -> TColor; alpha is dropped.
TColor WinColor(TColor32 c);

// Six hexadecimal digits RRGGBB as an opaque colour; unreadable text gives opaque black.
TColor32 HexToColor32(std::string_view text);
// The user-interface colour as six upper-case digits, red first.
std::string ColorToHexRRGGBB(TColor c);
// "#rrggbb" in lower case after system-colour resolution.
std::string ColorToHtml(TColor c);

} // namespace vrln
