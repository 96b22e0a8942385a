// Blocks of text lines in generated images: measuring a block and drawing it left-aligned, centred
// or right-aligned, through system rendering or coverage rendering (all at 96 pixels per inch).
#pragma once

#include "base/Geometry.h"
#include "render/Bitmap32.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace vrln {

// The lines of a text: breaks are CR LF, LF or CR; trailing empty lines are dropped, so an empty
// text has no lines. The views point into text.
std::vector<std::string_view> SplitTextLines(std::string_view text);

// (0, 0, width of the widest line, number of lines x line height) in the canvas's Font; the line
// height is that of "A". A canvas without pixels (width or height 0) gives the empty rectangle.
TRect MeasureTextBlock(const TBitmap32& canvas, std::string_view text);

// Draws line i at y = Y + i x line height. Centred: x = X + (block width - line width) div 2, the
// block width measured with B's font; otherwise right-aligned: x = X - line width; otherwise x = X.
// systemRendering draws with B's font colour and keeps B's alpha; otherwise the lines are
// coverage-rendered in colour at supersampling level 0, writing alpha.
void DrawTextBlock(TBitmap32& B, int32_t X, int32_t Y, std::string_view text, TColor32 colour,
                   bool systemRendering, bool centred, bool rightAligned);

// As DrawTextBlock, except that centred lines are centred in the whole bitmap,
// x = X + (B.Width - line width) div 2, and coverageRendering selects coverage rendering in colour
// with supersampling level 2 (false: system rendering with B's font colour).
void DrawTextLines(TBitmap32& B, int32_t X, int32_t Y, std::string_view text, TColor32 colour,
                   bool coverageRendering, bool centred, bool rightAligned);

} // namespace vrln
