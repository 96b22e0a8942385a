// TEditableImage: the playback clock, and the editing operations of the frame list (placing a
// picture by resize mode, moving, swapping, deleting, greying, a frame over the background).
#include "images/EditableImage.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

// A W x H bitmap with every pixel set to C.
TBitmap32 Filled(int32_t W, int32_t H, TColor32 C) {
    TBitmap32 B(W, H);
    B.Clear(C);
    return B;
}

// Frames tagged by their intervals.
void AddTagged(TEditableImage& Img, std::initializer_list<int32_t> Intervals) {
    for (int32_t Interval : Intervals) {
        // Each frame's colour carries its interval in the low bits, e.g. 20 gives 0xFF000014, and
        // AnimateInterval holds the same number as the tag Tags reads.
        const int32_t i = Img.AddFrame32(Filled(2, 2, 0xFF000000 | uint32_t(Interval)));
        Img.Frames[i].AnimateInterval = Interval;
    }
}

// Lists the intervals in frame order, so comparing vectors shows the order an edit left.
std::vector<int32_t> Tags(const TEditableImage& Img) {
    std::vector<int32_t> t;
    for (const TEditableFrame& F : Img.Frames)
        t.push_back(F.AnimateInterval);
    return t;
}

TEST(EditableImageClock, PicksTheFrameTheTimeFallsIn) {
    TEditableImage Img;
    // Frame 0 covers times 0 to 99 and frame 1 times 100 to 299.
    AddTagged(Img, {100, 200});
    Img.Animate(50);
    EXPECT_EQ(Img.FrameIndex, 0);
    // Frame 1 is reached whether 100 counts as the time reached or is added to the earlier 50,
    // since 100 and 150 both fall in frame 1.
    Img.Animate(100);
    EXPECT_EQ(Img.FrameIndex, 1);
    // RestartAnimation goes back to frame 0, after which 150 falls in frame 1.
    Img.RestartAnimation();
    EXPECT_EQ(Img.FrameIndex, 0);
    Img.Animate(150);
    EXPECT_EQ(Img.FrameIndex, 1);
}

TEST(EditableImageClock, EmptyImageAndDuration) {
    TEditableImage Img;
    // With no frames there is nothing to restart at: FrameIndex is -1 and CurrentBitmap returns
    // null.
    Img.RestartAnimation();
    EXPECT_EQ(Img.FrameIndex, -1);
    EXPECT_EQ(Img.CurrentBitmap(), nullptr);
    AddTagged(Img, {75, 75, 1000});
    // The duration is the sum of the intervals: 75 + 75 + 1000 = 1150.
    EXPECT_EQ(Img.GetAnimationDuration(), 1150);
}

TEST(EditableImageEditing, PlacesAPictureByResizeMode) {
    // A 4 x 2 picture, its left half red and right half blue, into a 10 x 10 screen.
    TBitmap32 Pic = Filled(4, 2, 0x80FF0000);
    // The right half becomes blue; both halves have alpha 0x80, yet the placed pixels must come
    // out opaque.
    Pic.FillRect(2, 0, 4, 2, 0x800000FF);
    // Fitting scales 4 x 2 to the 10 wide screen keeping its 2 : 1 shape, so 10 x 5; top-left
    // keeps 4 x 2; centring puts it at ((10 - 4) / 2, (10 - 2) / 2) = (3, 4).
    const struct {
        TFrameResizeMode Mode;
        TRect Rec;
    } Cases[] = {
        {tfrmFitTopLeft, {0, 0, 10, 5}},
        {tfrmTopLeft, {0, 0, 4, 2}},
        {tfrmCenter, {3, 4, 7, 6}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Mode));
        TEditableImage Img;
        Img.AddFrame32(Filled(10, 10, 0xFF00FF00));
        Img.AddFrame32(Filled(10, 10, 0xFF00FF00));
        // A set interval and comment on frame 1 let the test see that a full assignment, with
        // JustBitmap false, resets them.
        Img.Frames[1].AnimateInterval = 30;
        Img.Frames[1].Comment = "old";
        TRect Rec;
        // Rec returns the screen area the picture covers.
        ASSERT_TRUE(Img.AssignFrameBitmap(1, Pic, Rec, false, C.Mode));
        EXPECT_EQ(Rec.Left, C.Rec.Left);
        EXPECT_EQ(Rec.Top, C.Rec.Top);
        EXPECT_EQ(Rec.Right, C.Rec.Right);
        EXPECT_EQ(Rec.Bottom, C.Rec.Bottom);
        const TBitmap32& F = Img.Frames[1].B;
        ASSERT_EQ(F.Width(), 10);
        ASSERT_EQ(F.Height(), 10);
        for (int32_t y = 0; y < 10; ++y)
            for (int32_t x = 0; x < 10; ++x) {
                const bool Inside = x >= Rec.Left && x < Rec.Right && y >= Rec.Top && y < Rec.Bottom;
                if (!Inside) {
                    // Outside the covered area the frame is transparent, 0.
                    EXPECT_EQ(F.Pixel(x, y), 0u) << x << "," << y;
                    continue;
                }
                // Placed opaque; the left half of the covered area is red, the right half blue.
                const bool Left = x - Rec.Left < (Rec.Right - Rec.Left) / 2;
                EXPECT_EQ(F.Pixel(x, y), Left ? 0xFFFF0000 : 0xFF0000FF) << x << "," << y;
            }
        // A full assignment gives the frame an interval of 1000, no transparent colour and no
        // comment.
        EXPECT_EQ(Img.Frames[1].AnimateInterval, 1000);
        EXPECT_EQ(Img.Frames[1].TransparentColor, clNone);
        EXPECT_TRUE(Img.Frames[1].Comment.empty());
    }
}

