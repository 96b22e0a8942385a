// The GIF codec: foreign files decode as ImageMagick decodes them, hostile files fail clearly,
// the encoder's output decodes in ImageMagick, and the black-keeping colour reductions.
#include "ImageToolsForTests.h"
#include "images/EditableImage.h"
#include "images/GifImage.h"
#include "images/GifQuantize.h"

#include <gtest/gtest.h>

#include <array>
#include <random>

namespace vrln {
namespace {

using namespace std::string_literals;

using test::CompareVisible;
using test::GifTempPath;
using test::MagickFrames;
using test::RunTool;

// Loads the file with TEditableImage and with ImageMagick, and requires the same frame count and,
// frame by frame, the same visible pixels.
void ExpectSameAsMagick(const std::string& path) {
    TEditableImage img;
    img.LoadFromFile(path);
    const std::vector<TBitmap32> want = MagickFrames(path);
    ASSERT_EQ(img.Count, static_cast<int32_t>(want.size()));
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(CompareVisible(want[i], img.Frames[i].B), "") << path << " frame " << i;
}

// A foreign file to make: a name for the temporary file and a shell command that writes it.
struct TForeign {
    const char* Name;
    const char* Command; // %s: the output file
};

TEST(GifCodecTest, ForeignFilesDecodeAsImageMagickShowsThem) {
    // An interlaced gradient; black with one white point; two transparent frames with Background
    // disposal, delay 7 and loop 0; a yellow screen with smaller frames at offsets under None and
    // Previous disposal.
    const TForeign cases[] = {
        {"interlaced", "/usr/bin/convert -size 23x19 gradient:red-blue -interlace GIF %s"},
        {"opaque_black", "/usr/bin/convert -size 9x7 xc:black -fill white -draw 'point 3,3' %s"},
        {"transparent_local_maps",
         "/usr/bin/convert -dispose Background -delay 7 -size 12x8 xc:none -fill red -draw 'rectangle 1,1 "
         "5,5' "
         "\\( -size 12x8 xc:none -fill lime -draw 'rectangle 4,2 9,6' \\) -loop 0 %s"},
        {"disposal_none_previous", "/usr/bin/convert -size 12x8 xc:yellow -dispose None -delay 5 \\( -size "
                                   "4x4 xc:blue -repage +2+2 \\) "
                                   "-dispose Previous \\( -size 3x3 xc:red -repage +6+3 \\) -dispose None "
                                   "\\( -size 2x2 xc:lime -repage +9+5 \\) %s"},
    };
    for (const TForeign& c : cases) {
        const std::string path = GifTempPath(std::string(c.Name) + ".gif");
        char cmd[512];
        // The path, wrapped in single quotes for the shell, fills the command's %s; snprintf cuts
        // anything past 512 bytes.
        std::snprintf(cmd, sizeof cmd, c.Command, ("'" + path + "'").c_str());
        RunTool(cmd);
        ExpectSameAsMagick(path);
        std::remove(path.c_str());
    }
}

// gifbuild makes files ImageMagick does not write: GIF87a without any extension, frames with
// local maps at offsets, every disposal mode and transparency by index.
TEST(GifCodecTest, GifbuildFilesDecodeAsImageMagickShowsThem) {
    // A 5 x 3 screen with a three-entry global map; frame 2 sits at (1, 1) with its own two-entry
    // map, and neither frame has a graphics control block.
    const char* plain87 =
        "screen width 5\nscreen height 3\nscreen colors 4\nscreen background 0\n\n"
        "screen map\n\trgb 000 000 000 is 0\n\trgb 255 255 255 is 1\n\trgb 200 10 10 is 2\nend\n\n"
        "image # 1\nimage left 0\nimage top 0\nimage bits 5 by 3\n01201\n10201\n00000\n\n"
        "image # 2\nimage left 1\nimage top 1\nimage map\n\trgb 010 020 200 is 0\n\trgb 000 000 000 is "
        "1\nend\n"
        "image bits 3 by 2\n010\n101\n";
    // Four frames at different offsets with disposal modes 1, 3, 2 and 0, all with transparent
    // index 0 except the last, which sets -1.
    const char* disposals =
        "screen width 6\nscreen height 4\nscreen colors 4\nscreen background 0\n\n"
        "screen map\n\trgb 000 000 000 is 0\n\trgb 250 250 0 is 1\n\trgb 0 0 250 is 2\n\trgb 0 200 0 is "
        "3\nend\n\n"
        "graphics control\n\tdisposal mode 1\n\tdelay 3\n\ttransparent index 0\nend\n"
        "image # 1\nimage left 0\nimage top 0\nimage bits 6 by 4\n111111\n100001\n100001\n111111\n\n"
        "graphics control\n\tdisposal mode 3\n\tdelay 3\n\ttransparent index 0\nend\n"
        "image # 2\nimage left 1\nimage top 1\nimage bits 3 by 2\n202\n020\n\n"
        "graphics control\n\tdisposal mode 2\n\tdelay 3\n\ttransparent index 0\nend\n"
        "image # 3\nimage left 2\nimage top 0\nimage bits 3 by 3\n330\n000\n033\n\n"
        "graphics control\n\tdisposal mode 0\n\tdelay 3\n\ttransparent index -1\nend\n"
        "image # 4\nimage left 4\nimage top 2\nimage bits 2 by 2\n02\n20\n";
    int n = 0;
    for (const char* text : {plain87, disposals}) {
        const std::string txt = GifTempPath("build" + std::to_string(n) + ".txt");
        // n numbers the text and GIF of each pass, and is incremented only after both names are
        // made.
        const std::string path = GifTempPath("build" + std::to_string(n++) + ".gif");
        test::WriteBytes(txt, text);
        // gifbuild reads the text on standard input and writes the GIF to standard output.
        RunTool("/usr/bin/gifbuild < '" + txt + "' > '" + path + "'");
        ExpectSameAsMagick(path);
        std::remove(txt.c_str());
        std::remove(path.c_str());
    }
}

TEST(GifCodecTest, PlainGif87aKeepsItsFramesAndOpaqueBlack) {
    // Two frames, no extension at all: both stay, black stays visible.
    const char* text = "screen width 2\nscreen height 1\nscreen colors 2\nscreen background 0\n\n"
                       "screen map\n\trgb 000 000 000 is 0\n\trgb 255 255 255 is 1\nend\n\n"
                       "image # 1\nimage left 0\nimage top 0\nimage bits 2 by 1\n01\n\n"
                       "image # 2\nimage left 0\nimage top 0\nimage bits 2 by 1\n10\n";
    const std::string txt = GifTempPath("g87.txt"), path = GifTempPath("g87.gif");
    test::WriteBytes(txt, text);
    RunTool("/usr/bin/gifbuild < '" + txt + "' > '" + path + "'");
    const std::string bytes = test::ReadBytes(path);
    // The file must really be GIF87a, which has no extension blocks, or the test would prove
    // nothing about such files.
    ASSERT_EQ(bytes.substr(0, 6), "GIF87a");
    TEditableImage img;
    img.LoadFromMemory(bytes);
    ASSERT_EQ(img.Count, 2);
    // Map entry 0 is black and stays opaque black: with no graphics control block there is no
    // transparent index.
    EXPECT_EQ(img.Frames[0].B.Pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(img.Frames[1].B.Pixel(1, 0), 0xFF000000u);
    EXPECT_EQ(img.Frames[0].TransparentColor, clNone);
    std::remove(txt.c_str());
    std::remove(path.c_str());
}

// A small valid file to cut and alter: 2 x 2, two colours.
std::string TinyGif() {
    TGIFImage g;
    TBitmap32 B(2, 2);
    B.Clear(clWhite32);
    B.SetPixel(1, 1, Color32(255, 0, 0));
    // rmNone keeps the two colours as they are; the saved bytes serve as the truncated case below.
    g.ColorReduction = rmNone;
    g.Assign(B);
    return g.SaveToMemory();
}

std::string Word(int v) {
    // Two bytes, low first, as GIF stores its 16-bit numbers: Word(20000) gives 0x20, 0x4E.
    return std::string{char(v & 0xFF), char(v >> 8)};
}

TEST(GifCodecTest, HostileFilesFailClearly) {
    const std::string ok = TinyGif();
    // head is a 4 x 4 screen whose flags byte 0x80 is followed by six table bytes; the no colour
    // table case leaves the flags at zero and so has no table.
    const std::string head = "GIF89a" + Word(4) + Word(4) + "\x80\x00\x00"s + std::string(6, '\0');
    const std::string image = std::string("\x2C") + Word(0) + Word(0) + Word(2) + Word(2) + '\0';
    std::string manyFrames = head;
    // 10000 copies of the frame with the same small data block, more than the 4096 frames the
    // expected message names.
    for (int i = 0; i < 10000; ++i)
        manyFrames += image + "\x02\x02\x4C\x01\x00"s;
    manyFrames += ';';
    struct TCase {
        const char* Name;
        std::string Bytes;
        const char* Message;
    } cases[] = {
        {"not a GIF", "PNG....", "Invalid GIF signature"},
        {"empty", "", "Premature end of data"},
        {"truncated", ok.substr(0, ok.size() / 2), "Premature end of data"},
        {"huge screen", "GIF89a" + Word(20000) + Word(2) + std::string(3, '\0') + ";",
         "Invalid image dimensions"},
        {"huge frame", head + "\x2C" + Word(0) + Word(0) + Word(60000) + Word(9000) + '\0' + "\x02\x00;"s,
         "Invalid image dimensions"},
        {"10000 frames", manyFrames, "more than 4096 frames"},
        {"code size 12", head + image + "\x0C\x01\x00\x00;"s, "LZW code size 12"},
        {"LZW garbage", head + image + "\x02\x03\xFF\xFF\xFF\x00;"s, "Circular decoder table entry"},
        {"unknown block", head + "\x99", "Unknown GIF block type"},
        {"no colour table", "GIF89a" + Word(2) + Word(2) + std::string(3, '\0') + image + "\x02\x00;"s,
         "No global or local color table defined"},
    };
    // Each case must throw EGIFError whose message holds the expected text; loading without a
    // throw is a failure of its own.
    for (const TCase& c : cases) {
        TGIFImage g;
        try {
            g.LoadFromMemory(c.Bytes);
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EGIFError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Name << ": " << e.what();
        }
    }
}

TEST(GifCodecTest, FrameClaimingMorePixelsThanItsDataHoldsOnlyKeepsTheData) {
    // Screen and frame both claim 16384 x 4096 pixels, yet the frame carries only a few bytes of
    // LZW data.
    const std::string bytes = "GIF89a" + Word(16384) + Word(4096) + "\x80\x00\x00"s + std::string(6, '\0') +
                              "\x2C" + Word(0) + Word(0) + Word(16384) + Word(4096) + '\0' +
                              "\x02\x02\x4C\x01\x00;"s;
    TGIFImage g;
    g.LoadFromMemory(bytes);
    ASSERT_EQ(g.Count(), 1);
    // Data holds only the decoded pixels, at most 16, not the 16384 * 4096 the header claims, and
    // a pixel past them reads as 0.
    EXPECT_LE(g.Images[0]->Data.size(), 16u);
    EXPECT_EQ(g.Images[0]->Pixel(16383, 4095), 0);
}

// Frames reaching past the logical screen are cut to it, as browsers show them; a frame wholly
// outside is dropped and its comment kept. ImageMagick shows the same picture.
TEST(GifCodecTest, FramesAreCutToTheLogicalScreen) {
    TGIFImage made;
    made.Width = 6;
    made.Height = 4;
    // Four colours; the pixel values written below run from 1 to 3, so entry 0 never appears.
    made.GlobalColorMap.Assign(
        {Color32(0, 0, 0), Color32(255, 0, 0), Color32(0, 255, 0), Color32(0, 0, 255)});
    // A 10 x 10 frame at (2, 1) on the 6 x 4 screen, reaching past both edges.
    TGIFFrame& big = made.AddEmptyFrame();
    big.Left = 2;
    big.Top = 1;
    big.Width = big.Height = 10;
    for (int32_t i = 0; i < 100; ++i)
        big.Data.push_back(static_cast<uint8_t>(1 + (i % 10 + i / 10) % 3));
    // Starting at x 7 on a screen 6 wide, this frame lies wholly outside it; its comment must
    // survive.
    TGIFFrame& outside = made.AddEmptyFrame();
    outside.Left = 7;
    outside.Width = outside.Height = 2;
    outside.Data.assign(4, 1);
    auto comment = std::make_unique<TGIFCommentExtension>();
    comment->Text.push_back("kept");
    outside.Extensions.push_back(std::move(comment));
    const std::string path = GifTempPath("past_the_screen.gif");
    // The file goes to disk for ImageMagick; our reader gets the same bytes from memory.
    test::WriteBytes(path, made.SaveToMemory());

    TGIFImage g;
    g.LoadFromMemory(made.SaveToMemory());
    ASSERT_EQ(g.Count(), 2);
    const TGIFFrame& F = *g.Images[0];
    // Cut to the screen: 6 - 2 = 4 columns and 4 - 1 = 3 rows remain at (2, 1).
    EXPECT_EQ(std::vector<int32_t>({F.Left, F.Top, F.Width, F.Height}), std::vector<int32_t>({2, 1, 4, 3}));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(F.Pixel(x, y), big.Data[y * 10 + x]) << x << "," << y;
    // The outside frame becomes empty but stays, so its comment extension is kept.
    EXPECT_TRUE(g.Images[1]->Empty());
    ASSERT_EQ(g.Images[1]->Extensions.size(), 1u);
    EXPECT_EQ(static_cast<const TGIFCommentExtension&>(*g.Images[1]->Extensions[0]).Text.at(0), "kept");
    // ImageMagick keeps the outside frame as a frame of its own and fills the screen around the
    // first one with the background; inside it, it shows the same colours.
    TEditableImage img;
    img.LoadFromFile(path);
    // TEditableImage makes a frame only of the frame with pixels, so Count is 1.
    ASSERT_EQ(img.Count, 1);
    const TBitmap32 want = MagickFrames(path).at(0);
    ASSERT_EQ(want.Width(), 6);
    // Only the area the first frame covers, x 2 to 5 and y 1 to 3, is compared, since ImageMagick
    // fills the rest with the background.
    for (int32_t y = 1; y < 4; ++y)
        for (int32_t x = 2; x < 6; ++x)
            EXPECT_EQ(img.Frames[0].B.Pixel(x, y), want.Pixel(x, y)) << x << "," << y;
    std::remove(path.c_str());
}

// Two frames claiming 10758 x 4 and 1542 x 15652 pixels on a 6 x 4 screen with five bytes of data
// each: reading, writing and reading again stay as small as the data.
TEST(GifCodecTest, HugeFramesWithLittleDataStaySmallThroughARoundTrip) {
    // The length is given because the bytes hold zeros, at which a plain C string would end.
    const std::string bytes(
        "\x47\x49\x46\x38\x39\x61\x06\x00\x04\x00\xF0\x00\x00\xFF\x00\x00\x00\x00\x00\x21\xF9\x04\x09\x0A"
        "\x00\x01\x00\x21\xFF\x0B\x4E\x45\x54\x53\x43\x41\x50\x45\x32\x2E\x30\x03\x09\x00\x00\x00\x2C\x00"
        "\x00\x00\x00\x06\x2A\x04\x00\x00\x02\x05\x8C\x1F\x80\xCB\x51\x00\x21\xF9\x04\xF1\x0A\x00\x01\x00"
        "\x2C\x00\x00\x00\x00\x06\x06\x24\x3D\x80\x00\xFF\x00\x00\x00\x00\x02\x05\x8C\x8F\x08\x89\x05\x00"
        "\x3B",
        97);
    TGIFImage g;
    g.LoadFromMemory(bytes);
    ASSERT_EQ(g.Count(), 2);
    // Each frame comes back cut to the 6 x 4 screen, its data at most 6 * 4 = 24 bytes.
    for (const auto& F : g.Images) {
        EXPECT_EQ(F->Width, 6);
        EXPECT_EQ(F->Height, 4);
        EXPECT_LE(F->Data.size(), 24u);
    }
    const std::string written = g.SaveToMemory();
    // Written out again, the file stays under 200 bytes, and reading it back gives the same pixel
    // data.
    EXPECT_LT(written.size(), 200u);
    TGIFImage again;
    again.LoadFromMemory(written);
    ASSERT_EQ(again.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(again.Images[i]->Width, 6);
        EXPECT_EQ(again.Images[i]->Data, g.Images[i]->Data) << "frame " << i;
    }
}

TEST(GifCodecTest, EncoderOutputDecodesInImageMagick) {
    // Noise in 256 colours fills the code table many times over; interlacing reorders the rows.
    std::mt19937 rng(7);
    TBitmap32 B(301, 67);
    std::vector<TColor32> colors;
    for (int i = 0; i < 256; ++i)
        colors.push_back(Color32(uint8_t(i), uint8_t(255 - i), uint8_t(i * 7)));
    for (int32_t y = 0; y < B.Height(); ++y)
        for (int32_t x = 0; x < B.Width(); ++x)
            B.SetPixel(x, y, colors[(y > 30 ? rng() : x / 3) % 256]);
    for (bool interlaced : {false, true}) {
        TGIFImage g;
        // rmNone writes the 256 colours unchanged, so ImageMagick must show B exactly.
        g.ColorReduction = rmNone;
        g.Assign(B);
        // The second pass sets Interlaced on the only frame before saving.
        g.Images[0]->Interlaced = interlaced;
        const std::string path = GifTempPath("noise.gif");
        g.SaveToFile(path);
        const std::vector<TBitmap32> frames = MagickFrames(path);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(CompareVisible(B, frames[0]), "") << "interlaced " << interlaced;
        TGIFImage back;
        back.LoadFromFile(path);
        // Reading back must give the very indices that were written.
        EXPECT_EQ(back.Images[0]->Data, g.Images[0]->Data);
        std::remove(path.c_str());
    }
}

TEST(GifCodecTest, PaletteBuilderKeepsBlackAndStaysUnder256) {
    TBitmap32 B(300, 1);
    for (int32_t x = 0; x < 300; ++x)
        B.SetPixel(x, 0, Color32(uint8_t(x % 256), uint8_t(x / 2), 200));
    const std::vector<TColor32> p = CreateOptimizedPaletteFromManyBitmaps({&B, &B}, 256, 8);
    // Black must be in the palette although no pixel of B is black, since every pixel has blue
    // 200.
    EXPECT_LE(p.size(), 255u);
    EXPECT_NE(std::find(p.begin(), p.end(), clBlack32), p.end());
    // An empty bitmap list raises EGIFError.
    EXPECT_THROW(CreateOptimizedPaletteFromManyBitmaps({}, 256, 8), EGIFError);
}

TEST(GifCodecTest, QuantizeWindowsPutsTheSystemColoursFirst) {
    TBitmap32 B(4, 1);
    B.Clear(Color32(17, 99, 3));
    // One colour throughout: entries 0 to 19 are fixed colours, black first and white last, and
    // the picture's colour follows as entry 20, which all four pixels use.
    const TReducedBitmap r = ReduceColors(B, rmQuantizeWindows, dmFloydSteinberg, 8);
    ASSERT_EQ(r.Palette.size(), 21u);
    EXPECT_EQ(r.Palette[0], clBlack32);
    EXPECT_EQ(r.Palette[19], clWhite32);
    EXPECT_EQ(r.Palette[20], Color32(17, 99, 3));
    EXPECT_EQ(r.Indices, std::vector<uint8_t>(4, 20));
}

TEST(GifCodecTest, BlackAvoidingLookupKeepsBlackApartFromNearBlack) {
    // Near-black is looked up first; a plain 5-6-5 cache then gives black its entry too.
    TBitmap32 B(2, 1);
    B.SetPixel(0, 0, 0xFF000001);
    B.SetPixel(1, 0, 0xFF000000);
    const std::vector<TColor32> P = {clBlack32, 0xFF000001};
    // rmPaletteFast gives the black pixel near-black's index 1 as well.
    EXPECT_EQ(ReduceColors(B, rmPaletteFast, dmNearest, 8, &P).Indices, (std::vector<uint8_t>{1, 1}));
    // Both avoid-black modes keep black on its own entry, 0.
    EXPECT_EQ(ReduceColors(B, rmPaletteAvoidBlackFast, dmNearest, 8, &P).Indices,
              (std::vector<uint8_t>{1, 0}));
    EXPECT_EQ(ReduceColors(B, rmPaletteAvoidBlack, dmNearest, 8, &P).Indices, (std::vector<uint8_t>{1, 0}));
    // rmPalette with no palette given raises EGIFError.
    EXPECT_THROW(ReduceColors(B, rmPalette, dmNearest, 8, nullptr), EGIFError);
}

TEST(GifCodecTest, EveryDitherKernelKeepsTheMeanGrey) {
    // A grey ramp in black and white: the share of white follows the grey level.
    TBitmap32 B(64, 64);
    for (int32_t y = 0; y < 64; ++y)
        for (int32_t x = 0; x < 64; ++x)
            B.SetPixel(x, y, Color32(uint8_t(x * 4), uint8_t(x * 4), uint8_t(x * 4)));
    for (TDitherMode m : {dmFloydSteinberg, dmStucki, dmSierra, dmJaJuNI, dmSteveArche, dmBurkes}) {
        const TReducedBitmap r = ReduceColors(B, rmMonochrome, m, 8);
        double white = 0;
        // Index 1 is taken as white, so the sum of the indices counts the white pixels.
        for (uint8_t i : r.Indices)
            white += i;
        // Each kernel's share of white must be within 0.03 of 126 / 255, about 0.494.
        EXPECT_NEAR(white / r.Indices.size(), 126.0 / 255.0, 0.03) << "mode " << m;
    }
    const TReducedBitmap plain = ReduceColors(B, rmMonochrome, dmNearest, 8);
    // Without dithering column 31, grey 124, is nearer black, and column 32, grey 128, nearer
    // white: 128 lies 127 from 255 but 128 from 0.
    EXPECT_EQ(plain.Indices[31], 0);
    EXPECT_EQ(plain.Indices[32], 1);
}

// The nearest palette entry by a plain scan: smallest squared distance, the first entry on ties.
int ScanNearest(const std::vector<TColor32>& Palette, TColor32 c) {
    // Distances are squared per channel and summed, at most 3 * 255 * 255, well within int; the
    // strict < keeps the first entry on ties, and an empty palette returns 0.
    int best = 0, bestD = INT32_MAX;
    for (size_t i = 0; i < Palette.size(); ++i) {
        const int dr = RedComponent(Palette[i]) - RedComponent(c),
                  dg = GreenComponent(Palette[i]) - GreenComponent(c),
                  db = BlueComponent(Palette[i]) - BlueComponent(c);
        if (dr * dr + dg * dg + db * db < bestD) {
            bestD = dr * dr + dg * dg + db * db;
            best = int(i);
        }
    }
    return best;
}

TEST(GifCodecTest, NearestColourSearchFindsWhatAFullScanFinds) {
    std::mt19937 rng(7);
    auto randomColor = [&] { return 0xFF000000u | (rng() & 0xFFFFFFu); };
    std::vector<TColor32> random256, duplicates, oneGreen, greys;
    for (int i = 0; i < 256; ++i)
        random256.push_back(randomColor());
    for (int i = 0; i < 40; ++i)
        duplicates.push_back(i % 3 ? random256[i / 3] : Color32(uint8_t(i), 9, uint8_t(200 - i)));
    for (int i = 0; i < 30; ++i)
        oneGreen.push_back(Color32(uint8_t(i * 8), 128, uint8_t(255 - i * 8)));
    for (int i = 0; i < 256; ++i)
        greys.push_back(Color32(uint8_t(i), uint8_t(i), uint8_t(i)));
    const std::vector<std::pair<const char*, std::vector<TColor32>>> palettes = {
        {"random 256", random256},
        {"repeated entries", duplicates},
        {"one green", oneGreen},
        {"grey ramp", greys},
        {"single entry", {Color32(1, 2, 3)}},
        {"black and white", {clBlack32, clWhite32}},
        // Four entries as far from (100, 100, 100), the first of them the furthest in green.
        {"equally near",
         {Color32(100, 110, 100), Color32(100, 100, 110), Color32(100, 90, 100), Color32(110, 100, 100)}}};
    // A grid of 16 red, 18 green and 16 blue levels, 4608 colours, then 3000 random ones and the
    // point the four equally near entries lie 10 from.
    std::vector<TColor32> probes;
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 17)
                probes.push_back(Color32(uint8_t(r), uint8_t(g), uint8_t(b)));
    for (int i = 0; i < 3000; ++i)
        probes.push_back(randomColor());
    probes.push_back(Color32(100, 100, 100));
    for (const auto& [name, palette] : palettes) {
        // Every palette's search is checked against ScanNearest for each probe and each of its own
        // entries; wrong counts the disagreements.
        const gif::TNearestSearch search(palette);
        int wrong = 0;
        for (TColor32 c : probes)
            wrong += search.Index(c) != ScanNearest(palette, c);
        for (TColor32 c : palette)
            wrong += search.Index(c) != ScanNearest(palette, c); // exact hits and ties
        EXPECT_EQ(wrong, 0) << name;
    }
}

// Error diffusion as textbooks give it: each pixel's error spread to its neighbours with the
// kernel's weights, divided and truncated towards zero, neighbours off the picture skipped.
std::vector<uint8_t> TextbookDiffusion(const TBitmap32& B, const std::vector<TColor32>& Palette,
                                       const std::vector<std::array<int, 3>>& Taps, int Divisor) {
    const int w = B.Width(), h = B.Height();
    // err holds the error each pixel has received from earlier pixels; it is added before
    // clamping, and the pixel's own error is measured from the clamped value.
    std::vector<std::array<int, 3>> err(size_t(w) * h, {0, 0, 0});
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const TColor32 c = B.Pixel(x, y);
            const std::array<int, 3>& e = err[size_t(y) * w + x];
            const int r = std::clamp(RedComponent(c) + e[0], 0, 255),
                      g = std::clamp(GreenComponent(c) + e[1], 0, 255),
                      b = std::clamp(BlueComponent(c) + e[2], 0, 255);
            const int i = ScanNearest(Palette, Color32(uint8_t(r), uint8_t(g), uint8_t(b)));
            out.push_back(uint8_t(i));
            const int d[3] = {r - RedComponent(Palette[i]), g - GreenComponent(Palette[i]),
                              b - BlueComponent(Palette[i])};
            // Taps never point upward, so only the left, right and bottom edges need a check.
            for (const auto& [dx, dy, weight] : Taps) {
                if (x + dx < 0 || x + dx >= w || y + dy >= h) continue;
                for (int ch = 0; ch < 3; ++ch)
                    err[size_t(y + dy) * w + x + dx][ch] += d[ch] * weight / Divisor;
            }
        }
    return out;
}

TEST(GifCodecTest, ErrorDiffusionMatchesTheTextbookForEveryReach) {
    // Floyd-Steinberg reaches one pixel around, Stevenson-Arce three: pictures narrower and shorter
    // than the reach put taps beside and below the picture.
    const std::vector<std::array<int, 3>> floyd = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
    const std::vector<std::array<int, 3>> stevensonArce = {{2, 0, 32}, {-3, 1, 12}, {-1, 1, 26}, {1, 1, 30},
                                                           {3, 1, 16}, {-2, 2, 12}, {0, 2, 26},  {2, 2, 12},
                                                           {-3, 3, 5}, {-1, 3, 12}, {1, 3, 12},  {3, 3, 5}};
    std::vector<TColor32> palette;
    for (int i = 0; i < 12; ++i)
        palette.push_back(Color32(uint8_t(i * 23), uint8_t(255 - i * 21), uint8_t(i * 67 % 256)));
    std::mt19937 rng(11);
    // 37 x 19 is wider and taller than both reaches; 2 x 2, 1 x 5 and 6 x 1 send taps off the
    // picture on several sides.
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{37, 19}, {2, 2}, {1, 5}, {6, 1}}) {
        TBitmap32 B(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                B.SetPixel(x, y, 0xFF000000u | (rng() & 0xFFFFFFu));
        EXPECT_EQ(ReduceColors(B, rmPalette, dmFloydSteinberg, 8, &palette).Indices,
                  TextbookDiffusion(B, palette, floyd, 16))
            << w << " x " << h;
        EXPECT_EQ(ReduceColors(B, rmPalette, dmSteveArche, 8, &palette).Indices,
                  TextbookDiffusion(B, palette, stevensonArce, 200))
            << w << " x " << h;
    }
}

