// TCSSBlockStyle: the rounded outline: radius fitting, corner pieces, corner clip and borders.
#include "render/CSSBlockStyle.h"

#include "base/Rounding.h"
#include "render/AlphaUtils.h"
#include "render/EllipticPie.h"
#include "render/PolygonFiller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vrln {

namespace {

// Fills the quarter ellipse x >= 0, y >= 0 with radii rx, ry whose centre is the piece's top-left pixel.
void FillQuarterEllipse(TBitmap32& B, double rx, double ry, TColor32 colour) {
    if (rx <= 0 || ry <= 0) return;
    FillEllipticPie(B, TFixedPoint{0, 0}, RoundHalfEven(rx * FixedOne), RoundHalfEven(ry * FixedOne),
                    3 * std::numbers::pi / 4, 9 * std::numbers::pi / 4, colour);
}

// Fills the same quarter ellipse as a few straight chords with their ends on the curve, as browsers'
// software rasterisers draw the curves of a rounded border: as many chords as keep each one within
// ChordDepth pixels of the curve.
constexpr double ChordDepth = 0.15;
// How far into a curved border the background reaches, as a share of the border width.
constexpr double BorderUnderlap = 0.5;
void FillQuarterEllipseChords(TBitmap32& B, int32_t rx, int32_t ry, TColor32 colour) {
    if (rx <= 0 || ry <= 0) return;
    const double r = std::max(rx, ry);
    const double half = r > ChordDepth ? std::acos(1 - ChordDepth / r) : std::numbers::pi / 4;
    const int n = std::clamp(static_cast<int>(std::ceil((std::numbers::pi / 2) / (2 * half) - 1e-9)), 1, 64);
    std::vector<TFloatPoint> points;
    points.reserve(size_t(n) + 2);
    points.push_back(TFloatPoint{0, 0});
    for (int k = 0; k <= n; ++k) {
        const double a = (std::numbers::pi / 2) * k / n;
        points.push_back(TFloatPoint{float(rx * std::cos(a)), float(ry * std::sin(a))});
    }
    TPolygonFiller filler;
    filler.AddPolygon(std::span<const TFloatPoint>(points));
    filler.Fill(B, colour);
}

} // namespace

void TCSSBlockStyle::CombineMinAlpha(TColor32 F, TColor32& B, uint32_t) {
    const uint32_t fa = F >> 24;
    if (fa != 255 && fa < (B >> 24)) B = (B & 0x00FFFFFF) | (fa << 24);
}

void MirrorCornerPiece(TBitmap32& piece, TCorner corner) {
    switch (corner) {
    case TCorner::TopLeft:
        piece.FlipHorz();
        piece.FlipVert();
        break;
    case TCorner::TopRight:
        piece.FlipVert();
        break;
    case TCorner::BottomRight:
        break;
    case TCorner::BottomLeft:
        piece.FlipHorz();
        break;
    }
}

TPoint CornerPiecePosition(TCorner corner, int32_t width, int32_t height, const TBitmap32& piece) {
    switch (corner) {
    case TCorner::TopLeft:
        return {0, 0};
    case TCorner::TopRight:
        return {width - piece.Width(), 0};
    case TCorner::BottomRight:
        return {width - piece.Width(), height - piece.Height()};
    case TCorner::BottomLeft:
        return {0, height - piece.Height()};
    }
    return {0, 0};
}

TBitmap32 MakeQuarterEllipseMask(int32_t W, int32_t H, double RX, double RY) {
    TBitmap32 piece;
    piece.SetSizeClamped(W, H);
    piece.CombineMode = cmMerge;
    FillQuarterEllipse(piece, RX, RY, clBlack32);
    SnapAlpha(piece, 245);
    piece.DrawMode = dmCustom;
    piece.OnPixelCombine = TCSSBlockStyle::CombineMinAlpha;
    return piece;
}

TBitmap32 MakeCornerMaskPiece(int32_t RX, int32_t RY, int32_t BX, int32_t BY) {
    if (RX - BX <= 0 && RY - BY <= 0) return MakeQuarterEllipseMask(RX, RY, 0, 0);
    // Halfway into the border: the background runs beneath the ring's antialiased inner edge, so no
    // light seam shows between them, but not beneath its outer edge.
    const double ex = (RX - BX > 0 && BX > 0) ? BX * BorderUnderlap : 0;
    const double ey = (RY - BY > 0 && BY > 0) ? BY * BorderUnderlap : 0;
    return MakeQuarterEllipseMask(RX, RY, RX - BX + ex, RY - BY + ey);
}

