// TEditableImage: editing operations of the frame list (placing a picture in a frame, adding,
// moving, swapping and deleting frames, greying every frame) and a frame over the background.
#include "images/EditableImage.h"

#include "base/Rounding.h"
#include "images/ImageFiles.h"
#include "render/ColorAdjust.h"

#include <algorithm>
#include <utility>

namespace vrln {

namespace {

// The rectangle reported when nothing was drawn into the frame.
const TRect NothingPlaced{-1, -1, -1, -1};

// The largest size with W : H's proportions that fits MaxW x MaxH (rounded, at least 1 x 1).
void FitSize(int32_t W, int32_t H, int32_t MaxW, int32_t MaxH, int32_t& FitW, int32_t& FitH) {
    // The aspect ratios are compared by cross-multiplying in 64 bits. For 400 x 200 into 100 x
    // 100, 40000 > 20000, so the width limits: FitW = 100 and FitH = 50.
    if (int64_t(W) * MaxH <= int64_t(H) * MaxW) { // the height limits
        FitH = MaxH;
        FitW = RoundHalfEven(double(W) * MaxH / H);
    } else {
        FitW = MaxW;
        FitH = RoundHalfEven(double(H) * MaxW / W);
    }
    FitW = std::clamp(FitW, 1, MaxW);
    FitH = std::clamp(FitH, 1, MaxH);
}

} // namespace

// Returns false for an index out of range. Rec receives the frame area the picture covers.
bool TEditableImage::AssignFrameBitmap(int32_t i, const TBitmap32& B, TRect& Rec, bool JustBitmap,
                                       TFrameResizeMode ResizeMode) {
    if (i < 0 || i >= Count) return false;
    // Pictures arrive as device bitmaps, which have no alpha: they are placed opaque.
    TBitmap32 Opaque = B;
    Opaque.ResetAlpha(255);
    TBitmap32& Frame = Frames[i].B;
    const bool ScreenSet = ScreenWidth > 0 && ScreenHeight > 0;
    // With no screen size yet, or a matching size, the frame simply becomes the picture. When i is
    // 0, Changed then takes the screen size from it.
    if (!ScreenSet || (B.Width() == ScreenWidth && B.Height() == ScreenHeight)) {
        Frame = std::move(Opaque);
        Rec = Frame.Empty() ? NothingPlaced : Frame.BoundsRect();
    } else {
        // Otherwise the frame keeps the screen size, starts fully transparent, and receives the
        // picture according to ResizeMode.
        Frame.SetSize(ScreenWidth, ScreenHeight);
        Frame.Clear(clTransparent32);
        Rec = NothingPlaced;
        if (!B.Empty()) {
            const TDrawSettings Copy{dmOpaque, cmBlend, 255, {}};
            switch (ResizeMode) {
            case tfrmFitTopLeft: {
                int32_t W = 0, H = 0;
                FitSize(B.Width(), B.Height(), ScreenWidth, ScreenHeight, W, H);
                Rec = TRect{0, 0, W, H};
                Opaque.StretchDrawTo(Frame, Rec, TResampler::Draft);
                break;
            }
            case tfrmTopLeft: {
                const int32_t W = std::min(B.Width(), ScreenWidth), H = std::min(B.Height(), ScreenHeight);
                Rec = TRect{0, 0, W, H};
                Opaque.DrawTo(Frame, 0, 0, TRect{0, 0, W, H}, Copy);
                break;
            }
            case tfrmCenter: {
                const int32_t W = std::min(B.Width(), ScreenWidth), H = std::min(B.Height(), ScreenHeight);
                // Both sides are centred. A 300-wide picture on a 200-wide screen copies source
                // columns 50 to 250 to destination 0.
                const int32_t SX = (B.Width() - W) / 2, SY = (B.Height() - H) / 2;
                const int32_t DX = (ScreenWidth - W) / 2, DY = (ScreenHeight - H) / 2;
                Rec = TRect{DX, DY, DX + W, DY + H};
                Opaque.DrawTo(Frame, DX, DY, TRect{SX, SY, SX + W, SY + H}, Copy);
                break;
            }
            }
        }
    }
    // A full assignment resets the frame's timing (one second), transparent colour and comment.
    if (!JustBitmap) {
        Frames[i].AnimateInterval = 1000;
        Frames[i].TransparentColor = clNone;
        Frames[i].Comment.clear();
    }
    Changed();
    return true;
}

int32_t TEditableImage::AddFrame(const TBitmap32& B, TFrameResizeMode ResizeMode) {
    // The empty frame is appended and counted first so the index passes AssignFrameBitmap's range
    // check. For a first frame the screen size is still 0, so the picture is taken at its own
    // size.
    Frames.emplace_back();
    Changed();
    TRect Rec;
    AssignFrameBitmap(Count - 1, B, Rec, false, ResizeMode);
    return Count - 1;
}

void TEditableImage::MoveFrame(int32_t n1, int32_t n2) {
    if (n1 < 0 || n2 < 0 || n1 >= Count || n2 >= Count || n1 == n2) return;
    TEditableFrame Moved = std::move(Frames[n1]);
    // After the erase, n2 indexes the shortened list, so the frame ends up at position n2.
    Frames.erase(Frames.begin() + n1);
    Frames.insert(Frames.begin() + n2, std::move(Moved));
    Changed();
}

void TEditableImage::SwapFrames(int32_t n1, int32_t n2) {
    if (n1 < 0 || n2 < 0 || n1 >= Count || n2 >= Count || n1 == n2) return;
    std::swap(Frames[n1], Frames[n2]);
    Changed();
}

void TEditableImage::DeleteFrame(int32_t i) {
    if (i < 0 || i >= Count) return;
    Frames.erase(Frames.begin() + i);
    Changed();
}

void TEditableImage::GrayScale() {
    for (TEditableFrame& F : Frames) {
        // GrayscaleCopy writes into F.B, so the source is copied first.
        const TBitmap32 Source = F.B;
        GrayscaleCopy(F.B, Source);
    }
    Changed();
}

TBitmap32 TEditableImage::ReturnBackroundedFrame(int32_t f) const {
    if (f < 0 || f >= Count) return TBitmap32();
    TBitmap32 Result = FlattenOver(Frames[f].B, BackgroundColor);
    Result.ResetAlpha(255); // a device bitmap has no alpha
    return Result;
}

} // namespace vrln
