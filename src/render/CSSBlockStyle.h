// TCSSBlockStyle: the styled box, a CSS-like box with per-side borders, per-corner elliptical radii,
// a background colour with an optional linear gradient, paddings, box and inset shadows and texts.
// It renders itself into a TBitmap32 and converts itself to and from CSS declarations.
//
// The class is split across files by concern: CSSBlockStyle.cpp (model, setters, copying, colour
// statistics), CSSBlockRender.cpp (render cache, background, texts, drawing), CSSBlockOutline.cpp
// (radius fitting, corner clip, borders), CSSBlockShadow.cpp (box and inset shadows, layers),
// CSSBlockEffects.cpp (shadow presets, corner rounding) and CSSBlockCss.cpp (CSS import and export).
#pragma once

#include "render/Bitmap32.h"
#include "render/CssReader.h"
#include "render/Font.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace vrln {

enum TBlockSizingMode { bsmAuto, bsmFixed };
enum TBlockSide { bsTop, bsRight, bsBottom, bsLeft };
enum TFillStyle { fsNone, fsVertical, fsHorizontal };

struct TFillSettings {
    TFillStyle FillStyle = fsNone;
    std::vector<float> FillPoints;    // stop positions, 0.0 = start, 1.0 = end
    std::vector<TColor32> FillColors; // one per stop
    friend bool operator==(const TFillSettings&, const TFillSettings&) = default;
};

struct TShadowSettings {
    bool HasShadow = false;
    TColor32 Color = 0;
    int32_t OffsetX = 0;
    int32_t OffsetY = 0;
    int32_t Spread = 0;
    int32_t Blur = 0;
    friend bool operator==(const TShadowSettings&, const TShadowSettings&) = default;
};

struct TTextLine {
    std::string Text; // may contain line breaks
    TFont Font;       // the box's own copy
    int32_t x = 0;    // relative to the content box
    int32_t y = 0;
    bool Centered = false;
    bool RightAligned = false;
    bool AllowAntialias = false;
    bool ForceAntialias = false;
    friend bool operator==(const TTextLine&, const TTextLine&) = default;
};
using TTextLineArray = std::vector<TTextLine>;

struct TProjectColor {
    TColor32 Color = 0;
    int32_t TimesUsed = 0;
};
using TProjectColors = std::vector<TProjectColor>;

struct TProjectColorPair {
    TColor32 Color1 = 0;
    TColor32 Color2 = 0;
    int32_t TimesUsed = 0;
};
using TProjectColorPairs = std::vector<TProjectColorPair>;

// Counts a use of a colour (or gradient colour pair) with a weight: the entry is found or appended,
// then moved towards the front past every entry used less, so the list stays sorted by descending
// use with ties in first-use order. Fully transparent colours and clNone are never counted.
void AddProjectColor(TProjectColors& PC, TColor32 c, int32_t weight);
void AddProjectColorPair(TProjectColorPairs& PCP, TColor32 c1, TColor32 c2, int32_t weight);

enum TCSSShadowEffect {
    bceNone,
    bceShadowSmall,
    bceShadowMedium,
    bceShadowLarge,
    bceShadowDirectSmall,
    bceShadowDirectMedium,
    bceShadowDirectLarge,
    bceShadowInnerSmall,
    bceShadowInnerMedium,
    bceShadowInnerLarge,
    bceWhiteGlowSmall,
    bceWhiteGlowMedium,
    bceWhiteGlowLarge,
    bceWhiteInnerGlowSmall,
    bceWhiteInnerGlowMedium,
    bceWhiteInnerGlowLarge,
    bceEdgeRaised,
    bceEdgeSunken,
    bceBevelRaised,
    bceDropped,
    bceDroppedDeep,
    bceVistaGlow,
    bceGoldenGlow,
    bceClear
};

enum TCornerRoundingEffect {
    creUnset,
    creSquare,
    creRound,
    creTopRound,
    creBottomRound,
    creOuter,
    creAllButTopLeftRound,
    creFitContainer
};
// A set of rounding effects: bit n stands for ordinal n.
using TCornerRoundingEffects = uint8_t;
constexpr TCornerRoundingEffects CornerEffectBit(TCornerRoundingEffect e) {
    return uint8_t(1u << unsigned(e));
}

