// TMenuEditor layout: placing the buttons in a row, a column or wrapped rows, the provisional place
// of each button's submenu, the menu's extent and natural size, and the guideline positions.
#include "engine/MenuEditor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace vrln {

namespace {

// A guideline dragged this close to the menu's natural edge snaps to it.
constexpr int32_t GuidelineSnapDistance = 4;

// Provisional size of a submenu's first item until the list is rendered.
constexpr int32_t ProvisionalItemWidth = 200;
constexpr int32_t ProvisionalItemHeight = 26;

TPoint GeneratedSize(const TMenuEditorButton& B) {
    const TBitmap32* image = B.GeneratedNormalB.get();
    return image ? TPoint{image->Width(), image->Height()} : TPoint{0, 0};
}

int32_t ClampSum(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
}

void CloseNestedSubmenus(TSubmenuItems& Items) {
    for (std::unique_ptr<TMenuEditorSubmenuItem>& item : Items) {
        item->SubmenuOpen = false;
        if (!item->Submenu.empty()) CloseNestedSubmenus(item->Submenu);
    }
}

} // namespace

TPoint TMenuEditor::GetMenuExtent() const {
    if (Buttons.empty()) return TPoint{0, 0};
    int32_t right = INT32_MIN, bottom = INT32_MIN;
    for (const TMenuEditorButton& B : Buttons) {
        right = std::max(right, B.X2);
        bottom = std::max(bottom, B.Y2);
    }
    return TPoint{ClampSum(int64_t(right) + 1), ClampSum(int64_t(bottom) + 1)};
}

TPoint TMenuEditor::GetMenuBoundsSize() const {
    if (Buttons.empty()) return TPoint{0, 0};
    int32_t left = INT32_MAX, top = INT32_MAX;
    for (const TMenuEditorButton& B : Buttons) {
        left = std::min(left, B.X);
        top = std::min(top, B.Y);
    }
    const TPoint extent = GetMenuExtent();
    return TPoint{ClampSum(int64_t(extent.X) - left), ClampSum(int64_t(extent.Y) - top)};
}

TPoint TMenuEditor::GetMenuNaturalSize() const {
    if (UseCSS) return TPoint{WrapperElement->Width(), WrapperElement->Height()};
    int64_t along = 0;
    int32_t across = 0;
    for (size_t i = 0; i < Buttons.size(); ++i) {
        const TPoint size = GeneratedSize(Buttons[i]);
        if (i > 0) along += ButtonSeparateWidth;
        along += Vertical ? size.Y : size.X;
        across = std::max(across, Vertical ? size.X : size.Y);
    }
    const int32_t a = ClampSum(along);
    return Vertical ? TPoint{across, a} : TPoint{a, across};
}

