// TDrawQueue: queued bitmap drawing.
#include "render/DrawQueue.h"

#include <algorithm>
#include <climits>

namespace vrln {

// The record always stores a destination size, the bitmap's own when not Resized, so DrawTo and
// GetDrawBounds can treat every record alike. The new record is the last one, so its index is
// Count() - 1.
int32_t TDrawQueue::Add(const TBitmap32* B, int32_t X, int32_t Y, bool Resized, int32_t W, int32_t H) {
    if (B == nullptr || B->Width() < 1 || B->Height() < 1) return -1;
    TDrawRec rec{X, Y, Resized, Resized ? W : B->Width(), Resized ? H : B->Height(), B};
    FRecords.push_back(rec);
    return Count() - 1;
}

int32_t TDrawQueue::Add(const TBitmap32* B, const TRect& rect) {
    return Add(B, rect.Left, rect.Top, true, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

// FOwned only keeps bitmaps alive and is not parallel to FRecords, since borrowed records never
// enter it. When the borrowed overload refuses B, it is not kept, and the unique_ptr frees it on
// return.
int32_t TDrawQueue::Add(std::unique_ptr<TBitmap32> B, int32_t X, int32_t Y, bool Resized, int32_t W,
                        int32_t H) {
    const int32_t index = Add(B.get(), X, Y, Resized, W, H);
    if (index >= 0) FOwned.push_back(std::move(B));
    return index;
}

int32_t TDrawQueue::Add(std::unique_ptr<TBitmap32> B, const TRect& rect) {
    return Add(std::move(B), rect.Left, rect.Top, true, rect.Right - rect.Left, rect.Bottom - rect.Top);
}

void TDrawQueue::Clear() {
    FRecords.clear();
    FOwned.clear();
}

void TDrawQueue::DrawTo(TBitmap32& Area) const {
    DrawTo(Area, 0, 0);
}

void TDrawQueue::DrawTo(TBitmap32& Area, int32_t OfsX, int32_t OfsY) const {
    for (const TDrawRec& r : FRecords) {
        // The sum is taken in 64 bits so the offset cannot overflow. A record whose moved corner
        // leaves the int32 range is skipped, and the far corner is clamped to INT32_MAX. For
        // example, X = 2,000,000,000 with OfsX = 200,000,000 gives 2,200,000,000, so that record
        // is not drawn.
        const int64_t x = int64_t(r.X) + OfsX, y = int64_t(r.Y) + OfsY;
        if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) continue;
        if (r.Resized) {
            const TRect dst{int32_t(x), int32_t(y),
                            static_cast<int32_t>(std::min<int64_t>(x + r.W, INT32_MAX)),
                            static_cast<int32_t>(std::min<int64_t>(y + r.H, INT32_MAX))};
            r.B->StretchDrawTo(Area, dst, TResampler::Draft);
        } else {
            r.B->DrawTo(Area, int32_t(x), int32_t(y));
        }
    }
}

TRect TDrawQueue::GetDrawBounds() const {
    // Far edges are widened and clamped as in DrawTo, but no offset is applied, so the bounds are
    // in queue coordinates.
    TRect bounds;
    for (const TDrawRec& r : FRecords)
        bounds = UnionRect(
            bounds, TRect{r.X, r.Y, static_cast<int32_t>(std::min<int64_t>(int64_t(r.X) + r.W, INT32_MAX)),
                          static_cast<int32_t>(std::min<int64_t>(int64_t(r.Y) + r.H, INT32_MAX))});
    return bounds;
}

} // namespace vrln
