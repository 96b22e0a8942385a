// TMenuEditor drawing: the canvas with its background, guidelines, the buttons (design images or
// styled boxes inside the wrapper box), the selection marks, and the separator and arrow helpers.
#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"
#include "render/DrawingAids.h"
#include "render/Rounding.h"
#include "render/TextBlock.h"

#include <algorithm>
#include <string>

namespace vrln {

namespace {

constexpr TColor32 GuidelineColor = 0xFFC0C0C0;
// Value of GuideLineDrawVert when no vertical guideline is drawn.
constexpr int32_t NoVerticalGuideline = -100;

bool HasNoFill(const TCSSBlockStyle* box) {
    return !box || box->BackgroundFill().FillStyle == fsNone;
}

bool NeedsShadowLayers(const TMenuEditor& E) {
    auto effectShows = [](TCSSShadowEffect e) { return e != bceNone && e != bceClear; };
    return E.ButtonElement->HasBoxShadow() || E.ButtonActiveElement->HasBoxShadow() ||
           effectShows(E.ButtonCSSEffect) || effectShows(E.ButtonHotCSSEffect);
}

// A state's generated image, or the current frame of its animation while the state has an effect.
const TBitmap32* ShownStateImage(const TMenuEditorButton& B, TButtonState s) {
    const TBitmap32* generated = GeneratedImageOf(B, s).get();
    const TButtonAnimationEffect effect = AnimationEffectOf(B, s);
    const TEditableImage* anim = AnimationImageOf(B, s).get();
    const TBitmap32* frame = effect != baeNone && anim ? anim->CurrentBitmap() : nullptr;
    return frame ? frame : generated;
}

// Enlarges the canvas to at least w x h, keeping its content when asked to. A menu larger than
// the bitmap limits is drawn as far as the capped canvas reaches.
void EnsureCanvasSize(TBitmap32& Canvas, int32_t w, int32_t h, bool KeepContent, TColor32 Background) {
    if (Canvas.Width() >= w && Canvas.Height() >= h) return;
    const int32_t nw = std::max(Canvas.Width(), w), nh = std::max(Canvas.Height(), h);
    if (!KeepContent) {
        Canvas.SetSizeClamped(nw, nh);
        return;
    }
    Canvas.Resize(nw, nh, Background);
}

// Draws Text with its left edge at x, or its right edge when RightAligned, in Font and Colour.
void DrawLabel(TBitmap32& Canvas, const std::string& Text, int32_t x, int32_t y, const TFont& Font,
               TColor32 Colour, bool RightAligned) {
    const TFont saved = Canvas.Font;
    Canvas.Font = Font;
    DrawTextBlock(Canvas, x, y, Text, Colour, false, false, RightAligned);
    Canvas.Font = saved;
}

} // namespace

void TMenuEditor::DrawButtons(bool AllowRecursion) {
    if (!AreaB) return;
    TBitmap32& canvas = *AreaB;
    SelRects.clear();
    IsResizableSelRect = false;
    const bool crude = Chromium != nullptr;
    const TPoint scroll = ImageView ? ImageView->GetScrollOffset() : TPoint{};

    // The wrapper box holds the buttons in styled-box mode; its inner content is the menu's size.
    TPoint extent = GetMenuExtent();
    int32_t w = extent.X, h = extent.Y, s = 0;
    if (UseCSS) {
        WrapperElement->CopyProperties(*WrapperElementTemplateDefault);
        WrapperElement->RoundCornersByRoundingEffect(WrapperCornerRoundingEffect, WrapperCornerRadius, true,
                                                     true, !Vertical, nullptr, creUnset);
        WrapperElement->ApplyCSSEffect(WrapperCSSEffect);
        WrapperElement->ClearTexts();
        // The box's content origin for its current border and padding.
        w -= WrapperElement->BorderLeftWidth() + WrapperElement->PaddingLeft() + LeftPadding;
        h -= WrapperElement->BorderTopWidth() + WrapperElement->PaddingTop() + TopPadding;
    }
    w = std::max(0, w);
    h = std::max(0, h);
    auto setWrapperContent = [this](int32_t cw, int32_t ch) {
        WrapperElement->SetInnerContentSize(TRect{0, 0, cw, ch});
    };
    setWrapperContent(w, h);
    if (UseCSS && Vertical && FMenuAlign == bmaRight) {
        const int32_t w0 = w;
        const TPoint bounds = GetMenuBoundsSize();
        w = std::max(0, bounds.X);
        h = std::max(0, bounds.Y);
        s = w0 - w;
        setWrapperContent(w, h);
    }

    // The face layer is laid over the wrapper's background, not copied over it.
    TBitmap32 face;
    face.SetSizeClamped(w, h);
    face.Clear(0);
    face.DrawMode = dmBlend;
    face.CombineMode = cmMerge;

    if (ImageView) {
        const TPoint viewport = ImageView->GetViewportSize();
        w = std::max(w, viewport.X);
        h = std::max(h, viewport.Y);
    }
    const int32_t needW = UseCSS ? WrapperElement->Width() : w;
    const int32_t needH = UseCSS ? WrapperElement->Height() : h;
    if (canvas.Width() < needW || canvas.Height() < needH)
        EnsureCanvasSize(canvas, std::max(w, needW), std::max(h, needH), PreventClearingAll, BackgroundColor);

    if (PreventClearingAll)
        canvas.FillRect(CleaningRect.Left, CleaningRect.Top, CleaningRect.Right, CleaningRect.Bottom,
                        BackgroundColor);
    else
        canvas.Clear(BackgroundColor);

    // Guidelines mark the menu's natural edge, or where the user dragged them.
    if (GuideLinesVisible) {
        const TPoint snap = GetMenuNaturalSize();
        GuideSnapX = snap.X;
        GuideSnapY = snap.Y;
        FGuidelineVertPos = GuidelineVert < 0 ? GuideSnapX : GuidelineVert;
        FGuideLineHorizPos = GuideLineHoriz < 0 ? GuideSnapY : GuideLineHoriz;
        const int32_t gx = std::min(FGuidelineVertPos + LeftPadding, canvas.Width() - 5);
        const int32_t gy = std::min(FGuideLineHorizPos + TopPadding, canvas.Height() - 5);
        TFont labelFont;
        labelFont.Name = "Segoe UI";
        labelFont.Size = 8;
        labelFont.Color = 0xC0C0C0;
        if (Vertical && FMenuAlign == bmaRight) {
            GuideLineDrawVert = NoVerticalGuideline;
        } else {
            canvas.VertLine(gx, 0, canvas.Height(), GuidelineColor);
            DrawLabel(canvas, std::to_string(FGuidelineVertPos), gx + 5, canvas.Height() - 15, labelFont,
                      GuidelineColor, false);
            GuideLineDrawVert = gx;
        }
        canvas.HorzLine(0, gy, canvas.Width(), GuidelineColor);
        DrawLabel(canvas, std::to_string(FGuideLineHorizPos), canvas.Width() - 5, gy + 5, labelFont,
                  GuidelineColor, true);
        GuideLineDrawHoriz = gy;
    }
    if (UseCSS && CSSBadge) {
        TBitmap32 badge = CSSBadge->GetBadgeBitmap();
        badge.DrawMode = dmBlend;
        badge.DrawTo(canvas, canvas.Width() - badge.Width() - 17, canvas.Height() - badge.Height() - 14);
    }
    if (UseCSS) WrapperElement->UseBackgroundColor(BackgroundColor);

    std::unique_ptr<TBitmap32> shadowLayer, maskLayer;
    TRect maskBounds = UnsetLayerBounds, shadowBounds = UnsetLayerBounds;
    if (UseCSS && NeedsShadowLayers(*this)) {
        shadowLayer = std::make_unique<TBitmap32>(canvas.Width(), canvas.Height()); // the canvas is capped
        maskLayer = std::make_unique<TBitmap32>(canvas.Width(), canvas.Height());
        shadowLayer->Clear(0);
        maskLayer->Clear(0);
    }

    const int32_t contentLeft = UseCSS ? WrapperElement->InnerContentSize().Left : 0;
    const int32_t contentTop = UseCSS ? WrapperElement->InnerContentSize().Top : 0;
    for (int32_t i = 0; i < ButtonCount(); ++i) {
        TMenuEditorButton& B = Buttons[i];
        const TBitmap32* normal = ShownStateImage(B, bsNormal);
        const TBitmap32* over = B.MouseOverDisabled ? normal : ShownStateImage(B, bsOver);
        const TBitmap32* down = B.MouseDownDisabled ? over : ShownStateImage(B, bsDown);
        const TBitmap32* image = B.State == bsOver ? over : B.State == bsDown ? down : normal;
        const bool submenuShown = !B.Submenu.empty() && (B.SubmenuOpen || AllSubmenusAlwaysOpen);
        if (UseCSS && submenuShown) image = over;
        if (!image) continue;

        if (!UseCSS) {
            image->DrawTo(face, B.X, B.Y, TDrawSettings{dmBlend, cmMerge, 255, {}});
            continue;
        }

        TCSSBlockStyle& normalBox = B.ButtonElement ? *B.ButtonElement : *ButtonElement;
        TCSSBlockStyle& hotBox = B.ButtonActiveElement ? *B.ButtonActiveElement : *ButtonActiveElement;
        const bool hot = image == over && image != normal;
        const bool noGradient = HasNoFill(&normalBox) && HasNoFill(&hotBox);
        if (B.JustFinishedHover) {
            B.JustFinishedHover = false;
            WrapperElement->ClearCache();
        }
        if (hot && !B.WasHot) {
            WrapperElement->ClearCache();
            B.WasHot = true;
            if (MenuItemsFadeOnMouseOver && noGradient) {
                B.HoverDir = hdUp;
                InHoverFadeProgress = true;
            }
        } else if (!hot && B.WasHot) {
            WrapperElement->ClearCache();
            B.WasHot = false;
            if (MenuItemsFadeOnMouseOver) {
                B.HoverDir = hdDown;
                InHoverFadeProgress = InHoverFadeProgress || B.HoverTransparency > 0;
            }
        }
        const int32_t relX = contentLeft + LeftPadding + s, relY = contentTop + TopPadding;
        const int32_t bx = B.X - relX, by = B.Y - relY;
        auto drawBox = [&](TCSSBlockStyle& box, bool withLayers, int32_t alpha, bool shadowLess,
                           bool textLess) {
            if (withLayers && shadowLayer)
                box.SetLayers(shadowLayer.get(), maskLayer.get(), relX, relY, maskBounds, shadowBounds);
            else
                box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
            box.Draw(face, nullptr, bx, by, std::clamp(alpha, 0, 255), shadowLess, textLess, crude);
            if (withLayers && shadowLayer) {
                maskBounds = box.MaskLayerBounds();
                shadowBounds = box.ShadowLayerBounds();
            }
            box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
        };
        if (noGradient && InHoverFadeProgress && MenuItemsFadeOnMouseOver && B.HoverDir != hdNone) {
            WrapperElement->ClearCache();
            drawBox(normalBox, true, 255, false, true);
            drawBox(hotBox, false, RoundHalfEven(B.HoverTransparency * 255.0 / 100.0), true, false);
        } else {
            TCSSBlockStyle& box = hot ? hotBox : normalBox;
            drawBox(box, true, 255, false, true);
            WrapperElement->AddTextsFrom(
                box,
                B.X + normalBox.BorderLeftWidth() + normalBox.PaddingLeft() - contentLeft - LeftPadding - s,
                B.Y + normalBox.BorderTopWidth() + normalBox.PaddingTop() - contentTop - TopPadding);
            WrapperElement->SetForceAntialias(true);
        }
    }

    if (!UseCSS) {
        face.DrawTo(canvas, 0, 0);
    } else {
        WrapperElement->Draw(canvas, &face, LeftPadding + s, TopPadding, 255, false, false, crude);
        if (shadowLayer)
            TCSSBlockStyle::DrawShadowLayer(canvas, *shadowLayer, *maskLayer, 0, 0, maskBounds, shadowBounds);
    }

    if (DrawOpenSubmenus() && AllowRecursion) {
        DrawButtons(false);
        return;
    }

    // Selection marks: the owner paints them from SelRects, or they are drawn here as focus marks.
    const int32_t spacing = ButtonSeparateWidth;
    std::vector<TRect> marks;
    int32_t buttonMarks = 0;
    for (int32_t i : SelectedBtns) {
        if (!IsButtonIndexValid(i)) continue;
        const TMenuEditorButton& B = Buttons[i];
        marks.push_back(TRect{B.X - spacing + 1, B.Y - spacing + 1, B.X2 + spacing, B.Y2 + spacing});
        ++buttonMarks;
    }
    for (const TMenuEditorSubmenuItem* item : SelectedItems) {
        if (!item) continue;
        TRect r = item->DrawRect;
        r.Left += 1;
        r.Top += 1;
        marks.push_back(r);
    }
    if (UseCustomSelRect) {
        SelRects = marks;
        IsResizableSelRect = marks.size() == 1 && buttonMarks == 1;
    } else {
        for (const TRect& r : marks)
            DrawMarchingAnts(canvas, r, 0, true);
    }

    if (ImageView) ImageView->SetScrollOffset(scroll);
    if (OnDraw) OnDraw(*this);
}

TColor32 TMenuEditor::GetSubmenuSeparatorReccomendedColor() const {
    return SubmenuBorderCol == SubmenuItemBGCol ? SubmenuItemTextCol : SubmenuBorderCol;
}

TColor32 TMenuEditor::GetSubmenuSeparatorReccomendedShadowColor() const {
    const TColor32 sep = GetSubmenuSeparatorReccomendedColor();
    auto channel = [&](int shift) {
        const int32_t a = int32_t((sep >> shift) & 0xFF), b = int32_t((SubmenuItemBGCol >> shift) & 0xFF);
        return TColor32(uint32_t(a + (b - a) / 2) & 0xFF) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

bool TMenuEditor::CanHoverFadeMenuButtonsOrItems() const {
    const bool buttons = UseCSS && HasNoFill(ButtonElement.get()) && HasNoFill(ButtonActiveElement.get());
    const bool items =
        UseCSS ? HasNoFill(MenuItemElement.get()) && HasNoFill(MenuItemActiveElement.get())
               : SubmenuItemGradient.FillStyle == fsNone && SubmenuItemHotGradient.FillStyle == fsNone;
    return buttons || items;
}

void TMenuEditor::SetDefaultSubmenuArrows(const TBitmap32& B1, const TBitmap32& B2, const TBitmap32& B3,
                                          TColor32 Color, TColor32 ColorHot, bool Reverse) {
    const TBitmap32* sources[3] = {&B1, &B2, &B3};
    for (int k = 0; k < 3; ++k) {
        DefaultSubmenuArrowB[k] = *sources[k];
        DefaultSubmenuArrowBHot[k] = *sources[k];
        if (Reverse) {
            DefaultSubmenuArrowB[k].FlipHorz();
            DefaultSubmenuArrowBHot[k].FlipHorz();
        }
    }
    RecolorDefaultArrows(Color, ColorHot);
}

void TMenuEditor::SubmenuArrowsChanged() {
    RecolorDefaultArrows(SubmenuItemTextCol, SubmenuItemTextHotCol);
}

void TMenuEditor::RecolorDefaultArrows(TColor32 Color, TColor32 ColorHot) {
    auto recolor = [](TBitmap32& B, TColor32 C) {
        for (int32_t y = 0; y < B.Height(); ++y)
            for (int32_t x = 0; x < B.Width(); ++x)
                if (AlphaComponent(B.Pixel(x, y)) != 0) B.SetPixel(x, y, C);
    };
    for (TBitmap32& B : DefaultSubmenuArrowB)
        recolor(B, Color);
    for (TBitmap32& B : DefaultSubmenuArrowBHot)
        recolor(B, ColorHot);
}

} // namespace vrln
