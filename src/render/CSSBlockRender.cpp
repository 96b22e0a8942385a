// TCSSBlockStyle: the render cache, the background and gradient painter, texts and the drawing entry points.
#include "render/CSSBlockStyle.h"

#include "base/Rounding.h"
#include "render/DrawingAids.h"
#include "render/TextBlock.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace vrln {

namespace {

struct TGradientStop {
    double Position = 0; // fraction of the gradient's length
    std::array<double, 4> Color{};
};

std::array<double, 4> Channels(TColor32 c) {
    return {double(RedComponent(c)), double(GreenComponent(c)), double(BlueComponent(c)),
            double(AlphaComponent(c))};
}

TColor32 ToColor32(const std::array<double, 4>& c) {
    auto channel = [](double v) { return static_cast<uint8_t>(std::clamp(RoundHalfEven(v), 0, 255)); };
    return Color32(channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3]));
}

// The gradient's stops in ascending order of position (a stable sort, so equal positions keep their
// order and make a sharp step); positions without a colour are ignored.
std::vector<TGradientStop> GradientStops(const TFillSettings& fill) {
    const size_t n = std::min(fill.FillPoints.size(), fill.FillColors.size());
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&fill](size_t a, size_t b) { return fill.FillPoints[a] < fill.FillPoints[b]; });
    std::vector<TGradientStop> stops;
    for (size_t i : order)
        stops.push_back({std::clamp(double(fill.FillPoints[i]), -1.0, 2.0), Channels(fill.FillColors[i])});
    return stops;
}

// The gradient's colour at fraction t of its length, as browsers evaluate it: the first stop's colour
// before it, the last one's after it, and between neighbours linear in premultiplied colour (so a stop
// fading to transparent lends the other stop's hue, not its own, to the pixels between).
std::array<double, 4> GradientColorAt(const std::vector<TGradientStop>& stops, double t) {
    if (t <= stops.front().Position) return stops.front().Color;
    for (size_t i = 1; i < stops.size(); ++i) {
        const TGradientStop &a = stops[i - 1], &b = stops[i];
        if (t >= b.Position) continue;
        const double k = (t - a.Position) / (b.Position - a.Position);
        const double alpha = a.Color[3] + (b.Color[3] - a.Color[3]) * k;
        std::array<double, 4> c{0, 0, 0, alpha};
        if (alpha <= 0) return c;
        for (int ch = 0; ch < 3; ++ch)
            c[ch] = (a.Color[ch] * a.Color[3] + (b.Color[ch] * b.Color[3] - a.Color[ch] * a.Color[3]) * k) /
                    alpha;
        return c;
    }
    return stops.back().Color;
}

} // namespace

std::unique_ptr<TCSSBlockStyle> TCSSBlockStyle::MakeSnapshot() const {
    auto snapshot = std::make_unique<TCSSBlockStyle>();
    snapshot->CopyProperties(*this);
    snapshot->FSizingMode = FSizingMode;
    snapshot->FInnerContent = FInnerContent;
    snapshot->FWidth = FWidth;
    snapshot->FHeight = FHeight;
    return snapshot;
}

bool TCSSBlockStyle::DiffersFromSnapshot() const {
    const TCSSBlockStyle* s = FCachedProperties.get();
    if (s == nullptr) return true;
    if (s->FInnerContent.Right != FInnerContent.Right || s->FInnerContent.Bottom != FInnerContent.Bottom)
        return true;
    // The size too: in fixed mode a box smaller than its borders and paddings changes size without
    // moving its collapsed content box.
    if (s->FWidth != FWidth || s->FHeight != FHeight) return true;
    // The box shadow is not part of the image: it has a snapshot of its own.
    return static_cast<const TCSSBoxLook&>(*s) != static_cast<const TCSSBoxLook&>(*this);
}

void TCSSBlockStyle::Prepare(bool Crude, bool TextLess) {
    if (FFace != nullptr && FSizingMode == bsmAuto)
        SetInnerContentSize(TRect{0, 0, FFace->Width(), FFace->Height()});
    Regenerate(TextLess, Crude);
    if (!Crude) UpdateBoxShadow();
}

