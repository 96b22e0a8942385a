// Measuring and drawing single lines: shaped glyphs are composed into a coverage mask of the line
// (cached per font, text and supersampling level), which is then blended into the bitmap.
#include "render/TextRender.h"

#include "base/Rounding.h"
#include "render/FontEngine.h"
#include "render/PixelBlend.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vrln {

namespace {

// The coverage of a line at scale 1, placed relative to the top-left of its text cell: the same
// record as a glyph's image.
using TLineMask = TGlyphImage;
using TLineMaskRef = std::shared_ptr<const TLineMask>;

struct TLineKey {
    std::string Name;
    int32_t Points = 0;
    uint32_t Flags = 0; // bold, italic, underline, supersampling level
    std::string Text;
    friend bool operator==(const TLineKey&, const TLineKey&) = default;
};
struct TLineKeyHash {
    size_t operator()(const TLineKey& k) const {
        size_t h = std::hash<std::string>()(k.Text);
        HashCombine(h, std::hash<std::string>()(k.Name));
        HashCombine(h, size_t(k.Points));
        HashCombine(h, size_t(k.Flags));
        return h;
    }
};

TLineKey MakeKey(const TFont& font, std::string_view text, bool underline, int32_t level) {
    const uint32_t flags = uint32_t(font.Bold) | (uint32_t(font.Italic) << 1) | (uint32_t(underline) << 2) |
                           (uint32_t(level) << 3);
    return TLineKey{font.Name, EffectiveFontPoints(font.Size), flags, std::string(text)};
}

// Lines longer than this are measured and drawn afresh every time instead of being cached.
constexpr size_t MaxCachedTextBytes = 4096;
// Largest sample buffer composed at once; larger lines are drawn in vertical strips.
constexpr int64_t MaxMaskSamples = int64_t(4) << 20;

struct TTextCaches {
    std::mutex Lock;
    TBoundedCache<TLineKey, int32_t, TLineKeyHash> Widths{8192, size_t(4) << 20};
    TBoundedCache<TLineKey, TLineMaskRef, TLineKeyHash> Masks{2048, size_t(8) << 20};
};

TTextCaches& Caches() {
    static TTextCaches caches;
    return caches;
}

int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t CeilDiv(int64_t a, int64_t b) {
    return -FloorDiv(-a, b);
}

// A glyph image placed in sample coordinates (scale 2^level) relative to the cell's top-left.
struct TPlacedGlyph {
    const TGlyphImage* Image = nullptr;
    int64_t X = 0;
    int64_t Y = 0;
};

struct TRect64 {
    int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};

// Everything needed to compose any part of a line's mask.
struct TLineLayout {
    int32_t Scale = 1;
    std::vector<TGlyphImageRef> Images; // keeps the placed images alive
    std::vector<TPlacedGlyph> Glyphs;
    TRect64 Underline; // sample coordinates; empty without underline
    TRect64 Ink;       // bounds of everything, in whole pixels at scale 1
};

TLineLayout BuildLayout(const TFont& font, std::string_view text, int32_t level) {
    TLineLayout layout;
    layout.Scale = 1 << level;
    const int64_t s = layout.Scale;
    const TShapedLine line = ShapeLine(font, text);
    const TFontMetrics metrics = GetFontMetrics(font);
    layout.Images = GetGlyphImages(font, line.Glyphs, level);
    TRect64 samples{std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max(),
                    std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()};
    auto include = [&](const TRect64& r) {
        samples.Left = std::min(samples.Left, r.Left);
        samples.Top = std::min(samples.Top, r.Top);
        samples.Right = std::max(samples.Right, r.Right);
        samples.Bottom = std::max(samples.Bottom, r.Bottom);
    };
    layout.Glyphs.reserve(line.Glyphs.size());
    for (size_t i = 0; i < line.Glyphs.size(); ++i) {
        const TGlyphImage& img = *layout.Images[i];
        if (img.Width <= 0 || img.Height <= 0) continue;
        // Pen positions: grey images to the quarter pixel they were rendered for, supersampled ones
        // to the nearest sample.
        const int64_t penX = level == 0 ? SubpixelPixel(line.Glyphs[i].X) : (line.Glyphs[i].X * s + 32) >> 6;
        const int64_t penY = metrics.Ascent * s + ((int64_t(line.Glyphs[i].Y) * s + 32) >> 6);
        TPlacedGlyph g{&img, penX + img.Left, penY + img.Top};
        layout.Glyphs.push_back(g);
        include(TRect64{g.X, g.Y, g.X + img.Width, g.Y + img.Height});
    }
    if (font.Underline) {
        const int64_t width = RoundHalfEven(line.Advance / 64.0);
        const int64_t top = int64_t(metrics.Ascent) + metrics.UnderlineTop;
        layout.Underline = TRect64{0, top * s, width * s, (top + metrics.UnderlineThickness) * s};
        if (!layout.Underline.IsEmpty()) include(layout.Underline);
    }
    if (!samples.IsEmpty())
        layout.Ink = TRect64{FloorDiv(samples.Left, s), FloorDiv(samples.Top, s), CeilDiv(samples.Right, s),
                             CeilDiv(samples.Bottom, s)};
    return layout;
}

// Composes the part r (whole pixels at scale 1, relative to the cell) of a line's coverage.
// At scale 1 glyph coverages add up (saturating), so glyphs that share an edge pixel fill it; when
// supersampled, samples are set or clear and each pixel gets the share of its samples that are set.
TLineMask ComposeMask(const TLineLayout& layout, const TRect64& r) {
    TLineMask mask;
    mask.Left = static_cast<int32_t>(r.Left);
    mask.Top = static_cast<int32_t>(r.Top);
    mask.Width = static_cast<int32_t>(r.Right - r.Left);
    mask.Height = static_cast<int32_t>(r.Bottom - r.Top);
    const int64_t s = layout.Scale;
    const int64_t sw = mask.Width * s, sh = mask.Height * s;
    const int64_t ox = r.Left * s, oy = r.Top * s;
    std::vector<uint8_t> samples(static_cast<size_t>(sw * sh), 0);
    for (const TPlacedGlyph& g : layout.Glyphs) {
        const int64_t x0 = std::max(g.X, ox), x1 = std::min(g.X + g.Image->Width, ox + sw);
        const int64_t y0 = std::max(g.Y, oy), y1 = std::min(g.Y + g.Image->Height, oy + sh);
        if (x0 >= x1 || y0 >= y1) continue;
        for (int64_t y = y0; y < y1; ++y) {
            const uint8_t* src = g.Image->Coverage.data() + (y - g.Y) * g.Image->Width + (x0 - g.X);
            uint8_t* dst = samples.data() + (y - oy) * sw + (x0 - ox);
            for (int64_t n = x1 - x0; n > 0; --n, ++src, ++dst) {
                const unsigned sum = unsigned(*dst) + *src;
                *dst = static_cast<uint8_t>(std::min(sum, 255u));
            }
        }
    }
    if (!layout.Underline.IsEmpty()) {
        const int64_t x0 = std::max(layout.Underline.Left, ox),
                      x1 = std::min(layout.Underline.Right, ox + sw);
        const int64_t y0 = std::max(layout.Underline.Top, oy),
                      y1 = std::min(layout.Underline.Bottom, oy + sh);
        for (int64_t y = y0; y < y1; ++y)
            for (int64_t x = x0; x < x1; ++x)
                samples[(y - oy) * sw + (x - ox)] = 255;
    }
    if (s == 1) {
        mask.Coverage = std::move(samples);
        return mask;
    }
    mask.Coverage.assign(static_cast<size_t>(mask.Width) * mask.Height, 0);
    const unsigned n = static_cast<unsigned>(s * s);
    for (int64_t py = 0; py < mask.Height; ++py)
        for (int64_t px = 0; px < mask.Width; ++px) {
            unsigned set = 0;
            for (int64_t y = py * s; y < (py + 1) * s; ++y) {
                const uint8_t* row = samples.data() + y * sw + px * s;
                for (int64_t x = 0; x < s; ++x)
                    set += row[x] != 0;
            }
            mask.Coverage[py * mask.Width + px] = static_cast<uint8_t>((set * 255 + n / 2) / n);
        }
    return mask;
}

// Blends the mask, placed with its cell's top-left at (x, y), into the bitmap: merged with alpha
// or blended into the colour channels only.
void BlendMask(TBitmap32& bitmap, int64_t x, int64_t y, const TLineMask& mask, TColor32 colour, bool merge) {
    const int64_t left = x + mask.Left, top = y + mask.Top;
    const int64_t x0 = std::max<int64_t>(left, 0), x1 = std::min<int64_t>(left + mask.Width, bitmap.Width());
    const int64_t y0 = std::max<int64_t>(top, 0), y1 = std::min<int64_t>(top + mask.Height, bitmap.Height());
    if (x0 >= x1 || y0 >= y1) return;
    for (int64_t py = y0; py < y1; ++py) {
        const uint8_t* cov = mask.Coverage.data() + (py - top) * mask.Width + (x0 - left);
        TColor32* p = bitmap.ScanLine(static_cast<int32_t>(py)) + x0;
        for (int64_t n = x1 - x0; n > 0; --n, ++cov, ++p) {
            if (*cov == 0) continue;
            const TColor32 src = WithScaledAlpha(colour, *cov);
            *p = merge ? MergeColor(src, *p) : BlendColor(src, *p);
        }
    }
}

void DrawLine(TBitmap32& bitmap, int32_t x, int32_t y, std::string_view text, TColor32 colour, int32_t level,
              bool merge) {
    if (bitmap.Empty() || text.empty() || (colour >> 24) == 0) return;
    level = std::clamp<int32_t>(level, 0, MaxSupersampleLevel);
    const TFont& font = bitmap.Font;
    const bool cacheable = text.size() <= MaxCachedTextBytes;
    TLineKey key;
    if (cacheable) {
        key = MakeKey(font, text, font.Underline, level);
        TLineMaskRef cached;
        {
            TTextCaches& c = Caches();
            std::lock_guard<std::mutex> guard(c.Lock);
            if (const TLineMaskRef* hit = c.Masks.Find(key)) cached = *hit;
        }
        if (cached) {
            BlendMask(bitmap, x, y, *cached, colour, merge);
            return;
        }
    }
    const TLineLayout layout = BuildLayout(font, text, level);
    if (layout.Ink.IsEmpty()) return;
    const int64_t s2 = int64_t(layout.Scale) * layout.Scale;
    const int64_t inkW = layout.Ink.Right - layout.Ink.Left, inkH = layout.Ink.Bottom - layout.Ink.Top;
    if (cacheable && inkW <= MaxMaskSamples / s2 / inkH) {
        auto mask = std::make_shared<TLineMask>(ComposeMask(layout, layout.Ink));
        BlendMask(bitmap, x, y, *mask, colour, merge);
        TTextCaches& c = Caches();
        std::lock_guard<std::mutex> guard(c.Lock);
        c.Masks.Put(key, mask, mask->Coverage.size() + key.Text.size() + key.Name.size() + 128);
        return;
    }
    // A long line: only the part inside the bitmap is composed, in strips of bounded size.
    TRect64 visible{std::max<int64_t>(layout.Ink.Left, -int64_t(x)),
                    std::max<int64_t>(layout.Ink.Top, -int64_t(y)),
                    std::min<int64_t>(layout.Ink.Right, int64_t(bitmap.Width()) - x),
                    std::min<int64_t>(layout.Ink.Bottom, int64_t(bitmap.Height()) - y)};
    if (visible.IsEmpty()) return;
    const int64_t strip = std::max<int64_t>(1, MaxMaskSamples / s2 / (visible.Bottom - visible.Top));
    for (int64_t left = visible.Left; left < visible.Right; left += strip) {
        const TRect64 part{left, visible.Top, std::min(left + strip, visible.Right), visible.Bottom};
        BlendMask(bitmap, x, y, ComposeMask(layout, part), colour, merge);
    }
}

} // namespace

