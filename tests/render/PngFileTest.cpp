// PNG reading and writing: files of every colour type written by Python's zlib and struct, our
// own files decoded by a small Python decoder, and hostile or damaged data.
#include "render/PngFile.h"
#include "base/FileIO.h"

#include "base/PythonOracle.h"
#include "base/ScratchFolder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <functional>
#include <sstream>

namespace vrln {
namespace {

// A PNG writer in Python: colour types 0, 2, 3, 4, 6 at every bit depth, PLTE, tRNS and Adam7.
// Each case also prints the straight ARGB pixels a reader must produce, 16-bit samples scaled by
// rounding v / 257.
const char* const PythonPngCases = R"PY(
import struct, zlib
folder = FOLDER

def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

def pack(samples, depth):
    if depth == 8: return bytes(samples)
    if depth == 16: return b''.join(struct.pack('>H', s) for s in samples)
    bits = ''.join(format(s, '0%db' % depth) for s in samples)
    bits += '0' * (-len(bits) % 8)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))

ADAM7 = [(0, 0, 8, 8), (4, 0, 8, 8), (0, 4, 4, 8), (2, 0, 4, 4), (0, 2, 2, 4), (1, 0, 2, 2), (0, 1, 1, 2)]

def write_png(name, w, h, ctype, depth, px, plte=None, trns=None, interlace=False):
    raw = b''
    for xs, ys, dx, dy in (ADAM7 if interlace else [(0, 0, 1, 1)]):
        cols, rows = range(xs, w, dx), range(ys, h, dy)
        if len(cols) == 0 or len(rows) == 0: continue
        for y in rows:
            raw += b'\0' + pack([s for x in cols for s in px[y][x]], depth)
    data = b'\x89PNG\r\n\x1a\n'
    data += chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, depth, ctype, 0, 0, int(interlace)))
    data += chunk(b'tEXt', b'Comment\0written by the test')
    if plte: data += chunk(b'PLTE', bytes(c for rgb in plte for c in rgb))
    if trns is not None: data += chunk(b'tRNS', trns)
    data += chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b'')
    open(folder + '/' + name, 'wb').write(data)

def argb(a, r, g, b): return '%08x' % (a << 24 | r << 16 | g << 8 | b)
def s16(v): return round(v / 257)

def case(name, w, h, ctype, depth, px, expect, **kw):
    write_png(name, w, h, ctype, depth, px, **kw)
    print(name, w, h, ' '.join(expect(px[y][x]) for y in range(h) for x in range(w)))

def grid(w, h, f): return [[f(x, y) for x in range(w)] for y in range(h)]

plte = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (10, 20, 30), (200, 100, 50), (1, 2, 3)]
trns = bytes([0, 128, 255, 7])
def from_palette(p): return argb(trns[p[0]] if p[0] < len(trns) else 255, *plte[p[0]])
def opaque_palette(p): return argb(255, *plte[p[0]])
case('palette4_trns.png', 5, 3, 3, 4, grid(5, 3, lambda x, y: ((x + 2 * y) % 6,)), from_palette, plte=plte, trns=trns)
case('palette8.png', 4, 2, 3, 8, grid(4, 2, lambda x, y: ((x * 3 + y) % 6,)), opaque_palette, plte=plte)
case('palette1_adam7.png', 3, 3, 3, 1, grid(3, 3, lambda x, y: ((x + y) % 2,)), opaque_palette, plte=plte[:2], interlace=True)
g16 = [0, 65535, 25700, 4660, 32896, 65000, 1, 128]
case('grey16.png', 4, 2, 0, 16, grid(4, 2, lambda x, y: (g16[x + 4 * y],)), lambda p: argb(255, *[s16(p[0])] * 3))
case('grey1.png', 11, 2, 0, 1, grid(11, 2, lambda x, y: ((x * y + x) % 2,)), lambda p: argb(255, *[255 * p[0]] * 3))
case('grey2_trns.png', 5, 1, 0, 2, grid(5, 1, lambda x, y: (x % 4,)),
     lambda p: argb(0 if p[0] == 1 else 255, *[85 * p[0]] * 3), trns=struct.pack('>H', 1))
case('grey_alpha8.png', 3, 2, 4, 8, grid(3, 2, lambda x, y: (40 * x + 7, 100 * y + 20 * x)), lambda p: argb(p[1], p[0], p[0], p[0]))
key = (10, 200, 30)
case('rgb8_trns.png', 4, 3, 2, 8, grid(4, 3, lambda x, y: key if (x + y) % 3 == 0 else (x * 60, y * 90, 5)),
     lambda p: argb(0 if p == key else 255, *p), trns=struct.pack('>HHH', *key))
