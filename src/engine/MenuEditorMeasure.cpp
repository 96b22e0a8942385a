// TMenuEditor: measuring the buttons (size and the icon, caption and arrow areas inside each) and
// placing a caption block with its stuck icon inside an area.
#include "engine/MenuEditor.h"

#include "base/CaptionMarkup.h"

#include "render/TextBlock.h"
#include "render/TextRender.h"

#include <algorithm>
#include <climits>

namespace vrln {

namespace {

// Gap between an icon and the caption, and the caption margins of bitmap designs.
constexpr int32_t IconGap = 6;
constexpr int32_t CaptionMargin = 4;

constexpr TButtonState AllStates[] = {bsNormal, bsOver, bsDown};

// The button grows by (dx, dy) in its caption area; the icon area follows the caption.
void GrowText(TMenuEditorButton& B, int32_t dx, int32_t dy) {
    B.Width += dx;
    B.Height += dy;
    B.TextArea.Width += dx;
    B.TextArea.Height += dy;
    B.InsideArea.Width += dx;
    B.InsideArea.Height += dy;
    if (B.ImgAlign == imaRight) B.IconArea.Left += dx;
    if (B.ImgAlign == imaBottom) B.IconArea.Top += dy;
    if (IsSideAlign(B.ImgAlign))
        B.IconArea.Height += dy;
    else
        B.IconArea.Width += dx;
}

// The button grows by (dx, dy) in its icon area; the caption area follows the icon.
void GrowIcon(TMenuEditorButton& B, int32_t dx, int32_t dy) {
    B.Width += dx;
    B.Height += dy;
    B.InsideArea.Width += dx;
    B.InsideArea.Height += dy;
    B.IconArea.Width += dx;
    B.IconArea.Height += dy;
    if (B.ImgAlign == imaLeft) B.TextArea.Left += dx;
    if (B.ImgAlign == imaTop) B.TextArea.Top += dy;
    if (IsSideAlign(B.ImgAlign))
        B.TextArea.Height += dy;
    else
        B.TextArea.Width += dx;
}

// ---- Measuring phases --------------------------------------------------------------------------

void ResetMeasures(std::vector<TMenuEditorButton>& Buttons) {
    for (TMenuEditorButton& B : Buttons) {
        B.Width = B.Height = B.ArrowWidth = 0;
        B.InsideArea = B.IconArea = B.TextArea = TSizeRect{};
        B.TextMarginLeft = B.TextMarginRight = 0;
    }
}

// The frame around the content: the edges of the design bitmaps, or the styled box's borders and
// paddings.
void MeasureEdgeFrames(TMenuEditor& E) {
    for (TMenuEditorButton& B : E.Buttons) {
        const int32_t minX = B.Caption.empty() ? 5 : 6;
        int32_t x1 = minX, x2 = minX, y1 = 0, y2 = 0;
        for (TButtonState s : AllStates) {
            x1 = std::max(x1, B.ex1[s]);
            x2 = std::max(x2, B.ex2[s]);
            y1 = std::max(y1, B.ey1[s]);
            y2 = std::max(y2, B.ey2[s]);
        }
        if (E.UseCSS) {
            // The button's box takes the project's style now, so its frame is right from the first pass.
            B.ButtonElement->CopyProperties(*E.ButtonElement);
            B.ButtonActiveElement->CopyProperties(*E.ButtonActiveElement);
            const TCSSBlockStyle& box = *B.ButtonElement;
            B.Height =
                box.BorderTopWidth() + box.BorderBottomWidth() + box.PaddingTop() + box.PaddingBottom();
            B.Width = box.BorderLeftWidth() + box.BorderRightWidth() + box.PaddingLeft() + box.PaddingRight();
        } else {
            B.Height = y1 + y2;
            B.Width = x1 + x2;
            B.InsideArea.Left = x1;
            B.InsideArea.Top = y1;
        }
    }
}

// The submenu arrow's column: on every button of a vertical menu that has one anywhere, on the
// buttons with an arrow otherwise.
void ReserveArrowColumn(TMenuEditor& E) {
    const int32_t arrowColumn = E.GetArrowColumnWidth();
    for (int32_t i = 0; i < E.ButtonCount(); ++i) {
        const bool reserves = E.Vertical ? arrowColumn > 0 : E.ButtonNeedsArrow(i);
        if (!reserves) continue;
        TMenuEditorButton& B = E.Buttons[i];
        B.InsideArea.Width += arrowColumn;
        B.Width += arrowColumn;
        B.ArrowWidth = arrowColumn;
        B.TextMarginRight += arrowColumn;
    }
}

// The icon column of icons that are not stuck to the caption; in a vertical menu captions then
// line up after the icons.
void MeasureIconColumns(std::vector<TMenuEditorButton>& Buttons, bool Vertical) {
    int32_t widestMarginLeft = 0, widestMarginRight = 0;
    for (TMenuEditorButton& B : Buttons) {
        if (!B.Img) continue;
        int32_t w = B.Img->Width(), h = B.Img->Height();
        if (B.ImgAlign == imaLeft) B.TextMarginLeft += w;
        if (B.ImgAlign == imaRight) B.TextMarginRight += w;
        if (!B.Caption.empty()) {
            if (!IsSideAlign(B.ImgAlign)) {
                h += IconGap;
            } else {
                w += IconGap;
                (B.ImgAlign == imaLeft ? B.TextMarginLeft : B.TextMarginRight) += IconGap;
            }
        }
        if (!B.IconStick) {
            GrowIcon(B, std::max(0, w - B.IconArea.Width), std::max(0, h - B.IconArea.Height));
            for (TMenuEditorButton& J : Buttons) {
                if (J.IconStick) continue;
                const bool sameAlign = J.ImgAlign == B.ImgAlign;
                if (!Vertical) {
                    if (J.IconArea.Height < h && (IsSideAlign(J.ImgAlign) || sameAlign))
                        GrowIcon(J, 0, h - J.IconArea.Height);
                } else {
                    if (J.IconArea.Width < w && (!IsSideAlign(J.ImgAlign) || sameAlign))
                        GrowIcon(J, w - J.IconArea.Width, 0);
                }
            }
        }
        widestMarginLeft = std::max(widestMarginLeft, B.TextMarginLeft);
        widestMarginRight = std::max(widestMarginRight, B.TextMarginRight);
    }
    if (!Vertical) return;
    for (TMenuEditorButton& B : Buttons) {
        if (B.IconStick) continue;
        if (B.ImgAlign == imaLeft) B.TextMarginLeft = std::max(B.TextMarginLeft, widestMarginLeft);
        if (B.ImgAlign == imaRight) B.TextMarginRight = std::max(B.TextMarginRight, widestMarginRight);
    }
}

// The caption block, with a stuck icon beside or above it, in both fonts.
void MeasureCaptionBlocks(std::vector<TMenuEditorButton>& Buttons, bool UseCSS) {
    for (TMenuEditorButton& B : Buttons) {
        const bool hasCaption = !B.Caption.empty();
        int32_t bw = 0, bh = 0;
        if (hasCaption) {
            const TRect normal = MeasureCaptionBlock(B.ButtonFont, B.Caption);
            const TRect hot = MeasureCaptionBlock(B.ButtonHotFont, B.Caption);
            bw = std::max(normal.Width(), hot.Width());
            bh = std::max(normal.Height(), hot.Height());
            B.TextLineHeight = TextHeight(B.ButtonHotFont, " ");
            if (!UseCSS) bh += 2;
        } else if (!B.Img) {
            bh = TextHeight(B.ButtonHotFont, " ");
        }
        if (B.IconStick && B.Img) {
            const int32_t gap = hasCaption ? IconGap : 0;
            if (IsSideAlign(B.ImgAlign)) {
                bh = std::max(bh, B.Img->Height());
                bw += B.Img->Width() + gap;
            } else {
                bw = std::max(bw, B.Img->Width());
                bh += B.Img->Height() + gap;
            }
        }
        GrowText(B, std::max(0, bw - B.TextArea.Width), std::max(0, bh - B.TextArea.Height));
    }
}

// The caption margins of bitmap designs, on the sides without an icon or an arrow.
void AddCaptionMargins(std::vector<TMenuEditorButton>& Buttons) {
    for (TMenuEditorButton& B : Buttons) {
        if (B.Caption.empty()) continue;
        const bool stuck = B.IconStick && B.Img;
        const bool iconLeft = stuck ? B.ImgAlign == imaLeft : B.IconArea.Width > 0 && B.ImgAlign == imaLeft;
        const bool iconRight =
            stuck ? B.ImgAlign == imaRight : B.IconArea.Width > 0 && B.ImgAlign == imaRight;
        if (!iconLeft) {
            B.Width += CaptionMargin;
            B.InsideArea.Left += CaptionMargin;
        }
        if (!iconRight && B.ArrowWidth == 0) B.Width += CaptionMargin;
    }
}

// Fixed sizes, then one size for all in the menu's direction.
void EqualiseSizes(std::vector<TMenuEditorButton>& Buttons, bool Vertical) {
    for (TMenuEditorButton& B : Buttons)
        if (B.FixedSize) GrowText(B, B.FixedWidth - B.Width, B.FixedHeight - B.Height);
    int32_t widest = 0, tallest = 0;
    for (const TMenuEditorButton& B : Buttons) {
        widest = std::max(widest, B.Width);
        tallest = std::max(tallest, B.Height);
    }
    for (TMenuEditorButton& B : Buttons) {
        if (B.FixedSize) continue;
        if (Vertical)
            GrowText(B, widest - B.Width, 0);
        else
            GrowText(B, 0, tallest - B.Height);
    }
}

// The styled boxes take the measured content (or the fixed size), and every button records the
// size it has.
void FitButtonBoxes(std::vector<TMenuEditorButton>& Buttons, bool UseCSS) {
    for (TMenuEditorButton& B : Buttons) {
        if (UseCSS) {
            TCSSBlockStyle& normal = *B.ButtonElement;
            TCSSBlockStyle& hot = *B.ButtonActiveElement;
            B.InsideArea.Left = B.InsideArea.Top = 0;
            if (B.FixedSize) {
                normal.SetFixedSize(B.FixedWidth, B.FixedHeight);
                hot.SetFixedSize(B.FixedWidth, B.FixedHeight);
                const TRect& content = normal.InnerContentSize();
                B.InsideArea.Width = content.Width();
                B.InsideArea.Height = content.Height();
            } else {
                normal.SetSizingMode(bsmAuto);
                normal.SetInnerContentSize(
                    TRect{0, 0, std::max(0, B.InsideArea.Width), std::max(0, B.InsideArea.Height)});
                hot.SetSizingMode(bsmAuto);
                hot.SetInnerContentSize(normal.InnerContentSize());
                B.Width = normal.Width();
                B.Height = normal.Height();
            }
        }
        if (!B.FixedSize) {
            B.FixedWidth = B.Width;
            B.FixedHeight = B.Height;
        }
    }
}

} // namespace

TRect MeasureCaptionBlock(const TFont& Font, std::string_view Caption) {
    // Measured as the browser shows it: markup is not text.
    const std::string shown = CaptionDisplayText(Caption);
    const std::vector<std::string_view> lines = SplitTextLines(shown);
    if (lines.empty()) return TRect{};
    int32_t width = 0;
    for (std::string_view line : lines)
        width = std::max(width, TextWidth(Font, line));
    const int64_t height = int64_t(lines.size()) * TextHeight(Font, "AA");
    return TRect{0, 0, width, int32_t(std::min<int64_t>(height, INT32_MAX))};
}

// ---- Arrows ------------------------------------------------------------------------------------

bool TMenuEditor::ButtonNeedsArrow(int32_t i) const {
    return UseButArrow && ButtonHasSubmenu(i);
}

int32_t TMenuEditor::GetButtonArrowWidth(int32_t) const {
    return ButArrowB ? ButArrowB->Width() + 8 : 15;
}

int32_t TMenuEditor::GetArrowColumnWidth() const {
    for (int32_t i = 0; i < ButtonCount(); ++i)
        if (ButtonNeedsArrow(i)) return GetButtonArrowWidth(i);
    return 0;
}

// ---- Measuring ---------------------------------------------------------------------------------

void TMenuEditor::MeasureAllButtons() {
    // Each phase runs over all buttons before the next: later phases align buttons with each other.
    ResetMeasures(Buttons);
    MeasureEdgeFrames(*this);
    ReserveArrowColumn(*this);
    MeasureIconColumns(Buttons, Vertical);
    MeasureCaptionBlocks(Buttons, UseCSS);
    if (!UseCSS) AddCaptionMargins(Buttons);
    EqualiseSizes(Buttons, Vertical);
    FitButtonBoxes(Buttons, UseCSS);
}

// ---- Caption placement -------------------------------------------------------------------------

TCaptionPlacement TMenuEditor::GetCaptionPlacement(int32_t i, const TSizeRect& Area,
                                                   const TFont& Font) const {
    const TMenuEditorButton& B = Buttons.at(size_t(i));
    TCaptionPlacement P;
    const TRect block = MeasureCaptionBlock(Font, B.Caption);
    const int32_t gap = B.Caption.empty() ? 0 : IconGap;
    int32_t contentW = block.Width(), contentH = block.Height();
    const bool stuck = B.IconStick && B.Img;
    const int32_t iw = stuck ? B.Img->Width() : 0, ih = stuck ? B.Img->Height() : 0;
    int32_t left = Area.Left, usable = Area.Width, reserve = 0;
    if (stuck) {
        if (IsSideAlign(B.ImgAlign)) {
            contentW += iw + gap;
            reserve = iw + gap;
            P.IconY = Area.Top + (Area.Height - ih) / 2;
        } else {
            contentH += ih + gap;
            P.IconX = Area.Left + (Area.Width - iw) / 2;
        }
    }
    const int32_t top = Area.Top + (Area.Height - contentH) / 2;
    P.TextY = top;
    if (stuck) {
        switch (B.ImgAlign) {
        case imaLeft:
            P.IconX = left;
            left += reserve;
            usable -= reserve;
            break;
        case imaTop:
            P.IconY = top;
            P.TextY = top + ih + gap;
            break;
        case imaRight:
            P.IconX = left + usable - iw;
            usable -= reserve;
            break;
        case imaBottom:
            P.IconY = top + contentH - ih;
            break;
        }
    }
    const bool iconLeft = stuck && B.ImgAlign == imaLeft;
    const bool iconRight = stuck && B.ImgAlign == imaRight;
    const int32_t captionW = block.Width();
    if (B.TextAlign == btaCenter || (B.TextAlign == btaDefault && !Vertical)) {
        P.Centered = true;
        P.TextX = left + (Area.Width - contentW) / 2;
        if (iconLeft) P.IconX = left + usable / 2 - captionW / 2 - reserve;
        if (iconRight) P.IconX = left + usable / 2 + captionW / 2 + gap;
    } else if (B.TextAlign == btaRight) {
        P.RightAligned = true;
        P.TextX = left + usable;
        if (iconLeft) P.IconX = P.TextX - captionW - reserve;
    } else {
        P.TextX = left;
        if (iconRight) P.IconX = left + captionW + gap;
    }
    return P;
}

} // namespace vrln
