// Colour reduction for the GIF codec: the octree quantiser, the fixed palettes, the palette
// builder for many bitmaps (with black weighted in) and the nearest-colour lookups.
#include "images/GifQuantize.h"

#include "base/Rounding.h"

#include <algorithm>
#include <unordered_set>

namespace vrln::gif {

// Each of the 8 levels gets a list of reducible nodes. Depth above 8 is rejected, while Depth
// below 1 and MaxColors below 1 are raised to 1. Node 0 is the root.
TOctree::TOctree(int MaxColors, int Depth) : FReducible(8), FMax(std::max(1, MaxColors)), FDepth(Depth) {
    if (Depth > 8) throw EGIFError("ColorBits must be 8 or less");
    FDepth = std::max(1, Depth);
    FNodes.emplace_back();
}

// Walks from the root, choosing a child from one bit of each channel per level, and stops at the
// first leaf or at level FDepth. The colour is then added to that node's weighted sums, and leaves
// are merged until at most FMax remain.
void TOctree::AddColor(TColor32 c, uint64_t Weight) {
    const uint8_t r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    int32_t n = 0;
    for (int level = 0;; ++level) {
        if (FNodes[n].Leaf) break;
        if (level == FDepth) {
            FNodes[n].Leaf = true;
            ++FLeaves;
            break;
        }
        // For example, with red 200 (11001000), green 0 and blue 0, level 0 reads bit 7 of each
        // channel and gives k = 1<<2 = 4. Level 1 reads bit 6, which is also 1 for red, so again k
        // = 4.
        const int shift = 7 - level;
        const int k = ((r >> shift) & 1) << 2 | ((g >> shift) & 1) << 1 | ((b >> shift) & 1);
        if (FNodes[n].Child[k] < 0) {
            FNodes[n].Child[k] = static_cast<int32_t>(FNodes.size());
            // New nodes are referred to by index, not by reference, so a reallocation of FNodes
            // here leaves n and the stored child indices valid.
            FNodes.emplace_back();
            // A node below the deepest level is a leaf at once; others can later be reduced.
            if (level + 1 < FDepth) FReducible[level + 1].push_back(FNodes[n].Child[k]);
        }
        n = FNodes[n].Child[k];
    }
    // Sums are kept rather than averages so that merging nodes only adds them, and Palette divides
    // once at the end.
    FNodes[n].Count += Weight;
    FNodes[n].R += r * Weight;
    FNodes[n].G += g * Weight;
    FNodes[n].B += b * Weight;
    while (FLeaves > FMax)
        Reduce();
}

void TOctree::Reduce() {
    // The deepest inner node added last has its children merged into it.
    int level = FDepth - 1;
    // If no level from FDepth-1 down to 1 has a reducible node, the root itself (node 0) is
    // merged.
    while (level > 0 && FReducible[level].empty())
        --level;
    int32_t n = 0;
    if (level > 0) {
        n = FReducible[level].back();
        FReducible[level].pop_back();
    }
    TNode& node = FNodes[n];
    int children = 0;
    for (int32_t& c : node.Child) {
        if (c < 0) continue;
        const TNode& child = FNodes[c];
        node.Count += child.Count;
        node.R += child.R;
        node.G += child.G;
        node.B += child.B;
        // Only children that were leaves are counted. The merged node becomes one leaf, so merging
        // three leaf children lowers FLeaves by 2.
        if (child.Leaf) ++children;
        c = -1;
    }
    node.Leaf = true;
    FLeaves -= children - 1;
}

// Alpha is masked off, so pixels that differ only in alpha count as one colour. For example, five
// equal pixels in a row become one AddColor with weight 5 instead of five calls.
void TOctree::AddBitmap(const TBitmap32& B) {
    const size_t n = static_cast<size_t>(B.Width()) * B.Height();
    const TColor32* p = B.Bits();
    size_t i = 0;
    while (i < n) {
        // Runs of one colour go in with their length as weight.
        const TColor32 c = p[i] & 0x00FFFFFF;
        size_t j = i + 1;
        while (j < n && (p[j] & 0x00FFFFFF) == c)
            ++j;
        AddColor(c, j - i);
        i = j;
    }
}

// Depth-first walk from the root.
std::vector<TColor32> TOctree::Palette() const {
    std::vector<TColor32> out;
    std::vector<int32_t> stack{0};
    while (!stack.empty()) {
        const int32_t n = stack.back();
        stack.pop_back();
        const TNode& node = FNodes[n];
        if (node.Leaf) {
            // A leaf with no weight gives no entry, so the palette can have fewer colours than
            // leaves.
            if (node.Count == 0) continue;
            const double k = static_cast<double>(node.Count);
            out.push_back(Color32(static_cast<uint8_t>(RoundHalfEven(node.R / k)),
                                  static_cast<uint8_t>(RoundHalfEven(node.G / k)),
                                  static_cast<uint8_t>(RoundHalfEven(node.B / k))));
            continue;
        }
        // Children are pushed from 7 down to 0 so that child 0 is popped first, which keeps the
        // palette in ascending child order.
        for (int c = 7; c >= 0; --c)
            if (node.Child[c] >= 0) stack.push_back(node.Child[c]);
    }
    return out;
}

const std::vector<TColor32>& Windows20Palette() {
    // Built once, on the first call, and shared by every caller after that.
    static const std::vector<TColor32> P = {
        Color32(0, 0, 0),       Color32(128, 0, 0),     Color32(0, 128, 0),     Color32(128, 128, 0),
        Color32(0, 0, 128),     Color32(128, 0, 128),   Color32(0, 128, 128),   Color32(192, 192, 192),
        Color32(192, 220, 192), Color32(166, 202, 240), Color32(255, 251, 240), Color32(160, 160, 164),
        Color32(128, 128, 128), Color32(255, 0, 0),     Color32(0, 255, 0),     Color32(255, 255, 0),
        Color32(0, 0, 255),     Color32(255, 0, 255),   Color32(0, 255, 255),   Color32(255, 255, 255)};
    return P;
}

namespace {

// Six levels per channel in steps of 51 (0 to 255), with red varying slowest. For example, r=2,
// g=0, b=5 gives (102,0,255) at index 2*36+0+5 = 77.
std::vector<TColor32> CubePalette() {
    std::vector<TColor32> p;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p.push_back(Color32(uint8_t(r * 51), uint8_t(g * 51), uint8_t(b * 51)));
    return p;
}

std::vector<TColor32> Quantized(const TBitmap32& B, int MaxColors, int Bits) {
    TOctree tree(MaxColors, Bits);
    tree.AddBitmap(B);
    return tree.Palette();
}

} // namespace

std::vector<TColor32> ReductionPalette(const TBitmap32& B, TColorReduction Reduction, int Bits,
                                       const std::vector<TColor32>* Palette) {
    if (Bits > 8) throw EGIFError("ColorBits must be 8 or less");
    // Bits is kept in 1..8 from here on, so 1<<Bits is between 2 and 256.
    Bits = std::max(1, Bits);
    switch (Reduction) {
    case rmNone: {
        // The bitmap's own colours when they fit a table; otherwise a quantised table.
        std::unordered_set<TColor32> seen;
        std::vector<TColor32> p;
        const size_t n = static_cast<size_t>(B.Width()) * B.Height();
        // Colours are made opaque before they are compared. The scan stops once a 257th distinct
        // colour is found, because that is enough to know the colours do not fit.
        for (size_t i = 0; i < n && p.size() <= 256; ++i)
            if (seen.insert(B.Bits()[i] | 0xFF000000).second) p.push_back(B.Bits()[i] | 0xFF000000);
        if (p.size() <= 256) return p;
        // The fallback always uses 256 colours at 8 bits, whatever Bits was.
        return Quantized(B, 256, 8);
    }
    case rmWindows20:
        return Windows20Palette();
    case rmWindows256: {
        std::vector<TColor32> p = Windows20Palette();
        // Cube colours that equal a system colour are skipped, so the system colours keep their
        // positions at the start.
        for (TColor32 c : CubePalette())
            if (std::find(p.begin(), p.end(), c) == p.end()) p.push_back(c);
        return p;
    }
    case rmWindowsGray:
        return {Color32(0, 0, 0), Color32(128, 128, 128), Color32(192, 192, 192), Color32(255, 255, 255)};
    case rmMonochrome:
        return {Color32(0, 0, 0), Color32(255, 255, 255)};
    case rmGrayScale: {
        // The grey levels are spread evenly over 0..255. For example, Bits=2 gives n=4 and the
        // levels 0, 85, 170 and 255.
        const int n = 1 << Bits;
        std::vector<TColor32> p;
        for (int i = 0; i < n; ++i) {
            const auto v = static_cast<uint8_t>(n == 1 ? 0 : i * 255 / (n - 1));
            p.push_back(Color32(v, v, v));
        }
        return p;
    }
    case rmNetscape:
        return CubePalette();
    case rmQuantize:
        return Quantized(B, 1 << Bits, Bits);
    case rmQuantizeWindows:
    case rmQuantizeWindowsAvoidBlack: {
        // The system colours come first; the quantised ones fill the rest of the table.
        std::vector<TColor32> p = Windows20Palette();
        // With Bits of 4 or less, room is zero or negative and only the 20 system colours are
        // returned. With Bits=8, room is 236.
        const int room = (1 << Bits) - 20;
        if (room > 0)
            for (TColor32 c : Quantized(B, room, Bits))
                p.push_back(c);
        return p;
    }
    case rmPalette:
    case rmPaletteAvoidBlackFast:
    case rmPaletteAvoidBlack:
    case rmPaletteFast:
        // A caller-supplied palette must have between 1 and 256 entries.
        if (!Palette || Palette->empty() || Palette->size() > 256)
            throw EGIFError("Missing, invalid or empty palette");
        return *Palette; // a copy: the caller's palette is never changed
    }
    // Reached only for a Reduction value that no case above handles.
    throw EGIFError("Unsupported PixelFormat");
}

TNearestSearch::TNearestSearch(const std::vector<TColor32>& Palette) {
    if (Palette.size() > 256) throw EGIFError("Missing, invalid or empty palette");
    for (size_t i = 0; i < Palette.size(); ++i)
        FByGreen.push_back({GreenComponent(Palette[i]), RedComponent(Palette[i]), BlueComponent(Palette[i]),
                            static_cast<uint8_t>(i)});
    // A stable sort keeps palette order among equal greens, which Index relies on for its tie
    // rule.
    std::stable_sort(FByGreen.begin(), FByGreen.end(),
                     [](const TEntry& a, const TEntry& b) { return a.G < b.G; });
    size_t e = 0;
    // Subscript 256 holds the entry count. For example, with greens {0,10,10,200}, FStart[0]=0,
    // FStart[1..10]=1, FStart[11..200]=3 and FStart[201..256]=4.
    for (int g = 0; g <= 256; ++g) {
        while (e < FByGreen.size() && FByGreen[e].G < g)
            ++e;
        FStart[g] = static_cast<uint16_t>(e);
    }
}

int TNearestSearch::Index(TColor32 c) const {
    const int r = RedComponent(c), g = GreenComponent(c), b = BlueComponent(c);
    // With an empty palette neither loop runs and the result is 0.
    int best = 0, bestD = INT32_MAX;
    // Every entry at most as far as the best so far is looked at (its green difference alone is
    // no further), so of equally near entries the first in the palette wins.
    auto consider = [&](const TEntry& e) {
        const int dr = e.R - r, dg = e.G - g, db = e.B - b;
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestD || (d == bestD && e.Index < best)) {
            bestD = d;
            best = e.Index;
        }
    };
    const int n = static_cast<int>(FByGreen.size());
    // up starts at the first entry whose green is at least g, and down starts just below it.
    // Because entries are sorted by green, each side can stop at its first entry whose squared
    // green difference alone is larger than bestD.
    int up = FStart[g], down = up - 1;
    while (up < n || down >= 0) {
        if (up < n) {
            const int dg = FByGreen[up].G - g;
            if (dg * dg > bestD)
                up = n;
            else
                consider(FByGreen[up++]);
        }
        if (down >= 0) {
            const int dg = g - FByGreen[down].G;
            if (dg * dg > bestD)
                down = -1;
            else
                consider(FByGreen[down--]);
        }
    }
    return best;
}