case('rgba16.png', 3, 3, 6, 16, grid(3, 3, lambda x, y: (x * 30000, y * 21000 + 5, 65535 - x * 1000, (x + y) * 12345)),
     lambda p: argb(s16(p[3]), s16(p[0]), s16(p[1]), s16(p[2])))
case('rgba8_adam7.png', 9, 7, 6, 8, grid(9, 7, lambda x, y: (x * 28, y * 36, (x * y) % 256, (x * 13 + y * 31) % 256)),
     lambda p: argb(p[3], p[0], p[1], p[2]), interlace=True)
case('rgb16_adam7.png', 10, 10, 2, 16, grid(10, 10, lambda x, y: (x * 6553, y * 6000, 300 * (x + y))),
     lambda p: argb(255, s16(p[0]), s16(p[1]), s16(p[2])))
)PY";

// Decodes an 8-bit RGBA, non-interlaced PNG written by us, checking every chunk's CRC.
const char* const PythonPngDecoder = R"PY(
import struct, zlib
data = open(FILE, 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
pos, idat, kinds = 8, b'', []
while pos < len(data):
    n, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + n]
    assert struct.unpack('>I', data[pos + 8 + n:pos + 12 + n])[0] == zlib.crc32(kind + body), kind
    kinds.append(kind)
    if kind == b'IHDR': w, h, depth, ctype, comp, filt, inter = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    pos += 12 + n
assert kinds[0] == b'IHDR' and kinds[-1] == b'IEND' and (depth, ctype, inter) == (8, 6, 0)
raw, stride, prev, out = zlib.decompress(idat), w * 4, bytearray(w * 4), []
for y in range(h):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - 4] if i >= 4 else 0
        b, c = prev[i], (prev[i - 4] if i >= 4 else 0)
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        else: assert f == 0
    out += ['%02x%02x%02x%02x' % (line[i + 3], line[i], line[i + 1], line[i + 2]) for i in range(0, stride, 4)]
    prev = line
print(w, h, ' '.join(out))
)PY";

// Wraps the path in single quotes so it can be spliced straight into the Python source as the
// string assigned to FOLDER or FILE ahead of the script text.
std::string Quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Builds one PNG chunk: the body's length as 4 big-endian bytes, the 4-character type, the body,
// then zlib's CRC-32 (seeded with 0) over type plus body, not the length. Because the CRC is
// always right, each test's damage is only what it puts there on purpose.
std::string Chunk(const std::string& kind, const std::string& body) {
    // Most significant byte first; each char keeps only the low 8 bits of its shift, so 13 becomes
    // 00 00 00 0D.
    auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    const std::string typed = kind + body;
    return be32(uint32_t(body.size())) + typed +
           be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

// A PNG header for any claimed size with a few bytes of image data (CRCs correct).
std::string ClaimedSizePng(uint32_t width, uint32_t height) {
    // The 13-byte IHDR body: width and height big-endian, then bit depth 8, colour type 6 (RGBA),
    // compression 0, filter 0, interlace 0. Brace initialisation keeps the zero bytes, which a
    // C-string literal would end on.
    std::string ihdr = {char(width >> 24),
                        char(width >> 16),
                        char(width >> 8),
                        char(width),
                        char(height >> 24),
                        char(height >> 16),
                        char(height >> 8),
                        char(height),
                        8,
                        6,
                        0,
                        0,
                        0};
    // The 100 'x' bytes are not a valid deflate stream, so any size check must fire before the
    // image data is inflated for the expected message to appear.
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", std::string(100, 'x')) +
           Chunk("IEND", "");
}

// Runs f and returns the EPngError text, or "no EPngError" if f returns normally. Any other
// exception passes through and fails the calling test.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const EPngError& e) {
        return e.what();
    }
    return "no EPngError";
}

// Channels come from x and y arithmetic truncated to 8 bits, so alphas and colours vary from pixel
// to pixel. For example, x = 2, y = 1 gives red 75, green 51, blue 14 and alpha 69.
TBitmap32 SampleBitmap(int32_t w, int32_t h) {
    TBitmap32 b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            b.SetPixel(
                x, y,
                Color32(uint8_t(x * 37 + y), uint8_t(y * 51), uint8_t(x * y * 7), uint8_t(x * 29 + y * 11)));
    b.SetPixel(0, 0, 0x00FF8040); // fully transparent keeps its colour: the alpha is straight
    return b;
}