// The eight radii of a box, top-right first, as the box stores them.
struct TCornerRadii {
    int32_t TRx = 0, TRy = 0, BRx = 0, BRy = 0, BLx = 0, BLy = 0, TLx = 0, TLy = 0;
    friend bool operator==(const TCornerRadii&, const TCornerRadii&) = default;
};

// A dirty rectangle that nothing has been drawn into yet. It is an inverted rectangle rather than a
// marker value, so that every real coordinate (-1 included) can be a bound.
// The largest length (border, padding, radius, shadow offset and blur) a style sheet may give a
// box, either way: boxes stay within what a button image can hold.
constexpr int32_t MaxCSSLength = 1000;

constexpr TRect UnsetLayerBounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
inline bool IsUnsetLayerBounds(const TRect& r) {
    return r.Left > r.Right;
}
// Grows a dirty rectangle by a drawn rectangle.
inline TRect GrowLayerBounds(const TRect& bounds, const TRect& drawn) {
    return TRect{std::min(bounds.Left, drawn.Left), std::min(bounds.Top, drawn.Top),
                 std::max(bounds.Right, drawn.Right), std::max(bounds.Bottom, drawn.Bottom)};
}

// What a box's own image is drawn from: borders, corners, background, paddings, the inset shadow
// and the texts. A cached image holds while these compare equal.
struct TCSSBoxLook {
    int32_t FBorder_Top_Width = 0, FBorder_Right_Width = 0, FBorder_Bottom_Width = 0, FBorder_Left_Width = 0;
    TColor32 FBorder_Top_Color = 0, FBorder_Right_Color = 0, FBorder_Bottom_Color = 0, FBorder_Left_Color = 0;
    TCornerRadii FRadii;
    TColor32 FBackground_Color = 0;
    TFillSettings FBackground_Fill;
    int32_t FPadding_Top = 0, FPadding_Right = 0, FPadding_Bottom = 0, FPadding_Left = 0;
    TShadowSettings FInsetShadow;
    TTextLineArray FTexts;
    friend bool operator==(const TCSSBoxLook&, const TCSSBoxLook&) = default;
};

// The properties one box takes from another (CopyProperties): its look and the box shadow drawn
// around it, which has a cache of its own.
struct TCSSBoxProperties : TCSSBoxLook {
    TShadowSettings FBoxShadow;
    friend bool operator==(const TCSSBoxProperties&, const TCSSBoxProperties&) = default;
};

class TCSSBlockStyle : private TCSSBoxProperties {
  public:
    TCSSBlockStyle() = default;
    TCSSBlockStyle(const TCSSBlockStyle&) = delete;
    TCSSBlockStyle& operator=(const TCSSBlockStyle&) = delete;
    virtual ~TCSSBlockStyle() = default;

    // --- Geometry -------------------------------------------------------------------------------
    int32_t Width() const { return FWidth; }
    int32_t Height() const { return FHeight; }
    void SetWidth(int32_t w) { FWidth = w; }
    void SetHeight(int32_t h) { FHeight = h; }
    TBlockSizingMode SizingMode() const { return FSizingMode; }
    void SetSizingMode(TBlockSizingMode m) { FSizingMode = m; }
    const TRect& InnerContentSize() const { return FInnerContent; }
    void SetInnerContentSize(const TRect& r); // runs the size update
    void SetFixedSize(int32_t width, int32_t height);
    void UpdateSize();

    // --- Borders, radii, background, paddings, shadows ------------------------------------------
    int32_t BorderTopWidth() const { return FBorder_Top_Width; }
    int32_t BorderRightWidth() const { return FBorder_Right_Width; }
    int32_t BorderBottomWidth() const { return FBorder_Bottom_Width; }
    int32_t BorderLeftWidth() const { return FBorder_Left_Width; }
    void SetBorderTopWidth(int32_t v) { FBorder_Top_Width = v; }
    void SetBorderRightWidth(int32_t v) { FBorder_Right_Width = v; }
    void SetBorderBottomWidth(int32_t v) { FBorder_Bottom_Width = v; }
    void SetBorderLeftWidth(int32_t v) { FBorder_Left_Width = v; }

