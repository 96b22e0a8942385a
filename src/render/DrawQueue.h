// TDrawQueue: bitmaps queued for drawing at positions, optionally stretched, in insertion order.
#pragma once

#include "render/Bitmap32.h"

#include <memory>
#include <vector>

namespace vrln {

struct TDrawRec {
    int32_t X = 0;
    int32_t Y = 0;
    bool Resized = false;
    int32_t W = 0; // destination size; the bitmap's own size when not Resized
    int32_t H = 0;
    const TBitmap32* B = nullptr;
};

class TDrawQueue {
  public:
    // Queues a borrowed bitmap, which must outlive the queue's use of it. Returns the record's
    // index, or -1 (nothing queued) for an absent bitmap or one narrower or lower than 1 pixel.
    int32_t Add(const TBitmap32* B, int32_t X, int32_t Y, bool Resized = false, int32_t W = 0, int32_t H = 0);
    int32_t Add(const TBitmap32* B, const TRect& rect);
    // Queues a bitmap the queue then owns until Clear; a bitmap that cannot be queued is freed.
    int32_t Add(std::unique_ptr<TBitmap32> B, int32_t X, int32_t Y, bool Resized = false, int32_t W = 0,
                int32_t H = 0);
    int32_t Add(std::unique_ptr<TBitmap32> B, const TRect& rect);

    // Empties the queue and frees the bitmaps it owns.
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(FRecords.size()); }
    const TDrawRec& operator[](int32_t i) const { return FRecords[static_cast<size_t>(i)]; }

    // Draws every record onto Area in insertion order, each bitmap with its own draw mode; resized
    // records are stretched into (X, Y, X + W, Y + H) with the draft resampler.
    void DrawTo(TBitmap32& Area) const;
    // The same with every record moved by (OfsX, OfsY): drawing into a bitmap that covers only
    // part of the area, whose top-left corner lies at (-OfsX, -OfsY).
    void DrawTo(TBitmap32& Area, int32_t OfsX, int32_t OfsY) const;
    // The smallest rectangle that holds every record; empty when nothing is queued.
    TRect GetDrawBounds() const;

  private:
    std::vector<TDrawRec> FRecords;
    std::vector<std::unique_ptr<TBitmap32>> FOwned;
};

} // namespace vrln