TEST(GifCodecTest, FullTableMakesRoomForNearBlackWithoutRecolouringBlindly) {
    // 256 colours all in use, black among them; opaque black must become RGB 0, 0, 1.
    TGIFImage g;
    TGIFFrame& F = g.AddEmptyFrame();
    F.Width = 256;
    F.Height = 1;
    std::vector<TColor32> colors;
    for (int i = 0; i < 256; ++i)
        colors.push_back(i == 0 ? clBlack32 : Color32(uint8_t(i), 40, 40));
    F.ColorMap.Assign(colors);
    for (int i = 0; i < 256; ++i)
        F.Data.push_back(static_cast<uint8_t>(i));
    g.Width = 256;
    g.Height = 1;
    TBitmap32 key(256, 1);
    for (int i = 0; i < 256; ++i)
        key.SetPixel(i, 0, colors[i]);
    // In the key, pixel 0 is 0xFF000001, opaque black as written, and pixel 7 is transparent, so
    // the frame needs both a transparent index and near-black.
    key.SetPixel(0, 0, 0xFF000001); // opaque black in the picture
    key.SetPixel(7, 0, 0);          // one transparent pixel
    // FixFrameTransparency changes F's map and data to match the key; the renderer then draws the
    // frame as a viewer would.
    TEditableImage::FixFrameTransparency(F, key, F.NeedGraphicControlExtension());
    TGIFRenderer R(g);
    const TBitmap32& shown = R.DrawFrame(0);
    // Pixel 0 shows 0, 0, 1 and pixel 7 nothing.
    EXPECT_EQ(shown.Pixel(0, 0), 0xFF000001u);
    EXPECT_EQ(shown.Pixel(7, 0), 0u);
    // The entry given up moved its pixel to the nearest other colour, not to near-black.
    EXPECT_EQ(shown.Pixel(255, 0), Color32(254, 40, 40));
    // Every other pixel, the transparent 7 apart, keeps its exact colour.
    for (int i = 1; i < 255; ++i) {
        if (i == 7) continue;
        EXPECT_EQ(shown.Pixel(i, 0), colors[i]) << i;
    }
}

} // namespace
} // namespace vrln