    TColor32 BorderTopColor() const { return FBorder_Top_Color; }
    TColor32 BorderRightColor() const { return FBorder_Right_Color; }
    TColor32 BorderBottomColor() const { return FBorder_Bottom_Color; }
    TColor32 BorderLeftColor() const { return FBorder_Left_Color; }
    void SetBorderTopColor(TColor32 v) { FBorder_Top_Color = v; }
    void SetBorderRightColor(TColor32 v) { FBorder_Right_Color = v; }
    void SetBorderBottomColor(TColor32 v) { FBorder_Bottom_Color = v; }
    void SetBorderLeftColor(TColor32 v) { FBorder_Left_Color = v; }

    const TCornerRadii& Radii() const { return FRadii; }
    void SetRadii(const TCornerRadii& r) { FRadii = r; }

    TColor32 BackgroundColor() const { return FBackground_Color; }
    void SetBackgroundColor(TColor32 c) { FBackground_Color = c; }
    const TFillSettings& BackgroundFill() const { return FBackground_Fill; }

    int32_t PaddingTop() const { return FPadding_Top; }
    int32_t PaddingRight() const { return FPadding_Right; }
    int32_t PaddingBottom() const { return FPadding_Bottom; }
    int32_t PaddingLeft() const { return FPadding_Left; }
    void SetPaddingTop(int32_t v) { FPadding_Top = v; }
    void SetPaddingRight(int32_t v) { FPadding_Right = v; }
    void SetPaddingBottom(int32_t v) { FPadding_Bottom = v; }
    void SetPaddingLeft(int32_t v) { FPadding_Left = v; }

    const TShadowSettings& BoxShadow() const { return FBoxShadow; }
    const TShadowSettings& InsetShadow() const { return FInsetShadow; }
    void SetBoxShadow(const TShadowSettings& s) { FBoxShadow = s; }
    void SetInsetShadow(const TShadowSettings& s) { FInsetShadow = s; }

    const TRect& MaskLayerBounds() const { return FMaskLayerBounds; }
    const TRect& ShadowLayerBounds() const { return FShadowLayerBounds; }

    void SetBorderWidth(int32_t w);
    void SetBorderColor(TColor32 c);
    void SetPadding(int32_t p);
    void SetBorderRadius(int32_t r);
    void CopyCornerRadius(const TCSSBlockStyle& Source);
    void SetShadow(bool Inset, TColor32 Color, int32_t OfsX, int32_t OfsY, int32_t Blur, int32_t Spread);
    void ClearShadow(bool Inset);
    bool HasBoxShadow() const { return FBoxShadow.HasShadow; }
    bool HasOpaqueBackground() const;
    bool HasTransparentBackground() const;

    // --- Fills ----------------------------------------------------------------------------------
    void SetFill(const TFillSettings& Fill) { FBackground_Fill = Fill; }
    void SetNoFill() { FBackground_Fill.FillStyle = fsNone; }
    void SetLinearFill(bool Vertical, TColor32 ColorFrom, TColor32 ColorTo);
    void SetLinearFillEx(bool Vertical, TColor32 ColorFrom, TColor32 ColorTo, float MidPoint1,
                         TColor32 MidCol1, float MidPoint2, TColor32 MidCol2);
    static void SetLinearFillToFillSettings(TFillSettings& Fill, bool Vertical, TColor32 ColorFrom,
                                            TColor32 ColorTo);
    static void SetLinearFillToFillSettingsEx(TFillSettings& Fill, bool Vertical, TColor32 ColorFrom,
                                              TColor32 ColorTo, float MidPoint1, TColor32 MidCol1,
                                              float MidPoint2, TColor32 MidCol2);
    void GetLinearFill(bool& HasFill, TColor32& Col1, TColor32& Col2) const;
    void GetLinearFillEx(bool& HasAdvFill, TColor32& Col1, TColor32& Col2, TColor32& ColMid1,
                         TColor32& ColMid2) const;
    static void GetLinearFillFromFillSettingsEx(const TFillSettings& Fill, bool& HasAdvFill, TColor32& Col1,
                                                TColor32& Col2, TColor32& ColMid1, TColor32& ColMid2);