TBitmap32 MakeCornerBorderPiece(TColor32 Fill, TColor32 Join, int32_t RX, int32_t RY, int32_t BX,
                                int32_t BY) {
    TBitmap32 piece;
    piece.SetSizeClamped(std::max(RX, BX), std::max(RY, BY));
    const int32_t w = piece.Width(), h = piece.Height();
    piece.Clear(Fill & 0x00FFFFFF);
    piece.CombineMode = cmMerge;
    FillQuarterEllipseChords(piece, RX, RY, Fill);

    if (BX < RX && BY < RY) {
        TBitmap32 inner(w, h);
        inner.CombineMode = cmMerge;
        FillQuarterEllipseChords(inner, RX - BX, RY - BY, clBlack32);
        inner.DrawMode = dmCustom;
        inner.OnPixelCombine = TCSSBlockStyle::OnPixelCombineNegAlpha;
        inner.DrawTo(piece, 0, 0);
    } else {
        // The border is at least as wide as the radius: the inner corner is square.
        // Shifts are held to the piece, whose size may have been cut to the bitmap limits.
        if (RX < BX) {
            const int32_t shift = static_cast<int32_t>(std::min<int64_t>(int64_t(BX) - RX, w));
            for (int32_t y = 0; y < h; ++y) {
                TColor32* row = piece.ScanLine(y);
                std::copy_backward(row, row + (w - shift), row + w);
                std::fill(row, row + shift, Fill);
            }
        }
        if (RY < BY) {
            const int32_t shift = static_cast<int32_t>(std::min<int64_t>(int64_t(BY) - RY, h));
            for (int32_t y = h - 1; y >= shift; --y)
                std::copy(piece.ScanLine(y - shift), piece.ScanLine(y - shift) + w, piece.ScanLine(y));
            for (int32_t y = 0; y < shift; ++y)
                piece.HorzLine(0, y, w, Fill);
        }
    }

    if (Join != Fill) {
        // Recolour the part of the ring on the horizontal side's side of the diagonal join, which runs
        // through the outer corner with slope BY : BX.
        float s = float(w) - 0.5f;
        const float step = BY > 0 ? float(BX) / float(BY) : 0.0f;
        const uint32_t joinAlpha = AlphaComponent(Join);
        for (int32_t y = h - 1; y >= 0; --y) {
            const float fl = std::floor(s);
            TColor32* row = piece.ScanLine(y);
            const int32_t last = static_cast<int32_t>(std::min<float>(fl, float(w - 1)));
            for (int32_t x = 0; x <= last; ++x) {
                const uint32_t a = row[x] >> 24;
                if (a > 0) row[x] = (Join & 0x00FFFFFF) | (std::min(a, joinAlpha) << 24);
            }
            const float frac = s - fl;
            const float edge = fl + 1;
            if (frac > 0.1f && edge >= 0 && edge < float(w)) {
                const int32_t x = static_cast<int32_t>(edge);
                const uint32_t a = row[x] >> 24;
                if (a > 0) {
                    const uint32_t partial = std::min<uint32_t>(uint32_t(RoundHalfEven(frac * a)), joinAlpha);
                    row[x] = MergeColor((Join & 0x00FFFFFF) | (partial << 24), row[x]);
                }
            }
            if (BY > 0) s -= step;
        }
    }
    piece.DrawMode = dmBlend;
    piece.CombineMode = cmMerge;
    return piece;
}

TCornerRadii FitCornerRadii(TCornerRadii r, int32_t W, int32_t H) {
    // Negative radii draw nothing; they count as 0 here so that they cannot flip a factor's sign.
    for (int32_t* v : {&r.TRx, &r.TRy, &r.BRx, &r.BRy, &r.BLx, &r.BLy, &r.TLx, &r.TLy})
        *v = std::max(*v, 0);
    auto factor = [](int32_t length, int64_t sum) { return sum == 0 ? 1.0 : double(length) / double(sum); };
    const double top = factor(W, int64_t(r.TLx) + r.TRx);
    const double right = factor(H, int64_t(r.TRy) + r.BRy);
    const double bottom = factor(W, int64_t(r.BLx) + r.BRx);
    const double left = factor(H, int64_t(r.TLy) + r.BLy);
    auto fit = [](int32_t& x, int32_t& y, double f1, double f2) {
        if (f1 < 1 || f2 < 1) {
            const double f = std::max(0.0, std::min(f1, f2));
            x = RoundHalfEven(x * f);
            y = RoundHalfEven(y * f);
        }
    };
    fit(r.TLx, r.TLy, top, left);
    fit(r.TRx, r.TRy, top, right);
    fit(r.BRx, r.BRy, right, bottom);
    fit(r.BLx, r.BLy, bottom, left);
    return r;
}

