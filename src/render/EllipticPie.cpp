// Elliptical pie: Bézier arc construction, flattening by de Casteljau halving with off-bitmap
// culling, and the fill through the polygon filler.
#include "render/EllipticPie.h"

#include "base/Rounding.h"
#include "render/PolygonFiller.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <span>

namespace vrln {

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr size_t PointStep = 512;                   // the flattened list grows by this many points
constexpr size_t MaxSplitPoints = size_t(1) << 21;  // beyond this, segments are no longer split
constexpr int MaxSplitDepth = 40;                   // legs halve per split; 2^40 is far beyond any arc
constexpr int64_t LegLimit = 2 * int64_t(FixedOne); // split while the control legs exceed 2 pixels
constexpr int MaxPieces = 1 << 16;                  // pieces of a sweep narrower than pi

TFixed ToFixed(double v) {
    return RoundHalfEven(v);
}

TFixed Mid(TFixed a, TFixed b) {
    return TFixed((int64_t(a) + int64_t(b)) >> 1);
}

TFixedPoint Mid(const TFixedPoint& a, const TFixedPoint& b) {
    return TFixedPoint{Mid(a.X, b.X), Mid(a.Y, b.Y)};
}

int64_t Manhattan(const TFixedPoint& a, const TFixedPoint& b) {
    return std::llabs(int64_t(b.X) - a.X) + std::llabs(int64_t(b.Y) - a.Y);
}

// True when all points lie outside [0, right] x [0, bottom] on the same side.
bool OutsideOneSide(const TFixedPoint* p, size_t n, int64_t right, int64_t bottom) {
    bool left = true, above = true, rightOf = true, below = true;
    for (size_t i = 0; i < n; ++i) {
        left = left && p[i].X < 0;
        above = above && p[i].Y < 0;
        rightOf = rightOf && p[i].X > right;
        below = below && p[i].Y > bottom;
    }
    return left || above || rightOf || below;
}

void BuildBezier(std::vector<TFixedPoint>& out, TFixedPoint centre, TFixed rx, TFixed ry, double a1,
                 double a2) {
    out.clear();
    double sweep = a2 - a1;
    if (!std::isfinite(a1) || !std::isfinite(sweep)) return;
    // Two whole turns change no pixel under the even-odd rule; folding them away bounds the
    // number of pieces for absurd sweeps.
    if (std::fabs(sweep) > 32 * Pi) sweep = std::fmod(sweep, 4 * Pi);
    // Halve until each piece is narrower than pi.
    int pieces = 1;
    double piece = sweep;
    while (std::fabs(piece) >= Pi && pieces < MaxPieces) {
        piece *= 0.5;
        pieces *= 2;
    }
    const double frx = rx, fry = ry, cx = centre.X, cy = centre.Y;
    if (std::fabs(piece) * (frx + fry) < 100) return;

    const double h = piece / 2;
    const double k = 4.0 / 3.0 * (1 - std::cos(h)) / std::sin(h);
    out.reserve(size_t(pieces) * 3 + 4);
    out.push_back(TFixedPoint{ToFixed(cx + frx * std::cos(a1)), ToFixed(cy - fry * std::sin(a1))});
    for (int i = 0; i < pieces; ++i) {
        const double b1 = a1 + i * piece, b2 = a1 + (i + 1) * piece;
        const double c1 = std::cos(b1), s1 = std::sin(b1), c2 = std::cos(b2), s2 = std::sin(b2);
        out.push_back(TFixedPoint{ToFixed(cx + frx * (c1 - k * s1)), ToFixed(cy - fry * (s1 + k * c1))});
        out.push_back(TFixedPoint{ToFixed(cx + frx * (c2 + k * s2)), ToFixed(cy - fry * (s2 - k * c2))});
        out.push_back(TFixedPoint{ToFixed(cx + frx * c2), ToFixed(cy - fry * s2)});
    }
    // Close into a pie: a straight segment from the arc's end to the centre.
    const TFixedPoint last = out.back();
    out.push_back(last);
    out.push_back(centre);
    out.push_back(centre);
}

// Flattened point list in the same layout as the Bézier list (a start point, then three points
// per segment, of which only the third is a vertex). Kept between calls.
struct TFlatList {
    std::vector<TFixedPoint> Points; // its size grows in steps of PointStep
    size_t Count = 0;

