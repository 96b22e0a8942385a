// TMenuEditor submenu drawing: measuring item columns, rendering one submenu list (container box,
// item boxes, separators, icons, captions, arrows) and placing the open lists on the canvas.
#include "engine/MenuEditor.h"

#include "base/CaptionMarkup.h"
#include "base/Rounding.h"
#include "render/DrawQueue.h"
#include "render/PixelBlend.h"
#include "render/TextBlock.h"

#include <algorithm>

namespace vrln {

namespace {

// Provisional size of a nested submenu's first item until that list is rendered.
constexpr int32_t ProvisionalItemWidth = 200;
constexpr int32_t ProvisionalItemHeight = 26;

// A throwaway 1×1 bitmap carries the font so MeasureTextBlock can measure without a real canvas.
// Each call builds a new probe, so callers in loops pay that cost per item.
TRect MeasureIn(const TFont& Font, const std::string& Text) {
    TBitmap32 probe(1, 1);
    probe.Font = Font;
    return MeasureTextBlock(probe, Text);
}

// What Render hands back for one list: the finished list image, plus its shadow and mask.
// ShadowX/ShadowY give the shadow's offset from the list's top-left corner; Place adds them to the
// list position to get the shadow rectangle.
struct TListImages {
    TBitmap32 Image, Shadow, Mask;
    int32_t ShadowX = 0, ShadowY = 0;
};

// Filled by Place for every open list and flushed by DrawOpenSubmenus. Shadows and masks are
// combined on a scratch bitmap first, and the list images are drawn last, over everything.
struct TDrawQueues {
    TDrawQueue Masks, Shadows, Submenus;
};

// The widths of a list's columns, shared by every item of the list.
struct TItemColumns {
    // Icon is the widest icon, or a space where an item has none. Text is the widest caption plus
    // 14. Arrow is the widest arrow, or a space for items without a submenu.
    int32_t Icon = 0, Text = 0, Arrow = 0;
};

// The size of a list's content and whether any item box casts a shadow.
struct TListExtent {
    int32_t Width = 0, Height = 0;
    bool AnyShadow = false;
};

// What the items of one list are drawn into: the content bitmap and the shared shadow and mask
// layers with their dirty rectangles.
struct TListLayers {
    // Holds every item box of the list, sized to the summed item extent. It becomes the inner
    // content of the container box.
    TBitmap32 Content;
    // Only allocated when some item box casts a shadow and Crude is false. They span the whole
    // container, border and padding included.
    std::unique_ptr<TBitmap32> Shadow, Mask;
    // Grown item by item: each item box drawn with layers writes its resulting bounds back here,
    // so the next item extends them.
    TRect MaskBounds = UnsetLayerBounds, ShadowBounds = UnsetLayerBounds;
    int32_t InnerX = 0, InnerY = 0; // the content's origin inside the list box
    // Set when the engine has a Chromium object. Crude lists get no shadow or mask layers and hand
    // back empty shadow and mask images.
    bool Crude = false;
};

// Only these four effects let an item's CurrentTransparency set the list alpha in Place. The grow
// effects work through TransStep instead.
bool IsFadingShow(TMenuShowEffect e) {
    return e == mseFade || e == mseFadeCorner || e == mseFadeTop || e == mseFadeSide;
}

// Draws and measures one list of a TMenuEditor; all state it needs is public on the engine.
class TSubmenuPainter {
  public:
    // The painter keeps no state of its own beyond E, so each caller can build a fresh one
    // cheaply.
    explicit TSubmenuPainter(TMenuEditor& E) : E(E) {}

