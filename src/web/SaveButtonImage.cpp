// One button state to an image file.
#include "web/SaveButtonImage.h"

#include "engine/ButtonStates.h"
#include "engine/MenuEditor.h"
#include "images/ImageFiles.h"

namespace vrln {

bool SaveButtonImage(TMenuEditor& ME, int32_t i, TButtonState State, const std::string& FileName,
                     bool /*EditMode*/) {
    // The index and state are checked before Buttons is touched, so a bad index or a state outside
    // bsNormal..bsDown returns false without writing a file.
    if (!ME.IsButtonIndexValid(i) || State < bsNormal || State > bsDown) return false;
    const std::string ext = LowerCaseExtension(FileName);
    TMenuEditorButton& B = ME.Buttons[i];
    const TButtonAnimationEffect effect = AnimationEffectOf(B, State);
    // Generating the animation may move the buttons: look the button up again.
    auto animation = [&]() { return AnimationImageOf(ME.Buttons[i], State).get(); };
    // Only a ".gif" name for a state with an animation effect tries the animated path. If the
    // animation is still missing or empty after generating it, control falls through and the still
    // image is saved instead.
    if (ext == ".gif" && effect != baeNone) {
        if (!animation()) ME.GenerateAnimationImages(i);
        if (TEditableImage* anim = animation(); anim && !anim->Empty) {
            anim->SaveToFile(FileName);
            return true;
        }
    }
    // The button is looked up again rather than reusing B, because the animation branch may have
    // regenerated images.
    const TMenuEditorButton& b = ME.Buttons[i];
    const TBitmap32* image = GeneratedImageOf(b, State).get();
    if (!image || image->Empty()) return false;
    SaveImageByExtension(*image, FileName, ext, ME.BackgroundColor);
    return true;
}

} // namespace vrln
