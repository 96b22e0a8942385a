// The per-state accessors of a button record reach the field of the state asked for.
#include "engine/ButtonStates.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// Every check compares addresses, so an accessor passes only if it hands back a reference to the
// button's own member for the asked state, not a copy or another state's field.
TEST(ButtonStates, EachStateReachesItsOwnFields) {
    TMenuEditorButton B;
    B.NormalB = std::make_unique<TBitmap32>(1, 1);
    B.MouseOverB = std::make_unique<TBitmap32>(2, 1);
    B.MouseDownB = std::make_unique<TBitmap32>(3, 1);
    // Only the over state gets a non-default effect, so a state reading another state's effect
    // field fails its baeNone or baePulse check.
    B.OverAnimationEffect = baePulse;
    B.ButtonHotFont.Name = "Hot";
    B.Hue = {1, 2, 3};
    B.MustGrayscale = {false, false, true};
    // C reaches the const overloads, while B covers the writable ones for design images and cached
    // backgrounds.
    const TMenuEditorButton& C = B;
    const struct {
        TButtonState State;
        const std::unique_ptr<TBitmap32>* Design;
        const std::unique_ptr<TBitmap32>* Cached;
        const std::unique_ptr<TBitmap32>* Generated;
        const std::unique_ptr<TEditableImage>* Animation;
        TButtonAnimationEffect Effect;
        const TFont* Font;
    } cases[] = {
        {bsNormal, &B.NormalB, &B.CachedNormalBg, &B.GeneratedNormalB, &B.NormalAnimationImg, baeNone,
         &B.ButtonFont},
        {bsOver, &B.MouseOverB, &B.CachedMouseOverBg, &B.GeneratedMouseOverB, &B.OverAnimationImg, baePulse,
         &B.ButtonHotFont},
        {bsDown, &B.MouseDownB, &B.CachedMouseDownBg, &B.GeneratedMouseDownB, &B.DownAnimationImg, baeNone,
         &B.ButtonHotFont},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(&DesignImageOf(B, c.State), c.Design) << c.State;
        EXPECT_EQ(&DesignImageOf(C, c.State), c.Design) << c.State;
        EXPECT_EQ(&CachedBackgroundOf(B, c.State), c.Cached) << c.State;
        EXPECT_EQ(&GeneratedImageOf(C, c.State), c.Generated) << c.State;
        EXPECT_EQ(&AnimationImageOf(C, c.State), c.Animation) << c.State;
        EXPECT_EQ(AnimationEffectOf(C, c.State), c.Effect) << c.State;
        EXPECT_EQ(&StateFontOf(C, c.State), c.Font) << c.State;
        // Hue was set to 1, 2, 3, so the state whose value is n must read slot n, which holds n +
        // 1.
        EXPECT_EQ(TintOf(C, c.State).Hue, int32_t(c.State) + 1) << c.State;
        EXPECT_EQ(TintOf(C, c.State).MustGrayscale, c.State == bsDown) << c.State;
    }
    // Writable through a writable button.
    AnimationEffectOf(B, bsDown) = baePulse;
    // A non-const button yields a writable reference, so assigning through the accessor lands in
    // DownAnimationEffect.
    EXPECT_EQ(B.DownAnimationEffect, baePulse);
}

} // namespace
} // namespace vrln
