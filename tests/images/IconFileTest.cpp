// Icon files: files ImageMagick writes (and one it only reads) decode to the pixels ImageMagick
// shows, and hostile files are refused with a clear error.
#include "images/IconFile.h"
#include "ImageToolsForTests.h"
#include "render/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vrln {
namespace {

using test::CompareVisible;
using test::GifTempPath;
using test::RunTool;

// Appends v as two bytes, low byte first; for example 0x0102 appends 0x02 then 0x01, and bits
// above 16 are dropped.
void PutU16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
void PutU32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}

// An icon file around the given image data, each directory entry claiming Bits bits per pixel.
std::string MakeIcon(const std::vector<std::string>& Images, uint32_t Bits = 32) {
    std::string s;
    // Header: a zero reserved word, then type 1 for an icon; the hostile test patches the type at
    // offset 2 to get a cursor.
    PutU16(s, 0);
    PutU16(s, 1);
    PutU16(s, uint32_t(Images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image, so with a
    // single image it sits at 22. The hostile cases patch header fields at 22 plus a field offset
    // for this reason.
    uint32_t offset = uint32_t(6 + 16 * Images.size());
    for (const std::string& img : Images) {
        // Width and height as the image's own header gives them (0 stands for 256).
        uint32_t w = 0, h = 0;
        // A second byte of 'P' is taken to mean PNG. Its IHDR width and height are big-endian at
        // bytes 16 and 20, and only their low two bytes are read. The byte stores below then keep
        // only the low 8 bits, so 256 becomes 0.
        if (img.size() >= 24 && img[1] == 'P') {
            w = uint8_t(img[18]) << 8 | uint8_t(img[19]);
            h = uint8_t(img[22]) << 8 | uint8_t(img[23]);
        } else if (img.size() >= 12) {
            // In a BMP header only the low bytes of width (offset 4) and height (offset 8) are
            // read. The stored height covers colour rows and mask together, so it is halved: a 5 x
            // 4 image stores 8, which gives 4.
            w = uint8_t(img[4]);
            h = uint8_t(img[8]) / 2;
        }
        s += char(w & 0xFF);
        s += char(h & 0xFF);
        s += std::string(2, '\0'); // colours, reserved
        PutU16(s, 1);
        // The bit count is whatever the caller passes and is not derived from the image, so a
        // mismatch between entry and image is possible.
        PutU16(s, Bits);
        PutU32(s, uint32_t(img.size()));
        PutU32(s, offset);
        offset += uint32_t(img.size());
    }
    for (const std::string& img : Images)
        s += img;
    return s;
}

// A 24-bit icon image (ImageMagick reads these but does not write them): a colour ramp with the
// AND mask cutting out the left column and the top row.
std::string Make24BitImage(int W, int H) {
    std::string s;
    // The 40-byte info header, with the height doubled for colour plus AND mask.
    PutU32(s, 40);
    PutU32(s, uint32_t(W));
    PutU32(s, uint32_t(2 * H));
    PutU16(s, 1);
    PutU16(s, 24);
    // These 24 zero bytes complete the 40 bytes (16 written above): compression 0 and every later
    // field zero.
    s += std::string(24, '\0');
    // Rows are padded to a multiple of 4 bytes. For W = 5, colour rows take (120 + 31) / 32 * 4 =
    // 16 bytes and mask rows take (5 + 31) / 32 * 4 = 4.
    const int colorStride = (W * 24 + 31) / 32 * 4, maskStride = (W + 31) / 32 * 4;
    for (int row = 0; row < H; ++row) { // bottom-up
        std::string line(size_t(colorStride), '\0');
        for (int x = 0; x < W; ++x) {
            // The pixel bytes are in BMP's blue, green, red order, so blue follows the row and
            // green and red follow the column.
            line[size_t(3 * x)] = char(40 * row);
            line[size_t(3 * x + 1)] = char(200 - 10 * x);
            line[size_t(3 * x + 2)] = char(20 * x + 5);
        }
        s += line;
    }
    for (int row = 0; row < H; ++row) {
        std::string line(size_t(maskStride), '\0');
        // Rows are bottom-up, so the last mask row is the top row; set bits there make every pixel
        // of it transparent.
        if (row == H - 1) line.assign(size_t(maskStride), char(0xFF));
        // The high bit of the first mask byte is the leftmost pixel, which masks out the left
        // column in every row.
        line[0] = char(line[0] | 0x80);
        s += line;
    }
    return s;
}

// The images of an icon file as ImageMagick decodes them.
std::vector<TBitmap32> MagickIconImages(const std::string& path) {
    // identify prints one "width height" line per image in the file.
    std::istringstream sizes(RunTool("/usr/bin/identify -format '%w %h\\n' '" + path + "'"));
    std::vector<TBitmap32> images;
    int w = 0, h = 0;
    // The loop runs until the stream fails to read another pair, giving one bitmap per listed
    // image.
    for (size_t i = 0; sizes >> w >> h; ++i) {
        const std::string rgba =
            RunTool("/usr/bin/convert '" + path + "[" + std::to_string(i) + "]' -depth 8 rgba:-");
        TBitmap32 B(w, h);
        // A size mismatch means the listed size and the decoded bytes disagree, so the test fails
        // rather than reading past the data.
        if (rgba.size() != size_t(w) * h * 4) throw std::runtime_error("ImageMagick gave a wrong byte count");
        for (size_t p = 0; p < size_t(w) * h; ++p) {
            const auto* c = reinterpret_cast<const uint8_t*>(rgba.data() + 4 * p);
            B.Bits()[p] = Color32(c[0], c[1], c[2], c[3]);
        }
        images.push_back(std::move(B));
    }
    return images;
}

// The same alpha everywhere and the same colour wherever a pixel is visible (ImageMagick keeps
// whatever colour a fully transparent pixel had).
std::string CompareWithAlpha(const TBitmap32& Want, const TBitmap32& Got) {
    // Colour differences are reported first; alpha is checked only after visible colours agree.
    if (const std::string visible = CompareVisible(Want, Got); !visible.empty()) return visible;
    for (int32_t y = 0; y < Want.Height(); ++y)
        for (int32_t x = 0; x < Want.Width(); ++x)
            if (AlphaComponent(Want.Pixel(x, y)) != AlphaComponent(Got.Pixel(x, y)))
                return "alpha of pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
    return "";
}

struct TMagickIcon {
    const char* Name;
    const char* Command;                    // %s: the output file; empty: the hand-made 24-bit file
    std::vector<std::array<int, 3>> Images; // width, height, bits per pixel, in file order
};

TEST(IconFileTest, DecodesAsImageMagickDoes) {
    const TMagickIcon cases[] = {
        {"sizes",
         "/usr/bin/convert -size 48x48 radial-gradient:'#2050E0'-none -define icon:auto-resize=16,32,48,256 "
         "%s",
         {{16, 16, 32}, {32, 32, 32}, {48, 48, 32}, {256, 256, 32}}},
        {"mono",
         "/usr/bin/convert -size 32x32 plasma:fractal -seed 3 -colors 2 -type palette %s",
         {{32, 32, 1}}},
        {"palette16_masked",
         "/usr/bin/convert -size 20x18 xc:none -fill blue -draw 'circle 10,9 10,2' -fill red -draw 'point "
         "3,3' "
         "-colors 8 -type palettealpha %s",
         {{20, 18, 4}}},
        {"palette256_odd",
         "/usr/bin/convert -size 24x20 plasma:fractal -seed 5 -colors 200 -type palette %s",
         {{24, 20, 8}}},
        {"rgb24", "", {{5, 4, 24}}},
    };
    for (const TMagickIcon& c : cases) {
        const std::string path = GifTempPath(std::string(c.Name) + ".ico");
        // An empty Command string starts with '\0', which selects the hand-built file.
        if (*c.Command) {
            char cmd[512];
            // The quoted temporary path fills the %s in the command.
            std::snprintf(cmd, sizeof cmd, c.Command, ("'" + path + "'").c_str());
            RunTool(cmd);
        } else {
            test::WriteBytes(path, MakeIcon({Make24BitImage(5, 4)}, 24));
        }
        TIconFile icon;
        icon.LoadFromFile(path);
        const std::vector<TBitmap32> want = MagickIconImages(path);
        // ASSERT stops this test here, so the per-image loop never indexes past c.Images or want.
        ASSERT_EQ(icon.IconCount(), int32_t(c.Images.size())) << c.Name;
        ASSERT_EQ(want.size(), c.Images.size()) << c.Name;
        for (int32_t i = 0; i < icon.IconCount(); ++i) {
            EXPECT_EQ(icon.Width(i), c.Images[size_t(i)][0]) << c.Name << " " << i;
            EXPECT_EQ(icon.Height(i), c.Images[size_t(i)][1]) << c.Name << " " << i;
            EXPECT_EQ(icon.BitsPerPixel(i), c.Images[size_t(i)][2]) << c.Name << " " << i;
            EXPECT_EQ(CompareWithAlpha(want[size_t(i)], icon.Image(i).Picture), "")
                << c.Name << " image " << i;
        }
        // Each case deletes its temporary file before the next one.
        std::remove(path.c_str());
    }
}

TEST(IconFileTest, SizesOutOfRangeAndLargestImages) {
    TIconFile icon;
    // Two 24-bit images, 5 x 4 (area 20) and 3 x 7 (area 21), so the maxima come from different
    // images.
    icon.LoadFromMemory(MakeIcon({Make24BitImage(5, 4), Make24BitImage(3, 7)}, 24));
    EXPECT_EQ(icon.MaxWidth(), 5);
    EXPECT_EQ(icon.MaxHeight(), 7);
    // An index outside 0..IconCount()-1 yields 0 instead of throwing.
    EXPECT_EQ(icon.Width(2), 0);
    EXPECT_EQ(icon.Height(-1), 0);
    EXPECT_EQ(icon.BitsPerPixel(9), 0);
    // The larger image (by area) of equal depth is current after loading.
    EXPECT_EQ(icon.CurrentIndex(), 1);
    EXPECT_EQ(icon.Picture().Width(), 3);
}

std::string PngOfSize(int W, int H) {
    TBitmap32 B(W, H);
    B.Clear(0xFF336699);
    return EncodePng(B);
}

struct THostile {
    const char* Name;
    std::string Bytes;
    const char* Error; // a part of the message
};

TEST(IconFileTest, HostileFilesAreRefusedClearly) {
    const std::string image = Make24BitImage(5, 4);
    const std::string good = MakeIcon({image}, 24);
    // Overwrites bytes of a copy of the good file at the given offset, keeping its length.
    auto patched = [&](size_t at, std::string with) {
        std::string s = good;
        s.replace(at, with.size(), with);
        return s;
    };
    auto u32 = [](uint32_t v) {
        std::string s;
        PutU32(s, v);
        return s;
    };
    std::string hugePng = PngOfSize(2, 2);
    // IHDR width and height sit big-endian at bytes 16..23; 0x4000 is 16384.
    hugePng.replace(16, 8, std::string("\0\0\x40\0\0\0\x40\0", 8)); // claims 16384 x 16384
    std::string brokenPng = PngOfSize(8, 8);
    // Dropping 20 bytes cuts off the 12-byte IEND chunk and the last 8 bytes before it.
    brokenPng.resize(brokenPng.size() - 20);
    // Offsets: 2 is the type, 4 the count, 14 the entry's image length, 18 its image offset, 22
    // the image header. From 22, +4 is width, +8 height, +14 bit count, +16 compression. A count
    // of 9 needs 150 bytes of directory, but the file is 142. An 8-bit count needs a 1024-byte
    // palette that is not there.
    const THostile cases[] = {
        {"empty", "", "too short"},
        {"cursor", patched(2, std::string("\2", 1)), "no icon signature"},
        {"no images", patched(4, std::string("\0\0", 2)), "holds no image"},
        {"too many images", patched(4, std::string("\xFF\xFF", 2)), "more than 256"},
        {"directory cut short", patched(4, std::string("\x09\0", 2)), "cut short"},
        {"offset past the end", patched(18, u32(1u << 30)), "outside the file"},
        {"length past the end", patched(14, u32(0xFFFFFFF0u)), "outside the file"},
        {"offset into the directory", patched(18, u32(6)), "outside the file"},
        {"zero width", patched(22 + 4, u32(0)), "image size 0 x 4"},
        {"too wide", patched(22 + 4, u32(257)), "image size 257 x 4"},
        {"negative height", patched(22 + 8, u32(uint32_t(-8))), "image size"},
        {"16-bit", patched(22 + 14, std::string("\x10\0", 2)), "bit count 16"},
        {"compressed", patched(22 + 16, u32(1)), "compression 1"},
        {"header larger than image", patched(22, u32(4000)), "header size 4000"},
        {"colour rows cut short", MakeIcon({image.substr(0, 40 + 30)}, 24), "colour rows cut short"},
        {"mask cut short", MakeIcon({image.substr(0, image.size() - 2)}, 24), "AND mask cut short"},
        {"palette cut short", patched(22 + 14, std::string("\x08\0", 2)), "palette cut short"},
        {"huge PNG", MakeIcon({hugePng}), "image size 16384 x 16384"},
        {"broken PNG", MakeIcon({brokenPng}), "PNG image"},
        {"PNG without header", MakeIcon({std::string("\x89PNG\r\n\x1a\n", 8) + "short"}),
         "without its header"},
    };
    for (const THostile& c : cases) {
        TIconFile icon;
        try {
            icon.LoadFromMemory(c.Bytes);
            // Reaching this line means the load did not throw.
            ADD_FAILURE() << c.Name << ": read without error";
        } catch (const EIconError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Error), std::string::npos) << c.Name << ": " << e.what();
        }
        // A refused file must leave the object holding no images.
        EXPECT_EQ(icon.IconCount(), 0) << c.Name;
    }
}

} // namespace
} // namespace vrln