    // --- Texts ----------------------------------------------------------------------------------
    const TTextLineArray& Texts() const { return FTexts; }
    void ClearTexts() { FTexts.clear(); }
    void AddText(const std::string& Text, const TFont& Font, int32_t x, int32_t y, bool Centered,
                 bool RightAligned, bool AllowAntialias, bool ForceAntialias);
    void SetText(const std::string& Text, const TFont& Font, int32_t x, int32_t y, bool Centered,
                 bool RightAligned, bool AllowAntialias, bool ForceAntialias);
    void AddTextsFrom(const TCSSBlockStyle& Src, int32_t OfsX, int32_t OfsY);
    void SetForceAntialias(bool ForceAntialias);

    // --- Copying and statistics -----------------------------------------------------------------
    void CopyProperties(const TCSSBlockStyle& Source);
    void GetProjectColors(TProjectColors& PC) const;
    void GetProjectGradients(TProjectColorPairs& PCP) const;

    // --- Drawing --------------------------------------------------------------------------------
    // Alpha is 0..255; a negative value throws std::out_of_range.
    void Draw(TBitmap32& Dest, const TBitmap32* Face, int32_t x, int32_t y, int32_t Alpha = 255,
              bool ShadowLess = false, bool TextLess = false, bool Crude = false);
    void GetImage(TBitmap32& Dest, const TBitmap32* Face, bool Crude = false, bool TextLess = false);
    void GetShadow(TBitmap32& Dest, int32_t& OfsX, int32_t& OfsY);
    void GetMask(TBitmap32& Dest);
    void DrawBackground(TBitmap32& B, int32_t Width, int32_t Height, bool IgnoreEdges) const;
    void GenerateBackgroundPattern(TBitmap32& B, int32_t Width, int32_t Height) const;
    void ClearCache() { FCachedProperties.reset(); }
    // The rendered image of the last preparation (absent before the first).
    const TBitmap32* CachedImage() const { return FCachedImg.get(); }
    void UseBackgroundColor(TColor32 C);
    void InitializeBackground(const TBitmap32* B, int32_t X, int32_t Y);
    bool ImageRegenerated = false;

    // --- Shadow layers --------------------------------------------------------------------------
    void SetLayers(TBitmap32* ShadowLayer, TBitmap32* MaskLayer, int32_t RelativeX, int32_t RelativeY,
                   const TRect& MaskLayerBounds, const TRect& ShadowLayerBounds);
    static void DrawShadowLayer(TBitmap32& AreaB, TBitmap32& ShadowL, TBitmap32& MaskL, int32_t OfsX,
                                int32_t OfsY, const TRect& MaskLayerBounds, const TRect& ShadowLayerBounds);
    int32_t ShadowW = 0, SHadowH = 0, ShadowDrawOfsX = 0, ShadowDrawOfsY = 0;

    // Per-pixel rules for drawing pieces over a bitmap; the bitmap's RGB is never changed.
    static constexpr void (*OnPixelCombineNegAlpha)(TColor32 F, TColor32& B, uint32_t M) = CutAlphaRule;
    static void CombineMinAlpha(TColor32 F, TColor32& B, uint32_t M);

    // --- Effects and corner rounding -----------------------------------------------------------
    void ApplyCSSEffect(TCSSShadowEffect Effect);
    void RoundCornersByRoundingEffect(TCornerRoundingEffect Effect, int32_t Radius, bool IsFirst, bool IsLast,
                                      bool IsHorizontal, const TCSSBlockStyle* Container,
                                      TCornerRoundingEffect ContainerEffect);
    void RoundCornersIfBreachesParent(bool IsFirst, bool IsLast, bool IsHorizontal,
                                      const TCSSBlockStyle& Container, TCornerRoundingEffect ContainerEffect,
                                      int32_t ContainerRadius);
    bool DoCornersBreachParent(bool IsFirst, bool IsLast, bool IsHorizontal, const TCSSBlockStyle& Container,
                               TCornerRoundingEffect ContainerEffect, int32_t ContainerRadius) const;
    static bool NeedsToBeRoundedByContainer(TCornerRoundingEffect Effect, int32_t Radius, bool IsFirst,
                                            bool IsLast, bool IsHorizontal, const TCSSBlockStyle* Container,
                                            TCornerRoundingEffect ContainerEffect);
    TCornerRoundingEffects GetCornerStyles() const;
    void FlattenButtonCorners(TBlockSide Side);

