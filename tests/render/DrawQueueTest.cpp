// TDrawQueue: queuing rules, draw bounds and drawing order.
#include "render/DrawQueue.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

TEST(DrawQueue, RefusesAbsentAndEmptyBitmaps) {
    TDrawQueue q;
    TBitmap32 empty(0, 5), line(1, 0);
    EXPECT_EQ(q.Add(static_cast<const TBitmap32*>(nullptr), 0, 0), -1);
    EXPECT_EQ(q.Add(&empty, 0, 0), -1);
    EXPECT_EQ(q.Add(&line, 0, 0), -1);
    EXPECT_EQ(q.Add(std::make_unique<TBitmap32>(0, 0), 0, 0), -1);
    EXPECT_EQ(q.Count(), 0);
}

// Bounds are the union of every queued record's rectangle: {10,5,30,35} joined with {40,1,47,4}
// from the second Add gives {10,1,47,35}.
TEST(DrawQueue, DrawBounds) {
    TDrawQueue q;
    EXPECT_TRUE(q.GetDrawBounds().IsEmpty());
    TBitmap32 b(7, 3);
    EXPECT_EQ(q.Add(&b, TRect{10, 5, 30, 35}), 0);
    EXPECT_EQ(q.GetDrawBounds(), (TRect{10, 5, 30, 35}));
    // Adding by position alone places the bitmap at its own 7 x 3 size, so the record spans
    // {40,1,47,4}.
    EXPECT_EQ(q.Add(&b, 40, 1), 1); // not resized: the bitmap's own size
    EXPECT_EQ(q[1].W, 7);
    EXPECT_EQ(q[1].H, 3);
    EXPECT_EQ(q.GetDrawBounds(), (TRect{10, 1, 47, 35}));
    q.Clear();
    EXPECT_EQ(q.Count(), 0);
}

TEST(DrawQueue, DrawsInOrderStretchingResizedRecords) {
    auto red = std::make_unique<TBitmap32>(1, 1);
    red->Clear(0xFFFF0000);
    TBitmap32 green(2, 2);
    green.Clear(0x8000FF00);
    green.DrawMode = dmBlend;
    green.CombineMode = cmMerge;

    TDrawQueue q;
    // The owned 1 x 1 red bitmap is stretched over the 4 x 4 rectangle, so it fills pixels (0,0)
    // through (3,3) and leaves (4,4) at zero.
    EXPECT_EQ(q.Add(std::move(red), TRect{0, 0, 4, 4}), 0);
    EXPECT_EQ(q.Add(&green, 1, 1), 1);
    TBitmap32 area(5, 5);
    q.DrawTo(area);
    EXPECT_EQ(area.Pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(area.Pixel(3, 3), 0xFFFF0000u);
    EXPECT_EQ(area.Pixel(4, 4), 0u);
    // At (1,1) the green pixel is merged over the red one already drawn there, which shows that
    // records are drawn in the order they were added.
    EXPECT_EQ(area.Pixel(1, 1), MergeColor(0x8000FF00, 0xFFFF0000)); // green drawn after red
    q.Clear(); // frees the owned bitmap (checked by the leak sanitizer)
}

} // namespace
} // namespace vrln
