// TMenuEditor: the three state images of every button. Edge-scaled design bitmaps, the per-state tint,
// the styled-box path, regeneration of all buttons, and the getters and setters of the button designs.
// Measuring and caption placement are in MenuEditorMeasure.cpp.
#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"

#include "base/CaptionMarkup.h"

#include "render/AlphaUtils.h"
#include "render/ColorAdjust.h"
#include "render/TextBlock.h"

#include <algorithm>
#include <utility>

namespace vrln {

namespace {

// Regeneration repeats while the wrapper box keeps changing size; sizes settle in one or two passes
// in practice, the bound keeps a pathological style from looping forever.
constexpr int32_t MaxRegenerationPasses = 8;

// The fixed order normal, over, down is the order in which every loop below visits the states and
// fills the per-state arrays.
constexpr TButtonState AllStates[] = {bsNormal, bsOver, bsDown};

// Draws Src over Dst at (x, y) compositing with alpha (merge), whatever Src's own settings.
void MergeOver(const TBitmap32& Src, TBitmap32& Dst, int32_t x, int32_t y) {
    // Arrows and icons are drawn through this, so their transparent pixels leave the button image
    // underneath visible.
    Src.DrawTo(Dst, x, y, TDrawSettings{dmBlend, cmMerge, 255, {}});
}

// Default-constructed settings are passed instead of Src's own, so the result does not depend on
// how the icon bitmap was last configured.
void CopyOpaque(const TBitmap32& Src, TBitmap32& Dst, int32_t x, int32_t y) {
    Src.DrawTo(Dst, x, y, TDrawSettings{});
}

} // namespace

// ---- Edge scaling ------------------------------------------------------------------------------

std::unique_ptr<TBitmap32> TMenuEditor::GenerateButton(const TBitmap32* B, int32_t EX1, int32_t EY1,
                                                       int32_t EX2, int32_t EY2, int32_t Width,
                                                       int32_t Height) {
    // The result always has the requested (clamped) size, even when there is no design to scale
    // into it.
    auto result = std::make_unique<TBitmap32>();
    result->SetSizeClamped(Width, Height);
    // A missing or empty design, or a size that clamps to nothing, yields the blank sized bitmap.
    if (B == nullptr || B->Empty() || result->Empty()) return result;
    const int32_t sw = B->Width(), sh = B->Height();
    const int32_t dw = result->Width(), dh = result->Height();
    // Edges larger than the design would make negative source pieces: keep them inside it.
    const int32_t x1 = std::clamp(EX1, 0, sw), y1 = std::clamp(EY1, 0, sh);
    // The second edges are clamped against what the first edges leave, so x1 + x2 <= sw and y1 +
    // y2 <= sh. For example, sw = 20, EX1 = 15 and EX2 = 10 give x1 = 15 and x2 = 5, and the
    // centre piece has zero source width.
    const int32_t x2 = std::clamp(EX2, 0, sw - x1), y2 = std::clamp(EY2, 0, sh - y1);
    // A local copy is taken because B is const and its DrawMode and MasterAlpha must be overridden
    // for the piece copies.
    TBitmap32 src = *B;
    src.DrawMode = dmOpaque; // pieces are copied with their alpha
    src.MasterAlpha = 255;
    auto piece = [&](const TRect& dst, const TRect& from) {
        // Zero edges, or a target smaller than its edges, produce rectangles that IsEmpty rejects,
        // and those pieces are skipped.
        if (dst.IsEmpty() || from.IsEmpty()) return;
        src.DrawTo(*result, dst, from, TResampler::Draft);
    };
    // Nine-slice scaling copies the corners 1:1, stretches each edge along its length and
    // stretches the centre both ways. For a 30x20 design with all edges 5 scaled to 100x40, the
    // source centre (5,5)-(25,15) fills (5,5)-(95,35).
    piece(TRect{x1, y1, dw - x2, dh - y2}, TRect{x1, y1, sw - x2, sh - y2}); // centre
    piece(TRect{0, 0, x1, y1}, TRect{0, 0, x1, y1});                         // top-left
    piece(TRect{0, dh - y2, x1, dh}, TRect{0, sh - y2, x1, sh});             // bottom-left
    piece(TRect{dw - x2, dh - y2, dw, dh}, TRect{sw - x2, sh - y2, sw, sh}); // bottom-right
    piece(TRect{dw - x2, 0, dw, y1}, TRect{sw - x2, 0, sw, y1});             // top-right
    piece(TRect{x1, 0, dw - x2, y1}, TRect{x1, 0, sw - x2, y1});             // top edge
    piece(TRect{x1, dh - y2, dw - x2, dh}, TRect{x1, sh - y2, sw - x2, sh}); // bottom edge
    piece(TRect{0, y1, x1, dh - y2}, TRect{0, y1, x1, sh - y2});             // left edge
    piece(TRect{dw - x2, y1, dw, dh - y2}, TRect{sw - x2, y1, sw, sh - y2}); // right edge
    return result;
}

// ---- Generation --------------------------------------------------------------------------------

void TMenuEditor::GenerateButtonBitmaps(int32_t i, bool DrawFaces, bool UseHSL, bool DrawCSSText,
                                        bool AllowCrude) {
    // An invalid index is ignored and leaves every image untouched.
    if (!IsButtonIndexValid(i)) return;
    // Either path replaces all three Generated images of the button before they are capped and
    // tinted below.
    if (UseCSS)
        GenerateStyledBoxImages(i, DrawFaces, DrawCSSText, AllowCrude);
    else
        GenerateBitmapDesignImages(i, DrawFaces);
    TMenuEditorButton& B = Buttons[i];
    for (TButtonState s : AllStates) {
        TBitmap32& image = *GeneratedImageOf(B, s);
        // Each side is capped separately at MaxButtonImageSide, and a side already within the
        // limit keeps its size.
        if (image.Width() > MaxButtonImageSide || image.Height() > MaxButtonImageSide)
            image.Resize(std::min(image.Width(), MaxButtonImageSide),
                         std::min(image.Height(), MaxButtonImageSide), 0);
        // A grayscale-only tint is a tint too: AdjustBitmapHSL honours the flag with H = S = L = 0.
        if (UseHSL) {
            // Every state takes its own tint, so over and down can differ from normal even though
            // they come from the same design.
            const TButtonTint tint = TintOf(B, s);
            AdjustBitmapHSL(image, tint.Hue, tint.Saturation, tint.Brightness, tint.MustGrayscale, false);
        }
        // Whatever mode the generation path left on the image, later draws of the finished images
        // blend with alpha.
        image.DrawMode = dmBlend;
    }
    // Animation images are built last, from images that are already capped and tinted, and only
    // when faces are drawn.
    if (DrawFaces) GenerateAnimationImages(i);
}

void TMenuEditor::GenerateBitmapDesignImages(int32_t i, bool DrawFaces) {
    TMenuEditorButton& B = Buttons[i];
    for (TButtonState s : AllStates) {
        // The scaled background is rebuilt only when it is missing or the button size changed.
        // SetButtonBitmaps resets it when the designs change, so new designs at the same size are
        // still rescaled.
        std::unique_ptr<TBitmap32>& cached = CachedBackgroundOf(B, s);
        if (!cached || cached->Width() != B.Width || cached->Height() != B.Height)
            cached = GenerateButton(DesignImageOf(B, s).get(), B.ex1[s], B.ey1[s], B.ex2[s], B.ey2[s],
                                    B.Width, B.Height);
        // The generated image is a fresh copy, so caption, arrow and icon drawing never touch the
        // cached background.
        GeneratedImageOf(B, s) = std::make_unique<TBitmap32>(*cached);
    }
    // Without faces the generated images are just the scaled backgrounds.
    if (!DrawFaces) return;

    // Caption and stuck icon; the background keeps its alpha so text never shows on transparent pixels.
    for (TButtonState s : AllStates) {
        TBitmap32& image = *GeneratedImageOf(B, s);
        // The snapshot is taken before any text is drawn, so it holds the background's own alpha
        // for CopyAlpha.
        const TBitmap32 background = image;
        // The caption area is the text area moved into the inside area and then by this state's
        // text offset. For example, TextArea.Left 4, InsideArea.Left 6 and an over offset of 1 put
        // the over caption's left edge at 11.
        const TSizeRect area{B.TextArea.Left + B.InsideArea.Left + B.TextOfs[s].X,
                             B.TextArea.Top + B.InsideArea.Top + B.TextOfs[s].Y, B.TextArea.Width,
                             B.TextArea.Height};
        const TFont& font = StateFontOf(B, s);
        // The placement gives the text origin, its alignment, and the position of a stuck icon
        // relative to the caption.
        const TCaptionPlacement P = GetCaptionPlacement(i, area, font);
        image.Font = font;
        if (!B.Caption.empty())
            DrawTextBlock(image, P.TextX, P.TextY, CaptionDisplayText(B.Caption),
                          Color32FromColor(font.Color), true, P.Centered, P.RightAligned);
        // A stuck icon follows the caption's placement and is drawn over the caption before the
        // alpha is restored.
        if (B.IconStick && B.Img) MergeOver(*B.Img, image, P.IconX, P.IconY);
        CopyAlpha(image, background);
    }

    // Submenu arrow.
    if (ButtonNeedsArrow(i)) {
        // The edges come from the normal state for all three images, so only TextOfs moves the
        // arrow between states.
        const int32_t ex2 = B.ex2[bsNormal], ey1 = B.ey1[bsNormal], ey2 = B.ey2[bsNormal];
        for (TButtonState s : AllStates) {
            TBitmap32& image = *GeneratedImageOf(B, s);
            // The alpha byte is forced to 255, so the drawn arrow is opaque whatever alpha the
            // font colour carries.
            const TColor32 colour = Color32FromColor(StateFontOf(B, s).Color) | 0xFF000000u;
            const int32_t w = image.Width(), h = image.Height();
            const int32_t ox = B.TextOfs[s].X, oy = B.TextOfs[s].Y;
            if (ButArrowB) {
                // For w = 100, a 9-wide arrow and ex2 = 5, x = 100 - 17 - 5 + 4 = 82. The y value
                // centres the arrow between the top and bottom edges: h = 30, ey1 = ey2 = 5 and
                // height 7 give 5 + 13 / 2 = 11.
                const int32_t x = w - (ButArrowB->Width() + 8) - ex2 + 4;
                const int32_t y = ey1 + (h - ey1 - ey2 - ButArrowB->Height()) / 2;
                MergeOver(*ButArrowB, image, x + ox, y + oy);
            } else if (Vertical) {
                // Four 1-pixel columns make a 4x8 triangle. With bmaLeft the columns shrink from
                // y..y+7 to y+3..y+4, pointing right; otherwise they grow, pointing left.
                const int32_t y = ey1 + (h - ey1 - ey2 - 7) / 2 + oy;
                for (int32_t k = 0; k < 4; ++k) {
                    const int32_t x = w - ex2 - 8 + k + ox;
                    if (FMenuAlign == bmaLeft)
                        image.VertLine(x, y + k, y + 7 - k, colour);
                    else
                        image.VertLine(x, y + 3 - k, y + 4 + k, colour);
                }
            } else {
                // Four rows shrink from x..x+7 down to x+3..x+4, giving a downward-pointing
                // triangle that ends 4 pixels left of the right edge.
                const int32_t y = ey1 + (h - ey1 - ey2 - 4) / 2 + oy;
                const int32_t x = w - 15 - ex2 + 4 + ox;
                for (int32_t k = 0; k < 4; ++k)
                    image.HorzLine(x + k, y + k, x + 7 - k, colour);
            }
        }
    }

    // Free icon in its own column.
    if (B.Img && !B.IconStick) {
        // A side-aligned icon is centred vertically in its area and any other is centred
        // horizontally; imaRight and imaBottom then pin it to the far edge. An IconArea height of
        // 30 with a 16-high icon adds 7 to y.
        const int32_t iw = B.Img->Width(), ih = B.Img->Height();
        int32_t x = B.IconArea.Left + B.InsideArea.Left, y = B.IconArea.Top + B.InsideArea.Top;
        if (IsSideAlign(B.ImgAlign))
            y += (B.IconArea.Height - ih) / 2;
        else
            x += (B.IconArea.Width - iw) / 2;
        if (B.ImgAlign == imaRight) x = B.IconArea.Left + B.InsideArea.Left + B.IconArea.Width - iw;
        if (B.ImgAlign == imaBottom) y = B.IconArea.Top + B.InsideArea.Top + B.IconArea.Height - ih;
        // The free icon is drawn after the arrow, into every state, shifted by that state's text
        // offset.
        for (TButtonState s : AllStates)
            MergeOver(*B.Img, *GeneratedImageOf(B, s), x + B.TextOfs[s].X, y + B.TextOfs[s].Y);
    }
}

void TMenuEditor::GenerateStyledBoxImages(int32_t i, bool DrawFaces, bool DrawCSSText, bool AllowCrude) {
    TMenuEditorButton& B = Buttons[i];
    // The first and last flags let corner rounding give the outer buttons their rounded ends.
    const bool isFirst = i == 0, isLast = i == ButtonCount() - 1;
    // Text antialiasing is allowed only when both shared button styles report an opaque
    // background.
    const bool allowAntialias =
        ButtonElement->HasOpaqueBackground() && ButtonActiveElement->HasOpaqueBackground();
    // Index 0 holds the normal box and index 1 the hot (active) box.
    TBitmap32 images[2];
    for (int32_t hotBox = 0; hotBox < 2; ++hotBox) {
        TCSSBlockStyle& box = hotBox ? *B.ButtonActiveElement : *B.ButtonElement;
        // The shared style is copied back into the per-button box on every call, so earlier
        // rounding, flattening and effects are replaced instead of piling up.
        box.CopyProperties(hotBox ? *ButtonActiveElement : *ButtonElement);
        box.RoundCornersByRoundingEffect(ButtonCornerRoundingEffect, ButtonCornerRadius, isFirst, isLast,
                                         !Vertical, WrapperElement.get(), WrapperCornerRoundingEffect);
        box.RoundCornersIfBreachesParent(isFirst, isLast, !Vertical, *WrapperElement,
                                         WrapperCornerRoundingEffect, WrapperCornerRadius);
        if (hotBox && ButtonFlatJoinWithSubmenu && ButtonHasSubmenu(i))
            box.FlattenButtonCorners(!Vertical ? bsBottom : FMenuAlign == bmaLeft ? bsRight : bsLeft);
        box.ApplyCSSEffect(hotBox ? ButtonHotCSSEffect : ButtonCSSEffect);

        const TFont& font = StateFontOf(B, hotBox ? bsOver : bsNormal);
        // The layer matches the box's content rectangle, after rounding and effects have been
        // applied.
        const TRect& content = box.InnerContentSize();
        TBitmap32 layer;
        layer.SetSizeClamped(content.Width(), content.Height());
        layer.Font = font;
        if (DrawFaces) {
            // Unlike the bitmap path, the placement uses TextArea alone, with no InsideArea and no
            // per-state offset.
            const TCaptionPlacement P = GetCaptionPlacement(i, B.TextArea, font);
            // The stored text offsets always come from the normal box.
            if (!hotBox) {
                B.TextDrawOfsX = P.TextX;
                B.TextDrawOfsY = P.TextY;
            }
            // The caption is handed to the box as text rather than drawn on the layer. GetImage's
            // last argument, !DrawCSSText, is what governs that text.
            box.SetText(CaptionDisplayText(B.Caption), font, P.TextX, P.TextY, P.Centered, P.RightAligned,
                        allowAntialias, false);
            const int32_t lw = layer.Width(), lh = layer.Height();
            if (ButtonNeedsArrow(i)) {
                const TColor32 colour = Color32FromColor(font.Color) | 0xFF000000u;
                if (ButArrowB) {
                    // Here the arrow hugs the layer's right edge and is centred vertically, since
                    // the layer has no edges to avoid.
                    MergeOver(*ButArrowB, layer, lw - ButArrowB->Width(), (lh - ButArrowB->Height()) / 2);
                } else if (Vertical) {
                    // The drawn arrows are the same triangles as in the bitmap path, anchored to
                    // the layer's right edge. With lw = 100, the vertical one spans columns 96..99
                    // and the first row of the horizontal one runs from 93 to 100.
                    const int32_t y = (lh - 7) / 2;
                    for (int32_t k = 0; k < 4; ++k) {
                        if (FMenuAlign == bmaLeft)
                            layer.VertLine(lw - 4 + k, y + k, y + 7 - k, colour);
                        else
                            layer.VertLine(lw - 4 + k, y + 3 - k, y + 4 + k, colour);
                    }
                } else {
                    for (int32_t k = 0; k < 4; ++k)
                        layer.HorzLine(lw - 7 + k, (lh - 4) / 2 + k, lw - k, colour);
                }
            }
            if (B.Img) {
                const int32_t iw = B.Img->Width(), ih = B.Img->Height();
                int32_t x = P.IconX, y = P.IconY;
                // The free icon uses IconArea.Left with vertical centring when it is side-aligned;
                // otherwise it is centred horizontally at IconArea.Top. With imaRight,
                // InsideArea.Width 120, a 16-wide icon and ArrowWidth 12, a vertical menu places
                // it at 92.
                if (!B.IconStick) {
                    x = B.IconArea.Left;
                    y = IsSideAlign(B.ImgAlign) ? (B.InsideArea.Height - ih) / 2 : B.IconArea.Top;
                    if (!IsSideAlign(B.ImgAlign)) x = (B.InsideArea.Width - iw) / 2;
                    if (B.ImgAlign == imaRight) {
                        x = B.InsideArea.Width - iw;
                        if (Vertical || ButtonHasSubmenu(i)) x -= B.ArrowWidth;
                    }
                    if (B.ImgAlign == imaBottom) y = B.InsideArea.Height - ih;
                }
                CopyOpaque(*B.Img, layer, x, y);
                // Both boxes write these offsets, so when faces are drawn the hot box's values are
                // the ones that remain.
                B.IconDrawOfsX = x;
                B.IconDrawOfsY = y;
            }
        }
        layer.DrawMode = dmBlend;
        layer.CombineMode = cmMerge;
        // Crude rendering is requested only when Chromium exists and the caller allows it.
        box.GetImage(images[hotBox], &layer, Chromium != nullptr && AllowCrude, !DrawCSSText);
    }
    // Over and down get the same hot image. The copy into over must happen before images[1] is
    // moved into down.
    B.GeneratedNormalB = std::make_unique<TBitmap32>(std::move(images[0]));
    B.GeneratedMouseOverB = std::make_unique<TBitmap32>(images[1]);
    B.GeneratedMouseDownB = std::make_unique<TBitmap32>(std::move(images[1]));
}

// ---- Regeneration ------------------------------------------------------------------------------

void TMenuEditor::ClearAllCaches() {
    // The wrapper cache is cleared only in CSS mode, but the two box caches of every button are
    // always cleared.
    if (UseCSS) WrapperElement->ClearCache();
    for (TMenuEditorButton& B : Buttons) {
        B.ButtonElement->ClearCache();
        B.ButtonActiveElement->ClearCache();
    }
    // Submenus nest without a fixed bound: walk them with an explicit stack.
    std::vector<const TSubmenuItems*> lists;
    for (const TMenuEditorButton& B : Buttons)
        if (!B.Submenu.empty()) lists.push_back(&B.Submenu);
    while (!lists.empty()) {
        const TSubmenuItems& items = *lists.back();
        lists.pop_back();
        // Each submenu list keeps its container element on its first item, so only that item is
        // checked.
        if (!items.empty() && items.front()->MenuContainerElement)
            items.front()->MenuContainerElement->ClearCache();
        for (const std::unique_ptr<TMenuEditorSubmenuItem>& item : items) {
            if (item->MenuItemElement) item->MenuItemElement->ClearCache();
            if (item->MenuItemActiveElement) item->MenuItemActiveElement->ClearCache();
            if (!item->Submenu.empty()) lists.push_back(&item->Submenu);
        }
    }
}

void TMenuEditor::RegenerateButtonBitmaps(const TRegenerateOptions& Options) {
    const auto [DrawFaces, UseHSL, JustRegenerate] = Options;
    // Each pass clears the caches, remeasures and regenerates every button. JustRegenerate stops
    // after the first pass, with no layout.
    for (int32_t pass = 0; pass < MaxRegenerationPasses; ++pass) {
        // The wrapper size is recorded before rearranging so the check below can tell whether the
        // layout resized it.
        const int32_t wrapperWidth = WrapperElement->Width(), wrapperHeight = WrapperElement->Height();
        ClearAllCaches();
        MeasureAllButtons();
        for (int32_t i = 0; i < ButtonCount(); ++i)
            GenerateButtonBitmaps(i, DrawFaces, UseHSL, false, true);
        if (JustRegenerate) return;
        RearrangeAfterRegeneration();
        // Button corner rounding depends on the wrapper's size: go again while the layout changes it.
        if (!UseCSS || (WrapperElement->Width() == wrapperWidth && WrapperElement->Height() == wrapperHeight))
            return;
    }
}

// Regeneration keeps open submenus open: lay out and redraw only.
void TMenuEditor::RearrangeAfterRegeneration() {
    RearrangeButtons({.CloseItems = false, .CanDraw = true});
}

// ---- Getters and setters -----------------------------------------------------------------------

void TMenuEditor::GetButtonBitmaps(int32_t i, TBitmap32*& NormalB, TBitmap32*& MoveB, TBitmap32*& DownB,
                                   int32_t& ex1, int32_t& ey1, int32_t& ex2, int32_t& ey2, int32_t& OfsX1,
                                   int32_t& OfsY1, int32_t& OfsX2, int32_t& OfsY2, int32_t& OfsX3,
                                   int32_t& OfsY3) const {
    // On an invalid index every output keeps whatever value the caller passed in.
    if (!IsButtonIndexValid(i)) return;
    const TMenuEditorButton& B = Buttons[size_t(i)];
    // These are non-owning pointers: the button keeps ownership of its designs, and any of them
    // may be null.
    NormalB = B.NormalB.get();
    MoveB = B.MouseOverB.get();
    DownB = B.MouseDownB.get();
    // Only the normal state's edges are reported, even though the edges are stored per state.
    GetButtonBitmapEdgeSizes(i, ex1, ey1, ex2, ey2);
    OfsX1 = B.TextOfs[bsNormal].X;
    OfsY1 = B.TextOfs[bsNormal].Y;
    OfsX2 = B.TextOfs[bsOver].X;
    OfsY2 = B.TextOfs[bsOver].Y;
    OfsX3 = B.TextOfs[bsDown].X;
    OfsY3 = B.TextOfs[bsDown].Y;
}

void TMenuEditor::GetButtonBitmapEdgeSizes(int32_t i, int32_t& ex1, int32_t& ey1, int32_t& ex2,
                                           int32_t& ey2) const {
    if (!IsButtonIndexValid(i)) return;
    const TMenuEditorButton& B = Buttons[size_t(i)];
    ex1 = B.ex1[bsNormal];
    ey1 = B.ey1[bsNormal];
    ex2 = B.ex2[bsNormal];
    ey2 = B.ey2[bsNormal];
}

void TMenuEditor::GetButtonGeneratedBitmaps(int32_t i, TBitmap32*& NormalB, TBitmap32*& MoveB,
                                            TBitmap32*& DownB) const {
    if (!IsButtonIndexValid(i)) return;
    const TMenuEditorButton& B = Buttons[size_t(i)];
    // These stay null until the button's images have been generated.
    NormalB = B.GeneratedNormalB.get();
    MoveB = B.GeneratedMouseOverB.get();
    DownB = B.GeneratedMouseDownB.get();
}

TPerState<std::unique_ptr<TBitmap32>>
TMenuEditor::SetButtonBitmaps(int32_t i, std::unique_ptr<TBitmap32> NormalB, std::unique_ptr<TBitmap32> MoveB,
                              std::unique_ptr<TBitmap32> DownB, int32_t ex1, int32_t ey1, int32_t ex2,
                              int32_t ey2, bool FreeOldButtons, int32_t OfsX1, int32_t OfsY1, int32_t OfsX2,
                              int32_t OfsY2, int32_t OfsX3, int32_t OfsY3, bool CanDraw) {
    TPerState<std::unique_ptr<TBitmap32>> old;
    // For an invalid index nothing changes, and the returned set is empty.
    if (!IsButtonIndexValid(i)) return old;
    Modified = true;
    TMenuEditorButton& B = Buttons[i];
    // New designs start untinted in every state.
    B.Hue.fill(0);
    B.Saturation.fill(0);
    B.Brightness.fill(0);
    B.MustGrayscale.fill(false);
    // The previous designs are swapped out and handed back to the caller, or destroyed here when
    // FreeOldButtons is set, in which case empty pointers are returned.
    old = {std::exchange(B.NormalB, std::move(NormalB)), std::exchange(B.MouseOverB, std::move(MoveB)),
           std::exchange(B.MouseDownB, std::move(DownB))};
    if (FreeOldButtons)
        for (auto& b : old)
            b.reset();
    // Dropping the cached backgrounds forces the new designs to be rescaled, even when the button
    // size is unchanged.
    for (TButtonState s : AllStates)
        CachedBackgroundOf(B, s).reset();
    // One set of edges is applied to all three states.
    B.ex1.fill(ex1);
    B.ey1.fill(ey1);
    B.ex2.fill(ex2);
    B.ey2.fill(ey2);
    B.TextOfs = {TPoint{OfsX1, OfsY1}, TPoint{OfsX2, OfsY2}, TPoint{OfsX3, OfsY3}};
    // The new edges change this button's frame: measure before building its images.
    MeasureAllButtons();
    GenerateButtonBitmaps(i, true, true, false, true);
    ButtonPropertiesChanged = true;
    // With CanDraw, the full regeneration also rebuilds this button again along with the layout.
    if (CanDraw) RegenerateButtonBitmaps({.DrawFaces = true, .UseHSL = true, .JustRegenerate = false});
    return old;
}

void TMenuEditor::SetButtonDimensions(int32_t i, bool FixedSize, int32_t FixedWidth, int32_t FixedHeight) {
    if (!IsButtonIndexValid(i)) return;
    TMenuEditorButton& B = Buttons[i];
    B.FixedSize = FixedSize;
    // A negative size becomes 0, and anything above MaxButtonImageSide becomes that limit.
    B.FixedWidth = std::clamp(FixedWidth, 0, MaxButtonImageSide);
    B.FixedHeight = std::clamp(FixedHeight, 0, MaxButtonImageSide);
    Modified = true;
    ButtonPropertiesChanged = true;
}

void TMenuEditor::SetSelButtonFixedSize(int32_t Width, int32_t Height) {
    // This acts only when exactly one valid button is selected.
    if (SelectedBtns.size() != 1 || !IsButtonIndexValid(SelectedBtns.front())) return;
    SetButtonDimensions(SelectedBtns.front(), true, Width, Height);
    SelectionChanged = true;
    // The callback runs after the new size and the change flags have been stored.
    if (OnButtonSizeChanged) OnButtonSizeChanged(*this);
}

void TMenuEditor::GetButtonHSL(int32_t i, TButtonState State, int32_t& H, int32_t& S, int32_t& L,
                               bool& MustGrayscale) const {
    // Unlike the setter, an invalid index or state throws std::out_of_range here instead of being
    // ignored.
    const TMenuEditorButton& B = Buttons.at(size_t(i));
    H = B.Hue.at(State);
    S = B.Saturation.at(State);
    L = B.Brightness.at(State);
    MustGrayscale = B.MustGrayscale.at(State);
}

void TMenuEditor::SetButtonHSL(int32_t i, TButtonState State, int32_t H, int32_t S, int32_t L,
                               bool MustGrayscale) {
    if (!IsButtonIndexValid(i) || size_t(State) >= ButtonStateCount) return;
    TMenuEditorButton& B = Buttons[i];
    // Each component is kept within -100..100, so for example 150 is stored as 100.
    B.Hue[State] = std::clamp(H, -100, 100);
    B.Saturation[State] = std::clamp(S, -100, 100);
    B.Brightness[State] = std::clamp(L, -100, 100);
    B.MustGrayscale[State] = MustGrayscale;
    Modified = true;
    ButtonPropertiesChanged = true;
}

} // namespace vrln