void TCSSBlockStyle::Regenerate(bool TextLess, bool Crude) {
    ImageRegenerated = false;
    // A crude image is only a transparent rectangle: a full preparation after it must render.
    if (FCachedImg && !DiffersFromSnapshot() && TextLess == LastWasTextLess && (Crude || !LastWasCrude))
        return;
    LastWasTextLess = TextLess;
    LastWasCrude = Crude;
    ImageRegenerated = true;
    UpdateSize();
    FCachedProperties = MakeSnapshot();

    if (!FCachedImg) FCachedImg = std::make_unique<TBitmap32>();
    FCachedImg->SetSizeClamped(FWidth, FHeight);
    FCachedImg->Clear(0);
    // Everything blended into the image composites source-over with alpha.
    FCachedImg->DrawMode = dmBlend;
    FCachedImg->CombineMode = cmMerge;
    FCachedImg->MasterAlpha = 255;
    if (!Crude) {
        DrawBackground(*FCachedImg, FWidth, FHeight, false);
        if (FFace != nullptr)
            FFace->DrawTo(*FCachedImg, FBorder_Left_Width + FPadding_Left, FBorder_Top_Width + FPadding_Top);
        if (!TextLess) DrawTexts();
        PaintInsetShadow();
        ApplyCornerClip();
        PaintBorders();
    }
    FCachedImg->DrawMode = dmBlend;
    FCachedImg->CombineMode = cmMerge;
}

void TCSSBlockStyle::DrawBackground(TBitmap32& B, int32_t Width, int32_t Height, bool IgnoreEdges) const {
    const int64_t bt = IgnoreEdges ? 0 : FBorder_Top_Width, bl = IgnoreEdges ? 0 : FBorder_Left_Width;
    const int64_t lv = IgnoreEdges ? Height : int64_t(Height) - FBorder_Top_Width - FBorder_Bottom_Width;
    const int64_t lh = IgnoreEdges ? Width : int64_t(Width) - FBorder_Left_Width - FBorder_Right_Width;

    if (FBackground_Color == 0) {
        if (FBackgroundLayerColor != 0) B.Clear(FBackgroundLayerColor);
        if (FBackgroundLayerImg) FBackgroundLayerImg->DrawTo(B, 0, 0, TDrawSettings{});
    } else {
        B.FillRect(0, 0, Width, Height, FBackground_Color);
    }

    const TFillStyle style = FBackground_Fill.FillStyle;
    if (style != fsVertical && style != fsHorizontal) return;
    const std::vector<TGradientStop> stops = GradientStops(FBackground_Fill);
    if (stops.empty()) return;
    const int64_t length = style == fsVertical ? lv : lh;
    if (length <= 0) return;
    // The gradient is an image the size of the area inside the borders, repeated over the whole box
    // (under the borders too, where a transparent border shows it); each pixel takes the colour at
    // its centre.
    const int64_t start = style == fsVertical ? bt : bl;
    const int32_t count = style == fsVertical ? std::min(B.Height(), Height) : std::min(B.Width(), Width);
    std::vector<TColor32> tile(static_cast<size_t>(std::min<int64_t>(length, count)));
    for (size_t p = 0; p < tile.size(); ++p)
        tile[p] = ToColor32(GradientColorAt(stops, (double(p) + 0.5) / double(length)));
    for (int32_t i = 0; i < count; ++i) {
        const int64_t p = ((int64_t(i) - start) % length + length) % length;
        const TColor32 colour = p < int64_t(tile.size())
                                    ? tile[static_cast<size_t>(p)]
                                    : ToColor32(GradientColorAt(stops, (double(p) + 0.5) / double(length)));
        if (style == fsVertical)
            B.HorzLineBlend(0, i, Width, colour);
        else
            B.VertLineBlend(i, 0, Height, colour);
    }
}

void TCSSBlockStyle::GenerateBackgroundPattern(TBitmap32& B, int32_t Width, int32_t Height) const {
    if (B.Width() != Width || B.Height() != Height) B.SetSizeClamped(Width, Height);
    B.Clear(0);
    DrawBackground(B, Width, Height, true);
}

