// TCSSBlockStyle effects: the named shadow presets, the corner rounding schemes that depend on a box's
// place among its siblings and on its container, the growth of outer corners that would stick out of
// a rounded container, and the classification of radii back into schemes.
#include "render/CSSBlockStyle.h"

#include "base/Rounding.h"

#include <algorithm>
#include <vector>

namespace vrln {

namespace {

constexpr int32_t TCornerRadii::*CornerX[4] = {&TCornerRadii::TLx, &TCornerRadii::TRx, &TCornerRadii::BRx,
                                               &TCornerRadii::BLx};
constexpr int32_t TCornerRadii::*CornerY[4] = {&TCornerRadii::TLy, &TCornerRadii::TRy, &TCornerRadii::BRy,
                                               &TCornerRadii::BLy};

int32_t& RadiusX(TCornerRadii& r, TCorner c) {
    return r.*CornerX[size_t(c)];
}
int32_t& RadiusY(TCornerRadii& r, TCorner c) {
    return r.*CornerY[size_t(c)];
}
int32_t RadiusX(const TCornerRadii& r, TCorner c) {
    return r.*CornerX[size_t(c)];
}
int32_t RadiusY(const TCornerRadii& r, TCorner c) {
    return r.*CornerY[size_t(c)];
}

// The corners on the outside of a row or column of siblings: the start side for the first box, the end
// side for the last one.
std::vector<TCorner> OuterCorners(bool IsFirst, bool IsLast, bool IsHorizontal) {
    std::vector<TCorner> corners;
    corners.reserve(4);
    auto add = [&corners](TCorner a, TCorner b) {
        corners.push_back(a);
        corners.push_back(b);
    };
    if (IsHorizontal) {
        if (IsFirst) add(TCorner::TopLeft, TCorner::BottomLeft);
        if (IsLast) add(TCorner::TopRight, TCorner::BottomRight);
    } else {
        if (IsFirst) add(TCorner::TopLeft, TCorner::TopRight);
        if (IsLast) add(TCorner::BottomLeft, TCorner::BottomRight);
    }
    return corners;
}

bool IsValidRoundingEffect(TCornerRoundingEffect e) {
    return int(e) >= int(creUnset) && int(e) <= int(creFitContainer);
}

// A corner of the container as a box inside it sees it: A and B are the inner radii (fitted radius less
// the border on that side), Px and Py the paddings between the container's inner edge and the box.
struct TContainerCorner {
    int64_t A = 0, B = 0, Px = 0, Py = 0;
};

TContainerCorner ContainerCornerOf(const TCSSBlockStyle& Container, const TCornerRadii& fitted, TCorner c) {
    const bool left = c == TCorner::TopLeft || c == TCorner::BottomLeft;
    const bool top = c == TCorner::TopLeft || c == TCorner::TopRight;
    TContainerCorner k;
    k.A = int64_t(RadiusX(fitted, c)) - (left ? Container.BorderLeftWidth() : Container.BorderRightWidth());
    k.B = int64_t(RadiusY(fitted, c)) - (top ? Container.BorderTopWidth() : Container.BorderBottomWidth());
    k.Px = left ? Container.PaddingLeft() : Container.PaddingRight();
    k.Py = top ? Container.PaddingTop() : Container.PaddingBottom();
    return k;
}

// Whether a box corner of radii (rx, ry) sitting Px, Py inside the container's padding edge sticks out
// of the container's inner corner ellipse: its arc's 45-degree point is tested against that ellipse.
bool Breaches(const TContainerCorner& k, float rx, float ry) {
    if (k.A == 0 || k.B == 0 || k.A - k.Px < 0 || k.B - k.Py < 0) return false;
    const float g = float(k.A - k.Px) - rx + 0.7071f * rx;
    const float h = float(k.B - k.Py) - ry + 0.7071f * ry;
    const float gx = g / float(k.A), hy = h / float(k.B);
    return gx * gx + hy * hy > 1.0f;
}

// The container's radii as it will be drawn: rounded with its own scheme (unless unset) and fitted to
// its size.
TCornerRadii FittedContainerRadii(const TCSSBlockStyle& Container, bool IsHorizontal,
                                  TCornerRoundingEffect ContainerEffect, int32_t ContainerRadius) {
    TCSSBlockStyle scratch;
    scratch.CopyCornerRadius(Container);
    scratch.SetWidth(Container.Width());
    scratch.SetHeight(Container.Height());
    if (ContainerEffect != creUnset)
        scratch.RoundCornersByRoundingEffect(ContainerEffect, ContainerRadius, true, true, IsHorizontal,
                                             nullptr, creUnset);
    return scratch.FitRadii(scratch.Width(), scratch.Height());
}

// The growth gives up after this many half-pixel steps, so extreme radii cannot keep it busy (and a
// float that no longer changes by 0.5 cannot stall it).
constexpr int32_t MaxGrowthSteps = 1 << 16;

} // namespace

void TCSSBlockStyle::ApplyCSSEffect(TCSSShadowEffect Effect) {
    if (Effect == bceNone || int(Effect) < 0 || int(Effect) > int(bceClear)) return;
    ClearShadow(false);
    ClearShadow(true);
    constexpr TColor32 Dark = 0xFF333333, Darker = 0xFF222222, White = 0xFFFFFFFF, Gold = 0xFFFFFF00;
    auto box = [this](TColor32 c, int32_t x, int32_t y, int32_t blur, int32_t spread) {
        SetShadow(false, c, x, y, blur, spread);
    };
    auto inset = [this](TColor32 c, int32_t x, int32_t y, int32_t blur, int32_t spread) {
        SetShadow(true, c, x, y, blur, spread);
    };
    switch (Effect) {
    case bceShadowSmall:
        box(Dark, 1, 1, 3, -1);
        break;
    case bceShadowMedium:
        box(Dark, 1, 1, 5, -1);
        break;
    case bceShadowLarge:
        box(Dark, 2, 2, 9, -1);
        break;
    case bceShadowDirectSmall:
        box(Dark, 0, 0, 4, -1);
        break;
    case bceShadowDirectMedium:
        box(Dark, 0, 0, 6, -1);
        break;
    case bceShadowDirectLarge:
        box(Dark, 0, 0, 10, -1);
        break;
    case bceShadowInnerSmall:
        inset(Dark, 0, 0, 3, -1);
        break;
    case bceShadowInnerMedium:
        inset(Dark, 0, 0, 5, -1);
        break;
    case bceShadowInnerLarge:
        inset(Dark, 0, 0, 9, -1);
        break;
    case bceWhiteGlowSmall:
        box(White, 0, 0, 3, 0);
        break;
    case bceWhiteGlowMedium:
        box(White, 0, 0, 5, 0);
        break;
    case bceWhiteGlowLarge:
        box(White, 0, 0, 7, 0);
        break;
    case bceWhiteInnerGlowSmall:
        inset(White, 0, 0, 3, 0);
        break;
    case bceWhiteInnerGlowMedium:
        inset(White, 0, 0, 5, 0);
        break;
    case bceWhiteInnerGlowLarge:
        inset(White, 0, 0, 7, 0);
        break;
    case bceEdgeRaised:
        inset(White, 0, 1, 1, 0);
        break;
    case bceEdgeSunken:
        inset(White, 0, -1, 2, 0);
        break;
    case bceBevelRaised:
        inset(White, 0, 3, 4, -1);
        break;
    case bceDropped:
        inset(Darker, 0, 1, 3, -1);
        break;
    case bceDroppedDeep:
        inset(Darker, 0, 3, 5, -1);
        break;
    case bceVistaGlow:
        box(White, 0, 0, 3, 0);
        inset(White, 0, 0, 7, -1);
        break;
    case bceGoldenGlow:
        box(Gold, 0, 0, 7, -1);
        inset(Gold, 0, 0, 7, -1);
        break;
    default:
        break; // bceClear: both shadows stay off
    }
}

void TCSSBlockStyle::RoundCornersByRoundingEffect(TCornerRoundingEffect Effect, int32_t Radius, bool IsFirst,
                                                  bool IsLast, bool IsHorizontal,
                                                  const TCSSBlockStyle* Container,
                                                  TCornerRoundingEffect ContainerEffect) {
    if (Effect == creUnset || !IsValidRoundingEffect(Effect) || Radius < 0) return;
    const int32_t R = Radius;
    if (Effect == creRound) {
        FRadii = TCornerRadii{R, R, R, R, R, R, R, R};
        return;
    }
    if (Effect == creAllButTopLeftRound) {
        FRadii = TCornerRadii{R, R, R, R, R, R, 0, 0};
        return;
    }
    // Read before clearing, in case the container is this box.
    const TCornerRadii containerRadii = Container ? Container->FRadii : TCornerRadii{};
    FRadii = TCornerRadii{};
    switch (Effect) {
    case creTopRound:
        FRadii.TLx = FRadii.TLy = FRadii.TRx = FRadii.TRy = R;
        break;
    case creBottomRound:
        FRadii.BLx = FRadii.BLy = FRadii.BRx = FRadii.BRy = R;
        break;
    case creOuter:
        for (TCorner c : OuterCorners(IsFirst, IsLast, IsHorizontal))
            RadiusX(FRadii, c) = RadiusY(FRadii, c) = R;
        break;
    case creFitContainer: {
        // The container's pattern of rounded corners, with this box's radius, on the outer corners only.
        TCSSBlockStyle scratch;
        scratch.FRadii = containerRadii;
        if (ContainerEffect != creUnset) {
            scratch.RoundCornersByRoundingEffect(ContainerEffect, R, true, true, IsHorizontal, nullptr,
                                                 creUnset);
        } else {
            for (int32_t* v :
                 {&scratch.FRadii.TRx, &scratch.FRadii.TRy, &scratch.FRadii.BRx, &scratch.FRadii.BRy,
                  &scratch.FRadii.BLx, &scratch.FRadii.BLy, &scratch.FRadii.TLx, &scratch.FRadii.TLy})
                if (*v > 0) *v = R;
        }
        for (TCorner c : OuterCorners(IsFirst, IsLast, IsHorizontal)) {
            RadiusX(FRadii, c) = RadiusX(scratch.FRadii, c);
            RadiusY(FRadii, c) = RadiusY(scratch.FRadii, c);
        }
        break;
    }
    default:
        break; // creSquare
    }
}

void TCSSBlockStyle::RoundCornersIfBreachesParent(bool IsFirst, bool IsLast, bool IsHorizontal,
                                                  const TCSSBlockStyle& Container,
                                                  TCornerRoundingEffect ContainerEffect,
                                                  int32_t ContainerRadius) {
    if (!IsFirst && !IsLast) return;
    const TCornerRadii fitted =
        FittedContainerRadii(Container, IsHorizontal, ContainerEffect, ContainerRadius);
    for (TCorner c : OuterCorners(IsFirst, IsLast, IsHorizontal)) {
        const TContainerCorner k = ContainerCornerOf(Container, fitted, c);
        // A negative radius draws a square corner; it grows from 0.
        const int32_t rx0 = std::max(RadiusX(FRadii, c), 0), ry0 = std::max(RadiusY(FRadii, c), 0);
        float x = float(rx0), y = float(ry0);
        if (!Breaches(k, x, y)) continue;
        // The larger radius grows by half a pixel per step, the other in proportion, keeping the shape.
        float sx = 0.5f, sy = 0.5f;
        if (rx0 >= ry0 && rx0 > 0)
            sy = 0.5f * float(ry0) / float(rx0);
        else if (ry0 > rx0)
            sx = 0.5f * float(rx0) / float(ry0);
        const float A = float(k.A), B = float(k.B);
        for (int32_t step = 0; step < MaxGrowthSteps && x < A && y < B && Breaches(k, x, y); ++step) {
            x += sx;
            y += sy;
        }
        RadiusX(FRadii, c) = RoundHalfEven(x);
        RadiusY(FRadii, c) = RoundHalfEven(y);
    }
}

bool TCSSBlockStyle::DoCornersBreachParent(bool IsFirst, bool IsLast, bool IsHorizontal,
                                           const TCSSBlockStyle& Container,
                                           TCornerRoundingEffect ContainerEffect,
                                           int32_t ContainerRadius) const {
    if (!IsFirst && !IsLast) return false;
    const TCornerRadii fitted =
        FittedContainerRadii(Container, IsHorizontal, ContainerEffect, ContainerRadius);
    for (TCorner c : OuterCorners(IsFirst, IsLast, IsHorizontal)) {
        const TContainerCorner k = ContainerCornerOf(Container, fitted, c);
        if (Breaches(k, float(std::max(RadiusX(FRadii, c), 0)), float(std::max(RadiusY(FRadii, c), 0))))
            return true;
    }
    return false;
}

bool TCSSBlockStyle::NeedsToBeRoundedByContainer(TCornerRoundingEffect Effect, int32_t Radius, bool IsFirst,
                                                 bool IsLast, bool IsHorizontal,
                                                 const TCSSBlockStyle* Container,
                                                 TCornerRoundingEffect ContainerEffect) {
    if (Effect != creFitContainer || Radius <= 0 || !Container || (!IsFirst && !IsLast)) return false;
    TCSSBlockStyle scratch;
    scratch.RoundCornersByRoundingEffect(Effect, Radius, IsFirst, IsLast, IsHorizontal, Container,
                                         ContainerEffect);
    for (TCorner c : OuterCorners(IsFirst, IsLast, IsHorizontal))
        if (RadiusX(scratch.FRadii, c) > 0 || RadiusY(scratch.FRadii, c) > 0) return true;
    return false;
}

TCornerRoundingEffects TCSSBlockStyle::GetCornerStyles() const {
    const int32_t tl = FRadii.TLx, tr = FRadii.TRx, br = FRadii.BRx, bl = FRadii.BLx;
    TCornerRoundingEffects r = 0;
    if (tl == 0 && tr == 0 && br == 0 && bl == 0) r |= CornerEffectBit(creSquare) | CornerEffectBit(creRound);
    if (tl > 0 && tr > 0 && br > 0 && bl > 0) r |= CornerEffectBit(creRound);
    if (tl > 0 && tr > 0 && br == 0 && bl == 0) r |= CornerEffectBit(creTopRound);
    if (tl == 0 && tr == 0 && br > 0 && bl > 0) r |= CornerEffectBit(creBottomRound);
    if (tl == 0 && tr > 0 && br > 0 && bl > 0) r |= CornerEffectBit(creAllButTopLeftRound);
    return r;
}

void TCSSBlockStyle::FlattenButtonCorners(TBlockSide Side) {
    auto flatten = [this](TCorner a, TCorner b) {
        RadiusX(FRadii, a) = RadiusY(FRadii, a) = 0;
        RadiusX(FRadii, b) = RadiusY(FRadii, b) = 0;
    };
    switch (Side) {
    case bsTop:
        flatten(TCorner::TopLeft, TCorner::TopRight);
        break;
    case bsRight:
        flatten(TCorner::TopRight, TCorner::BottomRight);
        break;
    case bsBottom:
        flatten(TCorner::BottomRight, TCorner::BottomLeft);
        break;
    case bsLeft:
        flatten(TCorner::TopLeft, TCorner::BottomLeft);
        break;
    default:
        break;
    }
}

} // namespace vrln
