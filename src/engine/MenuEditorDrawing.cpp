// TMenuEditor drawing: the canvas with its background, guidelines, the buttons (design images or
// styled boxes inside the wrapper box), the selection marks, and the separator and arrow helpers.
#include "base/Rounding.h"
#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"
#include "render/DrawingAids.h"
#include "render/TextBlock.h"

#include <algorithm>
#include <string>

namespace vrln {

namespace {

// This is an opaque colour; the label font below uses the same RGB value without alpha.
constexpr TColor32 GuidelineColor = 0xFFC0C0C0;

// A missing box counts as having no fill.
bool HasNoFill(const TCSSBlockStyle* box) {
    return !box || box->BackgroundFill().FillStyle == fsNone;
}

bool NeedsShadowLayers(const TMenuEditor& E) {
    // Shadow layers are needed when either project button box has a box shadow, or when either
    // button effect is something other than none or clear.
    auto effectShows = [](TCSSShadowEffect e) { return e != bceNone && e != bceClear; };
    return E.ButtonElement->HasBoxShadow() || E.ButtonActiveElement->HasBoxShadow() ||
           effectShows(E.ButtonCSSEffect) || effectShows(E.ButtonHotCSSEffect);
}

// A state's generated image, or the current frame of its animation while the state has an effect.
const TBitmap32* ShownStateImage(const TMenuEditorButton& B, TButtonState s) {
    const TBitmap32* generated = GeneratedImageOf(B, s).get();
    const TButtonAnimationEffect effect = AnimationEffectOf(B, s);
    const TEditableImage* anim = AnimationImageOf(B, s).get();
    // The animation frame is used only when the state has an effect and its animation has a
    // current bitmap; otherwise the generated image is used, which may itself be null.
    const TBitmap32* frame = effect != baeNone && anim ? anim->CurrentBitmap() : nullptr;
    return frame ? frame : generated;
}

// Enlarges the canvas to at least w x h, keeping its content when asked to. A menu larger than
// the bitmap limits is drawn as far as the capped canvas reaches.
void EnsureCanvasSize(TBitmap32& Canvas, int32_t w, int32_t h, bool KeepContent, TColor32 Background) {
    // The canvas never shrinks: each side becomes the larger of its current and requested size, so
    // 800x300 asked for 600x500 becomes 800x500.
    if (Canvas.Width() >= w && Canvas.Height() >= h) return;
    const int32_t nw = std::max(Canvas.Width(), w), nh = std::max(Canvas.Height(), h);
    if (!KeepContent) {
        // Without KeepContent, the canvas is simply resized; with it, Resize fills the new area
        // with Background.
        Canvas.SetSizeClamped(nw, nh);
        return;
    }
    Canvas.Resize(nw, nh, Background);
}

// Draws Text with its left edge at x, or its right edge when RightAligned, in Font and Colour.
void DrawLabel(TBitmap32& Canvas, const std::string& Text, int32_t x, int32_t y, const TFont& Font,
               TColor32 Colour, bool RightAligned) {
    // The canvas font is restored so that drawing a label leaves it as it was.
    const TFont saved = Canvas.Font;
    Canvas.Font = Font;
    DrawTextBlock(Canvas, x, y, Text, Colour, false, false, RightAligned);
    Canvas.Font = saved;
}

} // namespace

void TMenuEditor::DrawToChromium() {
    if (Chromium && PreviewPages && Chromium->HasMainFrame()) PreviewPages->DrawToChromium(*this);
}

void TMenuEditor::PrepareFaceLayers(int32_t Width, int32_t Height, bool InUse) {
    TFaceLayers& L = FaceLayers;
    L.InUse = InUse;
    if (!InUse) {
        // When the layers are not in use, they are freed.
        if (!L.Shadow.Empty()) L.Shadow = TBitmap32();
        if (!L.Mask.Empty()) L.Mask = TBitmap32();
        return;
    }
    if (L.Shadow.Width() != Width || L.Shadow.Height() != Height) {
        // The two layers are always made together. New bitmaps are transparent.
        L.Shadow = TBitmap32(Width, Height);
        L.Mask = TBitmap32(Width, Height);
    } else {
        // Boxes draw into the layers only inside the dirty rectangles, and the shadow is cut only
        // where the mask was drawn.
        const TRect drawn = UnionRect(IsUnsetLayerBounds(L.MaskBounds) ? TRect{} : L.MaskBounds,
                                      IsUnsetLayerBounds(L.ShadowBounds) ? TRect{} : L.ShadowBounds);
        // The cleared area is the union of the mask and shadow bounds recorded in the last pass,
        // with unset bounds counting as empty, clipped to the layer size.
        const TRect dirty = IntersectRect(drawn, L.Shadow.BoundsRect());
        L.Shadow.FillRect(dirty.Left, dirty.Top, dirty.Right, dirty.Bottom, 0);
        L.Mask.FillRect(dirty.Left, dirty.Top, dirty.Right, dirty.Bottom, 0);
    }
    // The bounds are reset so that the boxes drawn in this pass record fresh ones.
    L.MaskBounds = L.ShadowBounds = UnsetLayerBounds;
}

void TMenuEditor::DrawButtons(bool AllowRecursion) {
    // The preview page shows the same menu; the inner redraw after a grown canvas changes nothing
    // the page shows, so only the outer one reloads it.
    if (AllowRecursion) DrawToChromium();
    if (!AreaB) return;
    TBitmap32& canvas = *AreaB;
    // The selection rectangles are rebuilt by DrawSelectionMarks on every pass.
    SelRects.clear();
    IsResizableSelRect = false;
    // The scroll position is taken before the canvas can be resized and is set back once drawing
    // completes.
    const TPoint scroll = ImageView ? ImageView->GetScrollOffset() : TPoint{};

    int32_t shift = 0;
    // SizeWrapperToMenu sets shift, which is used for a right-aligned vertical menu.
    const TPoint menu = SizeWrapperToMenu(shift);
    // The face layer is laid over the wrapper's background, not copied over it.
    TBitmap32 face; // a new bitmap is transparent
    face.SetSizeClamped(menu.X, menu.Y);
    face.DrawMode = dmBlend;
    face.CombineMode = cmMerge;
    PrepareCanvas(canvas, menu);
    TrackHoverChanges();
    if (GuideLinesVisible) {
        PlaceGuidelines(canvas.Width(), canvas.Height());
        DrawGuidelines(canvas);
    }
    if (UseCSS && CSSBadge) {
        TBitmap32 badge = CSSBadge->GetBadgeBitmap();
        badge.DrawMode = dmBlend;
        // The badge sits at the canvas's bottom-right corner, 17 px from the right edge and 14 px
        // from the bottom.
        badge.DrawTo(canvas, canvas.Width() - badge.Width() - 17, canvas.Height() - badge.Height() - 14);
    }
    if (UseCSS) WrapperElement->UseBackgroundColor(BackgroundColor);

    // The layers are sized to the canvas rather than the face, because DrawShadowLayer lays them
    // at 0,0 on the canvas.
    PrepareFaceLayers(canvas.Width(), canvas.Height(), UseCSS && NeedsShadowLayers(*this));
    TFaceLayers& layers = FaceLayers;
    for (int32_t i = 0; i < ButtonCount(); ++i)
        DrawButtonFace(Buttons[i], face, layers, shift);

    const bool crude = Chromium != nullptr;
    if (!UseCSS) {
        face.DrawTo(canvas, 0, 0);
    } else {
        // The shadow layer is laid after the wrapper and its face, so the shadows land over them.
        WrapperElement->Draw(canvas, &face, LeftPadding + shift, TopPadding, 255, false, false, crude);
        if (layers.InUse)
            TCSSBlockStyle::DrawShadowLayer(canvas, layers.Shadow, layers.Mask, 0, 0, layers.MaskBounds,
                                            layers.ShadowBounds);
    }

    // When drawing the open submenus reports true, the whole pass runs once more with recursion
    // off; that inner pass draws the marks and calls OnDraw, so the outer pass returns.
    if (DrawOpenSubmenus() && AllowRecursion) {
        DrawButtons(false);
        return;
    }
    DrawSelectionMarks(canvas);
    if (ImageView) ImageView->SetScrollOffset(scroll);
    if (OnDraw) OnDraw(*this);
}

TPoint TMenuEditor::SizeWrapperToMenu(int32_t& Shift) {
    // The wrapper box holds the buttons in styled-box mode; its inner content is the menu's size.
    TPoint extent = GetMenuExtent();
    int32_t w = extent.X, h = extent.Y;
    Shift = 0;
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
    // Paddings larger than the extent would give a negative size, so each side is clamped to 0.
    w = std::max(0, w);
    h = std::max(0, h);
    WrapperElement->SetInnerContentSize(TRect{0, 0, w, h});
    // For a right-aligned vertical menu, the content takes the bounds size and Shift holds the
    // difference; 280 against bounds of 200 gives Shift 80.
    if (UseCSS && Vertical && FMenuAlign == bmaRight) {
        const int32_t w0 = w;
        const TPoint bounds = GetMenuBoundsSize();
        w = std::max(0, bounds.X);
        h = std::max(0, bounds.Y);
        Shift = w0 - w;
        WrapperElement->SetInnerContentSize(TRect{0, 0, w, h});
    }
    return TPoint{w, h};
}

void TMenuEditor::PrepareCanvas(TBitmap32& Canvas, TPoint Menu) {
    int32_t w = Menu.X, h = Menu.Y;
    if (ImageView) {
        const TPoint viewport = ImageView->GetViewportSize();
        // The canvas covers at least the visible viewport.
        w = std::max(w, viewport.X);
        h = std::max(h, viewport.Y);
    }
    // In styled-box mode, the wrapper's outer size decides whether the canvas must grow.
    const int32_t needW = UseCSS ? WrapperElement->Width() : w;
    const int32_t needH = UseCSS ? WrapperElement->Height() : h;
    if (Canvas.Width() < needW || Canvas.Height() < needH)
        EnsureCanvasSize(Canvas, std::max(w, needW), std::max(h, needH), PreventClearingAll, BackgroundColor);
    // With PreventClearingAll, only CleaningRect is repainted and a grown canvas keeps its
    // content.
    if (PreventClearingAll)
        Canvas.FillRect(CleaningRect.Left, CleaningRect.Top, CleaningRect.Right, CleaningRect.Bottom,
                        BackgroundColor);
    else
        Canvas.Clear(BackgroundColor);
}

void TMenuEditor::DrawGuidelines(TBitmap32& Canvas) const {
    TFont labelFont;
    labelFont.Name = "Segoe UI";
    labelFont.Size = 8;
    labelFont.Color = 0xC0C0C0;
    // The vertical guideline is left out for a right-aligned vertical menu.
    if (!(Vertical && FMenuAlign == bmaRight)) {
        Canvas.VertLine(GuideLineDrawVert, 0, Canvas.Height(), GuidelineColor);
        // The label shows FGuidelineVertPos while the line is drawn at GuideLineDrawVert, so the
        // two values may differ.
        DrawLabel(Canvas, std::to_string(FGuidelineVertPos), GuideLineDrawVert + 5, Canvas.Height() - 15,
                  labelFont, GuidelineColor, false);
    }
    Canvas.HorzLine(0, GuideLineDrawHoriz, Canvas.Width(), GuidelineColor);
    DrawLabel(Canvas, std::to_string(FGuideLineHorizPos), Canvas.Width() - 5, GuideLineDrawHoriz + 5,
              labelFont, GuidelineColor, true);
}

TMenuEditor::TFaceChoice TMenuEditor::ChooseFaceImage(const TMenuEditorButton& B) const {
    const TBitmap32* normal = ShownStateImage(B, bsNormal);
    // A disabled over state falls back to the normal image, and a disabled down state to the over
    // image, which may itself be the normal one.
    const TBitmap32* over = B.MouseOverDisabled ? normal : ShownStateImage(B, bsOver);
    const TBitmap32* down = B.MouseDownDisabled ? over : ShownStateImage(B, bsDown);
    const TBitmap32* image = B.State == bsOver ? over : B.State == bsDown ? down : normal;
    const bool submenuShown = !B.Submenu.empty() && (B.SubmenuOpen || AllSubmenusAlwaysOpen);
    // In styled-box mode, a button whose submenu is shown keeps its over face.
    if (UseCSS && submenuShown) image = over;
    // Hot holds only when the over image is distinct from the normal one; with MouseOverDisabled
    // the two are the same, so the button is never hot.
    return TFaceChoice{image, image && image == over && image != normal};
}

bool TMenuEditor::IsButtonDrawnHot(const TMenuEditorButton& B) const {
    return ChooseFaceImage(B).Hot;
}

bool TMenuEditor::ButtonBoxesAreFlat(const TMenuEditorButton& B) const {
    // A button's own boxes take the place of the project's boxes.
    return HasNoFill(B.ButtonElement ? B.ButtonElement.get() : ButtonElement.get()) &&
           HasNoFill(B.ButtonActiveElement ? B.ButtonActiveElement.get() : ButtonActiveElement.get());
}

void TMenuEditor::DrawButtonFace(TMenuEditorButton& B, TBitmap32& Face, TFaceLayers& Layers, int32_t Shift) {
    const TFaceChoice choice = ChooseFaceImage(B);
    const TBitmap32* image = choice.Image;
    if (!image) return;

    if (!UseCSS) {
        // In image mode, the chosen bitmap is blended onto the face at the button's position, with
        // no boxes.
        image->DrawTo(Face, B.X, B.Y, TDrawSettings{dmBlend, cmMerge, 255, {}});
        return;
    }

    TCSSBlockStyle& normalBox = B.ButtonElement ? *B.ButtonElement : *ButtonElement;
    TCSSBlockStyle& hotBox = B.ButtonActiveElement ? *B.ButtonActiveElement : *ButtonActiveElement;
    const bool hot = choice.Hot;
    const bool noGradient = ButtonBoxesAreFlat(B);
    const int32_t contentLeft = WrapperElement->InnerContentSize().Left;
    const int32_t contentTop = WrapperElement->InnerContentSize().Top;
    const int32_t relX = contentLeft + LeftPadding + Shift, relY = contentTop + TopPadding;
    // B.X and B.Y are canvas positions; subtracting the wrapper content origin, the paddings and
    // Shift gives the box position inside the wrapper.
    const int32_t bx = B.X - relX, by = B.Y - relY;
    const bool crude = Chromium != nullptr;
    // The layers are attached only for a single draw and are always detached afterwards; the
    // bounds the box reached are stored for clearing in the next pass.
    auto drawBox = [&](TCSSBlockStyle& box, bool withLayers, int32_t alpha, bool shadowLess, bool textLess) {
        if (withLayers && Layers.InUse)
            box.SetLayers(&Layers.Shadow, &Layers.Mask, relX, relY, Layers.MaskBounds, Layers.ShadowBounds);
        else
            box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
        box.Draw(Face, nullptr, bx, by, std::clamp(alpha, 0, 255), shadowLess, textLess, crude);
        if (withLayers && Layers.InUse) {
            Layers.MaskBounds = box.MaskLayerBounds();
            Layers.ShadowBounds = box.ShadowLayerBounds();
        }
        box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
    };
    // When fading, the normal box is drawn with layers and no text, then the hot box is drawn over
    // it without shadow at the fade alpha; a HoverTransparency of 40 gives 102.
    if (noGradient && InHoverFadeProgress && MenuItemsFadeOnMouseOver && B.HoverDir != hdNone) {
        WrapperElement->ClearCache();
        drawBox(normalBox, true, 255, false, true);
        drawBox(hotBox, false, RoundHalfEven(B.HoverTransparency * 255.0 / 100.0), true, false);
    } else {
        TCSSBlockStyle& box = hot ? hotBox : normalBox;
        drawBox(box, true, 255, false, true);
        // The box draws no text itself; its texts are handed to the wrapper at the normal box's
        // content position, and the wrapper draws them.
        WrapperElement->AddTextsFrom(
            box,
            B.X + normalBox.BorderLeftWidth() + normalBox.PaddingLeft() - contentLeft - LeftPadding - Shift,
            B.Y + normalBox.BorderTopWidth() + normalBox.PaddingTop() - contentTop - TopPadding);
        WrapperElement->SetForceAntialias(true);
    }
}

void TMenuEditor::DrawSelectionMarks(TBitmap32& Canvas) {
    // The owner paints them from SelRects, or they are drawn here as focus marks.
    const int32_t spacing = ButtonSeparateWidth;
    std::vector<TRect> marks;
    int32_t buttonMarks = 0;
    for (int32_t i : SelectedBtns) {
        if (!IsButtonIndexValid(i)) continue;
        const TMenuEditorButton& B = Buttons[i];
        // Each button mark extends ButtonSeparateWidth around the button, minus one pixel at the
        // top left.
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
        // Only a single selected button gives a resizable mark.
        IsResizableSelRect = marks.size() == 1 && buttonMarks == 1;
    } else {
        for (const TRect& r : marks)
            DrawMarchingAnts(Canvas, r, 0, true);
    }
}

TColor32 TMenuEditor::GetSubmenuSeparatorReccomendedColor() const {
    // A border coloured like the item background would hide the separator, so the text colour is
    // used instead.
    return SubmenuBorderCol == SubmenuItemBGCol ? SubmenuItemTextCol : SubmenuBorderCol;
}

TColor32 TMenuEditor::GetSubmenuSeparatorReccomendedShadowColor() const {
    const TColor32 sep = GetSubmenuSeparatorReccomendedColor();
    auto channel = [&](int shift) {
        // Each channel takes the midpoint between the separator and the background colours; for
        // example, 0x40 and 0xC0 give 0x80, and integer division rounds toward the separator.
        // Alpha is forced to opaque.
        const int32_t a = int32_t((sep >> shift) & 0xFF), b = int32_t((SubmenuItemBGCol >> shift) & 0xFF);
        return TColor32(uint32_t(a + (b - a) / 2) & 0xFF) << shift;
    };
    return 0xFF000000u | channel(16) | channel(8) | channel(0);
}

bool TMenuEditor::CanHoverFadeMenuButtonsOrItems() const {
    // In styled-box mode, buttons can fade only when both project button boxes have no fill.
    const bool buttons = UseCSS && HasNoFill(ButtonElement.get()) && HasNoFill(ButtonActiveElement.get());
    return buttons || SubmenuItemsCanFade();
}

void TMenuEditor::SetDefaultSubmenuArrows(const TBitmap32& B1, const TBitmap32& B2, const TBitmap32& B3,
                                          TColor32 Color, TColor32 ColorHot, bool Reverse) {
    const TBitmap32* sources[3] = {&B1, &B2, &B3};
    for (int k = 0; k < 3; ++k) {
        // The normal and hot arrows start as copies of the same source, flipped together when
        // Reverse is set, and are then recoloured separately.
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