    // Separators are never hot, so they always get the normal arrow and normal box styling.
    bool IsHot(const TMenuEditorSubmenuItem& I) const { return E.IsItemDrawnHot(I); }
    // Unlike IsHot, this does not exclude separators, so a hovered separator measures its space
    // with the hot font.
    const TFont& FontOf(const TMenuEditorSubmenuItem& I) const {
        return (&I == E.HoveredSubmenuItem || I.SubmenuOpen) ? E.ItemHotFont : E.ItemFont;
    }
    TPoint SpaceSize(const TMenuEditorSubmenuItem& I) const {
        const TRect r = MeasureIn(FontOf(I), " ");
        return TPoint{r.Width(), r.Height()};
    }
    // A custom ArrowB wins over the defaults. Otherwise the default set is picked by the normal
    // font's size: ≤12 gives index 0, 13–22 gives 1, above 22 gives 2. For example, size 16 picks
    // index 1, in its hot or normal variant.
    const TBitmap32* ArrowOf(const TMenuEditorSubmenuItem& I) const {
        if (!E.UseSubArrow) return nullptr;
        if (E.ArrowB) return E.ArrowB.get();
        const size_t k = E.ItemFont.Size <= 12 ? 0 : E.ItemFont.Size > 22 ? 2 : 1;
        return IsHot(I) ? &E.DefaultSubmenuArrowBHot[k] : &E.DefaultSubmenuArrowB[k];
    }
    // Separators are 1 row tall, or 2 when a shadow line is drawn under them. Other items take the
    // tallest of caption, arrow (only with a submenu), and icon or space. For example, a caption
    // of 15, an arrow of 9 and no icon give 15.
    int32_t ItemHeight(const TMenuEditorSubmenuItem& I) const {
        if (I.IsSeparator) return E.SubmenuSeparatorHasShadow ? 2 : 1;
        int32_t h = MeasureIn(FontOf(I), CaptionDisplayText(I.Caption)).Height();
        const TBitmap32* arrow = ArrowOf(I);
        if (!I.Submenu.empty() && arrow) h = std::max(h, arrow->Height());
        return std::max(h, I.Img ? I.Img->Height() : SpaceSize(I).Y);
    }

    // Draws one list at (x0, y0): its box, each item's box and face, and its shadow and mask.
    void Render(TSubmenuItems& Items, int32_t x0, int32_t y0, TListImages& Out);
    // Positions, renders and queues one list, then recurses into its open submenus. Answers
    // whether the canvas was enlarged anywhere in that subtree.
    bool Place(TSubmenuItems& Items, bool Nested, TDrawQueues& Q, int32_t Depth);

  private:
    // The phases of Render.
    TCSSBlockStyle& PrepareContainer(TSubmenuItems& Items);
    TItemColumns MeasureColumns(const TSubmenuItems& Items) const;
    TListExtent StyleItemBoxes(TSubmenuItems& Items, const TCSSBlockStyle& C, int32_t FaceW);
    void DrawSeparatorFace(TCSSBlockStyle& Cur, TBitmap32& Face);
    // Draws the icon, caption (into the list box's texts) and arrow; answers whether the item is
    // drawn mid-fade.
    bool DrawItemFace(TMenuEditorSubmenuItem& I, TCSSBlockStyle& C, TBitmap32& Face,
                      const TCSSBlockStyle& Cur, int32_t IconCol, int32_t y);
    // Draws the item's box or boxes, with the face laid into them, at row y of the layers' content
    // bitmap.
    void DrawItemBoxes(TMenuEditorSubmenuItem& I, TCSSBlockStyle& C, TCSSBlockStyle& Cur,
                       const TBitmap32& Face, int32_t y, bool Fading, TListLayers& L);