// Sizes must match first; then Width × Height words from each Bits() are compared as one
// contiguous run. The size_t cast keeps that product out of int arithmetic.
bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Bits(), a.Bits() + size_t(a.Width()) * a.Height(), b.Bits());
}

// Each test gets its own scratch folder. Scratch is declared before Dir, so it is built first and
// Dir copies a path that already exists.
class PngFileTest : public ::testing::Test {
  protected:
    test::TScratchFolder Scratch;
    std::filesystem::path Dir = Scratch.Path;
};

TEST_F(PngFileTest, ReadsEveryColourTypeDepthTransparencyAndInterlace) {
    // The script writes every case file into Dir and prints, per case, its name, width, height and
    // then width × height hex ARGB values in row-major order, all read here as one token stream.
    std::istringstream cases(test::RunPython("FOLDER = " + Quoted(Dir) + "\n" + PythonPngCases));
    int count = 0;
    std::string name;
    int32_t w = 0, h = 0;
    // The loop ends when no further name can be read at the end of the output.
    while (cases >> name >> w >> h) {
        ++count;
        const TBitmap32 b = LoadPng(Dir / name);
        ASSERT_EQ(b.Width(), w) << name;
        ASSERT_EQ(b.Height(), h) << name;
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                uint32_t expected = 0;
                // Hex is switched on for the pixel only and decimal restored after, so the next
                // case's "10" is read as ten, not sixteen.
                ASSERT_TRUE(cases >> std::hex >> expected >> std::dec);
                EXPECT_EQ(b.Pixel(x, y), expected) << name << " at " << x << ", " << y;
            }
    }
    // Guards against the script stopping early: it defines exactly 11 cases.
    EXPECT_EQ(count, 11);
}

TEST_F(PngFileTest, WrittenFilesDecodeInPythonAndReadBackExactly) {
    // A single pixel, odd sizes and a wider 64 × 33 image, each round-tripped three ways below.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 5}, std::pair{64, 33}}) {
        const TBitmap32 b = SampleBitmap(w, h);
        const auto file = Dir / "out.png";
        SavePng(b, file);
        // The decoder asserts bit depth 8, colour type 6 and no interlace, and checks every
        // chunk's CRC. It reorders the RGBA bytes into ARGB to match Pixel().
        std::istringstream decoded(test::RunPython("FILE = " + Quoted(file) + "\n" + PythonPngDecoder));
        int32_t dw = 0, dh = 0;
        ASSERT_TRUE(decoded >> dw >> dh);
        ASSERT_EQ(dw, w);
        ASSERT_EQ(dh, h);
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                uint32_t pixel = 0;
                ASSERT_TRUE(decoded >> std::hex >> pixel >> std::dec);
                EXPECT_EQ(pixel, b.Pixel(x, y)) << x << ", " << y;
            }
        // The file path and the in-memory path must both return the exact straight-alpha pixels,
        // including the transparent pixel that keeps its colour.
        EXPECT_TRUE(SamePixels(LoadPng(file), b));
        EXPECT_TRUE(SamePixels(LoadPngFromMemory(EncodePng(b)), b));
    }
    // A default-constructed bitmap cannot be encoded and must raise EPngError.
    EXPECT_THROW(EncodePng(TBitmap32()), EPngError);
}

// Saving twice to one name must leave only that name in the folder, holding the second image, so
// no temporary file may remain.
TEST_F(PngFileTest, SavingReplacesTheFileAndLeavesNothingElse) {
    const auto file = Dir / "button.png";
    SavePng(SampleBitmap(3, 3), file);
    SavePng(SampleBitmap(5, 2), file);
    EXPECT_EQ(LoadPng(file).Width(), 5);
    size_t entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(Dir)) {
        ++entries;
        EXPECT_EQ(e.path().filename(), "button.png");
    }
    EXPECT_EQ(entries, 1u);

    // A target that cannot be replaced (a folder) or a missing folder: an error, no litter.
    std::filesystem::create_directory(Dir / "taken.png");
    // A directory standing at the target path and a missing parent folder are both file errors,
    // not PNG errors.
    EXPECT_THROW(SavePng(SampleBitmap(2, 2), Dir / "taken.png"), EFileError);
    EXPECT_THROW(SavePng(SampleBitmap(2, 2), Dir / "absent" / "x.png"), EFileError);
    entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir))
        ++entries;
    // Only button.png and the taken.png directory remain, and that directory must still be empty.
    EXPECT_EQ(entries, 2u);
    EXPECT_TRUE(std::filesystem::is_empty(Dir / "taken.png"));
}

