// Single lines of text at 96 pixels per inch: measurement and the two ways of drawing them, the
// system way (coverage blended into the colour channels only) and coverage rendering (with alpha,
// optionally supersampled).
#pragma once

#include "render/Bitmap32.h"
#include "render/Font.h"

#include <cstdint>
#include <string_view>

namespace vrln {

// Width of one line in whole pixels: the shaped advances summed, then rounded.
int32_t TextWidth(const TFont& font, std::string_view text);

// Height of one line: always the font's cell height (ascent + descent), whatever the text.
int32_t TextHeight(const TFont& font, std::string_view text = "A");
// The distance from one line's top to the next one's: the cell height and the font's line gap.
int32_t TextLineStep(const TFont& font);

// Draws one line with the bitmap's Font in its font colour, (x, y) being the top-left of the text
// cell (baseline at y + ascent). Glyph coverage is blended into red, green and blue; the alpha
// channel of every pixel stays exactly as it was.
void DrawTextSystem(TBitmap32& bitmap, int32_t x, int32_t y, std::string_view text);

// Draws one line with the bitmap's Font in colour, compositing source-over with alpha (coverage
// scales the colour's alpha). supersampleLevel 0 uses the rasteriser's antialiasing at scale 1;
// level n renders glyph outlines at 2^n in each direction and box-averages the samples (levels are
// clamped to 0..MaxSupersampleLevel).
void DrawTextCoverage(TBitmap32& bitmap, int32_t x, int32_t y, std::string_view text, TColor32 colour,
                      int32_t supersampleLevel);

// Forgets the cached widths and line images.
void ClearTextCaches();

} // namespace vrln
