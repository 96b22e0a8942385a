// TCSSBlockStyle: the box shadow, the inset shadow, and the shared shadow and mask layers.
#include "render/CSSBlockStyle.h"

#include "render/AlphaUtils.h"
#include "render/GBlur32.h"

#include <algorithm>

namespace vrln {

namespace {

int32_t ClampCoordinate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, -(1 << 28), 1 << 28));
}

// Blur and spread come from outside files. Far beyond anything a menu uses, they would only make
// huge shadow images to blur; they are held to this many pixels, and a negative blur means none.
constexpr int32_t MaxShadowExtent = 256;
int64_t ShadowBlur(int32_t blur) {
    return std::clamp(blur, 0, MaxShadowExtent);
}
int64_t ShadowSpread(int32_t spread) {
    return std::clamp(spread, -MaxShadowExtent, MaxShadowExtent);
}

} // namespace

void TCSSBlockStyle::UpdateBoxShadow() {
    if (!FBoxShadow.HasShadow) {
        FShadowImg.reset();
        return;
    }
    const TCSSBlockStyle* snap = FCachedShadowProperties.get();
    // The box is cut out of its shadow by its mask and its border ring, so the borders count too; the
    // rest of the image (background, face, texts) lies inside the mask and does not.
    const bool rebuild =
        !FShadowImg || snap == nullptr || !snap->FBoxShadow.HasShadow || snap->FWidth != FWidth ||
        snap->FHeight != FHeight || !(snap->FBoxShadow == FBoxShadow) || !(snap->FRadii == FRadii) ||
        snap->FBorder_Top_Width != FBorder_Top_Width || snap->FBorder_Right_Width != FBorder_Right_Width ||
        snap->FBorder_Bottom_Width != FBorder_Bottom_Width ||
        snap->FBorder_Left_Width != FBorder_Left_Width || snap->FBorder_Top_Color != FBorder_Top_Color ||
        snap->FBorder_Right_Color != FBorder_Right_Color ||
        snap->FBorder_Bottom_Color != FBorder_Bottom_Color || snap->FBorder_Left_Color != FBorder_Left_Color;
    if (!rebuild) return;
    FCachedShadowProperties = MakeSnapshot();

    const int64_t b = ShadowBlur(FBoxShadow.Blur), s = ShadowSpread(FBoxShadow.Spread);
    ShadowW = ClampCoordinate(int64_t(FWidth) + 2 * s);
    SHadowH = ClampCoordinate(int64_t(FHeight) + 2 * s);
    ShadowDrawOfsX = ClampCoordinate(int64_t(FBoxShadow.OffsetX) - b - s);
    ShadowDrawOfsY = ClampCoordinate(int64_t(FBoxShadow.OffsetY) - b - s);

    if (!FShadowImg) FShadowImg = std::make_unique<TBitmap32>();
    TBitmap32& img = *FShadowImg;
    img.SetSizeClamped(int64_t(ShadowW) + 2 * b, int64_t(SHadowH) + 2 * b);
    img.DrawMode = dmOpaque;
    img.CombineMode = cmBlend;
    img.MasterAlpha = 255;
    const int32_t ib = static_cast<int32_t>(b);
    img.FillRect(ib, ib, img.Width() - ib, img.Height() - ib, FBoxShadow.Color);

    // The box's fitted radii, grown or shrunk with the shadow by its spread.
    const TCornerRadii r = FitCornerRadii(
        SpreadCornerRadii(FitRadii(FWidth, FHeight), static_cast<int32_t>(s)), ShadowW, SHadowH);
    const struct {
        TCorner Corner;
        int32_t RX, RY;
    } corners[] = {{TCorner::TopLeft, r.TLx, r.TLy},
                   {TCorner::TopRight, r.TRx, r.TRy},
                   {TCorner::BottomRight, r.BRx, r.BRy},
                   {TCorner::BottomLeft, r.BLx, r.BLy}};
    for (const auto& c : corners) {
        if (c.RX <= 0 || c.RY <= 0) continue;
        TBitmap32 piece = MakeCornerMaskPiece(c.RX, c.RY, 0, 0);
        MirrorCornerPiece(piece, c.Corner);
        // Placed at the shadow rectangle's corners, inset by the blur margin.
        TPoint at = CornerPiecePosition(c.Corner, img.Width() - 2 * ib, img.Height() - 2 * ib, piece);
        piece.DrawTo(img, at.X + ib, at.Y + ib);
    }
    if (b > 0) GaussianBlurAlpha(img, FBoxShadow.Color, double(b) / 2);
    img.DrawMode = dmBlend;
    img.CombineMode = cmMerge;

    // Cut the box out of its own shadow, so that it never shows through the box.
    const TDrawSettings cutter{dmCustom, cmBlend, 255, OnPixelCombineNegAlpha};
    auto cutOut = [&](const TBitmap32& shape) {
        shape.DrawTo(img, -ShadowDrawOfsX, -ShadowDrawOfsY, cutter);
    };
    if (FCachedImg) cutOut(*FCachedImg);
    if (FMask) cutOut(*FMask);
}

