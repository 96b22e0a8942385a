// JPEG reading and writing: our files checked by ImageMagick (quality, pixels), ImageMagick's files
// of every colour kind decoded by us, and hostile headers that must fail before allocating.
#include "images/JpegFile.h"
#include "base/FileIO.h"
#include "base/ScratchFolder.h"

#include "ImageToolsForTests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vrln {
namespace {

namespace fs = std::filesystem;

using test::RunTool;

class JpegFile : public ::testing::Test {
  protected:
    std::string P(const std::string& Name) const { return (Dir / Name).string(); }
    test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
};

// A picture with smooth gradients and a few hard edges, the content of button images.
TBitmap32 Sample(int32_t W, int32_t H) {
    TBitmap32 B(W, H);
    for (int32_t y = 0; y < H; ++y)
        for (int32_t x = 0; x < W; ++x)
            B.SetPixel(x, y,
                       Color32(uint8_t(x * 255 / (W - 1)), uint8_t(y * 255 / (H - 1)),
                               (x / 8 + y / 8) % 2 ? 200 : 40));
    return B;
}

int MaxChannelDiff(TColor32 a, TColor32 b) {
    int d = 0;
    for (int s = 0; s < 24; s += 8)
        d = std::max(d, std::abs(int((a >> s) & 0xFF) - int((b >> s) & 0xFF)));
    return d;
}

TEST_F(JpegFile, WrittenAtQuality100AndDecodedAlikeByImageMagick) {
    const TBitmap32 B = Sample(37, 21);
    SaveJpeg(B, P("out.jpg"));
    const std::string Info = RunTool("/usr/bin/identify -verbose " + P("out.jpg"));
    ASSERT_FALSE(Info.empty());
    EXPECT_NE(Info.find("Quality: 100"), std::string::npos) << Info;
    EXPECT_NE(Info.find("Geometry: 37x21+0+0"), std::string::npos);

    // ImageMagick's decoding and ours of the same file: both use the libjpeg decoder, so the
    // pixels agree; against the source, quality 100 without subsampling still rounds through the
    // YCbCr conversion and the DCT, a few levels at most.
    const std::string Rgb = RunTool("/usr/bin/convert " + P("out.jpg") + " rgb:-");
    ASSERT_EQ(Rgb.size(), size_t(37 * 21 * 3));
    const TBitmap32 Ours = LoadJpeg(P("out.jpg"));
    ASSERT_EQ(Ours.Width(), 37);
    ASSERT_EQ(Ours.Height(), 21);
    int WorstVsMagick = 0, WorstVsSource = 0;
    for (int32_t y = 0; y < 21; ++y)
        for (int32_t x = 0; x < 37; ++x) {
            const size_t i = size_t(y * 37 + x) * 3;
            const TColor32 M = Color32(uint8_t(Rgb[i]), uint8_t(Rgb[i + 1]), uint8_t(Rgb[i + 2]));
            EXPECT_EQ(AlphaComponent(Ours.Pixel(x, y)), 255);
            WorstVsMagick = std::max(WorstVsMagick, MaxChannelDiff(Ours.Pixel(x, y), M));
            WorstVsSource = std::max(WorstVsSource, MaxChannelDiff(Ours.Pixel(x, y), B.Pixel(x, y)));
        }
    EXPECT_LE(WorstVsMagick, 1);
    EXPECT_LE(WorstVsSource, 4);
}

// Files ImageMagick writes in each colour kind decode to what ImageMagick decodes.
TEST_F(JpegFile, ReadsEveryColourKindAsImageMagickDoes) {
    const struct {
        const char* Name;
        const char* Options;
    } Cases[] = {
        {"ycc", "-quality 90"},
        {"progressive", "-quality 85 -interlace JPEG"},
        {"grey", "-colorspace Gray -quality 92"},
        {"cmyk", "-colorspace CMYK -quality 95"},
        {"subsampled", "-quality 80 -sampling-factor 2x2"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::string Jpg = P(std::string(C.Name) + ".jpg");
        ASSERT_FALSE(
            RunTool(
                "/usr/bin/convert -size 29x17 gradient:red-blue -fill '#30C040' -draw 'rectangle 5,3 12,9' " +
                std::string(C.Options) + " " + Jpg + " && echo ok")
                .empty());
        const std::string Rgb = RunTool("/usr/bin/convert " + Jpg + " -colorspace sRGB rgb:-");
        ASSERT_EQ(Rgb.size(), size_t(29 * 17 * 3));
        const TBitmap32 B = LoadJpeg(Jpg);
        ASSERT_EQ(B.Width(), 29);
        ASSERT_EQ(B.Height(), 17);
        int Worst = 0;
        for (int32_t y = 0; y < 17; ++y)
            for (int32_t x = 0; x < 29; ++x) {
                const size_t i = size_t(y * 29 + x) * 3;
                Worst = std::max(Worst,
                                 MaxChannelDiff(B.Pixel(x, y), Color32(uint8_t(Rgb[i]), uint8_t(Rgb[i + 1]),
                                                                       uint8_t(Rgb[i + 2]))));
            }
        // ImageMagick converts CMYK to RGB in floating point, we in integers: one level apart.
        EXPECT_LE(Worst, 1);
    }
}

// The offset of the SOF0 marker's height field in a file we wrote.
size_t FrameSizeOffset(const std::string& Jpg) {
    const size_t Sof = Jpg.find("\xFF\xC0");
    EXPECT_NE(Sof, std::string::npos);
    return Sof + 5;
}

void PutBigEndian16(std::string& s, size_t at, uint32_t v) {
    s[at] = char(v >> 8);
    s[at + 1] = char(v & 0xFF);
}

TEST_F(JpegFile, HostileDataFailsCleanly) {
    const std::string Good = EncodeJpeg(Sample(16, 16));
    const size_t At = FrameSizeOffset(Good);

    const struct {
        const char* Name;
        uint32_t Height, Width;
        const char* Message;
    } Sizes[] = {
        {"wider than a side may be", 10, 20000, "too large"},
        {"more pixels than allowed", 16000, 16000, "too large"},
        {"far more pixels than the bytes can code", 4000, 4000, "truncated"},
        {"no pixels", 0, 16, "cannot read JPEG header"},
    };
    for (const auto& C : Sizes) {
        SCOPED_TRACE(C.Name);
        std::string Bad = Good;
        PutBigEndian16(Bad, At, C.Height);
        PutBigEndian16(Bad, At + 2, C.Width);
        try {
            LoadJpegFromMemory(Bad);
            ADD_FAILURE() << "no error";
        } catch (const EJpegError& e) {
            EXPECT_NE(std::string(e.what()).find(C.Message), std::string::npos) << e.what();
        }
    }

    EXPECT_THROW(LoadJpegFromMemory(""), EJpegError);
    EXPECT_THROW(LoadJpegFromMemory("\xFF\xD8\xFF"), EJpegError);
    EXPECT_THROW(LoadJpegFromMemory("GIF89a"), EJpegError);
    EXPECT_THROW(LoadJpegFromMemory(Good.substr(0, At)), EJpegError);
    std::string Garbled = Good;
    for (size_t i = 20; i < Garbled.size(); i += 7)
        Garbled[i] = char(0xFF);
    try {
        LoadJpegFromMemory(Garbled); // either decoded or refused, never a crash
    } catch (const EJpegError&) {
    }
    // Image data cut short decodes as far as it goes, as browsers show it.
    const TBitmap32 Cut = LoadJpegFromMemory(Good.substr(0, Good.size() - 40));
    EXPECT_EQ(Cut.Width(), 16);
    EXPECT_THROW(LoadJpeg(P("missing.jpg")), EFileError);
    EXPECT_THROW(EncodeJpeg(TBitmap32()), EJpegError);
}

TEST_F(JpegFile, SaveReplacesTheFileWhole) {
    std::ofstream(P("x.jpg")) << "old";
    SaveJpeg(Sample(8, 8), P("x.jpg"));
    EXPECT_EQ(LoadJpeg(P("x.jpg")).Width(), 8);
    EXPECT_THROW(SaveJpeg(Sample(8, 8), P("no/such/folder/x.jpg")), EFileError);
    size_t Files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(Dir))
        ++Files;
    EXPECT_EQ(Files, 1u);
}

} // namespace
} // namespace vrln