    // --- CSS ------------------------------------------------------------------------------------
    std::string ExportCSSProperties(const TFont* Font, const std::string& FontNameList) const;
    void ImportCSSRules(const TCSSRules& Rules, TFont* Font, std::string& FontNameList, double Scale);
    static std::string ColToCol(TColor32 c);
    static TColor32 ColStrToCol(const std::string& cols);
    static std::string ShortHandCol(TColor32 Top, TColor32 Right, TColor32 Bottom, TColor32 Left);
    // A length in pixels, scaled and held to -MaxCSSLength .. MaxCSSLength.
    static int32_t PxToInt(const std::string& s, double Scale);
    static std::string IntToPx(int32_t i);
    static std::string ShortHandPx(int32_t Top, int32_t Right, int32_t Bottom, int32_t Left);
    static std::string DoubleShortHandPx(int32_t TopLeft, int32_t TopRight, int32_t BottomRight,
                                         int32_t BottomLeft, int32_t TopLeft2, int32_t TopRight2,
                                         int32_t BottomRight2, int32_t BottomLeft2);
    static std::string ShadowsProp(const TShadowSettings& BoxSh, const TShadowSettings& InsetSh);
    static std::string FillStyleProp(const TFillSettings& fs);
    static std::string FontFamilyProp(const std::string& FontNamesList);

    // Radius fitting against a width and height; the box's own radii are not changed.
    TCornerRadii FitRadii(int32_t W, int32_t H) const;

  private:
    friend class TCSSBlockStyleTestAccess;

    bool LastWasTextLess = false;
    bool LastWasCrude = false;
    TBlockSizingMode FSizingMode = bsmAuto;
    TRect FInnerContent;
    std::unique_ptr<TCSSBlockStyle> FCachedProperties;
    std::unique_ptr<TCSSBlockStyle> FCachedShadowProperties;
    std::unique_ptr<TBitmap32> FCachedImg;
    std::unique_ptr<TBitmap32> FShadowImg;
    TColor32 FBackgroundLayerColor = 0;
    std::unique_ptr<TBitmap32> FBackgroundLayerImg;
    std::unique_ptr<TBitmap32> FMask;
    const TBitmap32* FFace = nullptr;
    int32_t FWidth = 0, FHeight = 0;
    TBitmap32* FShadowLayer = nullptr;
    TBitmap32* FMaskLayer = nullptr;
    TRect FMaskLayerBounds = UnsetLayerBounds;
    TRect FShadowLayerBounds = UnsetLayerBounds;
    int32_t FLayerOfsX = 0, FLayerOfsY = 0;

    // Rendering steps.
    void Prepare(bool Crude, bool TextLess);
    void Regenerate(bool TextLess, bool Crude);
    bool DiffersFromSnapshot() const;
    void DrawTexts();
    void ApplyCornerClip();
    void PaintBorders();
    void PaintInsetShadow();
    void UpdateBoxShadow();
    std::unique_ptr<TCSSBlockStyle> MakeSnapshot() const;
};

// Corner pieces, built in the orientation of the bottom-right corner (the ellipse's centre at the piece's
// top-left pixel), then mirrored into place and drawn at their corner.
enum class TCorner { TopLeft, TopRight, BottomRight, BottomLeft };
void MirrorCornerPiece(TBitmap32& piece, TCorner corner);
TPoint CornerPiecePosition(TCorner corner, int32_t width, int32_t height, const TBitmap32& piece);
TBitmap32 MakeCornerMaskPiece(int32_t RX, int32_t RY, int32_t BX, int32_t BY);
// A W x H piece whose alpha is the quarter ellipse of radii RX, RY centred on its top-left pixel.
TBitmap32 MakeQuarterEllipseMask(int32_t W, int32_t H, double RX, double RY);
// Radius fitting: radii whose sum along a side exceeds that side are scaled down together.
TCornerRadii FitCornerRadii(TCornerRadii r, int32_t W, int32_t H);
// The radii of a shape grown (or shrunk, for a negative spread) by `spread` on every side, as
// browsers shape shadow corners.
TCornerRadii SpreadCornerRadii(const TCornerRadii& r, int32_t spread);
TBitmap32 MakeCornerBorderPiece(TColor32 Fill, TColor32 Join, int32_t RX, int32_t RY, int32_t BX, int32_t BY);

} // namespace vrln
