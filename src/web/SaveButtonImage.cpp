// One button state to an image file.
#include "web/SaveButtonImage.h"

#include "engine/MenuEditor.h"
#include "images/ImageFiles.h"

namespace vrln {

bool SaveButtonImage(TMenuEditor& ME, int32_t i, TButtonState State, const std::string& FileName, bool /*EditMode*/) {
    if (!ME.IsButtonIndexValid(i) || State < bsNormal || State > bsDown) return false;
    const std::string ext = LowerCaseExtension(FileName);
    TMenuEditorButton& B = ME.Buttons[i];
    const TButtonAnimationEffect effect =
        State == bsNormal ? B.NormalAnimationEffect : State == bsOver ? B.OverAnimationEffect : B.DownAnimationEffect;
    auto animation = [&]() -> TEditableImage* {
        TMenuEditorButton& b = ME.Buttons[i];
        return (State == bsNormal ? b.NormalAnimationImg : State == bsOver ? b.OverAnimationImg : b.DownAnimationImg).get();
    };
    if (ext == ".gif" && effect != baeNone) {
        if (!animation()) ME.GenerateAnimationImages(i);
        if (TEditableImage* anim = animation(); anim && !anim->Empty) {
            anim->SaveToFile(FileName);
            return true;
        }
    }
    const TMenuEditorButton& b = ME.Buttons[i];
    const TBitmap32* image = (State == bsNormal ? b.GeneratedNormalB : State == bsOver ? b.GeneratedMouseOverB
                                                                                       : b.GeneratedMouseDownB).get();
    if (!image || image->Empty()) return false;
    SaveImageByExtension(*image, FileName, ext, ME.BackgroundColor);
    return true;
}

} // namespace vrln
