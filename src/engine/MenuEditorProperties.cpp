// TMenuEditor button properties: reading and writing the fields the property panels edit together,
// the animation effects, and setting a button's state directly.
#include "engine/MenuEditor.h"
#include "render/CssReader.h"

#include <algorithm>

namespace vrln {

void TMenuEditor::GetButtonProperties(int32_t i, TButtonProperties& P) const {
    if (!IsButtonIndexValid(i)) return;
    const TMenuEditorButton& B = Buttons[i];
    P.Content() = B.Content();
    P.ImgAlign = B.ImgAlign;
    P.Font = std::make_unique<TFont>(B.ButtonFont);
    P.FontHot = std::make_unique<TFont>(B.ButtonHotFont);
    P.FontNameList = B.ButtonFontNameList;
    P.FontHotNameList = B.ButtonHotFontNameList;
    P.FixedSize = B.FixedSize;
    P.FixedWidth = B.FixedWidth;
    P.FixedHeight = B.FixedHeight;
    P.MouseOverDisabled = B.MouseOverDisabled;
    P.MouseDownDisabled = B.MouseDownDisabled;
    P.TextAlign = B.TextAlign;
    P.IconStick = B.IconStick;
    P.NormalAnimation = B.NormalAnimationEffect;
    P.OverAnimation = B.OverAnimationEffect;
    P.DownAnimation = B.DownAnimationEffect;
}

void TMenuEditor::SetButtonProperties(int32_t i, const TButtonProperties& P) {
    if (!IsButtonIndexValid(i)) return;
    TMenuEditorButton& B = Buttons[i];
    B.Content() = P.Content();
    // Icons are drawn over the button face, as every icon read from a project is.
    if (B.Img) B.Img->DrawMode = dmBlend;
    B.ImgAlign = P.ImgAlign;
    if (P.Font) B.ButtonFont = *P.Font;
    if (P.FontHot) B.ButtonHotFont = *P.FontHot;
    // A family list names fonts the browser may have; the canvas draws with the first one this
    // machine has.
    if (!P.FontNameList.empty()) {
        B.ButtonFontNameList = P.FontNameList;
        B.ButtonFont.Name = ResolveFontFamily(P.FontNameList);
    }
    if (!P.FontHotNameList.empty()) {
        B.ButtonHotFontNameList = P.FontHotNameList;
        B.ButtonHotFont.Name = ResolveFontFamily(P.FontHotNameList);
    }
    B.FixedSize = P.FixedSize;
    // A size no bitmap can have is brought to the largest one.
    B.FixedWidth = std::clamp(P.FixedWidth, 0, MaxButtonImageSide);
    B.FixedHeight = std::clamp(P.FixedHeight, 0, MaxButtonImageSide);
    B.MouseOverDisabled = P.MouseOverDisabled;
    B.MouseDownDisabled = P.MouseDownDisabled;
    B.TextAlign = P.TextAlign;
    B.IconStick = P.IconStick;
    B.NormalAnimationEffect = P.NormalAnimation;
    B.OverAnimationEffect = P.OverAnimation;
    B.DownAnimationEffect = P.DownAnimation;
    if (UseCSS) {
        if (B.ButtonElement) B.ButtonElement->ClearCache();
        if (B.ButtonActiveElement) B.ButtonActiveElement->ClearCache();
    }
    Modified = true;
    ButtonPropertiesChanged = true;
}

void TMenuEditor::GetButtonAnimationEffects(int32_t i, TButtonAnimationEffect& NormalAnimation,
                                            TButtonAnimationEffect& OverAnimation,
                                            TButtonAnimationEffect& DownAnimation) const {
    if (!IsButtonIndexValid(i)) return;
    NormalAnimation = Buttons[i].NormalAnimationEffect;
    OverAnimation = Buttons[i].OverAnimationEffect;
    DownAnimation = Buttons[i].DownAnimationEffect;
}

void TMenuEditor::ForceButtonState(int32_t f, TButtonState State) {
    if (!IsButtonIndexValid(f)) return;
    Buttons[f].State = State;
}

} // namespace vrln
