// Scanline polygon filler: edge set-up, subsample-row crossings, coverage cells and span output.
//
// Every edge that reaches a subsample row gives one crossing there. The crossings of a subsample
// row, sorted, pair up into inside intervals (even-odd); an interval [xa, xb) adds to the cells of
// the pixel row as a running cover count plus an area correction in the end pixels, so that a
// pixel's coverage is 256 x (cover count so far) + (its area correction). Only touched cells are
// visited afterwards; the runs between them have constant coverage and are written as spans.
#include "render/PolygonFiller.h"

#include "render/PixelBlend.h"

#include <algorithm>
#include <cmath>

namespace vrln {

namespace {

constexpr int32_t SubRows = 8;              // subsample rows per pixel row
constexpr int32_t XScale = 256;             // horizontal coverage unit: 1/256 pixel
constexpr double CoordLimit = 1073741824.0; // 2^30: beyond any bitmap, safe to multiply
constexpr double StepLimit = 1e12;          // a steeper step crosses at most one subrow

double ClampCoord(double v) {
    return std::clamp(v, -CoordLimit, CoordLimit);
}

// Alpha 0..255 of a coverage 0..SubRows*XScale (2048), rounded to nearest.
inline uint32_t CoverageAlpha(int32_t v) {
    return (uint32_t(v) * 255u + 1024u) >> 11;
}

template <typename T> void SmallSort(T* a, size_t n) {
    if (n > 24) {
        std::sort(a, a + n);
        return;
    }
    for (size_t i = 1; i < n; ++i) {
        T v = a[i];
        size_t j = i;
        while (j > 0 && a[j - 1] > v) {
            a[j] = a[j - 1];
            --j;
        }
        a[j] = v;
    }
}

// Writes runs and single pixels of one colour at a given coverage with a combine mode.
struct TSpanWriter {
    TColor32 Colour;
    TCombineMode Mode;

    // Colour with its alpha scaled by a coverage; 0 alpha means nothing to do.
    TColor32 Source(int32_t v) const { return WithScaledAlpha(Colour, CoverageAlpha(v)); }

    void Pixel(TColor32& p, int32_t v) const {
        const TColor32 f = Source(v);
        if ((f >> 24) != 0) p = CombineColor(f, p, Mode);
    }

    void Run(TColor32* p, int32_t len, int32_t v) const {
        const TColor32 f = Source(v);
        const uint32_t a = f >> 24;
        if (a == 0) return;
        if (a == 255) {
            if (Mode == cmMerge) {
                std::fill(p, p + len, f);
            } else {
                // Blend keeps the destination's alpha and takes the source colour.
                const TColor32 rgb = f & 0x00FFFFFF;
                for (int32_t i = 0; i < len; ++i)
                    p[i] = (p[i] & 0xFF000000) | rgb;
            }
            return;
        }
        // Backgrounds are often uniform: reuse the last result while the destination repeats.
        TColor32 lastB = p[0];
        TColor32 lastR = CombineColor(f, lastB, Mode);
        for (int32_t i = 0; i < len; ++i) {
            if (p[i] != lastB) {
                lastB = p[i];
                lastR = CombineColor(f, lastB, Mode);
            }
            p[i] = lastR;
        }
    }
};

} // namespace

void TPolygonFiller::AddEdge(double x0, double y0, double x1, double y1) {
    if (y0 == y1) return; // horizontal edges cross no subsample row
    if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
    }
    FEdges.push_back(TEdge{x0, y0, x1, y1});
}

void TPolygonFiller::AddPolygon(std::span<const TFloatPoint> points) {
    const size_t n = points.size();
    if (n < 2) return;
    for (const TFloatPoint& p : points)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return;
    for (size_t i = 0; i < n; ++i) {
        const TFloatPoint& a = points[i];
        const TFloatPoint& b = points[i + 1 == n ? 0 : i + 1];
        AddEdge(ClampCoord(a.X), ClampCoord(a.Y), ClampCoord(b.X), ClampCoord(b.Y));
    }
}

