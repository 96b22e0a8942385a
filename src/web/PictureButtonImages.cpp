// The image files of picture buttons (bitmap-design mode): one sprite of the state images
// stacked, or one file per state when a state is animated.
#include "web/MenuMarkupPass.h"

#include "base/AsciiText.h"
#include "base/FileIO.h"
#include "engine/ButtonStates.h"
#include "images/ImageFiles.h"
#include "web/ShortNames.h"

#include <filesystem>
#include <stdexcept>

namespace vrln {

namespace {

// Most numbered names tried before giving up.
constexpr int32_t MaxNameSuffix = 100000;

// Writes one state of an animated button: the animation as a GIF for an animated state, the
// generated image as a PNG otherwise.
void WriteStateFile(TMarkupPass& Pass, int32_t i, TButtonState s, const std::string& FileName) {
    // The file name was chosen by the caller, so its extension already matches what is written
    // here: "gif" for an animated state, "png" otherwise.
    const std::string path = Pass.OutputPath(FileName);
    if (AnimationEffectOf(Pass.ME.Buttons[i], s) != baeNone) {
        // The animation images are made only when missing; B is taken after this call so it sees
        // the images just generated.
        if (!AnimationImageOf(Pass.ME.Buttons[i], s)) Pass.ME.GenerateAnimationImages(i);
        const TMenuEditorButton& B = Pass.ME.Buttons[i];
        // An absent or empty animation falls back to the state's generated image, still saved as a
        // GIF so the content matches the ".gif" name.
        if (const auto& anim = AnimationImageOf(B, s); anim && !anim->Empty) {
            anim->SaveToFile(path);
        } else {
            const TBitmap32* image = GeneratedImageOf(B, s).get();
            if (!image)
                throw std::runtime_error("button " + std::to_string(i + 1) + " has no image to write");
            SaveImageByExtension(*image, path, ".gif", Pass.ME.BackgroundColor);
        }
    } else {
        const TBitmap32* image = GeneratedImageOf(Pass.ME.Buttons[i], s).get();
        if (!image) throw std::runtime_error("button " + std::to_string(i + 1) + " has no image to write");
        SavePngFile(path, *image);
    }
    // Each written path is recorded so that the export's failure handling can delete it.
    Pass.ME.GeneratedFiles.push_back(path);
}

} // namespace

TPictureButtonImages WritePictureButtonImages(TMarkupPass& Pass, int32_t i, int32_t ButtonNumber) {
    TMenuEditorButton& B = Pass.ME.Buttons[i];
    const TBitmap32* normal = B.GeneratedNormalB.get();
    // The normal image sets the size of every frame, so a button without one cannot be written at
    // all.
    if (!normal || normal->Empty())
        throw std::runtime_error("button " + std::to_string(i + 1) + " has no generated image to write");
    TPictureButtonImages R;
    R.Width = normal->Width();
    R.Height = normal->Height();

    const std::string part = SafeFileNamePart(Trim(B.Caption), 20);
    // A caption with no usable characters gives a name from the short name and button number, e.g.
    // P "menu" and number 3 give "vlbtmenu3".
    const std::string base = part.empty() ? "vlbt" + Pass.P + std::to_string(ButtonNumber) : "mb_" + part;
    auto ext = [&](TButtonState s) {
        return AnimationEffectOf(B, s) != baeNone ? std::string("gif") : std::string("png");
    };
    std::string normalName, overName, downName;
    // Suffixes are tried from none upward, and all three names must be free together: if
    // "mb_Home.png" exists, "mb_Home1.png", "mb_Home1_over.png" and "mb_Home1_down.png" are tried
    // next.
    for (int32_t n = 0;; ++n) {
        if (n > MaxNameSuffix)
            throw EFileError("no free file name for " + base + " in " + Pass.In.OutputFolder);
        const std::string suffix = n == 0 ? "" : std::to_string(n);
        normalName = base + suffix + "." + ext(bsNormal);
        overName = base + suffix + "_over." + ext(bsOver);
        downName = base + suffix + "_down." + ext(bsDown);
        if (!FileExists(Pass.OutputPath(normalName)) && !FileExists(Pass.OutputPath(overName)) &&
            !FileExists(Pass.OutputPath(downName)))
            break;
    }

    R.Animated = AnimationEffectOf(B, bsNormal) != baeNone || AnimationEffectOf(B, bsOver) != baeNone ||
                 AnimationEffectOf(B, bsDown) != baeNone;
    if (!R.Animated) {
        const int32_t h = R.Height;
        // Disabled states take no frame: with hover disabled and press enabled there are 2 frames,
        // hover shows frame 1 and the press image sits at y = h.
        R.FrameCount = 1 + (B.MouseOverDisabled ? 0 : 1) + (B.MouseDownDisabled ? 0 : 1);
        R.HoverFrame = B.MouseOverDisabled ? 1 : 2;
        // The height is multiplied in 64 bits and checked before it is narrowed for the bitmap.
        const int64_t height = int64_t(h) * R.FrameCount;
        CheckBitmapSize(R.Width, height);
        TBitmap32 sprite(R.Width, int32_t(height));
        // An enabled state without a generated image leaves its frame cleared.
        sprite.Clear(0);
        const TDrawSettings opaque{};
        normal->DrawTo(sprite, 0, 0, opaque);
        if (!B.MouseOverDisabled && B.GeneratedMouseOverB)
            B.GeneratedMouseOverB->DrawTo(sprite, 0, h * (R.HoverFrame - 1), opaque);
        if (!B.MouseDownDisabled && B.GeneratedMouseDownB)
            B.GeneratedMouseDownB->DrawTo(sprite, 0, h * (R.FrameCount - 1), opaque);
        const std::string path = Pass.OutputPath(normalName);
        SavePngFile(path, sprite);
        Pass.ME.GeneratedFiles.push_back(path);
        R.NormalUrl = Pass.Url(normalName);
        return R;
    }

    WriteStateFile(Pass, i, bsNormal, normalName);
    R.NormalUrl = Pass.Url(normalName);
    // A disabled hover writes no file and shows the normal image.
    if (B.MouseOverDisabled) {
        R.OverUrl = R.NormalUrl;
    } else {
        WriteStateFile(Pass, i, bsOver, overName);
        R.OverUrl = Pass.Url(overName);
    }
    if (B.MouseDownDisabled) {
        // A disabled press shows the hover image, or the normal one when hover is disabled as
        // well.
        R.DownUrl = B.MouseOverDisabled ? R.NormalUrl : R.OverUrl;
    } else {
        WriteStateFile(Pass, i, bsDown, downName);
        R.DownUrl = Pass.Url(downName);
    }
    return R;
}

} // namespace vrln