TColorLookup::TColorLookup(std::vector<TColor32> Palette, bool Fast, bool AvoidBlack)
    : FPalette(std::move(Palette)), FSearch(FPalette), FFast(Fast), FAvoidBlack(AvoidBlack) {
    if (FPalette.empty()) throw EGIFError("Missing, invalid or empty palette");
    // One slot per 5-6-5 key, where -1 means the key has not been looked up yet.
    if (FFast) FKeyCache.assign(65536, -1);
}

int TColorLookup::Index(TColor32 c) {
    // Alpha is ignored, so colours that differ only in alpha share one answer.
    c &= 0x00FFFFFF;
    if (!FFast) {
        const auto it = FExact.find(c);
        if (it != FExact.end()) return it->second;
        const int i = FSearch.Index(c);
        FExact.emplace(c, static_cast<uint8_t>(i));
        return i;
    }
    // For example, (200,100,50) gives 25<<11 | 25<<5 | 6 = 52006.
    uint32_t key = (RedComponent(c) >> 3) << 11 | (GreenComponent(c) >> 2) << 5 | (BlueComponent(c) >> 3);
    // Near-black colours must never share pure black's entry, which marks transparency.
    if (FAvoidBlack && key == 0 && c != 0) key = 1;
    // The first colour that reaches a key decides that key's entry, and every later colour with
    // the same key gets the same index, even if another entry would be nearer for it.
    int16_t& slot = FKeyCache[key];
    if (slot < 0) slot = static_cast<int16_t>(FSearch.Index(c));
    return slot;
}

} // namespace vrln::gif

namespace vrln {

std::vector<TColor32> CreateOptimizedPaletteFromManyBitmaps(const std::vector<const TBitmap32*>& Bitmaps,
                                                            int Colors, int ColorBits) {
    if (Bitmaps.empty()) throw EGIFError("Invalid bitmap list");
    if (ColorBits > 8) throw EGIFError("ColorBits must be 8 or less");
    // The tree keeps at most Colors-1 leaves (at least 1). ColorBits below 1 is raised to 1 by the
    // constructor.
    gif::TOctree tree(std::max(1, Colors - 1), ColorBits);
    uint64_t pixels = 0;
    for (const TBitmap32* B : Bitmaps) {
        if (!B) throw EGIFError("Bitmap image is not valid");
        tree.AddBitmap(*B);
        pixels += static_cast<uint64_t>(B->Width()) * B->Height();
    }
    // As much black as all the pictures together: black always keeps a palette entry.
    if (pixels) tree.AddColor(0, pixels);
    // If every bitmap has no pixels, no black is added and the palette comes back empty.
    return tree.Palette();
}

} // namespace vrln