    // Render and Place write back into the engine: item rectangles, separator colours and the
    // furthest submenu edges.
    TMenuEditor& E;
};

TCSSBlockStyle& TSubmenuPainter::PrepareContainer(TSubmenuItems& Items) {
    // Every item of a list shares one container style, taken from the first item or made fresh.
    // Items must not be empty here; both callers check this first.
    std::shared_ptr<TCSSBlockStyle> shared = Items.front()->MenuContainerElement;
    if (!shared) shared = std::make_shared<TCSSBlockStyle>();
    for (auto& item : Items)
        item->MenuContainerElement = shared;
    TCSSBlockStyle& C = *shared;

    C.UseBackgroundColor(E.BackgroundColor);
    // Captions are added to the container anew on each render by DrawItemFace. Clearing them first
    // keeps texts from piling up across renders.
    C.ClearTexts();
    if (E.UseCSS) {
        C.CopyProperties(*E.MenuElement);
        const TFillSettings& f = C.BackgroundFill();
        // A vertical gradient whose first and last colours are both 0 is treated as no fill at
        // all.
        if (f.FillStyle == fsVertical && !f.FillColors.empty() && f.FillColors.front() == 0 &&
            f.FillColors.back() == 0)
            C.SetNoFill();
    } else {
        // Without CSS the container is built from the engine's plain submenu settings instead of
        // MenuElement.
        C.SetBorderWidth(E.SubmenuBorder);
        C.SetBorderColor(E.SubmenuBorderCol);
        C.SetPadding(E.SubmenuPadding);
        C.SetBackgroundColor(E.SubmenuBGCol);
        C.SetFill(E.SubmenuGradient);
        C.ClearShadow(true);
    }
    // The shadow effect and corner rounding apply in both modes, after the properties above are
    // set.
    C.ApplyCSSEffect(E.MenuShadowEffect);
    C.RoundCornersByRoundingEffect(E.MenuCornerRoundingEffect, E.MenuCornerRadius, true, true, false, nullptr,
                                   creUnset);
    return C;
}

TItemColumns TSubmenuPainter::MeasureColumns(const TSubmenuItems& Items) const {
    TItemColumns cols;
    // A separator adds no caption width, but it still widens the icon and arrow columns by at
    // least a space.
    for (const auto& item : Items) {
        if (!item->IsSeparator)
            cols.Text =
                std::max(cols.Text, MeasureIn(FontOf(*item), CaptionDisplayText(item->Caption)).Width());
        const TBitmap32* arrow = ArrowOf(*item);
        cols.Arrow =
            std::max(cols.Arrow, !item->Submenu.empty() ? (arrow ? arrow->Width() : 0) : SpaceSize(*item).X);
        cols.Icon = std::max(cols.Icon, item->Img ? item->Img->Width() : SpaceSize(*item).X);
    }
    // The caption starts 6 pixels into this column (see DrawItemFace). With widest captions of 80
    // and 120, Text becomes 134, leaving 8 pixels after the widest one.
    cols.Text += 14;
    return cols;
}

TListExtent TSubmenuPainter::StyleItemBoxes(TSubmenuItems& Items, const TCSSBlockStyle& C, int32_t FaceW) {
    TListExtent extent;
    // Must run after PrepareContainer, because the CSS branch reads the container's fill and
    // colour.
    for (size_t k = 0; k < Items.size(); ++k) {
        TMenuEditorSubmenuItem& I = *Items[k];
        if (!I.MenuItemElement) I.MenuItemElement = std::make_unique<TCSSBlockStyle>();
        if (!I.MenuItemActiveElement) I.MenuItemActiveElement = std::make_unique<TCSSBlockStyle>();
        const bool hot = IsHot(I);
        TCSSBlockStyle& cur = hot ? *I.MenuItemActiveElement : *I.MenuItemElement;
        // The CSS branch restyles both boxes. The plain branch styles only cur, the box matching
        // the current hot state; the other keeps what it had.
        if (E.UseCSS) {
            I.MenuItemElement->CopyProperties(*E.MenuItemElement);
            I.MenuItemActiveElement->CopyProperties(*E.MenuItemActiveElement);
            const bool containerUnfilled = C.BackgroundFill().FillStyle == fsNone;
            // A box with a fully transparent background takes the container's colour when the
            // container has no fill behind it.
            for (TCSSBlockStyle* box : {I.MenuItemElement.get(), I.MenuItemActiveElement.get()})
                if (AlphaComponent(box->BackgroundColor()) == 0 && containerUnfilled)
                    box->SetBackgroundColor(C.BackgroundColor());
            if (I.IsSeparator) cur.SetBorderWidth(0);
        } else {
            cur.SetBorderWidth(E.SubmenuItemBorder);
            cur.SetPadding(E.SubmenuItemPadding);
            cur.ClearShadow(false);
            cur.ClearShadow(true);
            cur.SetNoFill();
            if (I.IsSeparator) {
                cur.SetBackgroundColor(0);
                cur.SetBorderRadius(0);
                cur.SetBorderWidth(0);
            } else if (hot) {
                cur.SetBackgroundColor(E.SubmenuItemBGHotCol);
                cur.SetBorderColor(E.SubmenuItemBorderHotCol);
                cur.SetFill(E.SubmenuItemHotGradient);
            } else {
                cur.SetBackgroundColor(E.SubmenuItemBGCol);
                cur.SetBorderColor(E.SubmenuItemBorderCol);
                cur.SetFill(E.SubmenuItemGradient);
            }
        }
        const int32_t ih = ItemHeight(I);
        // Both boxes get the same inner size, so switching between hot and normal does not change
        // the item's footprint.
        for (TCSSBlockStyle* box : {I.MenuItemElement.get(), I.MenuItemActiveElement.get()}) {
            box->SetSizingMode(bsmAuto);
            box->SetInnerContentSize(TRect{0, 0, FaceW, ih});
        }
        // The gap goes between items, never before the first. For example, three items 26 tall
        // with a gap of 2 give a height of 82, the same sum Render walks through.
        if (k > 0) extent.Height += E.SubmenuItemSeparateHeight;
        extent.Height += cur.Height();
        extent.Width = std::max(extent.Width, cur.Width());
        extent.AnyShadow = extent.AnyShadow || cur.HasBoxShadow();
    }
    return extent;
}

// Strips all box decoration, so a separator is only its one or two lines on the face.
void TSubmenuPainter::DrawSeparatorFace(TCSSBlockStyle& Cur, TBitmap32& Face) {
    Cur.SetBorderWidth(0);
    Cur.SetBackgroundColor(0);
    Cur.ClearShadow(true);
    Cur.SetNoFill();
    // clNone in a setting means the engine's recommended colour is used instead.
    const TColor32 line = E.SubmenuSeparatorColor1 == clNone ? E.GetSubmenuSeparatorReccomendedColor()
                                                             : E.SubmenuSeparatorColor1;
    const TColor32 shade = E.SubmenuSeparatorColor2 == clNone ? E.GetSubmenuSeparatorReccomendedShadowColor()
                                                              : E.SubmenuSeparatorColor2;
    // The last colours live on the engine and are shared by every list. A colour change since the
    // previous separator clears this box's cache so it is redrawn.
    if (line != E.LastSubmenuSeparatorDrawColor || shade != E.LastSubmenuSeparatorShadowColor)
        Cur.ClearCache();
    E.LastSubmenuSeparatorDrawColor = line;
    E.LastSubmenuSeparatorShadowColor = shade;
    Face.HorzLine(0, 0, Face.Width(), line);
    // The shade row exists only when ItemHeight gave the face 2 rows, that is, when
    // SubmenuSeparatorHasShadow is set.
    if (E.SubmenuSeparatorHasShadow && Face.Height() > 1) Face.HorzLine(0, 1, Face.Width(), shade);
}

bool TSubmenuPainter::DrawItemFace(TMenuEditorSubmenuItem& I, TCSSBlockStyle& C, TBitmap32& Face,
                                   const TCSSBlockStyle& Cur, int32_t IconCol, int32_t y) {
    // Equals the face height Render allocated, so the centring here matches the face.
    const int32_t ih = ItemHeight(I);
    if (I.Img) {
        TBitmap32 icon = *I.Img;
        icon.DrawMode = dmBlend;
        icon.CombineMode = cmMerge;
        // The icon sits 2 pixels in from the face's left edge and is centred vertically.
        icon.DrawTo(Face, 2, (ih - icon.Height()) / 2);
    }
    const bool hot = IsHot(I);
    TFont font = hot ? E.ItemHotFont : E.ItemFont;
    TColor32 colour = hot ? E.SubmenuItemTextHotCol : E.SubmenuItemTextCol;
    const bool fading = E.IsItemFading(I);
    if (fading) {
        // HoverTransparency is a percentage mapped to 0–255. For example, 50 gives 127.5, which
        // rounds half-even to 128.
        const int32_t a = std::clamp(RoundHalfEven(I.HoverTransparency * 255.0 / 100.0), 0, 255);
        // The hot text colour at that alpha is blended over the normal colour, so the caption
        // shifts gradually toward the hot colour.
        colour = BlendColor(WithScaledAlpha(E.SubmenuItemTextHotCol, uint8_t(a)), E.SubmenuItemTextCol);
    }
    font.Color = WinColor(colour);
    // Drawn as the browser shows it: markup is not text.
    const std::string shown = CaptionDisplayText(I.Caption);
    const TRect caption = MeasureIn(font, shown);
    // The text counts as on an opaque background only if both boxes have one, since either may be
    // showing.
    const bool opaque =
        I.MenuItemElement->HasOpaqueBackground() && I.MenuItemActiveElement->HasOpaqueBackground();
    // The caption is not drawn into the face but added to the container's texts. It is placed in
    // container content coordinates: the box's left border and padding, then the icon column, plus
    // 6. Vertically it is the item's offset y, the box's top border and padding, and then
    // centring.
    C.AddText(shown, font, Cur.BorderLeftWidth() + Cur.PaddingLeft() + IconCol + 6,
              y + Cur.BorderTopWidth() + Cur.PaddingTop() + (ih - caption.Height()) / 2, false, false, opaque,
              true);
    const TBitmap32* arrow = ArrowOf(I);
    // The arrow is right-aligned in the face, which puts it in the arrow column. An empty arrow
    // bitmap is skipped.
    if (!I.Submenu.empty() && arrow && !arrow->Empty()) {
        TBitmap32 a = *arrow;
        a.DrawMode = dmBlend;
        a.CombineMode = cmMerge;
        a.DrawTo(Face, Face.Width() - a.Width(), (ih - a.Height()) / 2);
    }
    return fading;
}

void TSubmenuPainter::DrawItemBoxes(TMenuEditorSubmenuItem& I, TCSSBlockStyle& C, TCSSBlockStyle& Cur,
                                    const TBitmap32& Face, int32_t y, bool Fading, TListLayers& L) {
    // Attaches the shared shadow and mask layers only when they were asked for and allocated, and
    // always detaches them after drawing.
    auto drawBox = [&](TCSSBlockStyle& box, bool layers, int32_t alpha) {
        if (layers && L.Shadow)
            box.SetLayers(L.Shadow.get(), L.Mask.get(), L.InnerX, L.InnerY, L.MaskBounds, L.ShadowBounds);
        else
            box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
        box.Draw(L.Content, &Face, 0, y, alpha, !layers, true, L.Crude);
        if (layers && L.Shadow) {
            // Reads back the grown bounds so the next item draws into the same layers with the
            // area covered so far.
            L.MaskBounds = box.MaskLayerBounds();
            L.ShadowBounds = box.ShadowLayerBounds();
        }
        box.SetLayers(nullptr, nullptr, 0, 0, UnsetLayerBounds, UnsetLayerBounds);
        // A box whose image was regenerated invalidates the container's cache, so the container
        // recomposes with it.
        if (box.ImageRegenerated) C.ClearCache();
    };
    // While fading, both caches are cleared and both boxes drawn. The normal box is drawn fully
    // opaque with layers; the hot box is drawn over it at the hover alpha without layers, so only
    // the normal box feeds the shadow and mask.
    if (Fading) {
        I.MenuItemElement->ClearCache();
        I.MenuItemActiveElement->ClearCache();
        drawBox(*I.MenuItemElement, true, 255);
        drawBox(*I.MenuItemActiveElement, false,
                std::clamp(RoundHalfEven(I.HoverTransparency * 255.0 / 100.0), 0, 255));
    } else {
        drawBox(Cur, true, 255);
    }
}

void TSubmenuPainter::Render(TSubmenuItems& Items, int32_t x0, int32_t y0, TListImages& Out) {
    // The phases must run in this order: the container is set up before item styling reads it, and
    // the columns are measured before the face width is known.
    TCSSBlockStyle& C = PrepareContainer(Items);
    const TItemColumns cols = MeasureColumns(Items);
    const int32_t faceW = cols.Icon + cols.Text + cols.Arrow;
    const TListExtent extent = StyleItemBoxes(Items, C, faceW);

    // Faces are laid over their box's background, not copied over it. A list past the bitmap limits
    // is drawn as far as they reach.
    TListLayers L;
    L.Crude = E.Chromium != nullptr;
    L.Content.SetSizeClamped(extent.Width, extent.Height);
    L.Content.Clear(0);
    L.Content.DrawMode = dmBlend;
    L.Content.CombineMode = cmMerge;
    C.SetSizingMode(bsmAuto);
    // Uses the bitmap's clamped size rather than extent, so the container matches what was
    // actually allocated.
    C.SetInnerContentSize(TRect{0, 0, L.Content.Width(), L.Content.Height()});
    if (extent.AnyShadow && !L.Crude) {
        L.Shadow = std::make_unique<TBitmap32>();
        L.Mask = std::make_unique<TBitmap32>();
        L.Shadow->SetSizeClamped(C.Width(), C.Height());
        L.Mask->SetSizeClamped(C.Width(), C.Height());
        L.Shadow->Clear(0);
        L.Mask->Clear(0);
    }
    // The offset of the content bitmap inside the container, also used to turn item rows into
    // canvas rectangles.
    L.InnerX = C.BorderLeftWidth() + C.PaddingLeft();
    L.InnerY = C.BorderTopWidth() + C.PaddingTop();
    int32_t y = 0;
    for (size_t k = 0; k < Items.size(); ++k) {
        TMenuEditorSubmenuItem& I = *Items[k];
        const bool first = k == 0, last = k + 1 == Items.size();
        // Corner rounding depends on whether the item is first or last, so it is redone here for
        // both boxes once the list order is known.
        for (TCSSBlockStyle* box : {I.MenuItemElement.get(), I.MenuItemActiveElement.get()}) {
            box->RoundCornersByRoundingEffect(E.MenuItemCornerRoundingEffect, E.MenuItemCornerRadius, first,
                                              last, false, E.MenuElement.get(), E.MenuCornerRoundingEffect);
            box->RoundCornersIfBreachesParent(first, last, false, C, E.MenuCornerRoundingEffect,
                                              E.MenuCornerRadius);
        }
        TCSSBlockStyle& cur = IsHot(I) ? *I.MenuItemActiveElement : *I.MenuItemElement;
        TBitmap32 face;
        face.SetSizeClamped(faceW, ItemHeight(I));
        face.Clear(0);
        face.DrawMode = dmBlend;
        face.CombineMode = cmMerge;
        bool fading = false;
        if (I.IsSeparator)
            DrawSeparatorFace(cur, face);
        else
            fading = DrawItemFace(I, C, face, cur, cols.Icon, y);
        // The face's real clamped size replaces the size set in StyleItemBoxes before the boxes
        // are drawn.
        for (TCSSBlockStyle* box : {I.MenuItemElement.get(), I.MenuItemActiveElement.get()})
            box->SetInnerContentSize(TRect{0, 0, face.Width(), face.Height()});
        // Canvas coordinates: the list origin, plus the container's inner offset, plus the item's
        // row.
        I.DrawRect = TRect{x0 + L.InnerX, y0 + L.InnerY + y, x0 + L.InnerX + cur.Width(),
                           y0 + L.InnerY + y + cur.Height()};
        DrawItemBoxes(I, C, cur, face, y, fading, L);

        y += cur.Height();
        if (!I.Submenu.empty()) {
            // The first nested item gets a provisional rectangle, and its ParentRect set to this
            // item's rectangle. Place reads ParentRect to position the nested list.
            TMenuEditorSubmenuItem& nested = *I.Submenu.front();
            const int32_t left = x0 + cur.Width() - cur.BorderRightWidth();
            const int32_t top = y0 - cur.BorderTopWidth();
            nested.DrawRect = TRect{left, top, left + ProvisionalItemWidth, top + ProvisionalItemHeight};
            nested.ParentRect = I.DrawRect;
        }
        // Same spacing as StyleItemBoxes, so y ends at the extent height.
        if (!last) y += E.SubmenuItemSeparateHeight;
    }

    // The container is composed around the content, and the accumulated item shadows are then
    // drawn onto the result.
    C.GetImage(Out.Image, &L.Content, L.Crude);
    if (L.Shadow)
        TCSSBlockStyle::DrawShadowLayer(Out.Image, *L.Shadow, *L.Mask, 0, 0, L.MaskBounds, L.ShadowBounds);
    // Reset first, so crude lists return empty shadow and mask images rather than stale ones.
    Out.Shadow = TBitmap32();
    Out.Mask = TBitmap32();
    Out.ShadowX = Out.ShadowY = 0;
    if (!L.Crude) {
        C.GetShadow(Out.Shadow, Out.ShadowX, Out.ShadowY);
        C.GetMask(Out.Mask);
    }
}

bool TSubmenuPainter::Place(TSubmenuItems& Items, bool Nested, TDrawQueues& Q, int32_t Depth) {
    // Depth counts nesting levels from the button's list at 0. Lists deeper than MaxSubmenuLevels
    // are not drawn, and neither are their children.
    if (Items.empty() || !E.AreaB || Depth > MaxSubmenuLevels) return false;
    TMenuEditorSubmenuItem& first = *Items.front();
    const TRect parent = first.ParentRect;
    const TCSSBlockStyle& buttonBox = *E.ButtonElement;
    int32_t x, y;
    // Nested lists, and every list of a vertical menu, open to the right of their parent. A
    // top-level list of a horizontal menu opens below its button, aligned to the button's left
    // edge.
    if (Nested || E.Vertical) {
        x = parent.Right + 1 + (E.UseCSS && !Nested ? buttonBox.BorderRightWidth() : 0);
        y = parent.Top;
    } else {
        x = parent.Left - (E.UseCSS ? buttonBox.BorderLeftWidth() : 0);
        y = parent.Bottom + 1 + (E.UseCSS ? buttonBox.BorderBottomWidth() : 0);
    }
    if (Nested) {
        // Shifting up and left by the submenu border makes the nested list's border overlap its
        // parent item.
        x -= E.SubmenuBorder;
        y -= E.SubmenuBorder;
    }

    auto L = std::make_unique<TListImages>();
    Render(Items, x, y, *L);
    int32_t flip = 0;
    // For right-aligned menus, a list narrower than the space left of its parent is rendered again
    // at the new x. The item rectangles depend on x, so a second Render is needed.
    if (E.MenuAlign() == bmaRight && L->Image.Width() < parent.Left) {
        // It fits on the left: open leftwards.
        x = parent.Left - L->Image.Width();
        if (Nested)
            x += E.SubmenuBorder - 1;
        else if (E.UseCSS)
            x -= buttonBox.BorderLeftWidth();
        flip = 1;
        Render(Items, x, y, *L);
    }
    const int32_t width = L->Image.Width(), height = L->Image.Height();

    const bool fadingIn = first.CurrentTransparency > 0 && IsFadingShow(E.MenuShowEffect);
    // Alpha comes from a fixed level of 1–99, or from the first item's fade-in progress, which
    // wins. For example, a level of 40 gives 102 on both the image and the shadow; the mask keeps
    // full alpha.
    if ((E.TransparencyLevel >= 1 && E.TransparencyLevel <= 99) || fadingIn) {
        const int32_t p = fadingIn ? first.CurrentTransparency : E.TransparencyLevel;
        const uint8_t alpha = uint8_t(std::clamp(RoundHalfEven(p * 255.0 / 100.0), 0, 255));
        L->Image.MasterAlpha = alpha;
        L->Shadow.MasterAlpha = alpha;
    }

    bool enlarged = false;
    TBitmap32& canvas = *E.AreaB;
    // The sums are computed in 64 bits so x + width cannot overflow. The canvas only grows here,
    // and the height gets 15 extra rows.
    if (!E.PreventClearingAll &&
        (int64_t(x) + width > canvas.Width() || int64_t(y) + height > canvas.Height())) {
        const int32_t nw = std::max<int64_t>(canvas.Width(), int64_t(x) + width);
        const int32_t nh = std::max<int64_t>(canvas.Height(), int64_t(y) + height + 15);
        canvas.Resize(nw, nh, E.BackgroundColor);
        enlarged = true;
    }

    TRect listRect{x, y, x + width, y + height};
    const int32_t sw = L->Shadow.Width(), sh = L->Shadow.Height();
    TRect shadowRect{x + L->ShadowX, y + L->ShadowY, x + L->ShadowX + sw, y + L->ShadowY + sh};
    const int32_t t = first.TransStep;
    // Grow and fade effects scale the rectangles by TransStep percent, but only the rectangles:
    // the bitmaps keep their full size.
    if (t > 0) {
        const TMenuShowEffect fx = E.MenuShowEffect;
        const bool corner = fx == mseFadeCorner || fx == mseGrowCorner;
        const bool top = fx == mseFadeTop || fx == mseGrowTop;
        const bool side = fx == mseFadeSide || fx == mseGrowSide;
        const double f = t / 100.0;
        const int32_t ox = L->ShadowX, oy = L->ShadowY;
        if (corner || side) {
            // For example, width 200 at x 100 with TransStep 50 gives Right 200, showing half the
            // list.
            listRect.Right = RoundHalfEven(width * f + x);
            shadowRect.Left = RoundHalfEven(ox * f + shadowRect.Left - ox);
            shadowRect.Right = RoundHalfEven((sw + ox) * f + x);
        }
        if (corner || top) {
            listRect.Bottom = RoundHalfEven(height * f + y);
            if (corner) shadowRect.Top = RoundHalfEven(oy * f + shadowRect.Top - oy);
            shadowRect.Bottom = RoundHalfEven((sh + oy) * f + y);
        }
        // Continuing the example: dl = 200 + 100 − 200 + 1 = 101, which moves the rectangle to
        // 201–301, so the shown half hugs the right side.
        if (flip && (corner || side)) {
            // Opening leftwards the list grows from its right edge.
            const int32_t dl = flip * (width + listRect.Left - listRect.Right + 1);
            listRect.Left += dl;
            listRect.Right += dl;
            const int32_t ds = flip * (sw + shadowRect.Left - shadowRect.Right + 1);
            shadowRect.Left += ds;
            shadowRect.Right += ds;
        }
    }

    L->Image.DrawMode = dmBlend;
    L->Image.CombineMode = cmMerge;
    L->Shadow.DrawMode = dmBlend;
    L->Shadow.CombineMode = cmMerge;
    // The mask combines by negative alpha, cutting the queued shadows where the lists lie.
    L->Mask.DrawMode = dmCustom;
    L->Mask.OnPixelCombine = TCSSBlockStyle::OnPixelCombineNegAlpha;
    // The queues take the bitmaps by move, so the TListImages is left empty afterwards.
    Q.Shadows.Add(std::make_unique<TBitmap32>(std::move(L->Shadow)), shadowRect);
    Q.Masks.Add(std::make_unique<TBitmap32>(std::move(L->Mask)), listRect);
    Q.Submenus.Add(std::make_unique<TBitmap32>(std::move(L->Image)), listRect);

    // The furthest right and bottom edges reached by any list in this pass. DrawOpenSubmenus
    // resets them first.
    E.LastSubmenuRight = std::max(E.LastSubmenuRight, listRect.Right);
    E.LastSubmenuBottom = std::max(E.LastSubmenuBottom, listRect.Bottom);

    // Nested lists are placed after their parent is queued, using the ParentRect this list's
    // Render just set. An enlargement anywhere in the subtree is reported.
    for (auto& item : Items)
        if (!item->Submenu.empty() && (item->SubmenuOpen || E.AllSubmenusAlwaysOpen))
            enlarged = Place(item->Submenu, true, Q, Depth + 1) || enlarged;
    return enlarged;
}

} // namespace

bool TMenuEditor::IsItemDrawnHot(const TMenuEditorSubmenuItem& I) const {
    // Separators never count as hot, even when hovered or flagged open.
    return !I.IsSeparator && (&I == HoveredSubmenuItem || I.SubmenuOpen);
}

// Renders every list of the tree, open or not, and throws the images away. The cached styles,
// texts and separator colours are refreshed, while the item rectangles are put back as they were.
void TMenuEditor::RenderSubmenuTree(TSubmenuItems& Items) {
    // Every list of the tree, in rendering order, with the canvas rectangles of its items saved.
    struct TSavedRects {
        TMenuEditorSubmenuItem* Item;
        TRect DrawRect, ParentRect;
    };
    std::vector<TSubmenuItems*> lists;
    std::vector<TSavedRects> saved;
    // An explicit stack walks the tree depth-first, with the same depth limit as Place. Empty
    // lists are skipped, as PrepareContainer needs at least one item.
    std::vector<std::pair<TSubmenuItems*, int32_t>> pending{{&Items, 0}};
    while (!pending.empty()) {
        auto [list, depth] = pending.back();
        pending.pop_back();
        if (list->empty() || depth > MaxSubmenuLevels) continue;
        lists.push_back(list);
        // Every rectangle is saved before any rendering, because Render at (0, 0) overwrites each
        // item's DrawRect and the nested first items' ParentRect.
        for (auto& item : *list)
            saved.push_back({item.get(), item->DrawRect, item->ParentRect});
        // Reversed so that the first item's submenu comes off the stack first.
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (!(*it)->Submenu.empty()) pending.push_back({&(*it)->Submenu, depth + 1});
    }
    TSubmenuPainter painter(*this);
    for (TSubmenuItems* list : lists) {
        TListImages discarded;
        painter.Render(*list, 0, 0, discarded);
    }
    for (const TSavedRects& s : saved) {
        s.Item->DrawRect = s.DrawRect;
        s.Item->ParentRect = s.ParentRect;
    }
}

bool TMenuEditor::DrawOpenSubmenus() {
    // Without a canvas nothing is drawn and nothing is reported as enlarged.
    if (!AreaB) return false;
    // The height of a space in the normal item font.
    MenuItemLineHeight = MeasureIn(ItemFont, " ").Height();
    LastSubmenuRight = LastSubmenuBottom = 0;
    TSubmenuPainter painter(*this);
    TDrawQueues Q;
    bool enlarged = false;
    // Each button's list is placed at depth 0 when it is open, or when all submenus are kept open.
    for (TMenuEditorButton& B : Buttons)
        if (!B.Submenu.empty() && (B.SubmenuOpen || AllSubmenusAlwaysOpen))
            enlarged = painter.Place(B.Submenu, false, Q, 0) || enlarged;

    if (Q.Shadows.Count() > 0) {
        // The shadows, cut where the lists lie, are gathered on a bitmap that covers only the part
        // of the canvas they reach, then laid over the canvas.
        const TRect reach =
            IntersectRect(UnionRect(Q.Shadows.GetDrawBounds(), Q.Masks.GetDrawBounds()), AreaB->BoundsRect());
        if (!reach.IsEmpty()) {
            TBitmap32 shadows(reach.Width(), reach.Height()); // transparent
            Q.Shadows.DrawTo(shadows, -reach.Left, -reach.Top);
            // Masks are drawn after shadows, so they cut the shadows away under the lists.
            Q.Masks.DrawTo(shadows, -reach.Left, -reach.Top);
            shadows.DrawMode = dmBlend;
            shadows.CombineMode = cmMerge;
            shadows.DrawTo(*AreaB, reach.Left, reach.Top);
        }
    }
    // The list images go on last, above their shadows.
    Q.Submenus.DrawTo(*AreaB);
    return enlarged;
}

} // namespace vrln