void TCSSBlockStyle::PaintInsetShadow() {
    if (!FInsetShadow.HasShadow || AlphaComponent(FInsetShadow.Color) == 0) return;
    const TColor32 colour = FInsetShadow.Color;
    const int64_t b = ShadowBlur(FInsetShadow.Blur), s = ShadowSpread(FInsetShadow.Spread), l = s + b;
    const int64_t bl = FBorder_Left_Width, bt = FBorder_Top_Width, br = FBorder_Right_Width,
                  bb = FBorder_Bottom_Width;
    const int64_t W = FWidth, H = FHeight;

    TBitmap32 scratch;
    scratch.SetSizeClamped(W + 2 * b + 2 * s, H + 2 * b + 2 * s);
    scratch.Clear(colour & 0x00FFFFFF);
    scratch.FillRect(ClampCoordinate(l + bl + s), ClampCoordinate(l + bt + s),
                     ClampCoordinate(l + W - br - s), ClampCoordinate(l + H - bb - s), colour);

    // The hole's corners: the padding edge's curves, whose radii are the outer radii less the
    // borders, shrunk by the spread around the same centres (a negative spread grows them).
    const TCornerRadii r = FitRadii(FWidth, FHeight);
    const struct {
        TCorner Corner;
        int32_t RX, RY, BX, BY;
    } corners[] = {{TCorner::TopLeft, r.TLx, r.TLy, FBorder_Left_Width, FBorder_Top_Width},
                   {TCorner::TopRight, r.TRx, r.TRy, FBorder_Right_Width, FBorder_Top_Width},
                   {TCorner::BottomRight, r.BRx, r.BRy, FBorder_Right_Width, FBorder_Bottom_Width},
                   {TCorner::BottomLeft, r.BLx, r.BLy, FBorder_Left_Width, FBorder_Bottom_Width}};
    const int64_t grow = std::min<int64_t>(s, 0);
    for (const auto& c : corners) {
        const int64_t innerX = int64_t(c.RX) - c.BX, innerY = int64_t(c.RY) - c.BY;
        if (innerX < 1 || innerY < 1) continue;
        const int64_t holeX = std::max<int64_t>(innerX - s, 0), holeY = std::max<int64_t>(innerY - s, 0);
        if (holeX < 1 || holeY < 1) continue;
        // The piece reaches from the shape's outer corner (the box's, moved out by a negative spread)
        // to the curve's centre.
        TBitmap32 piece = MakeQuarterEllipseMask(ClampCoordinate(c.RX - grow), ClampCoordinate(c.RY - grow),
                                                 ClampCoordinate(holeX), ClampCoordinate(holeY));
        MirrorCornerPiece(piece, c.Corner);
        const int64_t pw = piece.Width(), ph = piece.Height();
        int64_t x = l + grow, y = l + grow;
        if (c.Corner == TCorner::TopRight || c.Corner == TCorner::BottomRight) x = l + W - grow - pw;
        if (c.Corner == TCorner::BottomRight || c.Corner == TCorner::BottomLeft) y = l + H - grow - ph;
        piece.DrawTo(scratch, ClampCoordinate(x), ClampCoordinate(y));
    }
    // Browsers blur shadows with a Gaussian whose standard deviation is half the blur length.
    if (b >= 1) GaussianBlurAlpha(scratch, colour, double(b) / 2);
    InvertAlpha(scratch);

    // Shift by (ox - l, oy - l): the shifted scratch over a ground of the colour, which fills the
    // pixels the shift uncovers.
    TBitmap32 shifted(scratch.Width(), scratch.Height());
    shifted.Clear(colour);
    scratch.DrawMode = dmOpaque;
    scratch.DrawTo(shifted, ClampCoordinate(FInsetShadow.OffsetX - l),
                   ClampCoordinate(FInsetShadow.OffsetY - l));
    shifted.DrawMode = dmBlend;
    shifted.CombineMode = cmMerge;
    shifted.DrawTo(*FCachedImg, 0, 0);
}