int32_t TextWidth(const TFont& font, std::string_view text) {
    if (text.empty()) return 0;
    const bool cacheable = text.size() <= MaxCachedTextBytes;
    TLineKey key;
    if (cacheable) {
        key = MakeKey(font, text, false, 0);
        TTextCaches& c = Caches();
        std::lock_guard<std::mutex> guard(c.Lock);
        if (const int32_t* hit = c.Widths.Find(key)) return *hit;
    }
    const TShapedLine line = ShapeLine(font, text);
    const int32_t width = RoundHalfEven(line.Advance / 64.0);
    if (cacheable) {
        TTextCaches& c = Caches();
        std::lock_guard<std::mutex> guard(c.Lock);
        c.Widths.Put(key, width, key.Text.size() + key.Name.size() + 64);
    }
    return width;
}

int32_t TextHeight(const TFont& font, std::string_view /*text*/) {
    return GetFontMetrics(font).Height;
}

int32_t TextLineStep(const TFont& font) {
    const TFontMetrics m = GetFontMetrics(font);
    return m.Height + m.LineGap;
}

void DrawTextSystem(TBitmap32& bitmap, int32_t x, int32_t y, std::string_view text) {
    DrawLine(bitmap, x, y, text, Color32FromColor(bitmap.Font.Color), 0, false);
}

void DrawTextCoverage(TBitmap32& bitmap, int32_t x, int32_t y, std::string_view text, TColor32 colour,
                      int32_t supersampleLevel) {
    DrawLine(bitmap, x, y, text, colour, supersampleLevel, true);
}

void ClearTextCaches() {
    TTextCaches& c = Caches();
    std::lock_guard<std::mutex> guard(c.Lock);
    c.Widths.Clear();
    c.Masks.Clear();
}

} // namespace vrln
