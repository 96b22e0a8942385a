// The button signature, the signature match and the per-button text rules.
#include "web/ButtonSignature.h"

#include "base/Rounding.h"
#include "web/StyleSheetPass.h"
#include "web/StyleSheetValues.h"

namespace vrln {

TButtonSignature GetButtonSignature(const TMenuEditor& ME) {
    TButtonSignature S;
    // Bitmap-design mode returns the default-constructed signature untouched.
    if (!ME.UseCSS) return S;
    // Each field is counted on its own, so the signature can join values that no single button has
    // together.
    TMostUsedValueCounter<int32_t> width, height, fontSize, ofsY, marginLeft, marginRight, lineHeight;
    TMostUsedValueCounter<TButtonTextAlign> align;
    TMostUsedValueCounter<std::string> fontName;
    TMostUsedValueCounter<TColor> color, hotColor;
    TMostUsedValueCounter<bool> bold, hotBold, italic, hotItalic, underline, hotUnderline;
    for (const TMenuEditorButton& B : ME.Buttons) {
        width.Add(B.Width);
        height.Add(B.Height);
        align.Add(B.TextAlign);
        fontName.Add(B.ButtonFontNameList);
        fontSize.Add(B.ButtonFont.Size);
        color.Add(B.ButtonFont.Color);
        hotColor.Add(B.ButtonHotFont.Color);
        bold.Add(B.ButtonFont.Bold);
        hotBold.Add(B.ButtonHotFont.Bold);
        italic.Add(B.ButtonFont.Italic);
        hotItalic.Add(B.ButtonHotFont.Italic);
        underline.Add(B.ButtonFont.Underline);
        hotUnderline.Add(B.ButtonHotFont.Underline);
        ofsY.Add(B.TextDrawOfsY);
        marginLeft.Add(B.TextMarginLeft);
        marginRight.Add(B.TextMarginRight);
        lineHeight.Add(B.TextLineHeight);
    }
    const TFont& normal = ME.CSSButtonFont;
    const TFont& hot = ME.CSSButtonHotFont;
    // With no buttons every counter is empty and the defaults apply: 0 for sizes and offsets, the
    // default alignment, and the project's shared styled-button fonts.
    S.Width = width.GetMostFrequentValue(0);
    S.Height = height.GetMostFrequentValue(0);
    S.Align = align.GetMostFrequentValue(btaDefault);
    S.FontName = fontName.GetMostFrequentValue(ME.CSSButtonFontNameList);
    S.FontSize = fontSize.GetMostFrequentValue(normal.Size);
    S.Color = color.GetMostFrequentValue(normal.Color);
    S.HotColor = hotColor.GetMostFrequentValue(hot.Color);
    S.Bold = bold.GetMostFrequentValue(normal.Bold);
    S.HotBold = hotBold.GetMostFrequentValue(hot.Bold);
    S.Italic = italic.GetMostFrequentValue(normal.Italic);
    S.HotItalic = hotItalic.GetMostFrequentValue(hot.Italic);
    S.Underline = underline.GetMostFrequentValue(normal.Underline);
    S.HotUnderline = hotUnderline.GetMostFrequentValue(hot.Underline);
    S.TextOfsY = ofsY.GetMostFrequentValue(0);
    S.TextMarginLeft = marginLeft.GetMostFrequentValue(0);
    S.TextMarginRight = marginRight.GetMostFrequentValue(0);
    S.LineHeight = lineHeight.GetMostFrequentValue(0);
    return S;
}

bool ButtonMatchesSignature(const TMenuEditor& ME, int32_t i, const TButtonSignature& Sig) {
    // An invalid index never matches; the counted width and height are not compared.
    if (!ME.IsButtonIndexValid(i)) return false;
    const TMenuEditorButton& B = ME.Buttons[size_t(i)];
    const TFont& f = B.ButtonFont;
    const TFont& h = B.ButtonHotFont;
    return B.TextAlign == Sig.Align && B.ButtonFontNameList == Sig.FontName && f.Size == Sig.FontSize &&
           f.Color == Sig.Color && h.Color == Sig.HotColor && f.Bold == Sig.Bold && h.Bold == Sig.HotBold &&
           f.Italic == Sig.Italic && h.Italic == Sig.HotItalic && f.Underline == Sig.Underline &&
           h.Underline == Sig.HotUnderline && B.TextDrawOfsY == Sig.TextOfsY &&
           B.TextMarginLeft == Sig.TextMarginLeft && B.TextMarginRight == Sig.TextMarginRight &&
           B.TextLineHeight == Sig.LineHeight;
}

std::string AlignmentWord(TButtonTextAlign Align, bool Vertical) {
    switch (Align) {
    case btaLeft:
        return "left";
    case btaCenter:
        return "center";
    case btaRight:
        return "right";
    default:
        // The default branch also takes any value other than the three named alignments.
        return Vertical ? "left" : "center";
    }
}

int32_t FontSizeToPx(int32_t Points) {
    // At 96 / 72, 10 pt is 13.33 px and written 13, 11 pt is 14.67 px and written 15.
    return RoundHalfEven(double(Points) * 96.0 / 72.0);
}

std::string GetButtonTextRules(const TMenuEditor& ME, int32_t i, const TButtonSignature& Sig) {
    if (!ME.IsButtonIndexValid(i)) return {};
    const TMenuEditorButton& B = ME.Buttons[size_t(i)];
    const TFont& f = B.ButtonFont;
    // The project's shared button box, not the button's own, supplies the padding added to the
    // text margins below.
    const TCSSBlockStyle* box = ME.ButtonElement.get();
    std::string r;
    // Declarations come in a fixed order, only for fields that differ; an index outside the
    // buttons yields an empty string.
    if (B.TextAlign != Sig.Align)
        r += DeclarationLine("text-align: " + AlignmentWord(B.TextAlign, ME.Vertical));
    if (B.ButtonFontNameList != Sig.FontName)
        r += DeclarationLine("font-family: " + CssFontFamily(B.ButtonFontNameList));
    if (f.Size != Sig.FontSize)
        r += DeclarationLine("font-size: " + std::to_string(FontSizeToPx(f.Size)) + "px");
    if (B.TextLineHeight != Sig.LineHeight)
        r += DeclarationLine("line-height: " + std::to_string(B.TextLineHeight) + "px");
    if (f.Color != Sig.Color) r += DeclarationLine("color: " + ColorToHtml(f.Color));
    if (f.Bold != Sig.Bold) r += DeclarationLine(f.Bold ? "font-weight: bold" : "font-weight: normal");
    if (f.Italic != Sig.Italic) r += DeclarationLine(f.Italic ? "font-style: italic" : "font-style: normal");
    if (f.Underline != Sig.Underline)
        r += DeclarationLine(f.Underline ? "text-decoration: underline" : "text-decoration: none");
    // The margin adds to the box padding: a left margin of 6 over a padding of 4 writes
    // "padding-left: 10px".
    if (B.TextMarginLeft != Sig.TextMarginLeft)
        r += DeclarationLine(
            "padding-left: " + std::to_string(B.TextMarginLeft + (box ? box->PaddingLeft() : 0)) + "px");
    if (B.TextMarginRight != Sig.TextMarginRight)
        r += DeclarationLine(
            "padding-right: " + std::to_string(B.TextMarginRight + (box ? box->PaddingRight() : 0)) + "px");
    // The vertical text offset is written as extra top padding.
    if (B.TextDrawOfsY != Sig.TextOfsY)
        r += DeclarationLine(
            "padding-top: " + std::to_string(B.TextDrawOfsY + (box ? box->PaddingTop() : 0)) + "px");
    return r;
}

} // namespace vrln