TEST_F(PngFileTest, OversizedClaimsAreRefusedBeforeAnyPixelMemory) {
    // The messages fix the limits the cases straddle: 16385 wide is refused, and 8192 × 8193 =
    // 67,117,056 pixels is refused, while 16384 × 4096 = 67,108,864 (64 Mi) below passes the size
    // checks.
    EXPECT_EQ(Message([] { LoadPngFromMemory(ClaimedSizePng(100000, 100000)); }),
              "image too large: 100000 x 100000");
    EXPECT_EQ(Message([] { LoadPngFromMemory(ClaimedSizePng(16385, 1)); }), "image too large: 16385 x 1");
    EXPECT_EQ(Message([] { LoadPngFromMemory(ClaimedSizePng(8192, 8193)); }), "image too large: 8192 x 8193");
    // The 0xFFFFFFFF sides must print as unsigned decimals.
    EXPECT_EQ(Message([] { LoadPngFromMemory(ClaimedSizePng(0xFFFFFFFF, 0xFFFFFFFF)); }),
              "image too large: 4294967295 x 4294967295");
    // Within the limits (exactly 64 Mi pixels) but the file is far too short to hold the image:
    // refused by the data check, not by a failed 256 MB allocation.
    const std::string m = Message([] { LoadPngFromMemory(ClaimedSizePng(16384, 4096)); });
    EXPECT_NE(m.find("truncated"), std::string::npos) << m;
}

TEST_F(PngFileTest, NonPngAndDamagedDataGiveClearErrors) {
    // An empty buffer, a GIF header and only 7 of the 8 signature bytes all give the same message.
    EXPECT_EQ(Message([] { LoadPngFromMemory(""); }), "not a PNG file");
    EXPECT_EQ(Message([] { LoadPngFromMemory("GIF89a\x01\x00\x01\x00"); }), "not a PNG file");
    EXPECT_EQ(Message([] { LoadPngFromMemory(std::string("\x89PNG\r\n\x1a", 7)); }), "not a PNG file");
    try {
        // A missing file is an EFileError naming the file; FAIL() catches the case where nothing
        // is thrown.
        LoadPng(Dir / "absent.png");
        FAIL();
    } catch (const EFileError& e) {
        EXPECT_NE(std::string(e.what()).find("absent.png"), std::string::npos);
    }

    const TBitmap32 b = SampleBitmap(10, 10);
    const std::string png = EncodePng(b);
    const size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // The big-endian length field sits in the 4 bytes before the chunk type. idatEnd is the offset
    // just past the first IDAT's data, where its CRC begins.
    const auto* length = reinterpret_cast<const uint8_t*>(png.data() + idat - 4);
    const size_t idatEnd =
        idat + 4 + ((size_t(length[0]) << 24) | (length[1] << 16) | (length[2] << 8) | length[3]);

    // A flipped byte in the header (its compression method) or in the image data: libpng's
    // message names the chunk (for image data the deflate check fails before the CRC is read).
    for (auto [at, expected] : {std::pair{size_t(26), "invalid PNG data: IHDR: CRC error"},
                                std::pair{idat + 10, "invalid PNG data: IDAT: "}}) {
        std::string bad = png;
        // XOR with 0x55 always changes the byte, whatever its value.
        bad[at] = char(bad[at] ^ 0x55);
        const std::string m = Message([&] { LoadPngFromMemory(bad); });
        // Only the prefix is fixed; the rest of libpng's text is not checked.
        EXPECT_TRUE(m.starts_with(expected)) << m;
    }
    // Damaged deflate data under a correct CRC.
    const std::string garbage =
        png.substr(0, idat - 4) + Chunk("IDAT", std::string(40, '\xEE')) + Chunk("IEND", "");
    EXPECT_NE(Message([&] { LoadPngFromMemory(garbage); }).find("invalid PNG data"), std::string::npos);

    // Every truncation fails cleanly, unless all of the image data is already there, in which
    // case the image is complete.
    for (size_t n = 0; n < png.size(); ++n) {
        try {
            const TBitmap32 got = LoadPngFromMemory(std::string_view(png).substr(0, n));
            EXPECT_GE(n, idatEnd) << n;
            EXPECT_TRUE(SamePixels(got, b)) << n;
        } catch (const EPngError&) {
            // expected for every cut inside the image data; any other exception fails the test
        }
    }
}

} // namespace
} // namespace vrln
