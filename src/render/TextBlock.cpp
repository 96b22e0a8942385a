// Text blocks: line splitting, block measurement and the per-line placement of DrawTextBlock and
// DrawTextLines.
#include "render/TextBlock.h"

#include "base/Rounding.h"
#include "render/TextRender.h"

#include <algorithm>
#include <limits>

namespace vrln {

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t brk = text.find_first_of("\r\n", start);
        if (brk == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, brk - start));
        start = brk + 1;
        if (text[brk] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

TRect MeasureTextBlock(const TBitmap32& canvas, std::string_view text) {
    if (canvas.Empty()) return TRect{};
    const std::vector<std::string_view> lines = SplitTextLines(text);
    if (lines.empty()) return TRect{};
    int32_t width = 0;
    for (std::string_view line : lines)
        width = std::max(width, TextWidth(canvas.Font, line));
    // Each line takes the font's line step: its cell and the line gap, half of the gap above the
    // cell and half below, as browsers lay out lines of normal height.
    const int64_t height = int64_t(lines.size()) * TextLineStep(canvas.Font);
    return TRect{0, 0, width,
                 static_cast<int32_t>(std::min<int64_t>(height, std::numeric_limits<int32_t>::max()))};
}

namespace {

// Shared body of both block drawers. Centred lines are centred in a span of centreWidth pixels
// starting at X; render draws one line with its top-left at (x, y).
template <class TRenderLine>
void DrawLines(TBitmap32& B, int32_t X, int32_t Y, std::string_view text, bool centred, bool rightAligned,
               int32_t centreWidth, TRenderLine render) {
    const std::vector<std::string_view> lines = SplitTextLines(text);
    if (lines.empty() || B.Empty()) return;
    const int64_t lineHeight = TextLineStep(B.Font);
    const int64_t halfGap = (lineHeight - TextHeight(B.Font, "A")) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int64_t y = int64_t(Y) + halfGap + int64_t(i) * lineHeight;
        // Lines whose cell lies more than a line away from the bitmap leave no ink in it.
        if (y >= B.Height() + lineHeight) break;
        if (y + 2 * lineHeight <= 0 || lines[i].empty()) continue;
        int64_t x = X;
        if (centred)
            x = int64_t(X) + DivTrunc(centreWidth - TextWidth(B.Font, lines[i]), 2);
        else if (rightAligned)
            x = int64_t(X) - TextWidth(B.Font, lines[i]);
        if (x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max()) continue;
        render(static_cast<int32_t>(x), static_cast<int32_t>(y), lines[i]);
    }
}

} // namespace

void DrawTextBlock(TBitmap32& B, int32_t X, int32_t Y, std::string_view text, TColor32 colour,
                   bool systemRendering, bool centred, bool rightAligned) {
    const int32_t blockWidth = centred ? MeasureTextBlock(B, text).Right : 0;
    DrawLines(B, X, Y, text, centred, rightAligned, blockWidth,
              [&](int32_t x, int32_t y, std::string_view line) {
                  if (systemRendering)
                      DrawTextSystem(B, x, y, line);
                  else
                      DrawTextCoverage(B, x, y, line, colour, 0);
              });
}

void DrawTextLines(TBitmap32& B, int32_t X, int32_t Y, std::string_view text, TColor32 colour,
                   bool coverageRendering, bool centred, bool rightAligned) {
    DrawLines(B, X, Y, text, centred, rightAligned, B.Width(),
              [&](int32_t x, int32_t y, std::string_view line) {
                  if (coverageRendering)
                      DrawTextCoverage(B, x, y, line, colour, 2);
                  else
                      DrawTextSystem(B, x, y, line);
              });
}

} // namespace vrln