void TMenuEditor::RearrangeButtons(const TRearrangeOptions& Options) {
    const auto [CloseItems, CanDraw] = Options;
    const TPoint extent = GetMenuExtent();
    if (UseCSS) {
        // From a zero origin the box places its content inside its own border and padding.
        WrapperElement->SetInnerContentSize(TRect{0, 0, std::max(0, extent.X), std::max(0, extent.Y)});
    }
    const int32_t spacing = ButtonSeparateWidth;
    const bool rightAligned = FMenuAlign == bmaRight;

    // Right alignment lines the buttons up on the right edge of the widest one. Using the widest
    // image rather than the previous extent keeps the layout the same when it is run again without
    // a view (the extent includes the left padding, which would otherwise be added at every run).
    int32_t column = 0;
    if (rightAligned)
        for (const TMenuEditorButton& B : Buttons)
            column = std::max(column, GeneratedSize(B).X);

    int64_t x, y = TopPadding;
    if (Vertical && rightAligned && ImageView) {
        x = int64_t(ImageView->GetViewportSize().X) - spacing - LeftPadding - column;
    } else {
        x = LeftPadding;
        if (UseCSS) x += WrapperElement->InnerContentSize().Left;
    }
    if (UseCSS) y += WrapperElement->InnerContentSize().Top;

    const int32_t canvasWidth = AreaB ? AreaB->Width() : 0;
    for (TMenuEditorButton& B : Buttons) {
        const TPoint size = GeneratedSize(B);
        B.X = ClampSum(x);
        B.Y = ClampSum(y);
        if (rightAligned) B.X = ClampSum(int64_t(B.X) + column - size.X);
        B.X2 = ClampSum(int64_t(B.X) + size.X - 1);
        B.Y2 = ClampSum(int64_t(B.Y) + size.Y - 1);
        if (Vertical) {
            y += int64_t(size.Y) + spacing;
        } else {
            x += int64_t(size.X) + spacing;
            // A button that does not fit starts a new row, unless it would be alone on its row.
            if (WrapButtons && AreaB && size.X < x && x + size.X > canvasWidth) {
                x = spacing;
                y += int64_t(size.Y) + spacing;
            }
        }

        if (!B.Submenu.empty()) {
            TMenuEditorSubmenuItem& first = *B.Submenu.front();
            const int32_t inset = SubmenuBorder + SubmenuPadding;
            int32_t left, refY;
            if (Vertical) {
                left = rightAligned ? B.X - inset - ProvisionalItemWidth - 1 : B.X2 + inset + 1;
                refY = B.Y;
            } else {
                left = B.X + inset;
                refY = B.Y2 + 1;
            }
            const int32_t top = refY + inset;
            first.DrawRect = TRect{left, top, left + ProvisionalItemWidth, top + ProvisionalItemHeight};
            first.ParentRect = TRect{B.X, B.Y, B.X2, B.Y2};
            if (UseCSS) {
                // The submenu joins the button's box inside its border.
                const TCSSBlockStyle& box = B.ButtonElement ? *B.ButtonElement : *ButtonElement;
                first.ParentRect.Left += box.BorderLeftWidth();
                first.ParentRect.Right -= box.BorderRightWidth();
                first.ParentRect.Bottom -= box.BorderBottomWidth();
            }
        }
    }
    // Buttons added later continue where the layout stopped.
    NextBtnX = ClampSum(x);
    NextBtnY = ClampSum(y);

    if (CloseItems) {
        if (!IsButtonIndexValid(HoveredBtn)) HoveredBtn = -1;
        if (!IsButtonIndexValid(OpenMenuBtn)) OpenMenuBtn = -1;
        for (TMenuEditorButton& B : Buttons) {
            if (!B.SubmenuOpen) continue;
            CloseNestedSubmenus(B.Submenu);
            B.SubmenuOpen = false;
            OpenMenuBtn = -1;
            SelectedItems.clear();
            SelectionChanged = true;
        }
    }
    if (CanDraw) DrawButtons(true);
}

void TMenuEditor::SetGuideLineVertPos(int32_t v) {
    const int32_t pos = std::max(0, v);
    if (std::abs(int64_t(pos) - GuideSnapX) <= GuidelineSnapDistance) {
        FGuidelineVertPos = GuideSnapX;
        GuidelineVert = GuidelineAtEdge;
    } else {
        FGuidelineVertPos = pos;
        GuidelineVert = pos;
    }
}

void TMenuEditor::SetGuideLineHorizPos(int32_t v) {
    const int32_t pos = std::max(0, v);
    if (std::abs(int64_t(pos) - GuideSnapY) <= GuidelineSnapDistance) {
        FGuideLineHorizPos = GuideSnapY;
        GuideLineHoriz = GuidelineAtEdge;
    } else {
        FGuideLineHorizPos = pos;
        GuideLineHoriz = pos;
    }
}

void TMenuEditor::SetGuideLineNoCheck(bool SetVertical, int32_t Pos) {
    if (SetVertical)
        GuidelineVert = Pos;
    else
        GuideLineHoriz = Pos;
}

} // namespace vrln
