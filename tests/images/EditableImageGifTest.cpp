// Editable images as GIF files: what we write is what ImageMagick and gifsicle see (frames,
// delays, disposal, loop block, transparency by black), and it reads back the same.
#include "ImageToolsForTests.h"
#include "images/EditableImage.h"
#include "images/GifFiles.h"
#include "images/GifImage.h"

#include <gtest/gtest.h>

namespace vrln {
namespace {

using test::CompareVisible;
using test::GifTempPath;
using test::MagickFrames;
using test::RunTool;

// A 12 x 8 frame: transparent outside the rectangle, a red rectangle with an opaque black dot.
TBitmap32 Frame(int32_t x0, int32_t y0, int32_t x1, int32_t y1, TColor32 fill) {
    // Clear(0) makes every pixel fully transparent with zero colour, so only the rectangle and the
    // dot can be seen; the dot is set after the fill so it sits on the rectangle's first corner
    // instead of being painted over.
    TBitmap32 B(12, 8);
    B.Clear(0);
    B.FillRect(x0, y0, x1, y1, fill);
    B.SetPixel(x0, y0, clBlack32);
    return B;
}

// What a viewer must show for a frame: its transparent pixels transparent, black as RGB 0, 0, 1.
TBitmap32 Expected(const TBitmap32& B) {
    TBitmap32 E = B;
    for (int32_t y = 0; y < E.Height(); ++y)
        for (int32_t x = 0; x < E.Width(); ++x) {
            const TColor32 c = E.Pixel(x, y);
            // A pixel with alpha 0 becomes plain 0 whatever its colour bits held; an opaque pixel
            // whose RGB is all zero becomes 0xFF000001, which is how black is kept apart from
            // transparency; every other pixel, such as Color32(220, 30, 30), stays as it is.
            E.SetPixel(x, y, AlphaComponent(c) == 0 ? 0 : (c & 0xFFFFFF) == 0 ? 0xFF000001 : c);
        }
    return E;
}

// Holds the written file's path and the text gifsicle --info prints for it, so one save serves
// both the info checks and the pixel checks.
struct TSaved {
    std::string Path, Info;
};

TSaved Save(TEditableImage& img, const std::string& name) {
    // Info starts empty and is filled only after SaveToFile has written the file gifsicle is to
    // read.
    TSaved s{GifTempPath(name), ""};
    img.SaveToFile(s.Path);
    s.Info = RunTool("/usr/bin/gifsicle --info '" + s.Path + "'");
    return s;
}

size_t Occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Each search restarts one byte past the last hit, so overlapping hits are counted too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(EditableImageGifTest, RepeatedFramesMergeAndEveryViewerShowsTheFramesMeant) {
    const TBitmap32 A = Frame(2, 2, 7, 6, Color32(220, 30, 30));
    const TBitmap32 B = Frame(4, 1, 11, 7, Color32(30, 30, 220));
    TEditableImage img;
    // Frames A, A, B at 100, 100 and 500 ms; the two equal neighbours are meant to be stored as
    // one image showing for their summed 200 ms.
    for (auto [bmp, ms] : {std::pair{&A, 100}, {&A, 100}, {&B, 500}})
        img.Frames[img.AddFrame32(*bmp)].AnimateInterval = ms;
    // Looping with RepeatCount 0 means endless play, which gifsicle prints as loop forever; the
    // other loop settings are covered by LoopBlockFollowsLoopingAndRepeatCount.
    img.Looping = true;
    img.RepeatCount = 0;
    const TSaved s = Save(img, "merge.gif");
    // gifsicle prints one "+ image #" line per stored image, so 2 shows the merge; 200 ms appears
    // as delay 0.20s because GIF delays count hundredths of a second.
    EXPECT_EQ(Occurrences(s.Info, "+ image #"), 2u) << s.Info;
    EXPECT_NE(s.Info.find("delay 0.20s"), std::string::npos) << s.Info;
    EXPECT_NE(s.Info.find("delay 0.50s"), std::string::npos) << s.Info;
    EXPECT_NE(s.Info.find("loop forever"), std::string::npos) << s.Info;
    // The frames have transparent pixels, so a transparent index must have been written.
    EXPECT_NE(s.Info.find("transparent"), std::string::npos) << s.Info;

    // The frames ImageMagick shows are compared with the whole 12 x 8 pictures, the black dot as
    // 0, 0, 1 included.
    const std::vector<TBitmap32> shown = MagickFrames(s.Path);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(CompareVisible(Expected(A), shown[0]), "");
    EXPECT_EQ(CompareVisible(Expected(B), shown[1]), "");

    TEditableImage back;
    back.LoadFromFile(s.Path);
    ASSERT_EQ(back.Count, 2);
    // The reader gives back the merged interval, 100 + 100 = 200, not two frames of 100.
    EXPECT_EQ(back.Frames[0].AnimateInterval, 200);
    EXPECT_EQ(back.Frames[1].AnimateInterval, 500);
    EXPECT_TRUE(back.Looping);
    EXPECT_EQ(back.RepeatCount, 0);
    // Our own reader shows exactly the pixels ImageMagick shows, black kept visible.
    EXPECT_EQ(back.Frames[0].B.Pixel(2, 2), 0xFF000001u);
    EXPECT_EQ(back.Frames[0].B.Pixel(0, 0), 0u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(CompareVisible(shown[i], back.Frames[i].B), "");
    std::remove(s.Path.c_str());
}

TEST(EditableImageGifTest, PreviousFrameStaysWhenTheNextTransparentAreaLiesInsideItsOwn) {
    struct TCase {
        const char* Name;
        TBitmap32 First, Second;
        const char* FirstDisposal;
    } cases[] = {
        // The second frame covers more: nothing of the first can show through.
        {"inside", Frame(3, 2, 8, 6, Color32(250, 200, 0)), Frame(1, 1, 11, 7, Color32(0, 160, 0)),
         "disposal asis"},
        // The second frame leaves part of the first uncovered: the first must be cleared.
        {"outside", Frame(1, 1, 11, 7, Color32(250, 200, 0)), Frame(3, 2, 8, 6, Color32(0, 160, 0)),
         "disposal background"},
    };
    // In "inside" the second frame's transparent border lies within the first frame's transparent
    // border, so the first may stay as is; in "outside" the first frame's yellow rectangle would
    // show through the second's border unless it is cleared to the background.
    for (const TCase& c : cases) {
        TEditableImage img;
        img.Frames[img.AddFrame32(c.First)].AnimateInterval = 100;
        img.Frames[img.AddFrame32(c.Second)].AnimateInterval = 100;
        const TSaved s = Save(img, std::string(c.Name) + ".gif");
        // The text between the headers of image #0 and image #1 is the first image's block, so the
        // disposal is looked for only there.
        const size_t first = s.Info.find("+ image #0"), second = s.Info.find("+ image #1");
        ASSERT_NE(second, std::string::npos) << s.Info;
        EXPECT_NE(s.Info.substr(first, second - first).find(c.FirstDisposal), std::string::npos)
            << c.Name << s.Info;
        const std::vector<TBitmap32> shown = MagickFrames(s.Path);
        ASSERT_EQ(shown.size(), 2u);
        // Each shown frame must equal its own picture alone, which leftover pixels of the first
        // frame would spoil.
        EXPECT_EQ(CompareVisible(Expected(c.First), shown[0]), "") << c.Name;
        EXPECT_EQ(CompareVisible(Expected(c.Second), shown[1]), "") << c.Name;
        std::remove(s.Path.c_str());
    }
}

TEST(EditableImageGifTest, LoopBlockFollowsLoopingAndRepeatCount) {
    struct TCase {
        bool Looping;
        int32_t Repeat;
        const char* Info; // null: no loop block
    } cases[] = {{false, 0, nullptr}, {true, 0, "loop forever"}, {true, 3, "loop count 3"}};
    // The three cases: no looping, endless looping, and three repeats.
    for (const TCase& c : cases) {
        TEditableImage img;
        img.AddFrame32(Frame(1, 1, 5, 5, Color32(9, 90, 190)));
        img.AddFrame32(Frame(2, 2, 6, 6, Color32(9, 90, 190)));
        img.Looping = c.Looping;
        img.RepeatCount = c.Repeat;
        // Every case writes the same file name; it is removed at the end of each pass before the
        // next one writes it.
        const TSaved s = Save(img, "loop.gif");
        if (c.Info)
            EXPECT_NE(s.Info.find(c.Info), std::string::npos) << s.Info;
        else
            EXPECT_EQ(s.Info.find("\n  loop"), std::string::npos) << s.Info;
        TEditableImage back;
        back.LoadFromFile(s.Path);
        EXPECT_EQ(back.Looping, c.Looping);
        // A file without a loop block reads back as not looping with RepeatCount 1, whatever
        // RepeatCount was written; otherwise the count comes back as written, 0 or 3.
        EXPECT_EQ(back.RepeatCount, c.Looping ? c.Repeat : 1);
        std::remove(s.Path.c_str());
    }
}

TEST(EditableImageGifTest, CommentsRoundTripWithoutAddingFrames) {
    TEditableImage img;
    img.AddFrame32(Frame(1, 1, 5, 5, Color32(200, 90, 9)));
    img.AddFrame32(Frame(2, 2, 9, 7, Color32(9, 90, 190)));
    // Only frame 1 gets a comment, with a CR LF inside, so the round trip must keep the line break
    // and leave frame 0 without one.
    img.Frames[1].Comment = "second\r\nframe";
    img.Comment = "Made with Voralune";
    const TSaved s = Save(img, "comment.gif");
    // The image's own comment is expected after "end comment" in the info, and of frame 1's
    // comment only its first line is matched here.
    EXPECT_NE(s.Info.find("end comment Made with Voralune"), std::string::npos) << s.Info;
    EXPECT_NE(s.Info.find("comment second"), std::string::npos) << s.Info;
    TEditableImage back;
    back.LoadFromFile(s.Path);
    // Comment blocks must not be read back as frames, so Count stays 2.
    EXPECT_EQ(back.Count, 2);
    EXPECT_EQ(back.Comment, "Made with Voralune");
    EXPECT_EQ(back.Frames[1].Comment, "second\r\nframe");
    EXPECT_EQ(back.Frames[0].Comment, "");
    std::remove(s.Path.c_str());
}

TEST(EditableImageGifTest, ManyColoursDecodeAlikeInImageMagickAndOurReader) {
    // More colours than a table holds: dithered, but both decoders must agree on every pixel.
    TEditableImage img;
    // Three 120 x 40 frames: red runs along x, wrapping past 255 through the uint8_t cast, and
    // green along y, so there are too many colours for one table; four columns in every thirty are
    // transparent, the stripes moving nine columns per frame.
    for (int f = 0; f < 3; ++f) {
        TBitmap32 B(120, 40);
        for (int32_t y = 0; y < 40; ++y)
            for (int32_t x = 0; x < 120; ++x)
                B.SetPixel(x, y,
                           (x + f * 9) % 30 < 4
                               ? 0
                               : Color32(uint8_t(x * 2 + f * 20), uint8_t(y * 6), uint8_t(255 - x)));
        // The frames differ, so none merge and all three stay.
        img.Frames[img.AddFrame32(B)].AnimateInterval = 70;
    }
    const TSaved s = Save(img, "many.gif");
    const std::vector<TBitmap32> shown = MagickFrames(s.Path);
    TEditableImage back;
    back.LoadFromFile(s.Path);
    ASSERT_EQ(shown.size(), 3u);
    ASSERT_EQ(back.Count, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(CompareVisible(shown[i], back.Frames[i].B), "") << i;
        // Transparent exactly where the source was.
        for (int32_t x = 0; x < 120; ++x)
            EXPECT_EQ(back.Frames[i].B.Pixel(x, 5) == 0, (x + i * 9) % 30 < 4) << x;
    }
    std::remove(s.Path.c_str());
}

TEST(EditableImageGifTest, FlattenedGifKeepsOpaqueBlackVisible) {
    TBitmap32 B(10, 6);
    B.Clear(0);
    // A blue rectangle on a transparent field, with an opaque black square starting at (4, 2).
    B.FillRect(2, 1, 9, 5, Color32(40, 120, 200));
    B.FillRect(4, 2, 6, 4, clBlack32);
    B.SetPixel(8, 4, Color32(40, 120, 200, 128)); // half transparent: blended over the background
    const std::string path = GifTempPath("flat.gif");
    // SaveFlattenedGif is given white as the background colour.
    SaveFlattenedGif(path, B, Color32(255, 255, 255));
    // Pixels left transparent must still be written as transparent.
    EXPECT_NE(RunTool("/usr/bin/gifsicle --info '" + path + "'").find("transparent"), std::string::npos);
    const std::vector<TBitmap32> shown = MagickFrames(path);
    ASSERT_EQ(shown.size(), 1u);
    // Opaque black shows as 0, 0, 1, the untouched (0, 0) stays transparent and the blue at (3, 1)
    // comes out exact.
    EXPECT_EQ(shown[0].Pixel(4, 2), 0xFF000001u);
    EXPECT_EQ(AlphaComponent(shown[0].Pixel(0, 0)), 0);
    EXPECT_EQ(shown[0].Pixel(3, 1), Color32(40, 120, 200));
    // LoadGifFirstFrame must read the file the way ImageMagick shows it.
    const TBitmap32 back = LoadGifFirstFrame(path);
    EXPECT_EQ(CompareVisible(shown[0], back), "");
    std::remove(path.c_str());
}

} // namespace
} // namespace vrln
