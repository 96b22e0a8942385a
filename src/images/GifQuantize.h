// Internal parts of the codec's colour reduction: the octree quantiser, the fixed palettes and
// the nearest-colour lookups (exact, or cached by a 5-6-5 key that can keep pure black apart).
#pragma once

#include "images/GifImage.h"

#include <array>
#include <unordered_map>

namespace vrln::gif {

// Octree colour quantiser over Depth bits per channel (1..8), keeping at most MaxColors leaves.
class TOctree {
  public:
    TOctree(int MaxColors, int Depth);
    void AddColor(TColor32 c, uint64_t Weight = 1);
    void AddBitmap(const TBitmap32& B);
    // The average colour of every leaf, in tree order.
    std::vector<TColor32> Palette() const;

  private:
    struct TNode {
        int32_t Child[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
        bool Leaf = false;
        uint64_t Count = 0, R = 0, G = 0, B = 0;
    };
    std::vector<TNode> FNodes;
    std::vector<std::vector<int32_t>> FReducible; // inner nodes per level
    int FMax, FDepth, FLeaves = 0;
    void Reduce();
};

// The 20 fixed system colours.
const std::vector<TColor32>& Windows20Palette();
// The palette a reduction maps to; B is quantised for the rmQuantize... reductions.
std::vector<TColor32> ReductionPalette(const TBitmap32& B, TColorReduction Reduction, int Bits,
                                       const std::vector<TColor32>* Palette);

// The nearest palette colour: the smallest sum of squared channel differences, the first entry of
// the palette on ties. The palette is searched sorted by green, outwards from the colour's green,
// each side stopping once the green difference alone is further than the best so far.
class TNearestSearch {
  public:
    explicit TNearestSearch(const std::vector<TColor32>& Palette);
    int Index(TColor32 c) const;

  private:
    struct TEntry {
        int16_t G, R, B;
        uint8_t Index;
    };
    std::vector<TEntry> FByGreen;       // sorted by green, then by palette index
    std::array<uint16_t, 257> FStart{}; // first entry whose green is at least the subscript
};

class TColorLookup {
  public:
    // Fast: cached by 5-6-5 key; AvoidBlack: pure black gets key 0 to itself and every other
    // colour of key 0 uses key 1. Otherwise every colour is searched exactly (and remembered).
    TColorLookup(std::vector<TColor32> Palette, bool Fast, bool AvoidBlack);
    int Index(TColor32 c);
    const std::vector<TColor32>& Palette() const { return FPalette; }

  private:
    std::vector<TColor32> FPalette;
    TNearestSearch FSearch;
    bool FFast, FAvoidBlack;
    std::vector<int16_t> FKeyCache;
    std::unordered_map<uint32_t, uint8_t> FExact;
};

} // namespace vrln::gif
