// The per-state fields of a button record, reached by state: its design image, cached background,
// generated image, animation image and effect, font and tint. Code that works state by state uses
// these rather than choosing among the three fields itself. Each accessor gives a const field for
// a const button and a writable one otherwise.
#pragma once

#include "engine/MenuEditorTypes.h"

#include <concepts>
#include <type_traits>

namespace vrln {

template <class B>
concept ButtonRecord = std::same_as<std::remove_const_t<B>, TMenuEditorButton>;

namespace detail {
template <class T> T& OfState(TButtonState s, T& Normal, T& Over, T& Down) {
    return s == bsNormal ? Normal : s == bsOver ? Over : Down;
}
} // namespace detail

// The state's design bitmap (bitmap-design mode); may be absent.
template <ButtonRecord Button> auto& DesignImageOf(Button& B, TButtonState s) {
    return detail::OfState(s, B.NormalB, B.MouseOverB, B.MouseDownB);
}

// The state's last edge-scaled background.
template <ButtonRecord Button> auto& CachedBackgroundOf(Button& B, TButtonState s) {
    return detail::OfState(s, B.CachedNormalBg, B.CachedMouseOverBg, B.CachedMouseDownBg);
}

// The state's finished image; absent before generation.
template <ButtonRecord Button> auto& GeneratedImageOf(Button& B, TButtonState s) {
    return detail::OfState(s, B.GeneratedNormalB, B.GeneratedMouseOverB, B.GeneratedMouseDownB);
}

// The state's animation frames; absent until built.
template <ButtonRecord Button> auto& AnimationImageOf(Button& B, TButtonState s) {
    return detail::OfState(s, B.NormalAnimationImg, B.OverAnimationImg, B.DownAnimationImg);
}

template <ButtonRecord Button> auto& AnimationEffectOf(Button& B, TButtonState s) {
    return detail::OfState(s, B.NormalAnimationEffect, B.OverAnimationEffect, B.DownAnimationEffect);
}

// The caption font: the normal one for the normal state, the hot one for hovered and pressed.
template <ButtonRecord Button> auto& StateFontOf(Button& B, TButtonState s) {
    return s == bsNormal ? B.ButtonFont : B.ButtonHotFont;
}

// The tint of one state.
struct TButtonTint {
    int32_t Hue = 0, Saturation = 0, Brightness = 0; // -100 .. 100
    bool MustGrayscale = false;
};
inline TButtonTint TintOf(const TMenuEditorButton& B, TButtonState s) {
    return {B.Hue[s], B.Saturation[s], B.Brightness[s], B.MustGrayscale[s]};
}

} // namespace vrln