void TCSSBlockStyle::SetLayers(TBitmap32* ShadowLayer, TBitmap32* MaskLayer, int32_t RelativeX,
                               int32_t RelativeY, const TRect& MaskLayerBounds,
                               const TRect& ShadowLayerBounds) {
    FShadowLayer = ShadowLayer;
    FMaskLayer = MaskLayer;
    FLayerOfsX = RelativeX;
    FLayerOfsY = RelativeY;
    FMaskLayerBounds = MaskLayerBounds;
    FShadowLayerBounds = ShadowLayerBounds;
}

void TCSSBlockStyle::DrawShadowLayer(TBitmap32& AreaB, TBitmap32& ShadowL, TBitmap32& MaskL, int32_t OfsX,
                                     int32_t OfsY, const TRect& MaskLayerBounds,
                                     const TRect& ShadowLayerBounds) {
    const TRect maskRect = IsUnsetLayerBounds(MaskLayerBounds) ? MaskL.BoundsRect() : MaskLayerBounds;
    const TRect shadowRect = IsUnsetLayerBounds(ShadowLayerBounds) ? ShadowL.BoundsRect() : ShadowLayerBounds;

    // Remove the shadow wherever a box lies (the inverse alpha rule, pixel by pixel over the mask's
    // dirty rectangle, which lies at the same place in both layers), then lay the shadow over the area.
    const TRect cut = IntersectRect(IntersectRect(maskRect, MaskL.BoundsRect()), ShadowL.BoundsRect());
    for (int32_t y = cut.Top; y < cut.Bottom; ++y)
        CutAlphaRow(MaskL.ScanLine(y) + cut.Left, ShadowL.ScanLine(y) + cut.Left, cut.Right - cut.Left);
    ShadowL.DrawTo(AreaB, shadowRect.Left + OfsX, shadowRect.Top + OfsY, shadowRect,
                   TDrawSettings{dmBlend, cmMerge, 255, {}});
}

void TCSSBlockStyle::GetShadow(TBitmap32& Dest, int32_t& OfsX, int32_t& OfsY) {
    Prepare(false, false);
    if (FShadowImg) Dest = *FShadowImg;
    OfsX = ShadowDrawOfsX;
    OfsY = ShadowDrawOfsY;
}

void TCSSBlockStyle::GetMask(TBitmap32& Dest) {
    Prepare(false, false);
    if (FMask) Dest = *FMask;
    Dest.DrawMode = dmCustom;
    Dest.OnPixelCombine = OnPixelCombineNegAlpha;
}

} // namespace vrln