void TPolygonFiller::AddPolygon(std::span<const TFixedPoint> points) {
    const size_t n = points.size();
    if (n < 2) return;
    for (size_t i = 0; i < n; ++i) {
        const TFixedPoint& a = points[i];
        const TFixedPoint& b = points[i + 1 == n ? 0 : i + 1];
        AddEdge(FixedToFloat(a.X), FixedToFloat(a.Y), FixedToFloat(b.X), FixedToFloat(b.Y));
    }
}

inline void TPolygonFiller::Touch(int32_t x) {
    if (!FTouched[size_t(x)]) {
        FTouched[size_t(x)] = 1;
        FTouchedList[FTouchedCount++] = x;
    }
}

inline void TPolygonFiller::AddSpan(int32_t xa, int32_t xb, int32_t weight) {
    // 0 <= xa, xb <= width * XScale.
    if (xa >= xb) return;
    const int32_t ia = int32_t(uint32_t(xa) / XScale), fa = int32_t(uint32_t(xa) % XScale);
    const int32_t ib = int32_t(uint32_t(xb) / XScale), fb = int32_t(uint32_t(xb) % XScale);
    Touch(ia);
    FCells[size_t(ia)].Cover += weight;
    FCells[size_t(ia)].Area -= weight * fa;
    Touch(ib);
    FCells[size_t(ib)].Cover -= weight;
    FCells[size_t(ib)].Area += weight * fb;
}

void TPolygonFiller::SweepRow(TBitmap32& B, int32_t y, TColor32 colour) {
    const int32_t width = B.Width();
    const TSpanWriter out{colour, B.CombineMode};
    int32_t* list = FTouchedList.data();
    const size_t count = FTouchedCount;
    SmallSort(list, count);
    TColor32* line = B.ScanLine(y);
    int32_t covered = 0; // subsample rows inside, left of the current cell
    int32_t next = 0;    // first pixel after the previous cell
    for (size_t k = 0; k < count; ++k) {
        const int32_t t = list[k];
        if (covered != 0 && next < t) out.Run(line + next, t - next, covered * XScale);
        TCell& cell = FCells[size_t(t)];
        covered += cell.Cover;
        const int32_t v = covered * XScale + cell.Area;
        cell = TCell{0, 0};
        FTouched[size_t(t)] = 0;
        if (t < width && v > 0) out.Pixel(line[t], v);
        next = t + 1;
    }
    FTouchedCount = 0;
}