TEST(EditableImageEditing, CentreOfALargerPictureAndBadIndexes) {
    TEditableImage Img;
    TRect Rec;
    // Index 0 of an empty image is out of range, so nothing is placed and false is returned.
    EXPECT_FALSE(Img.AssignFrameBitmap(0, Filled(2, 2, 0xFFFFFFFF), Rec, false, tfrmCenter)) << "empty image";
    Img.AddFrame32(Filled(3, 3, 0xFF000000));
    // With one frame only index 0 is valid; -1 and 1 both fail.
    EXPECT_FALSE(Img.AssignFrameBitmap(-1, Filled(2, 2, 0xFFFFFFFF), Rec, false, tfrmCenter));
    EXPECT_FALSE(Img.AssignFrameBitmap(1, Filled(2, 2, 0xFFFFFFFF), Rec, false, tfrmCenter));

    // A 7 x 5 picture with a marked centre pixel, centred in 3 x 3: its middle part.
    TBitmap32 Pic = Filled(7, 5, 0xFF101010);
    Pic.SetPixel(3, 2, 0xFFABCDEF);
    // Offsets are (3 - 7) / 2 = -2 and (3 - 5) / 2 = -1, so picture pixel (3, 2) lands on (1, 1);
    // AddFrame returns the new index 1 and the frame takes the 3 x 3 size of the first.
    const int32_t i = Img.AddFrame(Pic, tfrmCenter);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(Img.Frames[1].B.Width(), 3);
    EXPECT_EQ(Img.Frames[1].B.Pixel(1, 1), 0xFFABCDEFu);
    EXPECT_EQ(Img.Frames[1].AnimateInterval, 1000);

    // JustBitmap keeps the frame's settings; a picture of the screen's size is copied as it is.
    Img.Frames[1].AnimateInterval = 40;
    // The 0x40 alpha of the source still comes out opaque, and the covered area reaches the full
    // width 3.
    ASSERT_TRUE(Img.AssignFrameBitmap(1, Filled(3, 3, 0x40FFFFFF), Rec, true, tfrmFitTopLeft));
    EXPECT_EQ(Img.Frames[1].AnimateInterval, 40);
    EXPECT_EQ(Img.Frames[1].B.Pixel(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(Rec.Right, 3);
}

TEST(EditableImageEditing, MoveSwapDelete) {
    TEditableImage Img;
    AddTagged(Img, {10, 20, 30, 40});
    // MoveFrame takes the frame out and puts it in at the target: 10 leaves the front and lands
    // third.
    Img.MoveFrame(0, 2);
    EXPECT_EQ(Tags(Img), (std::vector<int32_t>{20, 30, 10, 40}));
    // The last frame, 40, goes to the front and the others move back by one.
    Img.MoveFrame(3, 0);
    EXPECT_EQ(Tags(Img), (std::vector<int32_t>{40, 20, 30, 10}));
    Img.SwapFrames(1, 3);
    EXPECT_EQ(Tags(Img), (std::vector<int32_t>{40, 10, 30, 20}));
    Img.SwapFrames(1, 4); // out of range: nothing happens
    Img.MoveFrame(-1, 0);
    EXPECT_EQ(Tags(Img), (std::vector<int32_t>{40, 10, 30, 20}));
    Img.FrameIndex = 3;
    // The deleted frame is the one FrameIndex points at, the last of four.
    Img.DeleteFrame(3);
    EXPECT_EQ(Tags(Img), (std::vector<int32_t>{40, 10, 30}));
    EXPECT_EQ(Img.Count, 3);
    EXPECT_EQ(Img.FrameIndex, 2) << "index clamped to the last frame";
    // Deleting at 0 three times removes every frame, after which the image is Empty and FrameIndex
    // is -1.
    Img.DeleteFrame(0);
    Img.DeleteFrame(0);
    Img.DeleteFrame(0);
    EXPECT_TRUE(Img.Empty);
    EXPECT_EQ(Img.FrameIndex, -1);
}

TEST(EditableImageEditing, GreyFramesAndFrameOverBackground) {
    TEditableImage Img;
    // 0x80FF8000 is alpha 0x80 with red 255, green 128 and blue 0.
    Img.AddFrame32(Filled(2, 1, 0x80FF8000));
    // Greying keeps alpha and gives all three channels one value.
    Img.GrayScale();
    const TColor32 g = Img.Frames[0].B.Pixel(0, 0);
    EXPECT_EQ(AlphaComponent(g), 0x80);
    EXPECT_EQ(RedComponent(g), GreenComponent(g));
    EXPECT_EQ(GreenComponent(g), BlueComponent(g));
    // With blue 0 only the red and green weights count: (61 * 255 + 174 * 128) >> 8 = 37827 >> 8 =
    // 147.
    EXPECT_EQ(RedComponent(g), (61 * 255 + 174 * 128) >> 8);

    Img.BackgroundColor = 0xFF0000FF;
    // The frame's half transparent grey is blended over the opaque blue background colour.
    const TBitmap32 Flat = Img.ReturnBackroundedFrame(0);
    EXPECT_EQ(Flat.Pixel(1, 0), BlendColor(g, 0xFF0000FF));
    // Index 1 has no frame, so an empty bitmap comes back.
    EXPECT_TRUE(Img.ReturnBackroundedFrame(1).Empty());
}

} // namespace
} // namespace vrln
