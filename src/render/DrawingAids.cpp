// Small drawing aids.
#include "render/DrawingAids.h"

#include <algorithm>
#include <vector>

namespace vrln {

void DrawHatchSwatch(TBitmap32& B, bool WithFrame) {
    constexpr TColor32 silver = 0xFFC0C0C0;
    const int32_t w = B.Width(), h = B.Height();
    B.Clear(clWhite32);
    // Each line falls one pixel per column, going h right over h down, and the lines start every 8
    // columns. Starting at -h lets lines that begin left of the bitmap still cross its lower-left
    // corner. For w = h = 16 the lines start at x = -16, -8, 0 and 8.
    for (int32_t x = -h; x < w; x += 8)
        B.Line(x, 0, x + h, h, silver);
    if (WithFrame) B.FrameRect(0, 0, w, h, silver);
}

void DrawMarchingAnts(TBitmap32& B, const TRect& Rect, int32_t Phase, bool Dashed) {
    if (Rect.IsEmpty()) return;
    // The outline as one closed walk that visits every border pixel once.
    std::vector<TPoint> walk;
    // r and b are the last pixels inside the rectangle. Each edge loop stops one short of its
    // corner, and the next edge starts there, so each corner is visited once. For a 3x3 rectangle
    // that gives 2 + 2 + 2 + 2 = 8 pixels.
    const int32_t l = Rect.Left, t = Rect.Top, r = Rect.Right - 1, b = Rect.Bottom - 1;
    if (l == r) {
        for (int32_t y = t; y <= b; ++y)
            walk.push_back({l, y});
    } else if (t == b) {
        for (int32_t x = l; x <= r; ++x)
            walk.push_back({x, t});
    } else {
        for (int32_t y = t; y < b; ++y)
            walk.push_back({l, y});
        for (int32_t x = l; x < r; ++x)
            walk.push_back({x, b});
        for (int32_t y = b; y > t; --y)
            walk.push_back({r, y});
        for (int32_t x = r; x > l; --x)
            walk.push_back({x, t});
    }
    // The counter is 64 bits and the modulo is folded to 0..6, so a negative Phase works. With
    // Phase = -1 the first pixel gets m = 6 and is skipped. XOR flips RGB and keeps alpha, so
    // drawing twice with the same Phase restores the pixels.
    int64_t counter = Phase;
    for (const TPoint& p : walk) {
        const int64_t m = ((counter % 7) + 7) % 7;
        if ((!Dashed || m < 4) && B.Contains(p.X, p.Y)) B.SetPixel(p.X, p.Y, B.Pixel(p.X, p.Y) ^ 0x00FFFFFF);
        ++counter;
    }
}

void AddSparkles(TBitmap32& B, std::mt19937& rng) {
    // The mode is set before the size check, so B is left in cmMerge even when it is empty.
    B.CombineMode = cmMerge;
    const int32_t w = B.Width(), h = B.Height();
    if (w <= 0 || h <= 0) return;
    // For a 60x30 bitmap this is 1800 / 30 + 1 = 61 sparkles. The + 1 gives even a 1x1 bitmap one
    // sparkle.
    const int64_t count = int64_t(w) * h / 30 + 1;
    std::uniform_int_distribution<int32_t> rx(0, w - 1), ry(0, h - 1);
    for (int64_t i = 0; i < count; ++i) {
        const int32_t x = rx(rng), y = ry(rng);
        B.BlendPixel(x, y, 0xFFFFFFFF);
        B.BlendPixel(x - 1, y, 0x88FFFFFF);
        B.BlendPixel(x + 1, y, 0x88FFFFFF);
        B.BlendPixel(x, y - 1, 0x88FFFFFF);
        B.BlendPixel(x, y + 1, 0x88FFFFFF);
    }
}

void AddSparkles(TBitmap32& B) {
    // There is one generator per thread, seeded once from random_device on its first use in that
    // thread.
    static thread_local std::mt19937 rng{std::random_device{}()};
    AddSparkles(B, rng);
}

bool BitmapsEqual(const TBitmap32* A, const TBitmap32* B) {
    if (A == B) return true;
    if (A == nullptr || B == nullptr) return false;
    if (A->Width() != B->Width() || A->Height() != B->Height()) return false;
    // Equal size with shared pixel storage already means equal pixels, so the comparison is
    // skipped.
    if (A->SharesPixelsWith(*B)) return true; // an unchanged copy
    const size_t n = static_cast<size_t>(A->Width()) * static_cast<size_t>(A->Height());
    return std::equal(A->Bits(), A->Bits() + n, B->Bits());
}

} // namespace vrln