void TCSSBlockStyle::DrawTexts() {
    // System rendering changes only the colour channels, so the alpha of the image beneath a text
    // stays what the background gave it, whichever way each line is drawn.
    if (FTexts.empty()) return;
    const bool opaque = HasOpaqueBackground();
    TBitmap32& img = *FCachedImg;
    for (const TTextLine& line : FTexts) {
        img.Font = line.Font;
        const int64_t x = int64_t(line.x) + FBorder_Left_Width + FPadding_Left;
        const int64_t y = int64_t(line.y) + FBorder_Top_Width + FPadding_Top;
        const bool system =
            (opaque && (line.AllowAntialias || line.ForceAntialias)) || (!opaque && line.ForceAntialias);
        DrawTextBlock(img, static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN / 2, INT32_MAX / 2)),
                      static_cast<int32_t>(std::clamp<int64_t>(y, INT32_MIN / 2, INT32_MAX / 2)), line.Text,
                      Color32FromColor(line.Font.Color), system, line.Centered, line.RightAligned);
    }
}

void TCSSBlockStyle::Draw(TBitmap32& Dest, const TBitmap32* Face, int32_t x, int32_t y, int32_t Alpha,
                          bool ShadowLess, bool TextLess, bool Crude) {
    if (Alpha < 0) throw std::out_of_range("box alpha must be 0..255");
    Alpha = std::min(Alpha, 255);
    FFace = Face;
    Prepare(Crude, TextLess);

    if (FShadowImg && !ShadowLess && !Crude) {
        const int64_t sx = int64_t(x) + ShadowDrawOfsX + FLayerOfsX,
                      sy = int64_t(y) + ShadowDrawOfsY + FLayerOfsY;
        const TRect drawn{int32_t(sx), int32_t(sy), int32_t(sx + FShadowImg->Width()),
                          int32_t(sy + FShadowImg->Height())};
        if (FShadowLayer != nullptr) {
            FShadowImg->DrawTo(*FShadowLayer, drawn.Left, drawn.Top);
            FShadowLayerBounds = GrowLayerBounds(FShadowLayerBounds, drawn);
        } else {
            FShadowImg->DrawTo(Dest, drawn.Left, drawn.Top);
        }
    }
    if (FMask && !Crude && FMaskLayer != nullptr) {
        FMask->DrawMode = dmBlend;
        FMask->CombineMode = cmMerge;
        const int32_t mx = x + FLayerOfsX, my = y + FLayerOfsY;
        FMask->DrawTo(*FMaskLayer, mx, my);
        FMaskLayerBounds =
            GrowLayerBounds(FMaskLayerBounds, TRect{mx, my, mx + FMask->Width(), my + FMask->Height()});
    }
    if (Alpha == 255) {
        FCachedImg->DrawTo(Dest, x, y);
    } else {
        TDrawSettings faded = FCachedImg->DrawSettings();
        faded.MasterAlpha = static_cast<uint8_t>(Alpha);
        FCachedImg->DrawTo(Dest, x, y, faded);
    }
}

void TCSSBlockStyle::GetImage(TBitmap32& Dest, const TBitmap32* Face, bool Crude, bool TextLess) {
    FFace = Face;
    Prepare(Crude, TextLess);
    Dest = *FCachedImg;
}

void TCSSBlockStyle::UseBackgroundColor(TColor32 C) {
    FBackgroundLayerColor = C;
    ClearCache();
}

void TCSSBlockStyle::InitializeBackground(const TBitmap32* B, int32_t X, int32_t Y) {
    if (B == nullptr) {
        // The image rendered over the old layer is stale without it.
        if (FBackgroundLayerImg) FCachedImg.reset();
        FBackgroundLayerImg.reset();
        return;
    }
    auto layer = std::make_unique<TBitmap32>();
    layer->SetSizeClamped(int64_t(B->Width()) - X, int64_t(B->Height()) - Y);
    B->DrawTo(*layer, -X, -Y, TDrawSettings{});
    layer->ResetAlpha(0);
    if (!FBackgroundLayerImg || !BitmapsEqual(layer.get(), FBackgroundLayerImg.get())) FCachedImg.reset();
    FBackgroundLayerImg = std::move(layer);
}

} // namespace vrln
