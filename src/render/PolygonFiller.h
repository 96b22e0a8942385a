// Antialiased scanline filler for closed polygons with the even-odd rule.
//
// Each pixel row is sampled in 8 subsample rows (at y + (i + 0.5) / 8); within a subsample row the
// inside intervals are exact in x, so a pixel's coverage is the inside length of its 8 subsample
// rows, to 1/256 of a pixel. The colour's alpha is scaled by the coverage and combined with the
// bitmap's CombineMode.
#pragma once

#include "base/Geometry.h"
#include "render/Bitmap32.h"
#include "render/Color.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vrln {

class TPolygonFiller {
  public:
    // Adds a closed polygon (the last point joins the first). A polygon with a non-finite
    // coordinate is ignored; coordinates beyond +-2^30 are clamped.
    void AddPolygon(std::span<const TFloatPoint> points);
    void AddPolygon(std::span<const TFixedPoint> points);
    // Forgets the polygons added so far.
    void Clear() { FEdges.clear(); }
    bool HasEdges() const { return !FEdges.empty(); }
    // Fills every polygon added so far into B, the colour's alpha scaled by the coverage and
    // combined with B.CombineMode; then forgets the polygons. Scratch memory is kept for reuse
    // and depends only on the bitmap's width and the number of edges.
    void Fill(TBitmap32& B, TColor32 colour);

  private:
    struct TEdge {
        double X0, Y0, X1, Y1; // Y0 < Y1
    };
    struct TActiveEdge {
        double X;           // crossing at the current subsample row
        double Step;        // change of X per subsample row
        int32_t First, End; // subsample rows [First, End)
    };
    struct TCell {
        int32_t Cover; // change of the number of covered subsample rows from this pixel on
        int32_t Area;  // correction inside this pixel, in 1/256 pixel per subsample row
    };

    std::vector<TEdge> FEdges;
    std::vector<TActiveEdge> FPending; // edges of the current fill, by first subsample row
    std::vector<TActiveEdge> FActive;
    std::vector<TCell> FCells;     // width + 1 cells of the current pixel row
    std::vector<uint8_t> FTouched; // marks cells listed in FTouchedList
    std::vector<int32_t> FTouchedList;
    std::vector<int32_t> FCrossings;
    size_t FTouchedCount = 0;

    void AddEdge(double x0, double y0, double x1, double y1);
    void AddSpan(int32_t xa, int32_t xb, int32_t weight);
    void Touch(int32_t x);
    void SweepRow(TBitmap32& B, int32_t y, TColor32 colour);
};

// One-shot fills through a filler kept per thread.
void PolygonFillAA(TBitmap32& B, std::span<const TFloatPoint> points, TColor32 colour);
void PolygonFillAA(TBitmap32& B, std::span<const TFixedPoint> points, TColor32 colour);
void PolyPolygonFillAA(TBitmap32& B, std::span<const std::vector<TFloatPoint>> polygons, TColor32 colour);

} // namespace vrln