void TPolygonFiller::Fill(TBitmap32& B, TColor32 colour) {
    struct TForget {
        std::vector<TEdge>& Edges;
        ~TForget() { Edges.clear(); }
    } forget{FEdges};

    if (B.Empty() || (colour >> 24) == 0 || FEdges.empty()) return;
    const int32_t width = B.Width();
    const double w = width;
    const int32_t subRowCount = B.Height() * SubRows;
    const int32_t rightX = width * XScale;

    // Edge set-up: the subsample rows each edge crosses, clipped to the bitmap, and its crossing
    // at the first of them. Subsample row s samples y = (s + 0.5) / 8; an edge from y0 to y1
    // crosses it when y0 <= y < y1, so a vertex shared by two edges is counted once.
    FPending.clear();
    for (const TEdge& e : FEdges) {
        if (std::min(e.X0, e.X1) >= w) continue; // right of the bitmap: see the odd-count rule below
        const double first = std::max(std::ceil(e.Y0 * SubRows - 0.5), 0.0);
        const double end = std::min(std::ceil(e.Y1 * SubRows - 0.5), double(subRowCount));
        if (first >= end) continue;
        const double dx = e.X1 - e.X0, dy = e.Y1 - e.Y0;
        const double ys = (first + 0.5) / SubRows;
        const double x = e.X0 + (ys - e.Y0) / dy * dx;
        const double step = std::clamp(dx / dy / SubRows, -StepLimit, StepLimit);
        FPending.push_back(TActiveEdge{x, step, int32_t(first), int32_t(end)});
    }
    if (FPending.empty()) return;
    std::sort(FPending.begin(), FPending.end(),
              [](const TActiveEdge& a, const TActiveEdge& b) { return a.First < b.First; });

    if (FCells.size() < size_t(width) + 1) {
        FCells.assign(size_t(width) + 1, TCell{0, 0});
        FTouched.assign(size_t(width) + 1, 0);
        FTouchedList.assign(size_t(width) + 1, 0);
    }
    FTouchedCount = 0;
    FActive.clear();

    // Crossings of the active edges at a subsample row, clamped to [0, width] (a crossing left of
    // the bitmap still switches inside and outside for the whole row), paired into inside
    // intervals. Edges wholly right of the bitmap were dropped; an odd count means the last
    // interval runs on past the right side.
    auto crossing = [w, rightX](double x) {
        return x <= 0 ? 0 : x >= w ? rightX : int32_t(x * XScale + 0.5);
    };
    auto addCrossings = [&](int32_t weight) {
        const size_t m = FActive.size();
        if (FCrossings.size() < m) FCrossings.resize(m);
        int32_t* c = FCrossings.data();
        for (size_t i = 0; i < m; ++i) {
            TActiveEdge& a = FActive[i];
            c[i] = crossing(a.X);
            a.X += a.Step;
        }
        SmallSort(c, m);
        size_t i = 0;
        for (; i + 1 < m; i += 2)
            AddSpan(c[i], c[i + 1], weight);
        if (i < m) AddSpan(c[i], rightX, weight);
    };

    const size_t pendingCount = FPending.size();
    size_t nextPending = 0;
    int32_t nextEvent = 0; // the next subsample row where an edge starts or ends
    bool vertical = true;  // every active edge is vertical
    int32_t s = FPending[0].First;
    while (s < subRowCount) {
        const int32_t row = s / SubRows;
        const int32_t rowEnd = (row + 1) * SubRows;
        while (s < rowEnd) {
            if (s >= nextEvent) {
                while (nextPending < pendingCount && FPending[nextPending].First <= s)
                    FActive.push_back(FPending[nextPending++]);
                std::erase_if(FActive, [s](const TActiveEdge& a) { return a.End <= s; });
                nextEvent = nextPending < pendingCount ? FPending[nextPending].First : subRowCount;
                vertical = true;
                for (const TActiveEdge& a : FActive) {
                    nextEvent = std::min(nextEvent, a.End);
                    vertical = vertical && a.Step == 0;
                }
            }
            if (FActive.empty()) {
                if (nextPending == pendingCount) break;
                s = nextEvent; // skip the empty stretch
                continue;
            }
            const int32_t stop = std::min(nextEvent, rowEnd);
            if (vertical && s == row * SubRows && stop == rowEnd) {
                // Vertical edges that neither start nor end inside the row cross every subsample
                // row at the same places: one pass with weight 8.
                addCrossings(SubRows);
                s = rowEnd;
            } else if (FActive.size() == 2) {
                // The common case of a convex outline, without sorting.
                TActiveEdge& a = FActive[0];
                TActiveEdge& b = FActive[1];
                for (; s < stop; ++s) {
                    int32_t ca = crossing(a.X), cb = crossing(b.X);
                    a.X += a.Step;
                    b.X += b.Step;
                    if (ca > cb) std::swap(ca, cb);
                    AddSpan(ca, cb, 1);
                }
            } else {
                for (; s < stop; ++s)
                    addCrossings(1);
            }
        }
        if (FTouchedCount > 0) SweepRow(B, row, colour);
        if (FActive.empty() && nextPending == pendingCount) break;
        s = std::max(s, rowEnd);
    }
}

namespace {

TPolygonFiller& ThreadFiller() {
    thread_local TPolygonFiller filler;
    return filler;
}

} // namespace

void PolygonFillAA(TBitmap32& B, std::span<const TFloatPoint> points, TColor32 colour) {
    TPolygonFiller& f = ThreadFiller();
    f.Clear();
    f.AddPolygon(points);
    f.Fill(B, colour);
}

void PolygonFillAA(TBitmap32& B, std::span<const TFixedPoint> points, TColor32 colour) {
    TPolygonFiller& f = ThreadFiller();
    f.Clear();
    f.AddPolygon(points);
    f.Fill(B, colour);
}

void PolyPolygonFillAA(TBitmap32& B, std::span<const std::vector<TFloatPoint>> polygons, TColor32 colour) {
    TPolygonFiller& f = ThreadFiller();
    f.Clear();
    for (const std::vector<TFloatPoint>& p : polygons)
        f.AddPolygon(p);
    f.Fill(B, colour);
}

} // namespace vrln