TCornerRadii TCSSBlockStyle::FitRadii(int32_t W, int32_t H) const {
    return FitCornerRadii(FRadii, W, H);
}

TCornerRadii SpreadCornerRadii(const TCornerRadii& r, int32_t spread) {
    // A corner that is square stays square. Growing, a radius at least as large as the spread grows by
    // the spread and a smaller one by less (the cubic keeps small radii from turning into large
    // rounded corners); shrinking, a radius loses the spread down to 0.
    auto one = [spread](int32_t radius) -> int32_t {
        if (radius <= 0) return 0;
        const double rr = radius, s = spread;
        if (s < 0) return std::max(0, radius + spread);
        if (rr >= s) return radius + spread;
        const double q = rr / s - 1;
        return RoundHalfEven(rr + s * (1 + q * q * q));
    };
    TCornerRadii out = r;
    for (int32_t* v : {&out.TRx, &out.TRy, &out.BRx, &out.BRy, &out.BLx, &out.BLy, &out.TLx, &out.TLy})
        *v = one(*v);
    return out;
}

} // namespace vrln

namespace vrln {

namespace {

// The fitted radii of one corner, and the widths of its vertical and horizontal sides.
struct TCornerSetup {
    TCorner Corner;
    int32_t RX, RY;
    int32_t BX, BY;
};

} // namespace

void TCSSBlockStyle::ApplyCornerClip() {
    TBitmap32& img = *FCachedImg;
    if (!FMask) FMask = std::make_unique<TBitmap32>();
    FMask->SetSize(img.Width(), img.Height());
    FMask->Clear(clWhite32);
    FMask->DrawMode = dmCustom;
    FMask->OnPixelCombine = CombineMinAlpha;
    if (FRadii == TCornerRadii{}) return;

    auto effective = [](int32_t width, TColor32 colour) { return AlphaComponent(colour) == 0 ? 0 : width; };
    const int32_t bt = effective(FBorder_Top_Width, FBorder_Top_Color);
    const int32_t br = effective(FBorder_Right_Width, FBorder_Right_Color);
    const int32_t bb = effective(FBorder_Bottom_Width, FBorder_Bottom_Color);
    const int32_t bl = effective(FBorder_Left_Width, FBorder_Left_Color);
    const TCornerRadii r = FitRadii(FWidth, FHeight);
    const TCornerSetup corners[] = {{TCorner::TopLeft, r.TLx, r.TLy, bl, bt},
                                    {TCorner::TopRight, r.TRx, r.TRy, br, bt},
                                    {TCorner::BottomRight, r.BRx, r.BRy, br, bb},
                                    {TCorner::BottomLeft, r.BLx, r.BLy, bl, bb}};
    for (const TCornerSetup& c : corners) {
        if (c.RX <= 0 || c.RY <= 0) continue;
        TBitmap32 piece = MakeCornerMaskPiece(c.RX, c.RY, c.BX, c.BY);
        MirrorCornerPiece(piece, c.Corner);
        const TPoint at = CornerPiecePosition(c.Corner, FMask->Width(), FMask->Height(), piece);
        piece.DrawTo(*FMask, at.X, at.Y);
        // Outside the corner pieces the mask is opaque, which the minimum alpha rule leaves alone:
        // only the corners of the image need the mask.
        const TRect area{at.X, at.Y, at.X + piece.Width(), at.Y + piece.Height()};
        FMask->DrawTo(img, area.Left, area.Top, area);
    }
}

void TCSSBlockStyle::PaintBorders() {
    TBitmap32& img = *FCachedImg;
    const int32_t W = img.Width(), H = img.Height();
    TCornerRadii r = FitRadii(FWidth, FHeight);
    struct TBorderCorner {
        TCorner Corner;
        int32_t &RX, &RY;
        TColor32 Fill, Join;
        int32_t BX, BY;
    } corners[] = {
        {TCorner::TopLeft, r.TLx, r.TLy, FBorder_Left_Color, FBorder_Top_Color, FBorder_Left_Width,
         FBorder_Top_Width},
        {TCorner::TopRight, r.TRx, r.TRy, FBorder_Right_Color, FBorder_Top_Color, FBorder_Right_Width,
         FBorder_Top_Width},
        {TCorner::BottomRight, r.BRx, r.BRy, FBorder_Right_Color, FBorder_Bottom_Color, FBorder_Right_Width,
         FBorder_Bottom_Width},
        {TCorner::BottomLeft, r.BLx, r.BLy, FBorder_Left_Color, FBorder_Bottom_Color, FBorder_Left_Width,
         FBorder_Bottom_Width},
    };
    for (TBorderCorner& c : corners) {
        if (c.RX <= 0 || c.RY <= 0) {
            c.RX = c.RY = 0;
            continue;
        }
        if (c.BX <= 0 && c.BY <= 0) continue;
        TBitmap32 piece =
            MakeCornerBorderPiece(c.Fill, c.Join, c.RX, c.RY, std::max(c.BX, 0), std::max(c.BY, 0));
        MirrorCornerPiece(piece, c.Corner);
        const TPoint at = CornerPiecePosition(c.Corner, W, H, piece);
        piece.DrawTo(img, at.X, at.Y);
    }

    // Sides, row by row or column by column: an antialiased line between the sloped (mitred) ends,
    // then the whole pixels between them. Ends are accumulated in single precision.
    const int32_t BT = std::max(FBorder_Top_Width, 0), BR = std::max(FBorder_Right_Width, 0);
    const int32_t BB = std::max(FBorder_Bottom_Width, 0), BL = std::max(FBorder_Left_Width, 0);
    const float fw = float(W), fh = float(H);
    auto ceilInt = [](float v) { return static_cast<int32_t>(std::clamp(std::ceil(v), -1e9f, 1e9f)); };
    auto floorInt = [](float v) { return static_cast<int32_t>(std::clamp(std::floor(v), -1e9f, 1e9f)); };

    if (AlphaComponent(FBorder_Top_Color) > 0) {
        const TColor32 c = FBorder_Top_Color;
        const float stepL = BT > 0 ? float(BL) / float(BT) : 0, stepR = BT > 0 ? float(BR) / float(BT) : 0;
        float runL = 0, runR = 0;
        for (int32_t y = 0; y < std::min(BT, H); ++y, runL += stepL, runR += stepR) {
            const float x1 = std::max(float(r.TLx), runL), x2 = std::min(fw - float(r.TRx), fw - runR);
            if (x2 <= x1) continue;
            img.LineAA(x1, y, x2, y, c);
            img.HorzLine(ceilInt(x1), y, floorInt(x2), c);
        }
    }
    if (AlphaComponent(FBorder_Bottom_Color) > 0) {
        const TColor32 c = FBorder_Bottom_Color;
        const float stepL = BB > 0 ? float(BL) / float(BB) : 0, stepR = BB > 0 ? float(BR) / float(BB) : 0;
        float runL = 0, runR = 0;
        for (int32_t i = 0; i < std::min(BB, H); ++i, runL += stepL, runR += stepR) {
            const int32_t y = H - 1 - i;
            const float x1 = std::max(float(r.BLx), runL), x2 = std::min(fw - float(r.BRx), fw - runR);
            if (x2 <= x1) continue;
            img.LineAA(x1, y, x2, y, c);
            img.HorzLineBlend(ceilInt(x1), y, floorInt(x2), c);
        }
    }
    auto verticalSide = [&](TColor32 c, int32_t width, bool right) {
        if (AlphaComponent(c) == 0) return;
        const float stepA = width > 0 ? float(BT) / float(width) : 0,
                    stepB = width > 0 ? float(BB) / float(width) : 0;
        float a = BT > 0 ? 0.5f : 0.0f, b = BB > 0 ? fh - 0.5f : fh;
        const float topR = float(right ? r.TRy : r.TLy), bottomR = float(right ? r.BRy : r.BLy);
        for (int32_t i = 0; i < std::min(width, W); ++i, a += stepA, b -= stepB) {
            const int32_t x = right ? W - 1 - i : i;
            const float y1 = std::max(topR, a), y2 = std::min(b, fh - bottomR);
            if (y2 <= y1) continue;
            img.LineAA(x, y1, x, y2, c);
            img.VertLine(x, ceilInt(y1), floorInt(y2), c);
        }
    };
    verticalSide(FBorder_Left_Color, BL, false);
    verticalSide(FBorder_Right_Color, BR, true);
}

} // namespace vrln
