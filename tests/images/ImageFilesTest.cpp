// Image files by extension: reading with and without a colour key, the signature deciding for
// misnamed files, stacked state PNGs, and button images saved by extension, checked with
// ImageMagick and pngcheck.
#include "images/ImageFiles.h"
#include "base/FileIO.h"
#include "base/ScratchFolder.h"
#include "images/BmpFile.h"
#include "images/JpegFile.h"
#include "render/DrawingAids.h"
#include "render/PngFile.h"

#include "ImageToolsForTests.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vrln {
namespace {

namespace fs = std::filesystem;

using test::RunTool;

std::string ReadAll(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteAll(const fs::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

// What ImageMagick decodes a file to, as opaque pixels.
TBitmap32 DecodeWithImageMagick(const fs::path& Path, int32_t W, int32_t H) {
    const std::string Rgb = RunTool("/usr/bin/convert " + Path.string() + " -depth 8 rgb:-");
    TBitmap32 B;
    if (Rgb.size() != size_t(W) * size_t(H) * 3) return B;
    B.SetSize(W, H);
    for (int32_t i = 0; i < W * H; ++i)
        B.Bits()[i] = Color32(uint8_t(Rgb[3 * i]), uint8_t(Rgb[3 * i + 1]), uint8_t(Rgb[3 * i + 2]));
    return B;
}

bool Same(const TBitmap32& A, const TBitmap32& B) {
    return BitmapsEqual(&A, &B);
}

class ImageFiles : public ::testing::Test {
  protected:
    fs::path P(const std::string& Name) const { return Dir / Name; }
    test::TScratchFolder Scratch;
    fs::path Dir = Scratch.Path;
};

constexpr TColor32 Red = 0xFFFF0000, Teal = 0xFF008080, Ink = 0xFF203040;

// Red ground (the corner colour) with a teal block and a red hole in it, and a half-transparent
// pixel that a BMP cannot hold.
TBitmap32 KeyedPicture() {
    TBitmap32 B(6, 4);
    B.Clear(Red);
    B.FillRect(2, 1, 5, 4, Teal);
    B.SetPixel(3, 2, Red);
    B.SetPixel(1, 3, Ink);
    return B;
}

TEST_F(ImageFiles, BmpLoadsOpaqueOrKeyedByItsCornerColour) {
    TBitmap32 WithAlpha = KeyedPicture();
    WithAlpha.SetPixel(5, 0, 0x40112233);
    EXPECT_TRUE(Same(LoadBmpFromMemory(EncodeBmp(WithAlpha, true)), WithAlpha)) << "32-bit keeps alpha";
    WriteAll(P("pic.bmp"), EncodeBmp(KeyedPicture(), false));
    for (bool Key : {false, true}) {
        SCOPED_TRACE(Key ? "keyed" : "opaque");
        TBitmap32 B;
        LoadImageFile(P("pic.bmp"), B, Key);
        ASSERT_EQ(B.Width(), 6);
        ASSERT_EQ(B.Height(), 4);
        EXPECT_EQ(B.DrawMode, dmBlend);
        const TBitmap32 Source = KeyedPicture();
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 6; ++x) {
                const bool Keyed = Key && Source.Pixel(x, y) == Red;
                EXPECT_EQ(B.Pixel(x, y), Keyed ? SetAlpha(Source.Pixel(x, y), 0) : Source.Pixel(x, y))
                    << x << "," << y;
            }
    }
}

TEST_F(ImageFiles, ExtensionsAnyCaseAndSignaturesDecide) {
    TBitmap32 Half(3, 2);
    Half.Clear(0x80102030);
    const std::string Png = EncodePng(Half), Jpg = EncodeJpeg(KeyedPicture()),
                      Bmp = EncodeBmp(KeyedPicture(), true);
    const struct {
        const char* Name;
        const std::string* Bytes;
        int32_t Width;
        uint8_t Alpha; // of pixel (0, 0)
    } Cases[] = {
        {"a.PNG", &Png, 3, 0x80}, // PNG keeps its alpha
        {"b.png", &Png, 3, 0x80}, {"c.JPG", &Jpg, 6, 255}, {"d.Jpeg", &Jpg, 6, 255},
        {"e.BMP", &Bmp, 6, 255}, // alpha of a 32-bit BMP is dropped, as of any picture
        {"f.jpg", &Png, 3, 255}, // misnamed: the signature picks the reader
        {"g.bmp", &Jpg, 6, 255},  {"h.dat", &Bmp, 6, 255}, {"noextension", &Png, 3, 255},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteAll(P(C.Name), *C.Bytes);
        TBitmap32 B;
        LoadImageFile(P(C.Name), B, false);
        EXPECT_EQ(B.Width(), C.Width);
        EXPECT_EQ(AlphaComponent(B.Pixel(0, 0)), C.Alpha);
    }

    WriteAll(P("text.jpg"), "plain text, not a picture");
    WriteAll(P("text.xyz"), "plain text, not a picture");
    TBitmap32 Kept(2, 2);
    EXPECT_THROW(LoadImageFile(P("text.jpg"), Kept, false), EJpegError);
    EXPECT_THROW(LoadImageFile(P("text.xyz"), Kept, true), EImageFormatError);
    EXPECT_THROW(LoadImageFile(P("bad.png"), Kept, false), EFileError);
    WriteAll(P("bad.png"), Jpg); // ".png" is read as PNG whatever it holds
    EXPECT_THROW(LoadImageFile(P("bad.png"), Kept, false), EPngError);
    EXPECT_EQ(Kept.Width(), 2) << "a failed load leaves the bitmap alone";
}

TEST_F(ImageFiles, IconPicturesAreKeyedByTheirCornerUnlessTheyBringTransparency) {
    TBitmap32 Half(3, 2);
    Half.Clear(0x80102030);
    const struct {
        const char* Name;
        std::string Bytes;
        uint8_t CornerAlpha, InsideAlpha; // of pixels (0, 0) and (3, 1)
    } Cases[] = {
        {"a.bmp", EncodeBmp(KeyedPicture(), false), 0, 255},
        {"b.JPG", EncodeJpeg(KeyedPicture()), 0, 255},
        {"c.png", EncodePng(Half), 0x80, 0x80},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        WriteAll(P(C.Name), C.Bytes);
        const TBitmap32 B = LoadIconPicture(P(C.Name));
        EXPECT_EQ(B.DrawMode, dmBlend);
        EXPECT_EQ(AlphaComponent(B.Pixel(0, 0)), C.CornerAlpha);
        EXPECT_EQ(AlphaComponent(B.Pixel(B.Width() > 3 ? 3 : 1, 1)), C.InsideAlpha);
    }
    EXPECT_THROW(LoadIconPicture(P("missing.bmp")), EFileError);
}

TEST_F(ImageFiles, StatePngSingleWhenEqualStackedWhenNot) {
    TBitmap32 Normal(5, 3), Over(5, 3);
    Normal.Clear(0x80FF0000);
    Over.Clear(0x80FF0000);
    EXPECT_FALSE(SaveStatePng(P("same.png"), Normal, Over));
    TBitmap32 Read = LoadPng(P("same.png"));
    EXPECT_EQ(Read.Height(), 3);

    Over.SetPixel(4, 2, 0xFF00FF00);
    EXPECT_TRUE(SaveStatePng(P("two.png"), Normal, Over));
    Read = LoadPng(P("two.png"));
    ASSERT_EQ(Read.Width(), 5);
    ASSERT_EQ(Read.Height(), 6);
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            EXPECT_EQ(Read.Pixel(x, y), Normal.Pixel(x, y)); // copied, not blended: alpha kept
            EXPECT_EQ(Read.Pixel(x, y + 3), Over.Pixel(x, y));
        }
    EXPECT_NE(RunTool("/usr/bin/pngcheck " + P("two.png").string()).find("OK"), std::string::npos);
}

// A button with a half-transparent face, an opaque border and a fully transparent corner.
TBitmap32 Button() {
    TBitmap32 B(12, 8);
    B.Clear(0x80C02000);
    B.FrameRect(0, 0, 12, 8, 0xFF000000);
    B.SetPixel(0, 0, 0);
    return B;
}

TEST_F(ImageFiles, SavedByExtensionInTheRightFormat) {
    const TColor32 Background = 0xFF3060F0;
    const TBitmap32 B = Button();
    const TBitmap32 Flat = FlattenOver(B, Background);
    EXPECT_EQ(Flat.Pixel(0, 0), Background);
    EXPECT_EQ(Flat.Pixel(5, 4), BlendColor(0x80C02000, Background));

    const struct {
        const char* Name;
        const char* Ext;
        const char* Start;
    } Cases[] = {
        {"b.png", ".png", "\x89PNG"},        {"b.PNG", ".PNG", "\x89PNG"}, {"b.jpg", ".jpg", "\xFF\xD8\xFF"},
        {"b.jpeg", ".jpeg", "\xFF\xD8\xFF"}, // once written as BMP
        {"b.JPEG", ".JPEG", "\xFF\xD8\xFF"}, {"b.bmp", ".bmp", "BM"},      {"b.xyz", ".xyz", "BM"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        SaveImageByExtension(B, P(C.Name), C.Ext, Background);
        EXPECT_EQ(ReadAll(P(C.Name)).rfind(C.Start, 0), 0u);
    }

    // PNG: the button unchanged, alpha and all.
    EXPECT_TRUE(Same(LoadPng(P("b.png")), B));
    EXPECT_NE(RunTool("/usr/bin/pngcheck " + P("b.png").string()).find("OK"), std::string::npos);
    // BMP: the button over the background, pixel for pixel in ImageMagick's reading.
    for (const char* Name : {"b.bmp", "b.xyz"}) {
        const fs::path Bmp = P(std::string(Name) + ".bmp");
        fs::copy_file(P(Name), Bmp); // ImageMagick picks its reader by extension too
        const TBitmap32 Magick = DecodeWithImageMagick(Bmp, 12, 8);
        ASSERT_FALSE(Magick.Empty()) << Name;
        EXPECT_TRUE(Same(Magick, Flat)) << Name;
    }
    // JPEG at quality 100 over the background. JPEG is lossy even at quality 100: the YCbCr
    // conversion and the DCT round, and the black border next to the face is a hard edge that
    // rings (2 levels seen). 3 levels of tolerance stay far below the 96 that separate the blended
    // face from the unblended button colour, or the background from a black corner.
    const std::string Info = RunTool("/usr/bin/identify -verbose " + P("b.jpeg").string());
    EXPECT_NE(Info.find("Quality: 100"), std::string::npos);
    const TBitmap32 Jpeg = DecodeWithImageMagick(P("b.jpeg"), 12, 8);
    ASSERT_FALSE(Jpeg.Empty());
    for (int32_t y = 0; y < 8; ++y)
        for (int32_t x = 0; x < 12; ++x)
            for (int s = 0; s < 24; s += 8)
                EXPECT_NEAR(int((Jpeg.Pixel(x, y) >> s) & 0xFF), int((Flat.Pixel(x, y) >> s) & 0xFF), 3)
                    << x << "," << y;
}

TEST_F(ImageFiles, GifSavedFlatAndReadBackAsFirstFrame) {
    const TColor32 Background = 0xFFFFFFFF;
    const TBitmap32 B = Button();
    SaveImageByExtension(B, P("b.GIF"), ".GIF", Background);
    EXPECT_EQ(ReadAll(P("b.GIF")).rfind("GIF8", 0), 0u);
    TBitmap32 Read;
    LoadImageFile(P("b.GIF"), Read, true);
    ASSERT_EQ(Read.Width(), 12);
    ASSERT_EQ(Read.Height(), 8);
    EXPECT_EQ(Read.DrawMode, dmBlend);
    EXPECT_EQ(AlphaComponent(Read.Pixel(0, 0)), 0) << "transparent corner";
    EXPECT_EQ(Read.Pixel(1, 0) & 0xFFFFFF00, 0xFF000000) << "opaque black border stays visible";
    EXPECT_EQ(AlphaComponent(Read.Pixel(5, 4)), 255);
}

} // namespace
} // namespace vrln
