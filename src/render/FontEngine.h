// Fonts for generated images: finding a face by family name (fontconfig), the installed family
// list, FreeType faces at 96 pixels per inch, HarfBuzz shaping, line metrics and cached glyph images.
//
// All entry points are safe to call from any thread: one module-level engine owns the FreeType
// library and every face, and a mutex serialises the work on them.
#pragma once

#include "render/Font.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vrln {

// Point sizes outside this range are brought into it (a negative size counts by its magnitude).
constexpr int32_t MinFontPoints = 1;
constexpr int32_t MaxFontPoints = 400;
// Supersampling levels: 0 is the rasteriser's own antialiasing, n renders at 2^n in each direction;
// higher levels are brought down to the maximum.
constexpr int32_t MaxSupersampleLevel = 2;
// Grey glyph images (level 0) are placed to a quarter of a pixel: a pen position X in 1/64 pixel
// draws the image rendered for phase SubpixelPhase(X) at whole pixel SubpixelPixel(X).
constexpr int32_t SubpixelPhases = 4;
constexpr int64_t SubpixelQuarters(int64_t x64) {
    return (x64 + 8) >> 4;
}
constexpr int32_t SubpixelPhase(int64_t x64) {
    return static_cast<int32_t>(SubpixelQuarters(x64) & 3);
}
constexpr int64_t SubpixelPixel(int64_t x64) {
    return SubpixelQuarters(x64) >> 2;
}
// Longest single line of text shaped at once, in bytes of UTF-8.
constexpr size_t MaxTextLineBytes = size_t(1) << 24;

int32_t EffectiveFontPoints(int32_t size);

// The face fontconfig chose for a family and style, and what has to be synthesized because the
// face lacks it.
struct TFontMatch {
    std::string File;
    int32_t Index = 0;
    std::string Family; // the family of the chosen face
    bool SyntheticBold = false;
    bool SyntheticItalic = false;
};

// Vertical metrics of a font at 96 pixels per inch, in whole pixels.
struct TFontMetrics {
    int32_t Ascent = 0;             // from the top of the text cell down to the baseline
    int32_t Descent = 0;            // from the baseline down to the bottom of the cell
    int32_t Height = 0;             // cell height, Ascent + Descent
    int32_t LineGap = 0;            // extra space between the cells of consecutive lines
    int32_t UnderlineTop = 0;       // first underline row, counted downwards from the baseline
    int32_t UnderlineThickness = 1; // rows
};

// One glyph of a shaped line: its pen position relative to the line's origin on the baseline, in
// 1/64 pixel at scale 1 (Y grows downwards).
struct TShapedGlyph {
    uint32_t GlyphId = 0;
    int64_t X = 0;
    int32_t Y = 0;
};

struct TShapedLine {
    std::vector<TShapedGlyph> Glyphs;
    int64_t Advance = 0; // sum of the advances, 1/64 pixel
};

// A glyph's coverage (0..255, rows top to bottom) at the rendering scale 2^level. Left and Top place
// the image's top-left corner relative to the pen position on the baseline (Top < 0 above it).
// Supersampled images hold only 0 and 255.
struct TGlyphImage {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Coverage;
};
using TGlyphImageRef = std::shared_ptr<const TGlyphImage>;

// fontconfig's best face for the family and style; an unknown family gets fontconfig's default
// match. Results are cached. Throws std::runtime_error only when no usable font exists at all.
TFontMatch MatchFont(std::string_view family, bool bold, bool italic);

// True when the name is one of the installed families (compared without regard to ASCII case).
// Aliases such as "Arial" that fontconfig maps to another family do not count.
bool IsFontInstalled(std::string_view family);

// Every installed family name, sorted without regard to case, each once.
std::vector<std::string> GetInstalledFontFamilies();

TFontMetrics GetFontMetrics(const TFont& font);

// Shapes one line of UTF-8 (invalid sequences become replacement characters). Synthesized bold
// widens every advancing glyph. Throws std::length_error above MaxTextLineBytes.
TShapedLine ShapeLine(const TFont& font, std::string_view utf8);

// The images of the given glyphs at the supersampling level, one per glyph, from a bounded cache.
std::vector<TGlyphImageRef> GetGlyphImages(const TFont& font, std::span<const TShapedGlyph> glyphs,
                                           int32_t level);

// Forgets every cached lookup, face and glyph image and reads the font configuration again, so
// that newly installed fonts are found. Line images and widths cached by TextRender are separate
// (ClearTextCaches).
void ClearFontCaches();

// A least-recently-used map bounded by the number of entries and by a total cost (bytes).
template <class TKey, class TValue, class THash = std::hash<TKey>> class TBoundedCache {
  public:
    TBoundedCache(size_t maxEntries, size_t maxCost) : FMaxEntries(maxEntries), FMaxCost(maxCost) {}

    // The value for key, or nullptr; a hit becomes the most recently used entry.
    const TValue* Find(const TKey& key) {
        auto it = FIndex.find(key);
        if (it == FIndex.end()) return nullptr;
        FOrder.splice(FOrder.begin(), FOrder, it->second);
        return &it->second->Value;
    }

    // Stores the value (replacing an older one) and evicts the least recently used entries until
    // both bounds hold again. A value costlier than the whole budget is not kept.
    void Put(const TKey& key, TValue value, size_t cost) {
        Remove(key);
        if (cost > FMaxCost || FMaxEntries == 0) return;
        FOrder.push_front(TEntry{key, std::move(value), cost});
        FIndex.emplace(key, FOrder.begin());
        FCost += cost;
        while (FOrder.size() > FMaxEntries || FCost > FMaxCost) {
            FCost -= FOrder.back().Cost;
            FIndex.erase(FOrder.back().Key);
            FOrder.pop_back();
        }
    }

    void Clear() {
        FIndex.clear();
        FOrder.clear();
        FCost = 0;
    }
    size_t Count() const { return FOrder.size(); }

  private:
    struct TEntry {
        TKey Key;
        TValue Value;
        size_t Cost;
    };
    size_t FMaxEntries;
    size_t FMaxCost;
    size_t FCost = 0;
    std::list<TEntry> FOrder;
    std::unordered_map<TKey, typename std::list<TEntry>::iterator, THash> FIndex;

    void Remove(const TKey& key) {
        auto it = FIndex.find(key);
        if (it == FIndex.end()) return;
        FCost -= it->second->Cost;
        FOrder.erase(it->second);
        FIndex.erase(it);
    }
};

// Combines a hash value into a running seed.
inline void HashCombine(size_t& seed, size_t value) {
    seed ^= value + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2);
}

} // namespace vrln
