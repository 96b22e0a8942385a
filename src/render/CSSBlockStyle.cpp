// TCSSBlockStyle: the box's data, size rule, setters, fills, texts, copying and colour statistics.
#include "render/CSSBlockStyle.h"

#include <algorithm>
#include <limits>

namespace vrln {

namespace {

// Saturates rather than wraps, so 64-bit sums that leave the int32 range stick at the nearest
// bound. For example, 3000000000 becomes 2147483647.
int32_t ClampToInt32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Only the two linear styles count as a gradient. Such a fill may still have no stops or colours,
// so callers check FillColors themselves.
bool HasGradient(const TFillSettings& f) {
    return f.FillStyle == fsVertical || f.FillStyle == fsHorizontal;
}

// Expects the list to be sorted already by descending TimesUsed. After the weight is added, the
// entry moves forward only past entries with strictly fewer uses. Example: [A:4, B:1, C:1] plus C
// with weight 1 gives C:2, which passes B but not A, leaving [A:4, C:2, B:1].
template <typename Entry, typename Same>
void CountUse(std::vector<Entry>& list, Entry fresh, int32_t weight, Same same) {
    auto it = std::find_if(list.begin(), list.end(), same);
    size_t i;
    if (it == list.end()) {
        list.push_back(fresh);
        i = list.size() - 1;
    } else {
        // An index is kept instead of the iterator because push_back in the other branch can
        // invalidate iterators.
        i = static_cast<size_t>(it - list.begin());
    }
    list[i].TimesUsed += weight;
    while (i > 0 && list[i - 1].TimesUsed < list[i].TimesUsed) {
        std::swap(list[i - 1], list[i]);
        --i;
    }
}

} // namespace

void AddProjectColor(TProjectColors& PC, TColor32 c, int32_t weight) {
    if (AlphaComponent(c) == 0 || c == clNone) return;
    CountUse(PC, TProjectColor{c, 0}, weight, [c](const TProjectColor& e) { return e.Color == c; });
}

// Unlike single colours, pairs are counted whatever their alpha. Order matters: (a, b) and (b, a)
// are separate entries.
void AddProjectColorPair(TProjectColorPairs& PCP, TColor32 c1, TColor32 c2, int32_t weight) {
    CountUse(PCP, TProjectColorPair{c1, c2, 0}, weight,
             [c1, c2](const TProjectColorPair& e) { return e.Color1 == c1 && e.Color2 == c2; });
}

// In bsmAuto mode the size is recomputed from r. In bsmFixed mode UpdateSize overwrites r with a
// rectangle derived from FWidth and FHeight.
void TCSSBlockStyle::SetInnerContentSize(const TRect& r) {
    FInnerContent = r;
    UpdateSize();
}

// The mode is set before UpdateSize so that the fixed branch derives the content rectangle from
// the new size.
void TCSSBlockStyle::SetFixedSize(int32_t width, int32_t height) {
    FSizingMode = bsmFixed;
    FWidth = width;
    FHeight = height;
    UpdateSize();
}

void TCSSBlockStyle::UpdateSize() {
    // In 64 bits: widths, paddings and sizes come from outside files and may be extreme.
    const int64_t bl = FBorder_Left_Width, bt = FBorder_Top_Width, br = FBorder_Right_Width,
                  bb = FBorder_Bottom_Width;
    const int64_t pl = FPadding_Left, pt = FPadding_Top, pr = FPadding_Right, pb = FPadding_Bottom;
    // Fixed: the content runs from padding plus border on the left and top to the size minus the
    // right and bottom ones. The max stops an inverted rectangle. Example: width 100, pl 4, bl 1,
    // pr 4, br 1 gives Left 5 and Right 95. Width 6 gives Right max(5, -4) = 5, an empty box.
    if (FSizingMode == bsmFixed) {
        const int64_t left = pl + bl, top = pt + bt;
        FInnerContent = TRect{ClampToInt32(left), ClampToInt32(top),
                              ClampToInt32(std::max<int64_t>(left, int64_t(FWidth) - pr - br)),
                              ClampToInt32(std::max<int64_t>(top, int64_t(FHeight) - pb - bb))};
        return;
    }
    // Auto: the size is the content extent plus paddings and borders. Example: content {0,0,50,20}
    // with pl = pr = 4 and bl = br = 1 gives width 60.
    FWidth = ClampToInt32(int64_t(FInnerContent.Right) - FInnerContent.Left + pl + pr + bl + br);
    FHeight = ClampToInt32(int64_t(FInnerContent.Bottom) - FInnerContent.Top + pt + pb + bt + bb);
    // A rectangle at the origin is treated as unplaced and shifted by padding plus border. In the
    // example above it becomes Left 5, Right 55. A second call sees Left 5, does not shift again,
    // and keeps width 60.
    if (FInnerContent.Left == 0 && FInnerContent.Top == 0) {
        FInnerContent.Left = ClampToInt32(pl + bl);
        FInnerContent.Top = ClampToInt32(pt + bt);
        FInnerContent.Right = ClampToInt32(int64_t(FInnerContent.Right) + pl + bl);
        FInnerContent.Bottom = ClampToInt32(int64_t(FInnerContent.Bottom) + pt + bt);
    }
}

// None of these bulk setters calls UpdateSize. The size and content rectangle change only when it
// is run afterwards.
void TCSSBlockStyle::SetBorderWidth(int32_t w) {
    FBorder_Top_Width = FBorder_Right_Width = FBorder_Bottom_Width = FBorder_Left_Width = w;
}

void TCSSBlockStyle::SetBorderColor(TColor32 c) {
    FBorder_Top_Color = FBorder_Right_Color = FBorder_Bottom_Color = FBorder_Left_Color = c;
}

void TCSSBlockStyle::SetPadding(int32_t p) {
    FPadding_Top = FPadding_Right = FPadding_Bottom = FPadding_Left = p;
}

void TCSSBlockStyle::SetBorderRadius(int32_t r) {
    FRadii = TCornerRadii{r, r, r, r, r, r, r, r};
}

void TCSSBlockStyle::CopyCornerRadius(const TCSSBlockStyle& Source) {
    FRadii = Source.FRadii;
}

void TCSSBlockStyle::SetShadow(bool Inset, TColor32 Color, int32_t OfsX, int32_t OfsY, int32_t Blur,
                               int32_t Spread) {
    TShadowSettings& s = Inset ? FInsetShadow : FBoxShadow;
    // The parameter order is Blur then Spread, but the struct stores Spread before Blur, so they
    // are swapped here on purpose.
    s = TShadowSettings{true, Color, OfsX, OfsY, Spread, Blur};
}

void TCSSBlockStyle::ClearShadow(bool Inset) {
    (Inset ? FInsetShadow : FBoxShadow).HasShadow = false;
}

bool TCSSBlockStyle::HasOpaqueBackground() const {
    // A gradient counts as opaque whatever the alpha of its stop colours.
    return AlphaComponent(FBackground_Color) == 255 || HasGradient(FBackground_Fill);
}

bool TCSSBlockStyle::HasTransparentBackground() const {
    // This is not the negation of HasOpaqueBackground. A half-transparent colour with no fill is
    // neither.
    return FBackground_Fill.FillStyle == fsNone && AlphaComponent(FBackground_Color) == 0;
}

void TCSSBlockStyle::SetLinearFillToFillSettings(TFillSettings& Fill, bool Vertical, TColor32 ColorFrom,
                                                 TColor32 ColorTo) {
    Fill.FillStyle = Vertical ? fsVertical : fsHorizontal;
    // Replaces any earlier stops with exactly two, at the two ends.
    Fill.FillPoints = {0.0f, 1.0f};
    Fill.FillColors = {ColorFrom, ColorTo};
}

void TCSSBlockStyle::SetLinearFillToFillSettingsEx(TFillSettings& Fill, bool Vertical, TColor32 ColorFrom,
                                                   TColor32 ColorTo, float MidPoint1, TColor32 MidCol1,
                                                   float MidPoint2, TColor32 MidCol2) {
    Fill.FillStyle = Vertical ? fsVertical : fsHorizontal;
    // The middle positions are stored as given, with no sorting or range check.
    Fill.FillPoints = {0.0f, MidPoint1, MidPoint2, 1.0f};
    Fill.FillColors = {ColorFrom, MidCol1, MidCol2, ColorTo};
}

void TCSSBlockStyle::SetLinearFill(bool Vertical, TColor32 ColorFrom, TColor32 ColorTo) {
    SetLinearFillToFillSettings(FBackground_Fill, Vertical, ColorFrom, ColorTo);
}

void TCSSBlockStyle::SetLinearFillEx(bool Vertical, TColor32 ColorFrom, TColor32 ColorTo, float MidPoint1,
                                     TColor32 MidCol1, float MidPoint2, TColor32 MidCol2) {
    SetLinearFillToFillSettingsEx(FBackground_Fill, Vertical, ColorFrom, ColorTo, MidPoint1, MidCol1,
                                  MidPoint2, MidCol2);
}

void TCSSBlockStyle::GetLinearFill(bool& HasFill, TColor32& Col1, TColor32& Col2) const {
    // Col1 and Col2 are written only when there are colours, so on an empty fill the caller's
    // values are left unchanged.
    HasFill = HasGradient(FBackground_Fill) && FBackground_Fill.FillPoints.size() >= 2;
    if (!FBackground_Fill.FillColors.empty()) {
        Col1 = FBackground_Fill.FillColors.front();
        Col2 = FBackground_Fill.FillColors.back();
    }
}

void TCSSBlockStyle::GetLinearFillFromFillSettingsEx(const TFillSettings& Fill, bool& HasAdvFill,
                                                     TColor32& Col1, TColor32& Col2, TColor32& ColMid1,
                                                     TColor32& ColMid2) {
    // No check is made on FillStyle. A middle stop is one with position strictly between 0.45 and
    // 0.55. Example: points {0, 0.5, 0.52, 1} give ColMid1 from 0.5 and ColMid2 from 0.52. A
    // single middle stop fills both; none leaves them equal to the ends.
    HasAdvFill = false;
    if (Fill.FillColors.empty()) return;
    Col1 = Fill.FillColors.front();
    Col2 = Fill.FillColors.back();
    ColMid1 = Col1;
    ColMid2 = Col2;
    // Stops beyond the shorter of the two vectors are ignored.
    const size_t n = std::min(Fill.FillPoints.size(), Fill.FillColors.size());
    for (size_t i = 0; i < n; ++i) {
        const float p = Fill.FillPoints[i];
        if (p <= 0.45f || p >= 0.55f) continue;
        if (!HasAdvFill) {
            HasAdvFill = true;
            ColMid1 = ColMid2 = Fill.FillColors[i];
        } else {
            ColMid2 = Fill.FillColors[i];
            break;
        }
    }
}

void TCSSBlockStyle::GetLinearFillEx(bool& HasAdvFill, TColor32& Col1, TColor32& Col2, TColor32& ColMid1,
                                     TColor32& ColMid2) const {
    GetLinearFillFromFillSettingsEx(FBackground_Fill, HasAdvFill, Col1, Col2, ColMid1, ColMid2);
}

void TCSSBlockStyle::AddText(const std::string& Text, const TFont& Font, int32_t x, int32_t y, bool Centered,
                             bool RightAligned, bool AllowAntialias, bool ForceAntialias) {
    FTexts.push_back(TTextLine{Text, Font, x, y, Centered, RightAligned, AllowAntialias, ForceAntialias});
}

void TCSSBlockStyle::SetText(const std::string& Text, const TFont& Font, int32_t x, int32_t y, bool Centered,
                             bool RightAligned, bool AllowAntialias, bool ForceAntialias) {
    ClearTexts();
    AddText(Text, Font, x, y, Centered, RightAligned, AllowAntialias, ForceAntialias);
}

void TCSSBlockStyle::AddTextsFrom(const TCSSBlockStyle& Src, int32_t OfsX, int32_t OfsY) {
    // Copy first: Src may be this box.
    const TTextLineArray lines = Src.FTexts;
    // Each line is taken by value, so the offset applies to the copy. Coordinates saturate at the
    // int32 bounds.
    for (TTextLine line : lines) {
        line.x = ClampToInt32(int64_t(line.x) + OfsX);
        line.y = ClampToInt32(int64_t(line.y) + OfsY);
        FTexts.push_back(std::move(line));
    }
}

void TCSSBlockStyle::SetForceAntialias(bool ForceAntialias) {
    // Affects only lines present now; lines added later keep their own flag.
    for (TTextLine& line : FTexts)
        line.ForceAntialias = ForceAntialias;
}

void TCSSBlockStyle::CopyProperties(const TCSSBlockStyle& Source) {
    // Only the TCSSBoxProperties part is copied. Size, sizing mode, content rectangle, caches and
    // layers stay with this box.
    if (&Source == this) return;
    static_cast<TCSSBoxProperties&>(*this) = static_cast<const TCSSBoxProperties&>(Source);
}

void TCSSBlockStyle::GetProjectColors(TProjectColors& PC) const {
    // Each border colour counts once. The background colour counts four times, and only when no
    // gradient with colours replaces it.
    AddProjectColor(PC, FBorder_Top_Color, 1);
    AddProjectColor(PC, FBorder_Right_Color, 1);
    AddProjectColor(PC, FBorder_Bottom_Color, 1);
    AddProjectColor(PC, FBorder_Left_Color, 1);
    if (!(HasGradient(FBackground_Fill) && !FBackground_Fill.FillColors.empty()))
        AddProjectColor(PC, FBackground_Color, 4);
}

void TCSSBlockStyle::GetProjectGradients(TProjectColorPairs& PCP) const {
    // Only the first and last stop form the pair; middle colours are not counted.
    if (!HasGradient(FBackground_Fill) || FBackground_Fill.FillColors.empty()) return;
    const TColor32 c1 = FBackground_Fill.FillColors.front(), c2 = FBackground_Fill.FillColors.back();
    AddProjectColorPair(PCP, c1, c2, 1);
}

} // namespace vrln
