// TEditableImage: the frame list, its derived fields and the playback clock.
#include "images/EditableImage.h"

#include <algorithm>

namespace vrln {

TEditableImage::TEditableImage() = default;
TEditableImage::~TEditableImage() = default;

// Recomputes Count, Empty and the screen size from Frames, and pulls FrameIndex back into range.
// The clock is reset only when the index had to move.
void TEditableImage::Changed() {
    Count = static_cast<int32_t>(Frames.size());
    Empty = Count == 0;
    if (Empty) {
        FrameIndex = -1;
        PlayTime = 0;
        ScreenWidth = ScreenHeight = 0;
        return;
    }
    // The screen size follows frame 0, so moving, deleting or replacing frame 0 changes it.
    ScreenWidth = Frames[0].B.Width();
    ScreenHeight = Frames[0].B.Height();
    if (FrameIndex < 0) {
        FrameIndex = 0;
        PlayTime = 0;
    } else if (FrameIndex >= Count) {
        FrameIndex = Count - 1;
        PlayTime = 0;
    }
}

// FrameIndex becomes -1, so the next frame added makes Changed select frame 0.
void TEditableImage::Clear() {
    Frames.clear();
    FrameIndex = -1;
    PlayTime = 0;
    Changed();
}

// Returns the new frame's index, which is always the last one.
int32_t TEditableImage::AddFrame32(const TBitmap32& B) {
    TEditableFrame F;
    F.B = B;
    Frames.push_back(std::move(F));
    Changed();
    return Count - 1;
}

// BackgroundColor, SaveProgress and MultiPalettes are not copied.
void TEditableImage::Assign(const TEditableImage& Img) {
    if (&Img == this) return;
    Frames = Img.Frames;
    Looping = Img.Looping;
    RepeatCount = Img.RepeatCount;
    FrameIndex = Img.FrameIndex;
    Comment = Img.Comment;
    PlayTime = 0;
    Changed();
}

// Walks the frame intervals from the pass start: a frame is chosen once the remaining time fits in
// its interval. With intervals 100 and 200 and PlayTime 250, t drops to 150 after frame 0, and
// frame 1 is picked.
void TEditableImage::Animate(int32_t MSeconds) {
    if (Count < 2) return;
    PlayTime += MSeconds;
    int64_t t = PlayTime;
    int32_t Passes = 0;
    for (;;) {
        for (int32_t j = 0; j < Count; ++j) {
            if (Frames[j].AnimateInterval >= t) {
                FrameIndex = j;
                return;
            }
            t -= Frames[j].AnimateInterval;
        }
        ++Passes;
        // The overflow past a full pass becomes the new pass's start time. With the same frames
        // looping and PlayTime 400, t = 50 and frame 0 is picked next.
        if (t > 0) PlayTime = t;
        // Another pass only for a looping image, within its repeat count (0: endless) and while
        // time is left; an image of zero-length frames cannot use up time, so it stops here too.
        if (!Looping || (RepeatCount > 0 && Passes >= RepeatCount) || t <= 0 || GetAnimationDuration() == 0)
            return;
        // Endless looping skips whole cycles at once instead of walking them one by one.
        if (RepeatCount == 0 && t > GetAnimationDuration()) t %= GetAnimationDuration();
    }
}

void TEditableImage::RestartAnimation() {
    PlayTime = 0;
    FrameIndex = Empty ? -1 : 0;
}

int64_t TEditableImage::GetAnimationDuration() const {
    int64_t Sum = 0;
    for (const TEditableFrame& F : Frames)
        Sum += F.AnimateInterval;
    return Sum;
}

const TBitmap32* TEditableImage::CurrentBitmap() const {
    return FrameIndex >= 0 && FrameIndex < Count ? &Frames[FrameIndex].B : nullptr;
}

} // namespace vrln