    // Makes room for n points; with limited, refuses to pass MaxSplitPoints or on allocation failure.
    bool Reserve(size_t n, bool limited) {
        if (n <= Points.size()) return true;
        if (limited && n > MaxSplitPoints) return false;
        const size_t size = (n + PointStep - 1) / PointStep * PointStep;
        if (!limited) {
            Points.resize(size);
            return true;
        }
        try {
            Points.resize(size);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    void Append(const TFixedPoint& a, const TFixedPoint& b, const TFixedPoint& c) {
        Reserve(Count + 3, false);
        Points[Count++] = a;
        Points[Count++] = b;
        Points[Count++] = c;
    }
};

struct TFlattener {
    TFlatList& Flat;
    int64_t Right, Bottom;

    void Segment(const TFixedPoint* p, int depth) {
        const bool straight = p[0] == p[1] && p[2] == p[3];
        const int64_t legs = Manhattan(p[0], p[1]) + Manhattan(p[1], p[2]) + Manhattan(p[2], p[3]);
        if (straight || legs <= LegLimit || depth >= MaxSplitDepth || OutsideOneSide(p, 4, Right, Bottom) ||
            !Flat.Reserve(Flat.Count + 6, true)) {
            Flat.Append(p[1], p[2], p[3]);
            return;
        }
        // de Casteljau at t = 1/2.
        const TFixedPoint p01 = Mid(p[0], p[1]), p12 = Mid(p[1], p[2]), p23 = Mid(p[2], p[3]);
        const TFixedPoint p012 = Mid(p01, p12), p123 = Mid(p12, p23);
        const TFixedPoint m = Mid(p012, p123);
        const TFixedPoint first[4] = {p[0], p01, p012, m};
        const TFixedPoint second[4] = {m, p123, p23, p[3]};
        Segment(first, depth + 1);
        Segment(second, depth + 1);
    }
};

// Flattens a Bézier list for a width x height bitmap into vertices; false when culled.
bool Flatten(const std::vector<TFixedPoint>& bezier, int32_t width, int32_t height, TFlatList& flat,
             std::vector<TFixedPoint>& vertices) {
    vertices.clear();
    flat.Count = 0;
    if (bezier.size() < 4) return false;
    const int64_t right = int64_t(width) * FixedOne, bottom = int64_t(height) * FixedOne;
    if (OutsideOneSide(bezier.data(), bezier.size(), right, bottom)) return false;
    flat.Reserve(1, false);
    flat.Points[flat.Count++] = bezier[0];
    TFlattener flattener{flat, right, bottom};
    for (size_t i = 0; i + 3 < bezier.size(); i += 3)
        flattener.Segment(&bezier[i], 0);
    vertices.reserve(flat.Count / 3 + 1);
    for (size_t i = 0; i < flat.Count; i += 3)
        vertices.push_back(flat.Points[i]);
    return true;
}

struct TPieScratch {
    std::vector<TFixedPoint> Bezier;
    TFlatList Flat;
    std::vector<TFixedPoint> Vertices;
    TPolygonFiller Filler;
};

TPieScratch& Scratch() {
    static TPieScratch scratch;
    return scratch;
}

} // namespace

void FillEllipticPie(TBitmap32& B, TFixedPoint centre, TFixed rx, TFixed ry, double startAngle,
                     double endAngle, TColor32 colour) {
    if (B.Empty() || (colour >> 24) == 0) return;
    TPieScratch& s = Scratch();
    BuildBezier(s.Bezier, centre, rx, ry, startAngle, endAngle);
    if (!Flatten(s.Bezier, B.Width(), B.Height(), s.Flat, s.Vertices)) return;
    s.Filler.Clear();
    s.Filler.AddPolygon(std::span<const TFixedPoint>(s.Vertices));
    s.Filler.Fill(B, colour);
}

std::vector<TFixedPoint> EllipticPieBezier(TFixedPoint centre, TFixed rx, TFixed ry, double startAngle,
                                           double endAngle) {
    std::vector<TFixedPoint> bezier;
    BuildBezier(bezier, centre, rx, ry, startAngle, endAngle);
    return bezier;
}

std::vector<TFixedPoint> EllipticPiePolygon(int32_t width, int32_t height, TFixedPoint centre, TFixed rx,
                                            TFixed ry, double startAngle, double endAngle) {
    std::vector<TFixedPoint> bezier, vertices;
    TFlatList flat;
    BuildBezier(bezier, centre, rx, ry, startAngle, endAngle);
    Flatten(bezier, width, height, flat, vertices);
    return vertices;
}

} // namespace vrln
