// TEditableImage: an in-memory animation (an ordered list of 32-bit frames, each with a display
// time, a transparent colour and a comment, plus looping settings), its conversion to and from
// animated GIF files, and the playback clock that steps through its frames.
#pragma once

#include "base/Geometry.h"
#include "render/Bitmap32.h"
#include "render/Color.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vrln {

class TGIFImage;
class TGIFFrame;
class TGIFGraphicControlExtension;

enum TFrameResizeMode { tfrmFitTopLeft, tfrmTopLeft, tfrmCenter };

// Reports progress of a long save: the range is set once, then the position advances.
class ISaveProgress {
  public:
    virtual ~ISaveProgress() = default;
    virtual void SetRange(int32_t Min, int32_t Max) = 0;
    virtual void SetPosition(int32_t Position) = 0;
    virtual int32_t GetPosition() const = 0;
};

struct TEditableFrame {
    TBitmap32 B;
    int32_t AnimateInterval = 0; // milliseconds the frame is shown
    TColor TransparentColor = 0; // clNone: none
    std::string Comment;
};

class TEditableImage {
  public:
    TEditableImage();
    TEditableImage(const TEditableImage&) = delete;
    TEditableImage& operator=(const TEditableImage&) = delete;
    virtual ~TEditableImage();

    // Derived fields, kept consistent by Changed() after every mutation.
    int32_t Count = 0;
    bool Empty = true;
    int32_t ScreenWidth = 0, ScreenHeight = 0; // the size of frame 0
    bool Looping = false;
    int32_t RepeatCount = 0; // GIF loop count; 0 = endless
    int32_t FrameIndex = -1; // current frame; -1 when empty
    std::string Comment;     // a comment for the whole image
    std::vector<TEditableFrame> Frames;
    TColor32 BackgroundColor = 0xFFFFFFFF;
    ISaveProgress* SaveProgress = nullptr; // borrowed, optional
    bool MultiPalettes = false;            // set on load: some frame has a colour map of its own

    void Clear();
    // Appends a frame holding a copy of B (interval 0, transparent colour 0, no comment); its index.
    int32_t AddFrame32(const TBitmap32& B);
    // A deep copy of another image (playback restarts).
    void Assign(const TEditableImage& Img);
    void Changed();

    // Playback: advances the clock by MSeconds and picks the frame it falls in.
    void Animate(int32_t MSeconds);
    void RestartAnimation();
    // Sum of the intervals of all frames.
    int64_t GetAnimationDuration() const;
    // The current frame's bitmap; null when empty.
    const TBitmap32* CurrentBitmap() const;

    // Editing operations of the frame list.
    bool AssignFrameBitmap(int32_t i, const TBitmap32& B, TRect& Rec, bool JustBitmap,
                           TFrameResizeMode ResizeMode);
    int32_t AddFrame(const TBitmap32& B, TFrameResizeMode ResizeMode);
    void MoveFrame(int32_t n1, int32_t n2);
    void SwapFrames(int32_t n1, int32_t n2);
    void DeleteFrame(int32_t i);
    void GrayScale();
    // Frame f blended over BackgroundColor.
    TBitmap32 ReturnBackroundedFrame(int32_t f) const;

    // --- GIF (EditableImageGif.cpp) ---------------------------------------------------------------
    // The animation as a GIF: one shared palette, transparency by black, merged repeats, delays,
    // disposal, comments and the loop extension.
    std::unique_ptr<TGIFImage> ReturnSaveGif();
    // Writes ReturnSaveGif() to the file (replaced only when complete).
    void SaveToFile(const std::filesystem::path& FName);
    // Reads a GIF file (or its bytes) and converts it; throws the codec's errors.
    void LoadFromFile(const std::filesystem::path& FName);
    void LoadFromMemory(std::string_view Bytes);
    void AssignGif2(const TGIFImage& Gif);

    // Transparency by black: every pixel of B where B2's alpha is 0 becomes 0 (the first one's
    // position is reported), every other pixel whose RGB is 0 becomes 0xFF000001. True when any
    // pixel is transparent.
    static bool ChangeTransparentColor(TBitmap32& B, const TBitmap32& B2, int32_t& trans_x, int32_t& trans_y);
    // Sets the frame's transparent index to black's and maps the key image's transparent pixels
    // to it; opaque pixels quantised to black move to RGB 0, 0, 1.
    static void FixFrameTransparency(TGIFFrame& Frame, const TBitmap32& FrameB,
                                     TGIFGraphicControlExtension& GCE);

  private:
    int64_t PlayTime = 0; // milliseconds since the start of the current pass
};

} // namespace vrln
