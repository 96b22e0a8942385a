// Reducing a 32-bit bitmap to palette indices with error diffusion: Floyd-Steinberg, Stucki,
// Sierra, Jarvis-Judice-Ninke, Stevenson-Arce and Burkes, or plain nearest colours.
#include "images/GifQuantize.h"

#include <algorithm>

namespace vrln {

namespace {

// One tap of an error-diffusion kernel: the pixel dx columns to the right and dy rows below gets w
// parts of the error, out of the kernel's Divisor.
struct TKernelTap {
    int dx, dy, w;
};
struct TKernel {
    std::vector<TKernelTap> Taps;
    int Divisor = 1;
};

// Each kernel's weights add up to its Divisor; for example, Floyd-Steinberg has 7+3+5+1 = 16 and
// Stevenson-Arce has 200. Taps on the current row (dy 0) only point right, so they never touch a
// pixel already chosen. dmNearest, and any value not listed, gets the kernel with no taps.
const TKernel& KernelOf(TDitherMode Mode) {
    static const TKernel FloydSteinberg{{{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}}, 16};
    static const TKernel Stucki{{{1, 0, 8},
                                 {2, 0, 4},
                                 {-2, 1, 2},
                                 {-1, 1, 4},
                                 {0, 1, 8},
                                 {1, 1, 4},
                                 {2, 1, 2},
                                 {-2, 2, 1},
                                 {-1, 2, 2},
                                 {0, 2, 4},
                                 {1, 2, 2},
                                 {2, 2, 1}},
                                42};
    static const TKernel Sierra{{{1, 0, 5},
                                 {2, 0, 3},
                                 {-2, 1, 2},
                                 {-1, 1, 4},
                                 {0, 1, 5},
                                 {1, 1, 4},
                                 {2, 1, 2},
                                 {-1, 2, 2},
                                 {0, 2, 3},
                                 {1, 2, 2}},
                                32};
    static const TKernel JaJuNI{{{1, 0, 7},
                                 {2, 0, 5},
                                 {-2, 1, 3},
                                 {-1, 1, 5},
                                 {0, 1, 7},
                                 {1, 1, 5},
                                 {2, 1, 3},
                                 {-2, 2, 1},
                                 {-1, 2, 3},
                                 {0, 2, 5},
                                 {1, 2, 3},
                                 {2, 2, 1}},
                                48};
    static const TKernel SteveArche{{{2, 0, 32},
                                     {-3, 1, 12},
                                     {-1, 1, 26},
                                     {1, 1, 30},
                                     {3, 1, 16},
                                     {-2, 2, 12},
                                     {0, 2, 26},
                                     {2, 2, 12},
                                     {-3, 3, 5},
                                     {-1, 3, 12},
                                     {1, 3, 12},
                                     {3, 3, 5}},
                                    200};
    static const TKernel Burkes{
        {{1, 0, 8}, {2, 0, 4}, {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4}, {2, 1, 2}}, 32};
    static const TKernel None{{}, 1};
    switch (Mode) {
    case dmFloydSteinberg:
        return FloydSteinberg;
    case dmStucki:
        return Stucki;
    case dmSierra:
        return Sierra;
    case dmJaJuNI:
        return JaJuNI;
    case dmSteveArche:
        return SteveArche;
    case dmBurkes:
        return Burkes;
    case dmNearest:
        break;
    }
    return None;
}

} // namespace

// The palette comes from the lookup, not from the caller, so Indices always point into
// out.Palette. With no taps, each pixel maps straight to its nearest index; otherwise the error
// left by each chosen colour is spread over later pixels.
TReducedBitmap ReduceColors(const TBitmap32& B, TColorReduction Reduction, TDitherMode Dither,
                            int ReductionBits, const std::vector<TColor32>* Palette) {
    if (B.Empty()) throw EGIFError("Image is empty");
    TReducedBitmap out;
    out.Width = B.Width();
    out.Height = B.Height();
    // The fast flag is set for rmPaletteFast, rmPaletteAvoidBlackFast and
    // rmQuantizeWindowsAvoidBlack. The avoidBlack flag is set for the three avoid-black modes.
    // Both flags only go to the lookup.
    const bool fast = Reduction == rmPaletteFast || Reduction == rmPaletteAvoidBlackFast ||
                      Reduction == rmQuantizeWindowsAvoidBlack;
    const bool avoidBlack = Reduction == rmPaletteAvoidBlackFast ||
                            Reduction == rmQuantizeWindowsAvoidBlack || Reduction == rmPaletteAvoidBlack;
    gif::TColorLookup lookup(gif::ReductionPalette(B, Reduction, ReductionBits, Palette), fast, avoidBlack);
    out.Palette = lookup.Palette();
    const int32_t w = B.Width(), h = B.Height();
    out.Indices.resize(static_cast<size_t>(w) * h);

    const TKernel& k = KernelOf(Dither);
    if (k.Taps.empty()) {
        for (int32_t y = 0; y < h; ++y) {
            const TColor32* src = B.ScanLine(y);
            uint8_t* dst = &out.Indices[static_cast<size_t>(y) * w];
            for (int32_t x = 0; x < w; ++x)
                dst[x] = static_cast<uint8_t>(lookup.Index(src[x]));
        }
        return out;
    }
    // Each tap's share of every possible error (-255..255), as the division would give it.
    constexpr int ErrorRange = 511;
    // Integer division truncates toward zero. So for Floyd-Steinberg and an error of 10, the taps
    // get 70/16=4, 30/16=1, 50/16=3 and 10/16=0, spreading 8 of the 10. An error of -10 gives the
    // mirrored -4, -1, -3, 0.
    std::vector<int32_t> shares(k.Taps.size() * ErrorRange);
    for (size_t t = 0; t < k.Taps.size(); ++t)
        for (int e = -255; e <= 255; ++e)
            shares[t * ErrorRange + size_t(e + 255)] = e * k.Taps[t].w / k.Divisor;
    // Errors of the next four rows, three channels, with a margin of three pixels each side. Taps
    // that fall beside the picture land in the margins and taps below its last row in a spent
    // row's slot: neither is ever read, so no tap needs a bounds check.
    constexpr int Rows = 4, Margin = 3;
    const size_t stride = static_cast<size_t>(w) + 2 * Margin;
    std::vector<int32_t> err(Rows * stride * 3, 0);
    // row % Rows picks one of four ring slots. x + Margin shifts x so that dx down to -3 stays
    // inside the slot.
    auto at = [&](int row, int32_t x) { return &err[((row % Rows) * stride + (x + Margin)) * 3]; };
    for (int32_t y = 0; y < h; ++y) {
        int32_t* rows[Rows];
        for (int dy = 0; dy < Rows; ++dy)
            rows[dy] = at(y + dy, 0);
        const TColor32* src = B.ScanLine(y);
        uint8_t* dst = &out.Indices[static_cast<size_t>(y) * w];
        for (int32_t x = 0; x < w; ++x) {
            const int32_t* e = rows[0] + ptrdiff_t(x) * 3;
            // The clamp keeps each channel in 0..255 however much error piled up. Because of that,
            // the error against a palette colour stays in -255..255, which is the range the shares
            // table covers.
            const int r = std::clamp<int>(RedComponent(src[x]) + e[0], 0, 255);
            const int g = std::clamp<int>(GreenComponent(src[x]) + e[1], 0, 255);
            const int b = std::clamp<int>(BlueComponent(src[x]) + e[2], 0, 255);
            const int i = lookup.Index(Color32(uint8_t(r), uint8_t(g), uint8_t(b)));
            dst[x] = static_cast<uint8_t>(i);
            const TColor32 p = out.Palette[i];
            const int er = r - RedComponent(p), eg = g - GreenComponent(p), eb = b - BlueComponent(p);
            // An exact palette match leaves nothing to spread.
            if (er == 0 && eg == 0 && eb == 0) continue;
            // Offset by 255 so that share[er] works with negative errors. Each tap then moves on
            // by ErrorRange to its own block of the table.
            const int32_t* share = shares.data() + 255;
            for (const TKernelTap& t : k.Taps) {
                // x + t.dx ranges from -3 to w+2 at most, which is within the margins.
                int32_t* d = rows[t.dy] + ptrdiff_t(x + t.dx) * 3;
                d[0] += share[er];
                d[1] += share[eg];
                d[2] += share[eb];
                share += ErrorRange;
            }
        }
        // This row's errors are spent: the slot is reused for the row four below.
        std::fill(at(y, -Margin), at(y, -Margin) + stride * 3, 0);
    }
    return out;
}

} // namespace vrln
